/*
 * Records an outline as a flat list of steps of one point each; extra points follow their verb as
 * `Operand` steps.
 */
#include "qelui/penrake/Path.h"

namespace qelui::penrake {

void Path::MoveTo(PointF point)
{
    mSteps.push_back({Verb::MoveTo, point});
}

void Path::LineTo(PointF point)
{
    mSteps.push_back({Verb::LineTo, point});
}

void Path::CurveTo(PointF control1, PointF control2, PointF end)
{
    mSteps.push_back({Verb::CurveTo, control1});
    mSteps.push_back({Verb::Operand, control2});
    mSteps.push_back({Verb::Operand, end});
}

void Path::AddRect(const RectF& rect)
{
    // Origin (1, 2) and size 3 by 4 become `Rectangle` (1, 2), `Operand` (3, 4).
    mSteps.push_back({Verb::Rectangle, {rect.x, rect.y}});
    mSteps.push_back({Verb::Operand, {rect.width, rect.height}});
}

void Path::Close()
{
    mSteps.push_back({Verb::Close, {}});
}

} // namespace qelui::penrake
