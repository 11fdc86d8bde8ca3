/*
 * Implements one element class that behaves as five kinds of panel. A role, worked out from the
 * type word and the parent, selects the components, the element flags, the accepted children and
 * whether a statusbar is attached. The role is taken at construction and again when the type
 * changes. A tabbed panel also keeps its selection valid as children come and go, while a
 * workspace document borrows its statusbar from the host and must release it before it changes
 * role or is invalidated.
 */
#include "elements/containers/PanelElement.h"

#include "elements/layout/LayoutCalls.h"
#include "objectmodel/components/ChildnameProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ContainerProperties.h"
#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/TextProperties.h"
#include "objectmodel/components/TitleProperties.h"
#include "objectmodel/components/panels/TabCommonProperties.h"
#include "objectmodel/components/panels/TabbedPanelProperties.h"
#include "objectmodel/components/panels/WorkspaceDocumentProperties.h"
#include "objectmodel/components/panels/WorkspaceTabProperties.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Dimension.h"
#include "quorvel/interfaces/UIWidgetDocumentInterface.h"

namespace Quorvel {

PanelElement::PanelElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    takeRole(roleOf(type));
}

bool PanelElement::isInWorkspace() const
{
    return getParent() && getParent()->getClassName() == kQvWorkspaceClassName;
}

// The parent matters as much as the word: a document outside a workspace falls back to a plain
// panel, and a tab there is an ordinary tab.
PanelElement::Role PanelElement::roleOf(const String& type) const
{
    if (type == kTabbedPanelElement)
        return Role::TabbedPanel;
    if (type == kTabElement)
        return isInWorkspace() ? Role::WorkspaceTab : Role::Tab;
    return type == kDocumentElement && isInWorkspace() ? Role::WorkspaceDocument : Role::Panel;
}

template <class... Extra>
void PanelElement::attachComponentsWith()
{
    attachComponents<ChildnameProperties, ComponentProperties, ContainerProperties, GeometryProperties,
        DisplayProperties, TextProperties, Extra...>();
}

const char* PanelElement::getDefaultEventName() const
{
    return mRole == Role::TabbedPanel ? kQvEventOnChange : kQvEventNone;
}

void PanelElement::takeRole(Role role)
{
    mRole = role;
    // The flags are built anew from the class's own, so a panel that stops being a tabbed panel
    // loses the control flag.
    setElementFlags(kClass.flags | (role == Role::TabbedPanel ? kQvElementFlag_Control : 0u));
    // The first three roles return from here; only the two docked ones go on to the steps below
    // the switch.
    switch (role) {
    case Role::Panel:
        return attachComponentsWith<>();
    case Role::TabbedPanel:
        return attachComponentsWith<ControlProperties, TitleProperties, TabbedPanelProperties>();
    case Role::Tab:
        return attachComponentsWith<TabCommonProperties>();
    case Role::WorkspaceTab:
        attachComponentsWith<TabCommonProperties, ImageProperties, WorkspaceTabProperties>();
        break;
    case Role::WorkspaceDocument:
        attachComponentsWith<TabCommonProperties, WorkspaceDocumentProperties>();
        break;
    }

    // What is docked behaves like a window, and the host shows and hides it without telling.
    enableFocusWrap();
    setVolatileProperties({kQvProperty_Visible});
}

void PanelElement::typeChanged(const String& type)
{
    const Role role = roleOf(type);
    if (role == mRole)
        return;
    // This must come before takeRole, because releaseStatusbar does nothing unless mRole still
    // says document.
    releaseStatusbar();
    takeRole(role);
}

void PanelElement::applyCreationArguments(const Array& arguments)
{
    LabelledElement::applyCreationArguments(arguments);
    mQv1Mode = readQv1PanelCoordinates();
}

void PanelElement::processCreationProperties()
{
    ElementBase::processCreationProperties();
    flagIfGiven("borderStyle", kHasBorderStyle);
    // Reading the choice a second time cannot overturn a decision already made, as only an empty
    // one is filled.
    mQv1Mode = readQv1PanelCoordinates();
}

int PanelElement::createWidgets(Error* error)
{
    const bool deferred = isInWorkspace() && getCreationProperty("locator") == Variant("deferred");
    // A nonzero code from the base ends creation before the statusbar is sought.
    if (const int code = deferred ? kQvOK : ElementBase::createWidgets(error))
        return code;
    return mRole == Role::WorkspaceDocument ? guarded(error, [this] { attachStatusbar(); }) : kQvOK;
}

void PanelElement::invalidate()
{
    // The bar is found through a property of this element, so it goes before the element itself is
    // invalidated.
    releaseStatusbar();
    ElementBase::invalidate();
}

