#pragma once

#include "qelui/controls/UI_MarkButton.h"

namespace qelui::controls {

/// A radio button. A click or the space bar checks it; clearing the others of its group is left to the
/// client.
class QELUI_API UI_RadioButton : public UI_MarkButton {
public:
    explicit UI_RadioButton(ui::UI_Container* parent = nullptr);

    static constexpr float GetDefaultButtonSize() { return kMarkSize; }
};

} // namespace qelui::controls
