#include "backend/drawing/Brenlo_Graphics.h"

#include "backend/core/Conversions.h"
#include "backend/core/InputConversions.h"
#include "backend/drawing/Brenlo_UIFont.h"
#include "backend/drawing/Brenlo_UIImage.h"
#include "elements/drawing/DrawStateObject.h"
#include "elements/drawing/UIGraphics.h"
#include "objectmodel/ElementBase.h"
#include "qelcore/geom/Coordinate.h"
#include "qelui/penrake/Penrake.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

namespace {

using qelui::penrake::Path;
using qelui::penrake::Penrake;
using Segment = UIWidgetGraphicsInterface::Segment;

/// How far, for a radius of 1, the control points of a quarter circle lie from its ends: 4(√2 − 1)/3.
constexpr float kArcControlDistance = 0.5522848f;

void addEllipse(Path& path, const qelui::RectF& box)
{
    const float left = box.x, right = box.x + box.width, centerX = box.x + box.width / 2;
    const float top = box.y, bottom = box.y + box.height, centerY = box.y + box.height / 2;
    const float dx = box.width / 2 * kArcControlDistance;
    const float dy = box.height / 2 * kArcControlDistance;
    path.MoveTo({left, centerY});
    path.CurveTo({left, centerY - dy}, {centerX - dx, top}, {centerX, top});
    path.CurveTo({centerX + dx, top}, {right, centerY - dy}, {right, centerY});
    path.CurveTo({right, centerY + dy}, {centerX + dx, bottom}, {centerX, bottom});
    path.CurveTo({centerX - dx, bottom}, {left, centerY + dy}, {left, centerY});
}

void addSegment(Path& path, const Segment& segment)
{
    const qelui::RectF box = toHostRect(segment.x, segment.y, segment.width, segment.height);
    switch (segment.type) {
    case Segment::kPathMoveTo:
        return path.MoveTo({box.x, box.y});
    case Segment::kPathLineTo:
        return path.LineTo({box.x, box.y});
    case Segment::kPathRect:
        return path.AddRect(box);
    case Segment::kPathEllipse:
        return addEllipse(path, box);
    case Segment::kPathClose:
        return path.Close();
    }
    throw RuntimeError(kQvError_NotSupported);
}

Path toHostPath(std::span<const Segment> segments)
{
    Path path;
    for (const Segment& segment : segments)
        addSegment(path, segment);
    return path;
}

DrawState getDrawState(const qelui::ui::UI_Node& node)
{
    const MouseButtonsState buttons = mouseButtonsStateFromOS();
    return {
        .mouseOver = node.UI_IsMouseOver(),
        .leftButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kLeft),
        .middleButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kMiddle),
        .rightButtonPressed = buttons.buttonIsPressed(MouseButtonsState::kRight),
        .hasFocus = node.UI_HasKeyboardFocus(),
        .modifiers = keyModifierStateFromOS(),
        .modes = keyModeStateFromOS(),
    };
}

} // namespace

bool Brenlo_Graphics::runOnDraw(ElementBase& element, const qelui::ui::UI_Node& node, Penrake& penrake)
{
    static const String kHandlerName = kQvEventOnDraw;
    if (!element.canInvoke(kHandlerName))
        return false;

    if (const Ref<UIGraphics> graphics = UIGraphics::of(element)) {
        const ZtCore::ScopedValue<Penrake*> context(mDrawContext, &penrake);
        graphics->notifyDraw(getDrawState(node));
    }
    return true;
}

void Brenlo_Graphics::strokePath(std::span<const Segment> path, const Pen& pen)
{
    const auto width = static_cast<float>(qelcore::geom::ClampCoordinate(pen.lineWidth));
    if (mDrawContext)
        mDrawContext->StrokePath(toHostPath(path), {toHostColor(pen.color), width});
}

void Brenlo_Graphics::fillPath(std::span<const Segment> path, const Brush& brush)
{
    if (mDrawContext)
        mDrawContext->FillPath(toHostPath(path), toHostColor(brush.color));
}

void Brenlo_Graphics::drawImage(UIImage& image, double x, double y, double width, double height)
{
    const qelui::penrake::ImagePtr picture = Brenlo_UIImage::getStateImage(&image);
    if (mDrawContext && picture)
        mDrawContext->DrawImage(*picture, toHostRect(x, y, width, height));
}

void Brenlo_Graphics::drawString(const String& text, const Pen& pen, double x, double y, UIFont* font)
{
    // Left-aligned text that is not truncated needs only the corner of its rectangle.
    if (mDrawContext) {
        mDrawContext->DrawString(stringToHostString(text), *Brenlo_UIFont::hostFontOf(font),
            toHostColor(pen.color), toHostRect(x, y, 0, 0));
    }
}

} // namespace Quorvel
