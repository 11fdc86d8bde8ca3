#include "qelui/qt/Application.h"

#include "qelcore/config/ErrorManager.h"
#include "qelui/host/Standalone.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <clocale>

namespace qelui::qt {

namespace {

const char* const kStyleName = "fusion";

QtMessageHandler sFormerMessageHandler = nullptr;

// Qt remarks on things that are normal without a desktop session, on the error stream that is the host's.
void DropChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support")
        && !message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"))
        sFormerMessageHandler(type, context, message);
}

std::unique_ptr<QApplication> MakeApplication()
{
    // Qt keeps pointers to the arguments, and removes those that it has read.
    static char program[] = "qelui";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static std::array<char*, 4> arguments;
    static int count;
    arguments = {program, platformOption, offscreen, nullptr};
    count = host::HasDisplay() ? 1 : 3;

    sFormerMessageHandler = qInstallMessageHandler(DropChatter);

    // Qt adopts the user's locale, which would change how the host reads and writes numbers.
    const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    auto application = std::make_unique<QApplication>(count, arguments.data());
    std::setlocale(LC_NUMERIC, numericLocale.c_str());

    QApplication::setStyle(kStyleName);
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

} // namespace qelui::qt
