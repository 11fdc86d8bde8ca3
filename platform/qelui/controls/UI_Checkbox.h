#pragma once

#include "qelui/controls/UI_MarkButton.h"

namespace qelui::controls {

/// A check box. A click or the space bar flips it.
class QELUI_API UI_Checkbox : public UI_MarkButton {
public:
    explicit UI_Checkbox(ui::UI_Container* parent = nullptr);

    static constexpr float GetDefaultCheckSize() { return kMarkSize; }
};

} // namespace qelui::controls
