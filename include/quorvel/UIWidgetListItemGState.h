#pragma once

#include "quorvel/UIWidgetGState.h"

namespace Quorvel {

/// The graphics state of a list item, which measures with its list's font and has its list's theme.
class QUORVEL_API UIWidgetListItemGState : public UIWidgetGState {
public:
    explicit UIWidgetListItemGState(UIWidget& itemWidget)
        : UIWidgetGState(itemWidget)
    {
    }

    String getFontName() const override { return getListState().getFontName(); }
    double getFontSize() const override { return getListState().getFontSize(); }
    TextExtent measureString(const String& text, std::optional<double> wrapWidth = {}) const override;
    void getThemeBGColor(int themeId, Color& color) const override;
    void getThemeTextColor(int themeId, Color& color) const override;

private:
    /// The empty state once the list is gone.
    const UIWidgetGState& getListState() const;
};

} // namespace Quorvel
