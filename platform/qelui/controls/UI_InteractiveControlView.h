#pragma once

#include "qelui/controls/UI_ControlView.h"

namespace qelui::controls {

/// A control that also reports the steps on the way to a change, such as those of a drag.
class QELUI_API UI_InteractiveControlView : public UI_ControlView {
public:
    void NotifyWhenChangedInteractively(ChangedFunction function) { mChanging.Set(std::move(function)); }

protected:
    using UI_ControlView::UI_ControlView;

    /// The control may be gone when this returns.
    void SendChangedInteractively() { mChanging({*this}); }

private:
    ui::Callback<void(const UI_ControlChangedMessage&)> mChanging{*this};
};

} // namespace qelui::controls
