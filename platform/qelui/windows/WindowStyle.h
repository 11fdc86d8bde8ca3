#pragma once

#include "qelui/Basics.h"

#include <cstdint>

namespace qelui::ui {

enum class WindowStyle : std::uint32_t {
    MaximizeBox = 0x00010000,
    MinimizeBox = 0x00020000,
    ThickFrame = 0x00040000,
    CloseBox = 0x00080000,
    Caption = 0x00C00000,
};
using WindowStyles = Flags<WindowStyle>;

/// A palette floats above its owner and stays out of the task bar.
enum class WindowKind { Window, Dialog, Palette };

} // namespace qelui::ui
