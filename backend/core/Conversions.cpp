#include "backend/core/Conversions.h"

#include "elements/drawing/UIPaint.h"
#include "objectmodel/ElementBase.h"
#include "qelcore/geom/Coordinate.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

std::u16string_view upToNul(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

float toCoordinate(double value)
{
    return static_cast<float>(qelcore::geom::ClampCoordinate(value));
}

} // namespace

String hostStringToString(qelui::WideStringView text)
{
    return upToNul(text);
}

qelui::WideString stringToHostString(const String& text)
{
    return qelui::WideString(stringToHostView(text));
}

qelui::WideStringView stringToHostView(const String& text)
{
    return upToNul(text.view());
}

qelui::PointF toHostPoint(double x, double y)
{
    return {toCoordinate(x), toCoordinate(y)};
}

qelui::RectF toHostRect(double x, double y, double width, double height)
{
    return {toCoordinate(x), toCoordinate(y), toCoordinate(width), toCoordinate(height)};
}

qelui::RectF toHostRect(const Rect& rect)
{
    return toHostRect(rect.left, rect.top, rect.width(), rect.height());
}

Size enlarged(Size size, Size extra)
{
    const auto sum = [](double first, double second) { return ZtCore::truncateTo(first + second); };
    return {sum(size.width, extra.width), sum(size.height, extra.height)};
}

qelui::penrake::ColorRGBA toHostColor(const UIWidgetGraphicsInterface::Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

IFrameWidget::OptionalColor colorOf(const UIPaint* paint)
{
    if (!paint)
        return std::nullopt;
    return paint->getColor().value_or(UIPaint::Color());
}

void replaceThemeColor(
    qelui::ui::ThemeClient& node, qelui::ui::ThemeColor id, const IFrameWidget::OptionalColor& color)
{
    if (color)
        node.SetCustomThemeColor(id, toHostColor(*color));
    else
        node.ClearCustomThemeColor(id);
}

IFrameWidget* findFrameWidget(ElementBase* element)
{
    // A host may have registered a widget creator of its own.
    return element ? dynamic_cast<IFrameWidget*>(element->getWidget()) : nullptr;
}

} // namespace Quorvel
