#pragma once

#include "qelui/theme/ThemeClient.h"
#include "quorvel/IFrameWidget.h"

namespace Quorvel {

class UIPaint;

/// These end the text at its first NUL.
String hostStringToString(qelui::WideStringView text);
qelui::WideString stringToHostString(const String& text);
/// Valid while the text lives.
qelui::WideStringView stringToHostView(const String& text);

/// These take any numbers, and bring them into the toolkit's range.
qelui::PointF toHostPoint(double x, double y);
qelui::RectF toHostRect(double x, double y, double width, double height);
qelui::RectF toHostRect(const Rect& rect);

/// The sum, which stops at the limits of an int.
Size enlarged(Size size, Size extra);

qelui::penrake::ColorRGBA toHostColor(const UIWidgetGraphicsInterface::Color& color);
/// Nothing without a brush or pen, and black for one that has no colour of its own.
IFrameWidget::OptionalColor colorOf(const UIPaint* paint);
/// Makes a node use `color` in the place of a theme colour or, without one, the theme's again.
void replaceThemeColor(
    qelui::ui::ThemeClient& node, qelui::ui::ThemeColor id, const IFrameWidget::OptionalColor& color);

/// The valid widget of an element; null without the element or such a widget.
IFrameWidget* findFrameWidget(ElementBase* element);

} // namespace Quorvel
