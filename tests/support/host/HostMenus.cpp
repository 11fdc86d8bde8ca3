/*
 * Models a host's menus as a tree of Items, on which menu elements work through Widgets. The
 * constructor fills the tree and registers Widget::create, which gives a new element the bar, a
 * loose pop-up item or a new item below its parent's. An item is shared by its parent's list and
 * its widget, so it can outlast its removal from the tree. The widgets reach the host by a static
 * pointer, so there can be one HostMenus at a time.
 */
#include "tests/support/host/HostMenus.h"

#include "elements/menus/MenuElement.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel::Testing {

using MenuType = UIWidgetMenu::MenuType;

struct HostMenus::Item {
    String name;
    MenuType type;
    // Starts as the name, which must therefore be declared before it.
    String title = name;
    String shortcut = {};
    bool checked = false;
    bool enabled = true;
    bool separatorBefore = false;
    bool separatorAfter = false;
    // Does not own: a shared pointer here would form a cycle with `children`. Null for the bar,
    // pop-ups and removed items.
    Item* parent = nullptr;
    std::vector<std::shared_ptr<Item>> children = {};
    // Set and cleared by the Widget itself; null while no element stands for the item.
    UIWidgetMenu* widget = nullptr;

    std::shared_ptr<Item> insert(
        const String& childName, MenuType childType, int index = ElementBase::kAppend)
    {
        auto child = std::make_shared<Item>(Item{.name = childName, .type = childType, .parent = this});
        // A negative index appends; any other must not exceed the number of children. Index 1 in
        // (Open, Print) puts the new item between the two.
        children.insert(index < 0 ? children.end() : children.begin() + index, child);
        return child;
    }

    std::shared_ptr<Item> find(const String& wanted) const
    {
        for (const auto& child : children) {
            // Looks at a child, then at all below it, then at the next child, so the first match
            // in that order wins. The item that is asked is not compared itself.
            if (auto found = child->name == wanted ? child : child->find(wanted))
                return found;
        }
        return nullptr;
    }

    void remove(UIWidgetMenu::RemovalCallback callback)
    {
        // Each child erases itself from `children`, so the loop needs a copy, which also keeps the
        // child alive meanwhile. Children go before their menu.
        for (const auto& child : std::vector(children))
            child->remove(callback);
        if (bool handled = false; widget)
            callback(*widget, handled);
        // The parent is cleared along with the entry in its list, so a further call finds no
        // parent and erases nothing.
        if (Item* menu = std::exchange(parent, nullptr))
            std::erase_if(menu->children, [this](const auto& child) { return child.get() == this; });
    }

    // A checked "Save" with Ctrl+S and separators on both sides gives "|Save*<Ctrl+S>|"; a menu
    // adds its children, as in "Recent (First)".
    String describe() const
    {
        return String::print("%s%ls%s%ls%s", separatorBefore ? "|" : "", title, checked ? "*" : "", shortcut,
                   separatorAfter ? "|" : "")
            + (children.empty() ? "" : " (" + describeChildren() + ")");
    }

    String describeChildren() const
    {
        String text;
        for (const auto& child : children)
            text += (text.isEmpty() ? "" : ", ") + child->describe();
        return text;
    }
};

class HostMenus::Widget : public UIWidgetMenu {
public:
    Widget(ElementBase& element, std::shared_ptr<Item> item)
        : UIWidgetMenu(element)
        , mItem(std::move(item))
    {
        mItem->widget = this;
    }
    ~Widget() override { mItem->widget = nullptr; }

    static std::unique_ptr<UIWidget> create(ElementBase& element, void*)
    {
        const MenuElement& menu = *element.as<MenuElement>();
        if (menu.getKind() == MenuType::MenuBar)
            return std::make_unique<Widget>(element, mInstance->mMenuBar);
        if (menu.getKind() == MenuType::Popup)
            return std::make_unique<Widget>(
                element, std::make_shared<Item>(Item{menu.getCommandName(), MenuType::Popup}));

        // The parent element must already have its widget, and that must be one of this class, as
        // the cast does not check it.
        Item& parent = *static_cast<Widget&>(menu.getParent()->requireWidget()).mItem;
        const auto item = parent.insert(menu.getCommandName(), menu.getKind(), menu.getIndex());
        item->separatorBefore = element.read(kQvProperty_SeparatorBefore).getBool();
        item->separatorAfter = element.read(kQvProperty_SeparatorAfter).getBool();
        return std::make_unique<Widget>(element, item);
    }

    std::optional<HostMenu> findMenuForStandardName(const String& name) override
    {
        const auto item = mItem->find(name);
        return item ? std::optional(HostMenu{name, item->type}) : std::nullopt;
    }
    std::unique_ptr<UIWidgetMenu> newExistingMenuWidget(ElementBase& element, const String& name) override
    {
        // Binds to an item already in the tree instead of inserting one. The name must be one that
        // findMenuForStandardName finds, since the constructor uses the item at once.
        return std::make_unique<Widget>(element, mItem->find(name));
    }

    int getIndex() const override
    {
        // Needs a parent, so it is not for the bar or a pop-up.
        const auto& siblings = mItem->parent->children;
        return static_cast<int>(std::ranges::find(siblings, mItem) - siblings.begin());
    }
    // Only commands name their menus, so that both ways of finding a parent are used.
    String getParentMenuName() const override
    {
        return mItem->type == MenuType::Command ? mItem->parent->name : String();
    }
    bool matchesParentName(const String& name) const override
    {
        return mItem->parent && mItem->parent->name == name;
    }

    String getTitle() const override { return mItem->title; }
    void setTitle(const String& title) override { mItem->title = title; }
    bool getChecked() const override { return mItem->checked; }
    void setChecked(bool checked) override { mItem->checked = checked; }
    bool getEnabled() const override { return mItem->enabled; }
    void setEnabled(bool enabled) override { mItem->enabled = enabled; }
    void setShortcutKey(const KeyState& key) override
    {
        mItem->shortcut = key.hasValidCode() ? "<" + key.getFullName(false) + ">" : String();
    }
    void removeShortcutKey() override { mItem->shortcut = {}; }

    void doNotifyWithDetails(const String& eventName, const Array& arguments) override
    {
        Variant ignored;
        uiElementNotifyEvent(eventName, arguments, ignored, nullptr);
    }
    void showPopup(Location location) override
    {
        mInstance->mLastPopup = String::print("%ls at %d, %d", mItem->describe(), location.x, location.y);
    }
    void removeMenuItem(RemovalCallback callback) override { mItem->remove(callback); }

private:
    std::shared_ptr<Item> mItem;
};

HostMenus* HostMenus::mInstance = nullptr;

HostMenus::HostMenus()
    : mMenuBar(std::make_shared<Item>(Item{MenuElement::kMenuBarID, MenuType::MenuBar}))
{
    const auto file = mMenuBar->insert("File", MenuType::Menu);
    file->insert("Open", MenuType::Command);
    file->insert("Print", MenuType::Command)->enabled = false;
    // `insert` returns the new item, so First lands in Recent and not in File.
    file->insert("Recent", MenuType::Submenu)->insert("First", MenuType::Command);
    mMenuBar->insert("Help", MenuType::Menu);

    // Set before the registration, because `create` reads it.
    mInstance = this;
    MenuElement::registerClass(&Widget::create);
}

HostMenus::~HostMenus()
{
    mInstance = nullptr;
}

String HostMenus::describe() const
{
    return mMenuBar->describeChildren();
}

} // namespace Quorvel::Testing
