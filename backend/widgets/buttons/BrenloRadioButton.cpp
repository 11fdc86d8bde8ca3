#include "backend/widgets/buttons/BrenloRadioButton.h"

#include "qelui/controls/UI_RadioButton.h"

#include <algorithm>

namespace Quorvel {

namespace {

using qelui::controls::UI_RadioButton;
using qelui::ui::VirtualKey;

UI_RadioButton* findRadioNode(ElementBase& element)
{
    const IFrameWidget* widget = findFrameWidget(&element);
    return widget ? widget->getRadioButtonNode() : nullptr;
}

bool canBeChosen(const Ref<ElementBase>& element)
{
    const UI_RadioButton* node = findRadioNode(*element);
    return node && node->UI_IsEnabled() && node->UI_IsShown();
}

/// The element clears the rest of the group.
void choose(ElementBase& element)
{
    if (!element.read(kQvProperty_Value).getBool())
        element.put(kQvProperty_Value, true);
    if (const UIWidget* widget = element.getWidget())
        widget->uiElementNotifyEvent(kQvEventOnClick);
}

} // namespace

BrenloRadioButton::BrenloRadioButton(ElementBase& element)
    : BrenloMarkButton(element, qelui::MakeRef<UI_RadioButton>(nodeParentOf(element)),
        UI_RadioButton::GetDefaultButtonSize())
{
}

UI_RadioButton* BrenloRadioButton::getRadioButtonNode() const
{
    return static_cast<UI_RadioButton*>(&getNode());
}

void BrenloRadioButton::onControlChanged()
{
    choose(getElement());
}

bool BrenloRadioButton::onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    const VirtualKey key = event.GetOSCode();
    const bool forward = key == VirtualKey::Right || key == VirtualKey::Down;
    const bool isArrow = forward || key == VirtualKey::Left || key == VirtualKey::Up;
    if (!isArrow || !event.IsActionKeyUp() || getNode().UI_IsDisabled()
        || !getNode().UI_AreAllParentsVisible())
        return BrenloWidget::onNodeKeyboardEvent(target, event);

    const Ref<ElementBase> neighbour = findNeighbour(forward);
    choose(*neighbour);
    if (UI_RadioButton* node = findRadioNode(*neighbour))
        node->UI_GainKeyboardFocus(qelui::ui::FocusChangeReason::Program);
    BrenloWidget::onNodeKeyboardEvent(target, event);
    return true;
}

Ref<ElementBase> BrenloRadioButton::findNeighbour(bool forward) const
{
    const Ref<ElementBase> self = &getElement();
    ElementBase::Elements group = self->getRadioGroup();
    // The group comes last first.
    if (forward)
        std::ranges::reverse(group);

    const auto here = std::ranges::find(group, self);
    const auto next = here != group.end() ? std::find_if(here + 1, group.end(), canBeChosen) : here;
    return next != group.end() ? *next : self;
}

std::unique_ptr<UIWidget> createBrenloRadioButton(ElementBase& element, void* hostNode)
{
    return createControl<BrenloRadioButton>(element, hostNode);
}

} // namespace Quorvel
