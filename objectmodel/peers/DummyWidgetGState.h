#pragma once

#include "quorvel/UIWidgetGState.h"

namespace Quorvel {

/// The graphics state of every widget that has none of its own. Since they all share it, it takes no font, no
/// colour and no boss.
class DummyWidgetGState final : public UIWidgetGState {
public:
    static DummyWidgetGState& getShared()
    {
        static DummyWidgetGState shared;
        return shared;
    }

    void becomeDelegate(UIWidgetGState&) override {}
    void setFont(UIFont&) override {}
    void setBackgroundColor(UIBrush*, bool) override {}
    void setForegroundColor(UIPen*, bool) override {}
    void setFocusRingColor(UIBrush*) override {}
    void getThemeBGColor(int, Color&) const override {}
    void getThemeTextColor(int, Color&) const override {}

private:
    DummyWidgetGState() = default;
};

} // namespace Quorvel
