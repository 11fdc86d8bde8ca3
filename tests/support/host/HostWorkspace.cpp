/*
 * Adds a host's docking to the creation of panels. The constructor registers the tab and document
 * types and puts its own widget creator in place of the usual one, which it keeps in a static
 * pointer for the panels it does not dock.
 */
#include "tests/support/host/HostWorkspace.h"

#include "elements/windows/ProxyWindowElement.h"
#include "tests/support/host/DockedWidget.h"

namespace Quorvel::Testing {

namespace {

UIWidgetCreator sUsualPanelCreator = nullptr;

std::unique_ptr<UIWidget> createDockedWidget(ElementBase& element, void*)
{
    return std::make_unique<DockedWidget>(element);
}

std::unique_ptr<UIWidget> createPanelWidget(ElementBase& panel, void* hostNode)
{
    // Only direct children of the workspace are docked; a panel deeper inside gets the usual
    // widget.
    const bool docked = panel.getParent()->getClassName() == kQvWorkspaceClassName;
    return (docked ? createDockedWidget : sUsualPanelCreator)(panel, hostNode);
}

} // namespace

HostWorkspace::HostWorkspace()
    : UIWorkspace("studio")
{
    auto& panels = *getFactory(kQvPanelClassName)->as<UIElementInterface>();
    for (const char* type : {kTabElement, kDocumentElement})
        throwIfFailed(panels.registerElementType(type, kQvWorkspaceClassName, nullptr, nullptr));
    sUsualPanelCreator = panels.registerWidgetCreator({}, createPanelWidget);
}

Ref<LiveObject> HostWorkspace::createProxyWindow()
{
    const auto window = makeRef<ProxyWindowElement>(this);
    window->setWidget(createDockedWidget(*window, nullptr));
    return window;
}

} // namespace Quorvel::Testing
