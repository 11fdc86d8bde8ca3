#pragma once

#include "qelui/controls/UI_SliderT.h"

namespace qelui::controls {

/// A scroll bar. Its thumb is as long as a page, and its value reaches both ends of the extent.
class QELUI_API UI_ScrollBar : public UI_SliderT {
public:
    explicit UI_ScrollBar(
        Orientation orientation = Orientation::Horizontal, ui::UI_Container* parent = nullptr);
};

} // namespace qelui::controls
