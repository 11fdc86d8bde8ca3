#pragma once

#include <algorithm>

namespace ZtCore {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }

    void moveBy(double x, double y) { *this = {left + x, top + y, right + x, bottom + y}; }

    /// Grows to the smallest rectangle that holds `other` too.
    void combine(const Rect& other)
    {
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace ZtCore
