// BrenloDropDownList: the selection, and the keys and the wheel that move it.

#include "backend/widgets/dropdown/BrenloDropDownList.h"
#include "backend/widgets/dropdown/BrenloListItem.h"
#include "elements/lists/ListItemElement.h"

namespace Quorvel {

namespace {

using qelui::ui::VirtualKey;

int stepsFor(VirtualKey key)
{
    if (key == VirtualKey::Up || key == VirtualKey::Left)
        return -1;
    return key == VirtualKey::Down || key == VirtualKey::Right ? 1 : 0;
}

} // namespace

UIWidgetListInterface::Selection BrenloDropDownList::getSelectedItems() const
{
    Selection selection;
    if (const auto* entry = static_cast<BrenloListItem*>(getNode().GetSelectedItem()))
        selection.items.push_back(&entry->getUIElement());
    return selection;
}

bool BrenloDropDownList::setSelectedItems(const Items& items)
{
    BrenloListItem* entry = items.empty() ? nullptr : BrenloListItem::find(*items.front());
    const bool isRefused = !items.empty() && !(entry && entry->IsSelectable());
    if (isRefused || entry == getNode().GetSelectedItem())
        return false;
    getNode().SelectItem(entry);
    return true;
}

bool BrenloDropDownList::itemGetSelected(ListItemElement& item) const
{
    return getNode().GetSelectedItem() == &entryOf(item);
}

void BrenloDropDownList::itemSetSelected(ListItemElement& item, bool selected)
{
    if (selected)
        setSelectedItems({&item});
    else if (itemGetSelected(item))
        getNode().SelectItem(nullptr);
}

void BrenloDropDownList::itemSetEnabled(ListItemElement& item, bool enabled)
{
    if (enabled || !itemGetSelected(item))
        return;
    getNode().SelectItem(nullptr);
    onItemSelected();
}

void BrenloDropDownList::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName != kQvEventOnChange)
        return BrenloTitledWidget::doNotifyWithDetails(eventName, arguments);

    // Forgetting the selection makes whatever is selected count as a change.
    uiElementUpdateProperty(kQvProperty_Selection, {});
    onItemSelected();
}

void BrenloDropDownList::onItemSelected()
{
    if (uiElementUpdatePropertyFromWidget(kQvProperty_Selection))
        uiElementNotifyEvent(kQvEventOnChange);
}

bool BrenloDropDownList::onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    const bool movesSelection =
        event.IsActionKeyUp() && getNode().UI_IsEnabled() && getNode().UI_AreAllParentsVisible();
    const bool moved = movesSelection && moveSelection(stepsFor(event.GetOSCode()));
    return (isValid() && BrenloTitledWidget::onNodeKeyboardEvent(target, event)) || moved;
}

bool BrenloDropDownList::onNodeMouseEvent(UI_Node&, const MouseEvent& event)
{
    const std::int64_t turned = std::int64_t{mWheelRemainder} + event.GetMouseWheelDelta();
    mWheelRemainder = static_cast<int>(turned % MouseEvent::kWheelNotch);
    return moveSelection(static_cast<int>(-turned / MouseEvent::kWheelNotch));
}

bool BrenloDropDownList::moveSelection(int steps)
{
    const auto& popup = getNode();
    const int direction = steps < 0 ? -1 : 1;
    Entry* target = nullptr;
    for (int index = popup.GetIndexOf(popup.GetSelectedItem()) + direction; steps != 0; index += direction) {
        Entry* entry = popup.GetItem(index);
        if (!entry)
            break;
        if (entry->IsSelectable()) {
            target = entry;
            steps -= direction;
        }
    }
    if (target)
        getElement().put(kQvProperty_Selection, &static_cast<BrenloListItem*>(target)->getUIElement());
    return target != nullptr;
}

} // namespace Quorvel
