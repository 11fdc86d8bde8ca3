#pragma once

#include "quorvel/IFrameWidget.h"
#include "quorvel/UIWidgetGState.h"

namespace Quorvel {

/// A graphics state that tells its widget of every new font and colour, and gives a new colour to the
/// widget's descendants too.
class Brenlo_WidgetGState : public UIWidgetGState {
public:
    /// Starts with the application font for the type of the widget's window, without telling the widget.
    /// Throws kQvError_BadObject when there is no window or no such font.
    explicit Brenlo_WidgetGState(IFrameWidget& owner);

    void setFont(UIFont& font) override;
    /// Mnemonic markers take no room.
    TextExtent measureString(const String& text, std::optional<double> wrapWidth = {}) const override;
    void setBackgroundColor(UIBrush* brush, bool enabled) override;
    void setForegroundColor(UIPen* pen, bool enabled) override;
    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}

private:
    IFrameWidget& getFrameWidget() const { return static_cast<IFrameWidget&>(getOwner()); }
};

} // namespace Quorvel
