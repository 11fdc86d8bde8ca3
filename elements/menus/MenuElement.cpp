/*
 * Keeps menus and commands in one table by ID, both those added through initialize and those of
 * the host, which are wrapped when they are first looked up. A new element takes its ID and text,
 * then its place below a parent, and gets its widget last; a failure on the way discards it.
 * Removal starts at the widget, whose callback discards the element. Revoking access empties the
 * table and invalidates what it held.
 */
#include "elements/menus/MenuElement.h"

#include "elements/menus/MenuElementProperties.h"
#include "elements/menus/MenuPlacement.h"

namespace Quorvel {

namespace {

using Kind = MenuElement::Kind;
using Position = MenuPlacement::Position;

// State shared by all menu elements. The table holds strong references, so an element in it stays
// alive until it is taken out.
struct Menus {
    ZtCore::HashTable<Ref<MenuElement>> byID;
    bool accessGranted = false;
    String commandPrefix;
    int nextGeneratedID = 0;
};

Menus& getMenus()
{
    // Never destroyed: the host's widgets must not go among the static destructors.
    static Menus& menus = *new Menus;
    return menus;
}

void requirePlacement(bool isPossible)
{
    if (!isPossible)
        throw RuntimeError(kQvError_BadArgument);
}

int findIndex(Position position, const MenuElement& target)
{
    if (position == Position::Beginning)
        return 0;
    if (position == Position::End)
        return ElementBase::kAppend;
    // A place next to the target is counted from the index of its widget, so a target without one
    // is refused. For a target at index 3 the result is 4 for After and 3 otherwise.
    requirePlacement(target.getMenuWidget());
    return target.getMenuWidget()->getIndex() + (position == Position::After ? 1 : 0);
}

} // namespace

MenuElement::MenuElement(Kind kind)
    : ElementBase(kQvMenuElementClassName, kind == Kind::Command ? kCommandElement : kMenuElement,
        kQvElementFlag_Text, nullptr)
    , mKind(kind)
{
    attachComponents<MenuElementProperties>();
}

void MenuElement::registerClass(UIWidgetCreator creator)
{
    // The creator is registered before createWidget, and the host's values are read last, once
    // there is a widget to read them from. With the menu bar in the table, looking up its ID does
    // not have to ask the host.
    const auto menuBar = makeRef<MenuElement>(Kind::MenuBar);
    menuBar->registerWidgetCreator({}, creator);
    menuBar->enterTable(kMenuBarID);
    menuBar->registerPrototype();
    registerType(kMenuElement, kQvMenuElementClassName);
    registerType(kPopupMenuElement, kQvMenuElementClassName);
    menuBar->createWidget();
    menuBar->readHostValues();
}

void MenuElement::grantMenuAccess(const String& commandPrefix)
{
    // Until this is set, findOrWrapMenu returns null, so joinMenu finds no target and refuses the
    // placement.
    getMenus().accessGranted = true;
    getMenus().commandPrefix = commandPrefix;
}

void MenuElement::revokeMenuAccess()
{
    // The state is swapped for a fresh one before the loop, because invalidate removes entries
    // from the table and would otherwise change it during the iteration. This also resets the
    // access, the prefix and the counter for generated IDs.
    for (const auto& [id, menu] : std::exchange(getMenus(), {}).byID)
        menu->invalidate();
}

Ref<MenuElement> MenuElement::findOrWrapMenu(const String& id)
{
    if (!getMenus().accessGranted)
        return nullptr;
    Ref<MenuElement> menu = getMenus().byID.get(id);
    // An exception while wrapping ends here, and the caller gets null as it does for an unknown
    // menu.
    if (!menu)
        guarded(nullptr, [&] { menu = wrapHostMenu(id); });
    return menu;
}

Ref<MenuElement> MenuElement::wrapHostMenu(const String& id)
{
    UIWidgetMenu* factory = UIWidgetMenu::getMenuFactoryWidget();
    const auto hostMenu = factory ? factory->findMenuForStandardName(id) : std::nullopt;
    if (!hostMenu)
        return nullptr;

    // The element enters the table only after its widget and values are in place, so a wrap that
    // throws earlier leaves no entry behind.
    auto menu = makeRef<MenuElement>(hostMenu->type);
    menu->setProperty(kQvProperty_Name, id);
    menu->setWidget(factory->newExistingMenuWidget(*menu, id));
    menu->readHostValues();
    menu->enterTable(id);
    return menu;
}

String MenuElement::makeUniqueId()
{
    Menus& menus = getMenus();
    String id;
    // The counter moves on with each try: if __ID__0 is already taken, the next candidate is
    // __ID__1.
    do
        id = String::print("__ID__%d", menus.nextGeneratedID++);
    while (menus.byID.find(id));
    return id;
}

void MenuElement::enterTable(const String& id)
{
    setProperty(kQvProperty_Name, id);
    getMenus().byID.set(id, this);
}

void MenuElement::readHostValues()
{
    for (const int id : {kQvProperty_Checked, kQvProperty_Enabled, kQvProperty_Text})
        refreshPropertyFromView(id);
}

String MenuElement::getCommandName() const
{
    return getMenus().commandPrefix + getName();
}

UIWidgetMenu* MenuElement::getMenuWidget() const
{
    return dynamic_cast<UIWidgetMenu*>(getWidget());
}

void* MenuElement::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : ElementBase::getAs(interfaceID);
}

