#include "backend/widgets/buttons/BrenloCheckbox.h"

#include "qelui/controls/UI_Checkbox.h"

namespace Quorvel {

using qelui::controls::UI_Checkbox;

BrenloCheckbox::BrenloCheckbox(ElementBase& element)
    : BrenloMarkButton(
        element, qelui::MakeRef<UI_Checkbox>(nodeParentOf(element)), UI_Checkbox::GetDefaultCheckSize())
{
}

void BrenloCheckbox::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(getNode(), enabled ? ThemeColor::ButtonText : ThemeColor::ButtonDisabledText, color);
}

void BrenloCheckbox::onControlChanged()
{
    uiElementUpdatePropertyFromWidget(kQvProperty_Value);
    notifyClick();
}

void BrenloCheckbox::simulateClick()
{
    setState(!getState());
    onControlChanged();
}

std::unique_ptr<UIWidget> createBrenloCheckbox(ElementBase& element, void* hostNode)
{
    return createControl<BrenloCheckbox>(element, hostNode);
}

} // namespace Quorvel
