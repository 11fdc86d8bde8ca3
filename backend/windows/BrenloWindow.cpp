/*
 * Connects a window element with the toolkit window inside mContainer, which is either created
 * from the element's styles or supplied by the host. Every constructor ends in
 * wireContainerCallbacks(), after which system events, keys and drawing arrive here and are passed
 * to the geometry, closing and background code. Child nodes go into the container's view, not into
 * the window node. Elements that must outlive the current event are parked in mDeferredElements
 * and let go afterwards.
 */
#include "backend/windows/BrenloWindow.h"

#include "backend/core/Conversions.h"
#include "backend/widgets/common/GuardedCallback.h"
#include "elements/drawing/UIBrush.h"
#include "objectmodel/WindowElementBase.h"
#include "qelui/penrake/Penrake.h"
#include "quorvel/Brenlo_Quorvel.h"

namespace Quorvel {

namespace {

using qelui::ui::OS_Event;
using qelui::ui::UI_Node;

qelui::ui::PlatformWindow findOwnerWindow(const WindowStyles& styles)
{
    // The check comes before the style is looked at, so even an independent window, which gets no
    // owner, needs a started root.
    const Brenlo_Quorvel* root = Brenlo_Quorvel::findStarted();
    if (!root)
        throw RuntimeError(kQvError_BadObject);
    return styles.isIndependent
        ? nullptr
        : static_cast<qelui::ui::PlatformWindow>(root->getAppEnvironment().mainWindow);
}

} // namespace

BrenloWindow::BrenloWindow(WindowElementBase& element)
    : BrenloWindow(element, computeWindowStyles(element))
{
}

BrenloWindow::BrenloWindow(WindowElementBase& element, const WindowStyles& styles)
    : IFrameWidget(element)
    , UIWidgetWindowInterface(element)
    , mCloseKey(styles.closeKey)
    , mContainer(styles, findOwnerWindow(styles))
{
    wireContainerCallbacks();
}

BrenloWindow::BrenloWindow(WindowElementBase& element, qelui::ui::OS_Window& hostWindow)
    : IFrameWidget(element)
    , UIWidgetWindowInterface(element)
    , mContainer(hostWindow)
{
    wireContainerCallbacks();
}

void BrenloWindow::wireContainerCallbacks()
{
    getWindow().UI_SetOSEventFunction(
        guardedCallback(*this, [this](OS_Event event) { handleOSEvent(event); }));
    getWindow().UI_AddCustomKeyboardEventFunction(
        guardedCallback(*this, [this](UI_Node&, const auto& event) { return handleWindowKey(event); }));
    mContainer.getViewContainer().UI_SetCustomDrawFunction(
        guardedCallback(*this, [this](UI_Node& view, auto& penrake) {
            drawContentBackground(view, penrake);
            return false;
        }));
    // Escape and Return are wired here only for a dialog; other windows deal with them in
    // handleWindowKey().
    if (qelui::ui::UI_Dialog* dialog = mContainer.getDialog()) {
        dialog->SetOnEscapeKeyCallBack(guardedCallback(*this, [this] { onEscapeKey(); }));
        dialog->SetOnReturnKeyCallBack(guardedCallback(*this, [this] { onReturnKey(); }));
    }
}

void BrenloWindow::handleOSEvent(OS_Event event)
{
    switch (event) {
    case OS_Event::Move:
    case OS_Event::Moving:
        return onContainerMove(event == OS_Event::Moving);
    case OS_Event::Size:
    case OS_Event::Sizing:
        return onContainerResize(event == OS_Event::Sizing);
    // Only the frame properties are brought up to date here; no move or resize handler is told.
    case OS_Event::Framed:
        updateFrameLocation();
        return updateFrameSize();
    case OS_Event::Close:
        return onContainerClose();
    case OS_Event::Activate:
    case OS_Event::Deactivate:
        return getWindowElement().notifyActivate(event == OS_Event::Activate);
    }
}

void BrenloWindow::invalidate()
{
    // The window may be holding the last reference to its own element. Moving it into a local
    // keeps the element, and with it this widget, alive until the steps below are done.
    const Ref<ElementBase> heldToTheEnd = std::move(mElementOnScreen);
    IFrameWidget::invalidate();
    mContainer.retire();
    releaseDeferredElements();
}

void* BrenloWindow::getFrameworkControl() const
{
    // The cast to UI_Node comes before the loss of the type, since createBrenloWindow() turns a
    // void pointer back into a UI_Node; with several bases the addresses can differ.
    return static_cast<UI_Node*>(&getWindow());
}

void* BrenloWindow::getInterface(UIWidgetInterfaceID id)
{
    // The casts pick the subobject that belongs to the interface, so a caller must cast the result
    // back to exactly that type.
    if (id == kGraphicsInterfaceID)
        return static_cast<UIWidgetGraphicsInterface*>(&mGraphics);
    if (id == kWindowInterfaceID)
        return static_cast<UIWidgetWindowInterface*>(this);
    return IFrameWidget::getInterface(id);
}

void BrenloWindow::addChildNode(UI_Node& child)
{
    mContainer.getViewContainer().ChildPushBack(&child);
}

qelui::ui::UI_Container* BrenloWindow::getChildNodeContainer() const
{
    return &mContainer.getViewContainer();
}

void BrenloWindow::deferElementRelease(ElementBase& element)
{
    mDeferredElements.emplace_back(&element);
    // Each call asks for a callback of its own. The first to run empties the list, and later ones
    // find nothing to do.
    getWindow().UI_CallAfterEvent(guardedCallback(*this, [this] { releaseDeferredElements(); }));
}

void BrenloWindow::releaseDeferredElements()
{
    // Each is taken out of the list before it is released, since that may defer others.
    while (!mDeferredElements.empty()) {
        // The newest goes first. With A and B in the list, B is released; if that defers C, the
        // list is A, C and C is next.
        const Ref<ElementBase> last = std::move(mDeferredElements.back());
        mDeferredElements.pop_back();
    }
}

void BrenloWindow::invalidateContent()
{
    mContainer.getViewContainer().UI_Invalidate();
}

void BrenloWindow::drawContentBackground(const UI_Node& view, qelui::penrake::Penrake& penrake) const
{
    // The color is read at drawing time, so a change only has to invalidate the view. Without a
    // color nothing is filled.
    if (const OptionalColor color = colorOf(mGState.getBackgroundColor(getEnabled())))
        penrake.FillRect(view.UI_GetOwnRectF(), toHostColor(*color));
}

std::unique_ptr<UIWidget> createBrenloWindow(ElementBase& element, void* hostNode)
{
    auto* window = element.as<WindowElementBase>();
    auto* hostWindow = dynamic_cast<qelui::ui::OS_Window*>(static_cast<UI_Node*>(hostNode));
    // A null host node asks for a new window, while a node that is no OS_Window is an error. Both
    // leave hostWindow null, hence the test of hostNode.
    if (!window || (hostNode && !hostWindow))
        throw RuntimeError(kQvError_BadObject);
    return hostWindow ? std::make_unique<BrenloWindow>(*window, *hostWindow)
                      : std::make_unique<BrenloWindow>(*window);
}

} // namespace Quorvel
