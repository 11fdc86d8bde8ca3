#include "quorvel/UIWidgetListItemGState.h"

#include "objectmodel/peers/DummyWidgetGState.h"

namespace Quorvel {

TextExtent UIWidgetListItemGState::measureString(const String& text, std::optional<double> wrapWidth) const
{
    return getListState().measureString(text, wrapWidth);
}

void UIWidgetListItemGState::getThemeBGColor(int themeId, Color& color) const
{
    getListState().getThemeBGColor(themeId, color);
}

void UIWidgetListItemGState::getThemeTextColor(int themeId, Color& color) const
{
    getListState().getThemeTextColor(themeId, color);
}

const UIWidgetGState& UIWidgetListItemGState::getListState() const
{
    const UIWidgetGState* state = findParentState();
    return state ? *state : DummyWidgetGState::getShared();
}

} // namespace Quorvel
