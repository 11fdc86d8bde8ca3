#pragma once

#include "quorvel/UIWidget.h"

#include <optional>

namespace Quorvel {

/// The widget of a menu or a command. Menus belong to the host, so only a host derives from it.
class QUORVEL_API UIWidgetMenu : public UIWidget {
public:
    enum class MenuType : int { MenuBar = 1, Menu, Submenu, Command, Unplaced, Popup };

    struct HostMenu {
        String hostName;
        MenuType type;
    };

    /// Is given the widget of each item that leaves the host's menus, and answers whether it handled that.
    using RemovalCallback = bool (*)(UIWidgetMenu& widget, bool& handled);

    ~UIWidgetMenu() override;

    /// The widget through which the host's own menus are found and wrapped: the first that was made while
    /// there was none, usually the menu bar's. Null once that one is gone.
    static UIWidgetMenu* getMenuFactoryWidget() { return mFactoryWidget; }

    /// The host's item of that standard name; by default there is none.
    virtual std::optional<HostMenu> findMenuForStandardName(const String& name);
    /// A widget for an item that findMenuForStandardName() knows; by default null.
    virtual std::unique_ptr<UIWidgetMenu> newExistingMenuWidget(ElementBase& element, const String& name);
    virtual String getStandardName(const String& name) { return name; }

    /// The item's place in its menu.
    virtual int getIndex() const;
    virtual MenuType getMenuType() const;
    /// The standard name of the item's menu. A host that cannot tell it answers matchesParentName() instead.
    virtual String getParentMenuName() const { return {}; }
    virtual bool matchesParentName(const String& /*name*/) const { return false; }

    virtual bool getChecked() const;
    virtual void setChecked(bool checked);
    virtual void setShortcutKey(const KeyState&) {}
    virtual void removeShortcutKey() {}

    virtual void showPopup(Location location) = 0;
    /// Removes the host's item and its descendants, and calls `callback` for each that has a widget, children
    /// first. A descendant's widget may be deleted by that call.
    virtual void removeMenuItem(RemovalCallback callback) = 0;

protected:
    explicit UIWidgetMenu(ElementBase& element);

private:
    static UIWidgetMenu* mFactoryWidget;
};

} // namespace Quorvel
