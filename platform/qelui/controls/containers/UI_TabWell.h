#pragma once

#include "qelui/controls/UI_ControlView.h"

namespace qelui::controls {

/// The row of tabs of a `UI_TabContainer`. It shows the focus of its parent, and never changes its front tab
/// by itself.
class UI_TabWell : public UI_ControlView {
public:
    static constexpr int kHeight = 26;
    static constexpr int kNoTab = -1;

    UI_TabWell();

    void SetClickedFunction(ui::CallbackFunction<void(int index)> function)
    {
        mClicked.Set(std::move(function));
    }

    void AppendTab();
    void RemoveTab(int index);
    void UpdateTab(int index, WideStringView name, bool enabled, bool visible);
    void SetFrontmost(int index);

    /// What all tabs need side by side.
    int GetTabsWidth() const;

private:
    class Bar;

    ui::Callback<void(int)> mClicked{*this};
};

} // namespace qelui::controls
