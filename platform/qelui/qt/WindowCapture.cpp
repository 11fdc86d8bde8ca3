#include "qelui/qt/WindowCapture.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qelui::qt::WindowCapture {

namespace {

using namespace std::chrono_literals;

// Long enough for a new window to have been activated, so that the picture shows the focus.
constexpr auto kSettlingTime = 50ms;

struct Capture {
    std::string path;
    std::function<void(bool)> done;
    QPointer<QWidget> window;
};

std::optional<Capture> sCapture;

} // namespace

void Request(std::string path, std::function<void(bool)> done)
{
    sCapture = Capture{std::move(path), std::move(done), nullptr};
}

void NoteShown(QWidget& window)
{
    if (!sCapture || sCapture->window)
        return;
    sCapture->window = &window;
    QTimer::singleShot(kSettlingTime, &window, [&window] { Finish(window); });
}

void Finish(QWidget& window)
{
    if (!sCapture || sCapture->window != &window)
        return;
    const Capture capture = *std::exchange(sCapture, std::nullopt);
    capture.done(window.grab().save(QFile::decodeName(capture.path.c_str()), "PNG"));
}

} // namespace qelui::qt::WindowCapture