bool PanelElement::isValidChildType(const String& type) const
{
    const bool isTab = type.ucmp(kTabElement) == 0;
    if (mRole == Role::TabbedPanel)
        return isTab || type.ucmp(kPanelElement) == 0;
    // A tab is registered for the panel class only so that a tabbed panel can make one.
    return !isTab && ElementBase::isValidChildType(type);
}

void PanelElement::insertChild(ElementBase& child, int index)
{
    // The child has to be in place first: the steps below select it or measure it together with
    // its siblings.
    ElementBase::insertChild(child, index);
    if (mRole == Role::TabbedPanel)
        selectFirstTab(child);
    else if (getType() == kPanelElement)
        adoptQv1Coordinates();
}

void PanelElement::removeChild(ElementBase& child)
{
    // Holds the child through the removal, so that it can still be compared with the selection
    // afterwards.
    const Ref<ElementBase> removed = &child;
    ElementBase::removeChild(child);

    // A widget has moved the selection by now, when its page went.
    if (mRole != Role::TabbedPanel || !isAlive() || getSelectedTab() != removed)
        return;
    const auto successor = std::ranges::find_if(getChildren(), [this](const Ref<ElementBase>& tab) {
        return findSelectableTab(tab) && tab->read(kQvProperty_Visible).getBool();
    });
    // When no tab is both selectable and visible, null is stored and the selection becomes empty.
    put(kQvProperty_Selection, successor != getChildren().end() ? successor->get() : nullptr);
}

ElementBase* PanelElement::getSelectedTab()
{
    return getProperty(kQvProperty_Selection).as<ElementBase>();
}

void PanelElement::selectFirstTab(ElementBase& child)
{
    if (!getSelectedTab())
        runOrThrow([&](Error* error) { return put(kQvProperty_Selection, &child, error); });
}

ElementBase* PanelElement::findSelectableTab(const Variant& target)
{
    auto* tab = target.as<ElementBase>();
    // Only a target that is no live object is tried as an index. An object that is not an element
    // leaves `tab` null, and an element of another parent is refused below.
    if (!target.getLiveObject()) {
        if (const auto index = toIndex(target, getChildren().size()))
            tab = getChildren()[*index].get();
    }
    const bool selectable = tab && tab->getParent() == this && isValidChildType(tab->getType())
        && tab->read(kQvProperty_Enabled).getBool();
    return selectable ? tab : nullptr;
}

Size PanelElement::getFrameSize(Size inner)
{
    // Set even without a widget. Once the frame size has been asked for, looksLikeQv1Coordinates
    // no longer guesses that the children were placed the old way.
    mFrameSizeKnown = true;
    UIWidget* widget = getWidget();
    return widget ? toLogicalUnits(widget->getFrameSize(toDeviceUnits(inner)))
                  : ElementBase::getFrameSize(inner);
}

void PanelElement::prepareShow()
{
    // The flag is set before the work starts, so a call made during the layout returns at once,
    // and a layout that throws is not tried again.
    if (std::exchange(mPrepared, true))
        return;
    runOrThrow([this](Error* error) { return callDefaultLayout(*this, error); });
    // This follows the layout, so that the preferred size is read after the children are placed.
    // Bounds that were given explicitly are kept.
    if (!hasPropertyValue(kQvProperty_Bounds))
        put(kQvProperty_Size, makeRef<Dimension>(read(kQvProperty_PreferredSize)));
    pushPropertiesToView(false);
}

// Throws when the host offers no bar; createWidgets runs it under guarded() with its error object.
void PanelElement::attachStatusbar()
{
    ElementBase* statusbar = requireWidget().getDocumentInterface().getStatusbarElement();
    if (!statusbar)
        throw RuntimeError(kQvError_BadObject);

    // Scripts may fill the bar; its place and its state are the host's.
    statusbar->enableFocusWrap();
    statusbar->setReadOnlyProperties(
        {kQvProperty_Bounds, kQvProperty_Enabled, kQvProperty_HelpTip, kQvProperty_Location,
            kQvProperty_MaximumSize, kQvProperty_MinimumSize, kQvProperty_Size, kQvProperty_Visible});
    statusbar->setHiddenProperties({kQvProperty_Hide, kQvProperty_Show});
    setProperty(kQvProperty_Statusbar, statusbar);
}

void PanelElement::releaseStatusbar()
{
    if (mRole != Role::WorkspaceDocument)
        return;
    // This reference keeps the bar alive after the property and the parent have let go of it,
    // until it is invalidated at the end.
    const Ref<ElementBase> statusbar = getProperty(kQvProperty_Statusbar).as<ElementBase>();
    if (!statusbar)
        return;

    forgetPropertyValue(kQvProperty_Statusbar);
    if (ElementBase* owner = statusbar->getParent())
        owner->removeChild(*statusbar);
    statusbar->invalidate();
}

} // namespace Quorvel
