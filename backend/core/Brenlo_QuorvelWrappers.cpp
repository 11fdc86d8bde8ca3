#include "quorvel/Brenlo_Quorvel.h"

#include "backend/widgets/containers/BrenloGroup.h"
#include "backend/widgets/containers/BrenloPanel.h"
#include "backend/windows/BrenloWindow.h"
#include "elements/containers/GroupElement.h"
#include "elements/containers/PanelElement.h"
#include "elements/windows/ProxyWindowElement.h"
#include "quorvel/Factory.h"

namespace Quorvel {

namespace {

/// What `wrap` gives, or null if it fails or has nothing to work on.
template <class Wrap>
Ref<LiveObject> tryToWrap(const Brenlo_Quorvel& root, void* hostNode, Wrap wrap)
{
    Ref<LiveObject> element;
    if (root.isInitialized() && hostNode)
        guarded(nullptr, [&] { element = wrap(); });
    return element;
}

void attachWrappedElement(ElementBase& element, UIWidgetCreator creator, void* hostNode, const String& name)
{
    element.setWidget(creator(element, hostNode));
    element.requireWidget();
    element.setProperty(kQvProperty_Name, name);
    element.invalidateUnsetProperties();
}

Ref<ElementBase> wrapContainer(
    LiveObject* parentObject, const String& type, void* hostNode, const String& name)
{
    ElementBase* parent = parentObject ? parentObject->as<ElementBase>() : nullptr;
    if (!parent || !parent->isAlive())
        throw RuntimeError(kQvError_BadObject);

    Ref<ElementBase> container;
    if (type == kGroupElement)
        container = makeRef<GroupElement>(parent, type);
    else if (type == kPanelElement)
        container = makeRef<PanelElement>(parent, type);
    else
        throw RuntimeError(kQvError_BadElementType, type);

    attachWrappedElement(
        *container, type == kGroupElement ? createBrenloGroup : createBrenloPanelWidget, hostNode, name);
    parent->insertChild(*container);
    return container;
}

} // namespace

Ref<LiveObject> Brenlo_Quorvel::newWindowWrapper(const String& type, void* hostNode, const String& name)
{
    return tryToWrap(*this, hostNode, [&] {
        auto window = makeRef<WindowElement>();
        window->typeChanged(type);
        attachWrappedElement(*window, createBrenloWindow, hostNode, name);
        return window;
    });
}

Ref<LiveObject> Brenlo_Quorvel::newGroupWrapper(LiveObject& parent, void* hostNode, const String& name)
{
    return tryToWrap(*this, hostNode, [&] { return wrapContainer(&parent, kGroupElement, hostNode, name); });
}

Ref<LiveObject> Brenlo_Quorvel::newPanelWrapper(LiveObject& parent, void* hostNode, const String& name)
{
    return tryToWrap(*this, hostNode, [&] { return wrapContainer(&parent, kPanelElement, hostNode, name); });
}

Ref<LiveObject> Brenlo_Quorvel::newContainerWrapper(
    LiveObject* parent, const String& type, void* hostNode, const String& name)
{
    return tryToWrap(*this, hostNode, [&] {
        auto container = wrapContainer(parent ? parent : keepProxyWindow(hostNode), type, hostNode, name);
        const int direction = Factory::getCurrent().getFrameworkInfo().getLayoutDirection();
        container->setProperty(kQvProperty_LayoutDirection, direction, true);
        return container;
    });
}

LiveObject* Brenlo_Quorvel::keepProxyWindow(void* hostNode)
{
    qelui::ui::UI_Node& window = static_cast<qelui::ui::UI_Node*>(hostNode)->UI_GetRootNode();
    const Ref<LiveObject> proxy =
        ProxyWindowElement::wrapHostWindow(getCurrentWorkspace(), &window, createBrenloWindow, nullptr);
    std::erase_if(mProxyWindows, [&](const auto& kept) { return kept == proxy || !kept->isValid(); });
    if (proxy)
        mProxyWindows.push_back(proxy);
    return proxy.get();
}

void Brenlo_Quorvel::updateUIBrightness()
{
    if (!isInitialized())
        return;

    registerThemeColors();
    for (const auto& window : WindowElementBase::getWindows()) {
        if (auto* widget =
                dynamic_cast<BrenloWindow*>(window->findWidgetInterface<UIWidgetWindowInterface>()))
            widget->invalidateContent();
    }
}

} // namespace Quorvel
