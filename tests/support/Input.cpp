/*
 * Sends synthetic mouse, wheel, key and close events to the native window that holds a node, and
 * leaves it to Qt to pass them on to the right widget. Places are first mapped from the node to
 * its window. Presses, clicks and keys activate the window beforehand, while moves, releases and
 * the wheel do not. Colours are read from a picture that the window paints for the purpose.
 */
#include "tests/support/Input.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace input {

namespace {

QWindow* windowOf(UI_Node& node)
{
    return node.GetWidget().window()->windowHandle();
}

// For a widget of 100 by 20 at (30, 40) in its window, no place means (49, 9) within it, so (79,
// 49).
QPoint inWindow(UI_Node& node, Place place)
{
    const QWidget& widget = node.GetWidget();
    return widget.mapTo(widget.window(), place ? QPoint(place->x, place->y) : widget.rect().center());
}

Qt::MouseButton toQt(MouseButton button)
{
    return button == MouseButton::Left ? Qt::LeftButton
        : button == MouseButton::Right ? Qt::RightButton
                                       : Qt::MiddleButton;
}

QKeyCombination parseKey(std::string_view key)
{
    return QKeySequence(QString::fromUtf8(key.data(), std::ssize(key)))[0];
}

QImage grabWindow(UI_Node& node)
{
    QWidget* window = node.GetWidget().window();
    // On a screen with a scale of 2, a window of 400 by 300 is grabbed as 800 by 600. Scaling back
    // makes pixels match window coordinates.
    return window->grab().toImage().scaled(window->size());
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves the deletions asked for by deleteLater alone, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void whenIdle(std::function<void()> action)
{
    QTimer::singleShot(1, qApp, std::move(action));
}

void activate(UI_Node& node)
{
    QWidget* window = node.GetWidget().window();
    // A window just shown may become active through events still waiting, and then nothing more is
    // needed.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

void moveMouse(UI_Node& node, Place place)
{
    const QPoint point = inWindow(node, place);
    if (!node.GetWidget().window()->underMouse()) {
        QEnterEvent event(point, point, windowOf(node)->mapToGlobal(point));
        QCoreApplication::sendEvent(windowOf(node), &event);
    }
    QTest::mouseMove(windowOf(node), point);
}

void pressMouse(UI_Node& node, Place place, MouseButton button)
{
    activate(node);
    QTest::mousePress(windowOf(node), toQt(button), {}, inWindow(node, place));
}

void releaseMouse(UI_Node& node, Place place, MouseButton button)
{
    QTest::mouseRelease(windowOf(node), toQt(button), {}, inWindow(node, place));
}

void click(UI_Node& node, Place place, std::string_view modifiers)
{
    activate(node);
    // Modifiers alone are no complete key, so "Ctrl+Shift" is parsed as "Ctrl+Shift+A" and the A
    // is dropped.
    const auto held =
        modifiers.empty() ? Qt::NoModifier : parseKey(std::string(modifiers) + "+A").keyboardModifiers();
    QTest::mouseClick(windowOf(node), Qt::LeftButton, held, inWindow(node, place));
}

void doubleClick(UI_Node& node, Place place)
{
    activate(node);
    QTest::mouseDClick(windowOf(node), Qt::LeftButton, {}, inWindow(node, place));
}

void turnWheel(UI_Node& node, double notches)
{
    const QPoint point = inWindow(node, {});
    const QPoint delta(0, qRound(notches * qelui::ui::MouseEvent::kWheelNotch));
    QWheelEvent event(point, windowOf(node)->mapToGlobal(point), {}, delta, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(windowOf(node), &event);
}

void pressKey(UI_Node& node, std::string_view key)
{
    activate(node);
    const QKeyCombination combination = parseKey(key);
    QTest::keyClick(windowOf(node), combination.key(), combination.keyboardModifiers());
}

void type(UI_Node& node, std::string_view asciiText)
{
    activate(node);
    // Taken once, so the text goes on to this window even if one of its characters activates
    // another.
    QWindow* window = windowOf(node);
    for (const char character : asciiText)
        QTest::keyClick(window, character);
}

void clickCloseBox(UI_Node& node)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(windowOf(node), &event);
}

std::uint32_t pixelAt(UI_Node& node, Place place)
{
    // The mask removes the alpha: 0xFF336699 becomes 0x336699.
    return grabWindow(node).pixel(inWindow(node, place)) & RGB_MASK;
}

int countPixels(UI_Node& node, std::uint32_t rgb)
{
    // The Point must be spelled out, as an empty Place would mean the node's middle and not its
    // corner.
    const QImage image = grabWindow(node).copy({inWindow(node, qelui::Point{}), node.GetWidget().size()});
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == rgb;
    }
    return count;
}

} // namespace input
