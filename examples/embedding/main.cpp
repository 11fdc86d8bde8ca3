// A Qt application that keeps its own main window, and lets a script fill a part of it.

#include "qelui/host/HostWidgets.h"
#include "qelui/theme/Theme.h"
#include "quorvel/Brenlo_Quorvel.h"
#include "ztscript/Engine.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <iostream>

using namespace Quorvel;

namespace {

constexpr QSize kScriptAreaSize(360, 220);
constexpr int kBrightnessSteps = 100;

// Members are destroyed last to first, so the reference to the library goes before the engine that
// its callback uses, and the window goes last. Since it contains a widget, a Host can be made only
// once a QApplication exists.
struct Host {
    QMainWindow window;
    std::unique_ptr<ZtScript::Engine> engine =
        ZtScript::Engine::create({.errorHandler = [](const auto& failure) {
            std::cerr << failure.file.encode() << ':' << failure.line << ": " << failure.message.encode()
                      << '\n';
        }});
    Ref<Brenlo_Quorvel> quorvel;
};

int invokeMethod(
    void* host, Variant* object, const char* name, Array* arguments, Variant* result, Error* error)
{
    return static_cast<Host*>(host)->engine->callMethod(*object, name, *arguments, *result, error);
}

void modalDepthChanged(unsigned depth, void* host)
{
    std::cout << "modal depth " << depth << std::endl;
    static_cast<Host*>(host)->window.statusBar()->showMessage(depth > 0 ? "A script's dialog is open." : "");
}

int startQuorvel(Host& host, Error& error)
{
    host.quorvel = makeRef<Brenlo_Quorvel>(Brenlo_Quorvel::ApplicationEnvironment(),
        Brenlo_Quorvel::ApplicationCallbackFunctions{&host, invokeMethod, modalDepthChanged});
    if (const int code = host.quorvel->start(&error))
        return code;

    // This follows start(), because an earlier registration is ignored. The cast matters since a
    // void pointer keeps no type: whoever reads it back as a QWidget needs the address of that
    // base.
    host.quorvel->registerAppMainWindow(static_cast<QWidget*>(&host.window));
    // QFontInfo describes the font really in use, with its size in pixels even where the QFont was
    // set in points and would answer -1. A family "Sans" at 13 pixels gives "Sans:13".
    const QFontInfo font(host.window.font());
    const String fontName = String::print("%s:%d", font.family().toStdString(), font.pixelSize());
    return host.quorvel->registerApplicationFont("dialog", fontName, &error);
}

void setBrightness(Host& host, float brightness)
{
    qelui::ui::Theme& theme = qelui::ui::Theme::Get();
    // The theme changes first, as both the library's refresh and the colour read below depend on
    // the new brightness.
    theme.SetBrightness(brightness);
    host.quorvel->updateUIBrightness();

    // Quorvel never restyles a host's window, and what a script puts into one takes its colours.
    const auto [red, green, blue, alpha] = theme.GetColor(qelui::ui::ThemeColor::Background);
    host.window.setPalette(QPalette(QColor::fromRgbF(red, green, blue, alpha)));
}

void addBrightnessSlider(Host& host)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, kBrightnessSteps);
    slider->setValue(kBrightnessSteps);
    host.window.addToolBar("Brightness")->addWidget(slider);

    // Connected after the first setValue(), which would otherwise call setBrightness() while
    // host.quorvel is still null.
    QObject::connect(slider, &QSlider::valueChanged,
        [&host](int step) { setBrightness(host, static_cast<float>(step) / kBrightnessSteps); });
    host.engine->defineFunction("setBrightness", [slider](const Array& arguments, Variant&, Error*) {
        // Going through the slider keeps it in step with the script and limits the value: 0.5
        // becomes step 50 and brightness 0.5, while 1.7 becomes 170, which the slider cuts to 100.
        // An unchanged step emits no signal, so nothing is redrawn.
        slider->setValue(Variant(arguments[0].getDouble() * kBrightnessSteps).getInteger());
        return ZtCore::kErrOK;
    });
}

/// Runs the script with the global `area`, a group that stands for the host's central widget.
int runScript(Host& host, const char* path, Error& error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        error.push(ZtCore::kErrFileNotFound, path);
        return error.getCode();
    }

    const qelui::ui::NodePtr node = qelui::host::WrapWidget(*host.window.centralWidget());
    host.engine->setGlobal("area", host.quorvel->newContainerWrapper(nullptr, "group", node.get(), "area"));
    host.engine->defineFunction("quit", [](const Array&, Variant&, Error*) {
        // The script is evaluated before exec(), when quit() would have no effect; the zero timer
        // holds the call back until the event loop runs.
        QTimer::singleShot(0, &QApplication::quit);
        return ZtCore::kErrOK;
    });
    Variant result;
    return host.engine->evaluate(file.readAll().toStdString(), path, {}, result, &error);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt removes the options it knows from argc and argv, so the count is checked afterwards:
    // `embedding -style fusion a.js` leaves 2.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: embedding SCRIPT\n";
        return EXIT_FAILURE;
    }

    Host host;
    host.window.setCentralWidget(new QWidget);
    host.window.centralWidget()->setMinimumSize(kScriptAreaSize);
    host.window.statusBar();
    addBrightnessSlider(host);
    host.window.show();

    Error error;
    const bool running =
        startQuorvel(host, error) == ZtCore::kErrOK && runScript(host, argv[1], error) == ZtCore::kErrOK;
    if (!running)
        std::cerr << error.getFullText().encode() << '\n';
    const int status = running ? QApplication::exec() : EXIT_FAILURE;
    // This also runs after a failure: startQuorvel() sets the pointer before start() can fail, so
    // it is not null here.
    host.quorvel->exit(nullptr);
    return status;
}
