#pragma once

#include "qelui/penrake/ImageInterface.h"

#include <optional>

namespace qelui::controls {

/// What a row of a list shows in one column, from left to right.
struct CellContent {
    /// The width and height of the check box.
    static constexpr int kCheckSize = 14;
    /// Before the check box and before the picture.
    static constexpr int kGap = 2;

    /// A check box that only shows a state; without a value there is none.
    std::optional<bool> checked;
    penrake::ImagePtr picture;
    WideString text;
};

} // namespace qelui::controls
