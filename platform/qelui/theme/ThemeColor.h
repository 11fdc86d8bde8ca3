#pragma once

#include <cstdint>

namespace qelui::ui {

/// The id of a colour in a theme. A complete theme has all the named ones; clients add their own from
/// `FirstCustom` on.
enum class ThemeColor : std::uint64_t {
    None = 0,
    ButtonFace = 40,
    ButtonText = 49,
    ButtonRolloverText = 50,
    ButtonPressedText = 51,
    ButtonDefaultText = 52,
    ButtonDisabledText = 53,
    ButtonDisabledDefaultText = 54,
    Line = 208,
    SelectionBackground = 234,
    SelectionText = 242,
    FocusRing = 267,
    Background = 277,
    EditBackground = 278,
    EditDisabledBackground = 279,
    EditText = 280,
    /// In text fields and in lists.
    DisabledText = 281,
    Foreground = 282,
    DisabledForeground = 283,
    ListBackground = 322,
    ListText = 325,
    FirstCustom = 10000,
};

} // namespace qelui::ui
