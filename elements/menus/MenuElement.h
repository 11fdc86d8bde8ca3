#pragma once

#include "objectmodel/ElementBase.h"
#include "quorvel/UIWidgetMenu.h"

namespace Quorvel {

struct MenuPlacement;

/// A menu or a command of the host, or one that a script adds with `new MenuElement(type, text, location,
/// id)`. Its name is its id. All menu elements are kept by their ids until they are removed or Quorvel exits,
/// so the same item always gives the same element.
class QUORVEL_API MenuElement : public ElementBase {
public:
    using Kind = UIWidgetMenu::MenuType;

    static constexpr char kMenuBarID[] = "menubar";
    /// The index of an item that the host had already.
    static constexpr int kHostIndex = -2;

    static constexpr int getInterfaceID() { return kQvInterface_MenuElement; }

    /// An element that has neither an id nor a widget yet.
    explicit MenuElement(Kind kind);

    /// For a host that offers menus: shows scripts the class, whose prototype is the menu bar. `creator`
    /// makes a UIWidgetMenu for the menu bar and for each item that a script adds. Throws.
    static void registerClass(UIWidgetCreator creator);

    static void grantMenuAccess(const String& commandPrefix);
    /// Also invalidates every menu element.
    static void revokeMenuAccess();
    /// Null when there is no such item, or no access to the menus.
    static Ref<MenuElement> findOrWrapMenu(const String& id);

    Kind getKind() const { return mKind; }
    /// Where a new item is to stand in its parent's menu; kAppend for the end.
    int getIndex() const { return mIndex; }
    /// The id, after the prefix that the host gave to QuorvelBase::allowMenuAccess().
    String getCommandName() const;
    /// Null without a valid widget.
    UIWidgetMenu* getMenuWidget() const;
    /// Has the host take the item and its descendants out of its menus, and invalidates their elements.
    void remove();

    void* getAs(int interfaceID) override;
    const char* getDefaultEventName() const override { return kQvEventOnSelect; }
    int clone(Ref<LiveObject>& instance) override;
    int initialize(const Array& arguments, Error* error) override;
    void invalidate() override;
    /// Menus cannot be made with `add`.
    Ref<ElementBase> newInstance(ElementBase* parent, const String& type) override;
    void releaseWidget() override;

private:
    static String makeUniqueId();
    static Ref<MenuElement> wrapHostMenu(const String& id);
    static bool handleRemoval(UIWidgetMenu& widget, bool& handled);

    void enterTable(const String& id);
    void readHostValues();
    void takeIdAndText(const String& id, const String& text);
    void place(const String& type, const MenuPlacement& placement);
    void joinMenu(const MenuPlacement& placement);
    Ref<MenuElement> findParentMenu() const;
    void discard();

    Kind mKind;
    int mIndex = kHostIndex;
};

} // namespace Quorvel
