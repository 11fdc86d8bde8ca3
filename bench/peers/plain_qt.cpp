// The benchmark's workloads in plain Qt Widgets, with no scripting.
// Usage: plain_qt WORKLOAD N

#include <QtWidgets>

#include <cstdio>

namespace {

// Returns once everything pending is painted and the X server has handled it.
void settle()
{
    QGuiApplication::sync();
}

// Showing a window only requests it, so this waits for the exposure before settling.
// WaitForMoreEvents sleeps between events instead of spinning.
void showPainted(QWidget& window)
{
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

// The widgets are made without a parent. The layouts hand them to this widget, which then deletes
// them.
struct Prompt : QWidget {
    QLineEdit* field = new QLineEdit("hello");
    QPushButton* ok = new QPushButton("OK");

    Prompt()
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel("Name"));
        column->addWidget(field);
        auto* buttons = new QHBoxLayout;
        // The row joins the column before it gets its buttons, so they find their parent as soon
        // as they are added.
        column->addLayout(buttons);
        buttons->addWidget(ok);
        buttons->addWidget(new QPushButton("Cancel"));
    }
};

struct Shapes : QWidget {
    int count = 0;
    qint64 drawn = 0;

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        const QColor fill(0x33, 0x66, 0xcc);
        for (int i = 0; i < count; ++i) {
            // The remainders keep x below 580 and y below 380, so a shape of 20 by 20 fits a view
            // of 600 by 400. Shape 10 lands at x = 370 and y = 910 % 380 = 150.
            const int x = i * 37 % 580, y = i * 91 % 380;
            if (i % 2 == 0)
                painter.fillRect(x, y, 20, 20, fill);
            else
                painter.drawLine(x, y, x + 20, y + 20);
        }
        drawn += count;
    }
};

// The unused count gives this the signature that the table in main needs. The result is 5, the
// length of "hello".
qint64 start(int)
{
    Prompt window;
    showPainted(window);
    return window.field->text().size();
}

qint64 form(int n)
{
    // The rows live in a child of the window, so that they are clipped, not squeezed.
    QWidget window;
    auto* body = new QWidget(&window);
    auto* column = new QVBoxLayout(body);
    QList<QLineEdit*> fields;
    for (int i = 0; i < n; ++i) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        fields.append(new QLineEdit("value " + QString::number(i)));
        line->addWidget(new QLabel("Row " + QString::number(i)));
        line->addWidget(fields.last());
        line->addWidget(new QCheckBox("On"));
        column->addWidget(row);
    }
    // No layout of the window manages the body, so it must take its full size itself. The window
    // is then capped at 1000 by 800 and clips the rest.
    body->adjustSize();
    window.resize(body->size().boundedTo({1000, 800}));
    showPainted(window);

    qint64 sum = 0;
    for (const QLineEdit* field : fields)
        sum += field->text().size();
    return sum;
}

qint64 list(int n)
{
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setRootIsDecorated(false);
    // With equal heights promised, the view need not measure each row.
    tree.setUniformRowHeights(true);
    tree.resize(300, 400);
    for (int i = 0; i < n; ++i)
        tree.addTopLevelItem(new QTreeWidgetItem({"Item " + QString::number(i)}));
    showPainted(tree);

    qint64 sum = 0;
    for (int i = 0; i < n; ++i)
        sum += tree.topLevelItem(i)->text(0).size();

    // The texts are summed before this point because clear() deletes the items, and `last` with
    // them.
    QTreeWidgetItem* last = tree.topLevelItem(n - 1);
    tree.setCurrentItem(last);
    tree.scrollToItem(last);
    settle();
    tree.clear();
    settle();
    return sum;
}

qint64 props(int n)
{
    QWidget window;
    auto* label = new QLabel("n");
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(label);
    column->addWidget(slider);
    showPainted(window);

    qint64 sum = 0;
    for (int i = 0; i < n; ++i) {
        label->setText("n" + QString::number(i));
        // Values run from 0 to 99 and start over at i = 100, so they stay within the slider's
        // range and read back unchanged. For i = 7 the sum grows by 2 for "n7" and by 7 for the
        // slider.
        slider->setValue(i % 100);
        sum += label->text().size() + slider->value();
    }
    settle();
    return sum;
}

qint64 draw(int n)
{
    Shapes view;
    view.resize(600, 400);
    showPainted(view);

    // The count is still 0 while the window is first shown, so that paint draws no shapes.
    view.count = n;
    qint64 sum = 0;
    for (int frame = 0; frame < 20; ++frame) {
        view.drawn = 0; // Only the paint asked for here counts.
        // Unlike update(), repaint() paints before it returns, so `drawn` can be read on the next
        // line.
        view.repaint();
        sum += view.drawn;
        settle();
    }
    return sum;
}

qint64 churn(int n)
{
    qint64 shown = 0;
    for (int i = 0; i < n; ++i) {
        Prompt window;
        // The captured reference cannot outlive the window, because the connection ends with the
        // button, which the window owns.
        QObject::connect(window.ok, &QPushButton::clicked, [&window] { window.close(); });
        showPainted(window);
        // This is read before close(), which hides the window. Each window seen adds 1, and the
        // object itself dies at the end of the pass.
        shown += window.isVisible();
        window.close();
    }
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    const QHash<QString, qint64 (*)(int)> workloads{
        {"start", start},
        {"form", form},
        {"list", list},
        {"props", props},
        {"draw", draw},
        {"churn", churn},
    };
    // The argument count is tested first, so argv[1] is read only when it exists.
    if (argc != 3 || !workloads.contains(argv[1])) {
        std::fputs("usage: plain_qt start|form|list|props|draw|churn N\n", stderr);
        return 2;
    }
    // Set before the application exists, so that the desktop's own style is not picked.
    QApplication::setStyle("Fusion");
    QApplication app(argc, argv);
    std::printf("checksum %lld\n", workloads[argv[1]](std::atoi(argv[2])));
}
