#include "elements/windows/ProxyWindowElement.h"

#include "quorvel/UIWorkspace.h"

namespace Quorvel {

namespace {

constexpr char kProxyWindowType[] = "application";

Ref<ElementBase> findProxy(const void* hostNode)
{
    for (const auto& window : WindowElementBase::getWindows()) {
        if (window->getType() == kProxyWindowType && window->getAs(kQvInterface_FrameworkControl) == hostNode)
            return window;
    }
    return nullptr;
}

} // namespace

ProxyWindowElement::ProxyWindowElement(UIWorkspace* workspace)
    : mClassName(workspace ? kQvWorkspaceClassName : kQvWindowClassName)
    , mWorkspace(workspace)
{
    if (workspace)
        setProperty(kQvProperty_Name, workspace->getName());
    WindowElement::typeChanged(kProxyWindowType);

    const auto properties = makeRef<LiveObject>("CreationProperties");
    properties->putByName("_proxyWindow_", true);
    setProperty(kQvProperty_CreationProps, properties);
    declarePropertyRules();
}

void ProxyWindowElement::declarePropertyRules()
{
    setReadOnlyProperties({kQvProperty_Active, kQvProperty_Bounds, kQvProperty_CancelElement,
        kQvProperty_DefaultElement, kQvProperty_Enabled, kQvProperty_FrameBounds, kQvProperty_FrameLocation,
        kQvProperty_FrameSize, kQvProperty_HelpTip, kQvProperty_Location, kQvProperty_Maximized,
        kQvProperty_Minimized, kQvProperty_MaximumSize, kQvProperty_MinimumSize, kQvProperty_PreferredSize,
        kQvProperty_Size, kQvProperty_Text, kQvProperty_Title, kQvProperty_Visible});
    setHiddenProperties({kQvProperty_Center, kQvProperty_Close, kQvProperty_Hide, kQvProperty_Layout,
        kQvProperty_Show, kQvProperty_Update});
    setVolatileProperties({kQvProperty_Active, kQvProperty_Enabled, kQvProperty_FrameLocation,
        kQvProperty_FrameSize, kQvProperty_Location, kQvProperty_Maximized, kQvProperty_Minimized,
        kQvProperty_Size, kQvProperty_Text, kQvProperty_Visible});
}

Ref<ElementBase> ProxyWindowElement::wrapHostWindow(
    UIWorkspace* workspace, void* hostNode, UIWidgetCreator creator, Error* error)
{
    Ref<ElementBase> proxy;
    const int code = guarded(error, [&] {
        if (!hostNode)
            throw RuntimeError(kQvError_BadObject);
        if ((proxy = findProxy(hostNode)))
            return;

        proxy = makeRef<ProxyWindowElement>(workspace);
        auto widget = creator(*proxy, hostNode);
        if (!widget)
            throw RuntimeError(kQvError_BadObject);
        proxy->setWidget(std::move(widget));
        proxy->invalidateUnsetProperties();
    });
    return code == kQvOK ? proxy : nullptr;
}

void* ProxyWindowElement::getAs(int interfaceID)
{
    if (interfaceID == UIWorkspace::getInterfaceID())
        return mWorkspace.get() ? mWorkspace.get()->getAs(interfaceID) : nullptr;
    return interfaceID == getInterfaceID() ? this : WindowElement::getAs(interfaceID);
}

bool ProxyWindowElement::isValidChildType(const String& type) const
{
    return isElementTypeRegistered(type, mClassName);
}

int ProxyWindowElement::notifyEvent(const String&, const Array&, Variant& result, Error*)
{
    result = {};
    return kQvOK;
}

} // namespace Quorvel
