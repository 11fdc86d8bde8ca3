#pragma once

#include "qelui/Basics.h"

#include <boost/container/small_vector.hpp>
#include <span>

namespace qelui::penrake {

/// An outline to fill or stroke. It is a plain value, and a short one allocates nothing. It takes any
/// numbers; they are brought into the range of coordinates.
// NOLINTNEXTLINE(bugprone-exception-escape): moving the steps allocates nothing, so it cannot throw
class QELUI_API Path {
public:
    /// A curve is `CurveTo` with its first control point and two `Operand` steps; a rectangle is `Rectangle`
    /// with its origin and one `Operand` with its size.
    enum class Verb { MoveTo, LineTo, CurveTo, Rectangle, Operand, Close };

    struct Step {
        Verb verb;
        PointF point;
    };

    void MoveTo(PointF point);
    void LineTo(PointF point);
    void CurveTo(PointF control1, PointF control2, PointF end);
    void AddRect(const RectF& rect);
    void Close();

    std::span<const Step> GetSteps() const { return {mSteps.data(), mSteps.size()}; }

private:
    static constexpr size_t kInlineSteps = 16;

    boost::container::small_vector<Step, kInlineSteps> mSteps;
};

} // namespace qelui::penrake
