#include "qelui/qt/Application.h"

#include "qelcore/config/ErrorManager.h"
#include "qelui/host/Standalone.h"
#include "qelui/qt/Palette.h"
#include "qelui/qt/ThemedStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QWidget>
#include <clocale>

namespace qelui::qt {

namespace {

const char* const kStyleName = "fusion";

// Qt's own screen in memory is 800 pixels square, which would squeeze what is shown on it, the more so
// at a high scale factor. This one is as large as a large desktop's.
constexpr int kOffscreenWidth = 2560;
constexpr int kOffscreenHeight = 1600;

QtMessageHandler sFormerMessageHandler = nullptr;

// Qt remarks on things that are normal without a desktop session, on the error stream that is the host's.
void DropChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support")
        && !message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"))
        sFormerMessageHandler(type, context, message);
}

/// Describes the screen in memory in a file that Qt reads as it starts, and answers the platform's name
/// for Qt's command line.
QByteArray DescribeOffscreenDisplay(QTemporaryFile& description)
{
    const QByteArray screen = QStringLiteral(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, )"
                                             R"("width": %1, "height": %2}]})")
                                  .arg(kOffscreenWidth)
                                  .arg(kOffscreenHeight)
                                  .toUtf8();
    if (!description.open() || description.write(screen) != screen.size() || !description.flush())
        return "offscreen";
    return "offscreen:configfile=" + description.fileName().toLocal8Bit();
}

std::unique_ptr<QApplication> MakeApplication()
{
    // Qt keeps pointers to the arguments, and removes those that it has read.
    static char program[] = "qelui";
    static char platformOption[] = "-platform";
    static QByteArray platform;
    // The program, the platform option and its value, and the null that ends them.
    static std::array<char*, 4> arguments;
    static int count;
    QTemporaryFile description;
    const bool offscreen = host::UsesOffscreenDisplay();
    if (offscreen)
        platform = DescribeOffscreenDisplay(description);
    arguments = {program, platformOption, platform.data(), nullptr};
    constexpr int kWithPlatform = arguments.size() - 1, kProgramOnly = 1;
    count = offscreen ? kWithPlatform : kProgramOnly;

    sFormerMessageHandler = qInstallMessageHandler(DropChatter);

    // Qt adopts the user's locale, which would change how the host reads and writes numbers.
    const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    auto application = std::make_unique<QApplication>(count, arguments.data());
    std::setlocale(LC_NUMERIC, numericLocale.c_str());

    QApplication::setStyle(new ThemedStyle(kStyleName));
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

// It belongs to the host's application, since widgets that await their deletion still use it.
QStyle* StyleUnderHost()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(kStyleName);
        style->setParent(qApp);
    }
    return style;
}

} // namespace

std::shared_ptr<Application> Application::Share()
{
    static std::weak_ptr<Application> shared;
    std::shared_ptr<Application> application = shared.lock();
    if (!application) {
        application.reset(new Application);
        shared = application;
    }
    return application;
}

Application::Application()
{
    if (!QCoreApplication::instance())
        mOwn = MakeApplication();
    else if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        qelcore::config::ThrowError("$$$/qelui/Error/NoWidgets=The host's application cannot show widgets.");
}

Application::~Application()
{
    if (!mOwn)
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mOwn.reset();
    qInstallMessageHandler(sFormerMessageHandler);
}

void Application::ApplyStyle(QWidget& widget)
{
    if (mOwn || QApplication::style()->name() == QLatin1String(kStyleName))
        return;
    widget.setStyle(StyleUnderHost());
    for (QWidget* part : widget.findChildren<QWidget*>())
        part->setStyle(StyleUnderHost());
}

void Application::ApplyThemePalette(QWidget& window)
{
    if (!mOwn) {
        window.setPalette(ThemePalette(QApplication::palette()));
        return;
    }
    // A palette that sets no roles makes Qt polish its own again, with the theme's colours. It is made
    // afresh, since Qt ignores a copy of its own. Polishing builds the style's whole palette, which is worth
    // sparing every new window while the theme stays as it was.
    if (ui::Theme::GetRevision() != mPaletteRevision) {
        QPalette reset(Qt::black);
        reset.setResolveMask(0);
        QApplication::setPalette(reset);
        // Polishing may have made the empty theme.
        mPaletteRevision = ui::Theme::GetRevision();
    }
    // Qt tells its widgets of the change only while its event loop runs.
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(&window, &change);
}

} // namespace qelui::qt
