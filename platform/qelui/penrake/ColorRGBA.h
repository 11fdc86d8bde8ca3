#pragma once

namespace qelui::penrake {

/// Components run from 0 to 1; whatever lies outside is drawn as the nearer end, and NaN as 0.
struct ColorRGBA {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    bool operator==(const ColorRGBA&) const = default;
};

} // namespace qelui::penrake