Ref<ElementBase> MenuElement::newInstance(ElementBase*, const String& type)
{
    throw RuntimeError(kQvError_BadElementType, type);
}

int MenuElement::clone(Ref<LiveObject>& instance)
{
    // The new element has no place yet. Until place gives it a kind, joinMenu refuses it as a
    // target or parent.
    instance = makeRef<MenuElement>(Kind::Unplaced);
    return kQvOK;
}

int MenuElement::initialize(const Array& arguments, Error* error)
{
    enum Argument : std::size_t { kType, kText, kLocation, kID };
    // The text that goes with a reported error. It changes as the steps go on: a failure over the
    // ID names the ID, and one while placing or creating widgets names the location.
    String culprit;
    const int code = guarded(nullptr, [&] {
        const String type = arguments[kType].toString();
        const bool isPopup = type == kPopupMenuElement;
        // A popup needs at least 2 arguments, type and text; the other types need 3, since they
        // must have a location.
        if (arguments.length() <= (isPopup ? kText : kLocation))
            throw RuntimeError(kQvError_MissingArgument);

        const String text = arguments[kText].toString();
        const String location =
            isPopup && arguments[kLocation].isUndefined() ? String() : arguments[kLocation].toString();
        culprit = arguments[kID].isDefined() ? arguments[kID].toString() : makeUniqueId();
        takeIdAndText(culprit, text);
        culprit = location;
        place(type, MenuPlacement::parse(location));
        runOrThrow([&](Error* failure) { return createWidgets(failure); });
    });
    // By now the element may be in the table and among its parent's children, and discard takes it
    // out of both.
    if (code != kQvOK) {
        discard();
        if (error)
            error->push(code, culprit);
    }
    return code;
}

void MenuElement::takeIdAndText(const String& id, const String& text)
{
    // The table is searched directly as well, because findOrWrapMenu returns null without access.
    // The second lookup also finds IDs that belong to a menu of the host.
    if (getMenus().byID.find(id) || findOrWrapMenu(id))
        throw RuntimeError(kQvError_MissingArgument);
    enterTable(id);
    throwIfFailed(put(kQvProperty_Text, text.localize()));
}

