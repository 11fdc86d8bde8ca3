#pragma once

#include "qelui/nodes/UI_Node.h"

#include <map>

namespace qelui::controls {

/// Which theme colours to draw in the place of which.
using ColorChangeMap = std::map<ui::ThemeColor, ui::ThemeColor>;

/// Describes how a draw function wants a control to be drawn. It must not outlive the control.
template <typename Control>
class DrawParameters {
public:
    explicit DrawParameters(const Control& control)
        : mControl(control)
    {
    }

    const Control& GetControl() const { return mControl; }
    void SetColorChangeMap(ColorChangeMap changes) { mChanges = std::move(changes); }

    penrake::ColorRGBA GetColor(ui::ThemeColor id) const
    {
        const auto change = mChanges.find(id);
        return mControl.GetThemeColor(change == mChanges.end() ? id : change->second);
    }

private:
    const Control& mControl;
    ColorChangeMap mChanges;
};

} // namespace qelui::controls
