/*
 * Adds window behavior to the recording widget, with a modal loop that is one synchronous call
 * into the element. Closing, ending a modal run and showing all end in show(), which also decides
 * how long the window holds its element.
 */
#include "tests/support/recording/RecordingWindow.h"

#include "objectmodel/WindowElementBase.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel::Testing {

RecordingWindow::RecordingWindow(ElementBase& element)
    : RecordingWidget(element)
    , UIWidgetWindowInterface(*element.as<WindowElementBase>())
{
    write("opacity", 1);
    // A real window has a place from the start, so a size alone reaches it.
    updateCachedLocation({});
}

void* RecordingWindow::getInterface(UIWidgetInterfaceID id)
{
    return id == kWindowInterfaceID ? static_cast<UIWidgetWindowInterface*>(this)
                                    : RecordingWidget::getInterface(id);
}

void RecordingWindow::invalidate()
{
    RecordingWidget::invalidate();
    mOnScreen.reset();
}

void RecordingWindow::show(bool visible)
{
    RecordingWidget::show(visible);
    mOnScreen = visible ? &getElement() : nullptr;
    if (!visible || !getWindowElement().isDialog())
        return;

    // The depth is raised just while the handler runs. Showing a dialog therefore returns with it
    // hidden again; the nested show(false) leaves at the check above.
    QuorvelBase::getInstance()->changeModalDepth(1);
    uiElementNotifyEvent("whileModal");
    QuorvelBase::getInstance()->changeModalDepth(-1);
    show(false);
}

Rect RecordingWindow::getFrameBounds() const
{
    return getBounds();
}

void RecordingWindow::close()
{
    Variant result;
    uiElementNotifyEvent(kQvEventOnClose, {}, result, nullptr);
    // A result of false keeps an ordinary window open, but not a dialog.
    if (result != Variant(false) || getWindowElement().isDialog())
        show(false);
}

void RecordingWindow::exitModal(int result)
{
    getWindowElement().setModalResult(result);
    show(false);
}

} // namespace Quorvel::Testing