void MenuElement::place(const String& type, const MenuPlacement& placement)
{
    // A popup must come with the position Nowhere, and the other types must not; a mismatch either
    // way is refused.
    requirePlacement((type == kPopupMenuElement) == (placement.position == Position::Nowhere));
    setType(type);
    if (type == kPopupMenuElement) {
        mKind = Kind::Popup;
        mIndex = 0;
    } else {
        joinMenu(placement);
    }

    // A menu directly in the menu bar drops the separators that were asked for, while commands,
    // submenus and popups keep them.
    const bool takesSeparators = mKind != Kind::Menu;
    setProperty(kQvProperty_Location, placement.targetID);
    setProperty(kQvProperty_SeparatorBefore, takesSeparators && placement.separatorBefore);
    setProperty(kQvProperty_SeparatorAfter, takesSeparators && placement.separatorAfter);
}

void MenuElement::joinMenu(const MenuPlacement& placement)
{
    const Ref<MenuElement> target = findOrWrapMenu(placement.targetID);
    requirePlacement(target && target->mKind != Kind::Unplaced);
    // A place beside the target belongs to the target's parent; otherwise the target itself is the
    // parent.
    const Ref<MenuElement> parent = placement.isBesideTarget() ? target->findParentMenu() : target;
    requirePlacement(parent && parent->mKind != Kind::Command && parent->mKind != Kind::Unplaced);
    parent->requireRoomBelow(getType());

    const bool inMenuBar = parent->mKind == Kind::MenuBar;
    const bool isCommand = getType() == kCommandElement;
    // Commands cannot stand directly in the menu bar. Other elements become a Menu there and a
    // Submenu below any other parent.
    requirePlacement(!(isCommand && inMenuBar));
    mKind = isCommand ? Kind::Command : inMenuBar ? Kind::Menu : Kind::Submenu;
    mIndex = findIndex(placement.position, *target);
    parent->insertChild(*this, mIndex);
}

Ref<MenuElement> MenuElement::findParentMenu() const
{
    // The element's own parent comes first. Wrapped menus of the host can lack one, so the widget
    // is asked next.
    if (ElementBase* parent = getParent())
        return parent->as<MenuElement>();
    const UIWidgetMenu* widget = getMenuWidget();
    if (!widget)
        return nullptr;

    const String parentID = widget->getParentMenuName();
    if (Ref<MenuElement> parent = parentID.isEmpty() ? nullptr : findOrWrapMenu(parentID))
        return parent;
    // Reached when the parent's name is empty or leads to no menu; then the known IDs are matched
    // against the widget one by one.
    for (const auto& [id, menu] : getMenus().byID) {
        if (widget->matchesParentName(id))
            return menu;
    }
    return nullptr;
}

void MenuElement::remove()
{
    // The callback discards the element, which can drop the other references, so this one keeps it
    // alive until the call returns. The menu bar and elements without a widget are left as they
    // are.
    const Ref<MenuElement> self = this;
    if (UIWidgetMenu* widget = getMenuWidget(); widget && mKind != Kind::MenuBar)
        widget->removeMenuItem(&handleRemoval);
}

bool MenuElement::handleRemoval(UIWidgetMenu& widget, bool& handled)
{
    if (auto* menu = widget.getElement().as<MenuElement>())
        menu->discard();
    return handled = true;
}

void MenuElement::discard()
{
    // Leaving the parent and the table can drop the last other references, and the element is
    // still needed for invalidate.
    const Ref<MenuElement> self = this;
    if (ElementBase* parent = getParent())
        parent->removeChild(*this);
    invalidate();
}

void MenuElement::invalidate()
{
    const Ref<MenuElement> self = this;
    // The entry under this name may belong to another element, for example after the table was
    // replaced, and must then stay.
    if (getMenus().byID.get(getName()) == this)
        getMenus().byID.remove(getName());
    ElementBase::invalidate();
}

void MenuElement::releaseWidget()
{
    // The shortcut has to go first, while the element still has its widget.
    if (UIWidgetMenu* widget = getMenuWidget())
        widget->removeShortcutKey();
    ElementBase::releaseWidget();
}

} // namespace Quorvel
