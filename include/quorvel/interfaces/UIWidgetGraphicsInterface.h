#pragma once

#include "quorvel/UIWidget.h"

#include <span>

namespace Quorvel {

class UIFont;

/// Draws into a widget while it is being painted. Coordinates are the widget's own.
class QUORVEL_API UIWidgetGraphicsInterface {
public:
    static constexpr auto kInterfaceID = UIWidget::kGraphicsInterfaceID;
    static constexpr int kNoThemeID = -1;

    /// Each component lies between 0 and 1.
    struct QUORVEL_API Color {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 1;

        /// Brighter by that fraction, or darker for a negative one.
        Color lighten(float factor) const;
        bool operator==(const Color&) const = default;
    };

    struct Brush {
        bool colourDefined = true;
        Color color = {};
        int themeId = kNoThemeID;
    };

    struct Pen {
        bool colourDefined = true;
        Color color = {};
        int themeId = kNoThemeID;
        double lineWidth = 1;
    };

    /// One step of a path. Only rectangles and ellipses have a size, and closing has no coordinates at all.
    struct Segment {
        enum Type { kPathMoveTo, kPathLineTo, kPathRect, kPathEllipse, kPathClose };

        Type type;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    virtual ~UIWidgetGraphicsInterface() = default;

    /// All drawing happens between these two.
    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;

    virtual void strokePath(std::span<const Segment> path, const Pen& pen) = 0;
    virtual void fillPath(std::span<const Segment> path, const Brush& brush) = 0;
    virtual void drawImage(UIImage& image, double x, double y, double width, double height) = 0;
    /// The font may be null.
    virtual void drawString(const String& text, const Pen& pen, double x, double y, UIFont* font) = 0;
    virtual void drawStringWithMnemonic(
        const String& text, const Pen& pen, double x, double y, UIFont* font) = 0;
    virtual void drawFocusRing(const Rect& bounds) = 0;
    /// Draws the control as it looks without a script's help.
    virtual void drawOSControl() = 0;
};

} // namespace Quorvel
