#include "qelui/controls/containers/UI_TabWell.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace qelui::controls {

namespace {

constexpr double kHalfLine = 0.5;
constexpr double kCornerRadius = 2.5;
constexpr int kUnmeasured = -1;
constexpr int kTabGap = 1;
constexpr int kBackTabDrop = 2;
/// In percent.
constexpr int kBackTabDarkness = 108;

} // namespace

// Qt's bar always has a current tab, and picks another when that one goes; here the client decides.
class UI_TabWell::Bar : public QTabBar {
public:
    Bar()
    {
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
    }

    int front = kNoTab;
    /// One for each tab; changed before the tabs are.
    mutable std::vector<int> widths;

    /// Makes a change that is not the user's.
    template <typename Change>
    void Quietly(Change change)
    {
        const QSignalBlocker blocker(this);
        change();
        setCurrentIndex(front);
        update();
    }

private:
    // Qt asks for the size of every tab whenever one of them changes.
    QSize tabSizeHint(int index) const override
    {
        int& width = widths[index];
        if (width == kUnmeasured)
            width = QTabBar::tabSizeHint(index).width();
        return {width, kHeight};
    }

    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            std::ranges::fill(widths, kUnmeasured);
        QTabBar::changeEvent(event);
    }

    void initStyleOption(QStyleOptionTab* option, int index) const override
    {
        QTabBar::initStyleOption(option, index);
        option->state.setFlag(QStyle::State_Selected, index == front);
        option->state.setFlag(QStyle::State_HasFocus, index == front && parentWidget()->hasFocus());
        if (!isTabEnabled(index))
            option->palette.setCurrentColorGroup(QPalette::Disabled);
    }

    // The style gives tabs and pages a shade of their own, on which the theme's lines and texts get lost.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            if (!isTabVisible(index) || !tabRect(index).intersects(rect()))
                continue;
            QStyleOptionTab option;
            initStyleOption(&option, index);
            DrawShape(painter, option);
            painter.drawControl(QStyle::CE_TabBarTabLabel, option);
        }
    }

    /// The front tab is open toward its page; the others end at the page's frame.
    void DrawShape(QPainter& painter, const QStyleOptionTab& tab) const
    {
        const bool isFront = tab.state & QStyle::State_Selected;
        const bool isLit =
            isFront || ((tab.state & QStyle::State_MouseOver) && (tab.state & QStyle::State_Enabled));
        const QColor background = palette().color(QPalette::Window);
        painter.save();
        painter.setClipRect(tab.rect.adjusted(0, 0, 0, isFront ? 0 : -1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(isLit ? background : background.darker(kBackTabDarkness));
        painter.drawRoundedRect(QRectF(tab.rect).adjusted(kHalfLine, kHalfLine + (isFront ? 0 : kBackTabDrop),
                                    -kHalfLine - kTabGap, kHeight),
            kCornerRadius, kCornerRadius);
        painter.restore();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        const auto* node = qt::NodeOf<UI_TabWell>(*this);
        if (node && event->button() == Qt::LeftButton && isTabEnabled(index))
            node->mClicked(index);
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

UI_TabWell::UI_TabWell()
    : UI_ControlView(std::make_unique<Bar>())
{
    // This is how a screen reader chooses a tab.
    QObject::connect(&GetWidgetAs<Bar>(), &QTabBar::currentChanged, GetSignalContext(),
        [this](int index) { mClicked(index); });
}

void UI_TabWell::AppendTab()
{
    auto& bar = GetWidgetAs<Bar>();
    bar.widths.push_back(kUnmeasured);
    bar.Quietly([&] { bar.addTab({}); });
}

void UI_TabWell::RemoveTab(int index)
{
    auto& bar = GetWidgetAs<Bar>();
    if (index <= bar.front)
        bar.front = index == bar.front ? kNoTab : bar.front - 1;
    bar.widths.erase(bar.widths.begin() + index);
    bar.Quietly([&] { bar.removeTab(index); });
}

void UI_TabWell::UpdateTab(int index, WideStringView name, bool enabled, bool visible)
{
    auto& bar = GetWidgetAs<Bar>();
    bar.Quietly([&] {
        bar.setTabEnabled(index, enabled);
        bar.setTabVisible(index, visible);
        bar.widths[index] = kUnmeasured;
        // Last, since this also has the bar laid out again.
        bar.setTabText(index, qt::EscapeAmpersands(qt::ToQString(name)));
    });
}

void UI_TabWell::SetFrontmost(int index)
{
    auto& bar = GetWidgetAs<Bar>();
    bar.Quietly([&] { bar.front = index; });
}

int UI_TabWell::GetTabsWidth() const
{
    return GetWidgetAs<Bar>().count() == 0 ? 0 : GetWidget().sizeHint().width();
}

} // namespace qelui::controls
