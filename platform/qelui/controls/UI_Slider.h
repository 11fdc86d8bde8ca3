#pragma once

#include "qelui/controls/UI_SliderT.h"

namespace qelui::controls {

/// A thumb on a groove.
class QELUI_API UI_Slider : public UI_SliderT {
public:
    explicit UI_Slider(Orientation orientation = Orientation::Horizontal, ui::UI_Container* parent = nullptr);
};

} // namespace qelui::controls
