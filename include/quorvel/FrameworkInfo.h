#pragma once

#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// What a back end knows of the screen and the keyboard, and what the layout uses where a script sets
/// nothing. Lengths are in script units.
class QUORVEL_API FrameworkInfo {
public:
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    struct Spacing {
        int horizontal = 0;
        int vertical = 0;

        bool operator==(const Spacing&) const = default;
    };

    static constexpr int kLeftToRight = 0;

    virtual ~FrameworkInfo() = default;

    virtual const char* getName() const { return ""; }

    /// The work areas of all screens together.
    virtual Rect getScreenBounds() const { return {}; }
    virtual Size getScreenSize() const;
    /// A little less than the screen.
    Size getLargestWindowSize() const;
    virtual Rect getPrimaryScreenBounds() const { return getScreenBounds(); }
    virtual Rect getDefaultScreenBounds() const { return getPrimaryScreenBounds(); }

    virtual Size getDefaultSize(ElementBase& element) const;
    virtual Size getDefaultSizeForClass(const String& className) const;
    virtual Size getDefaultItemSize(ElementBase& element) const;
    virtual Insets getDefaultMargins(ElementBase& element) const;
    virtual Spacing getDefaultSpacing(ElementBase& element) const;
    virtual Spacing getDefaultTitleSpacing(ElementBase& element) const;
    virtual String getDefaultAlignChildren(ElementBase& element) const;
    virtual String getDefaultOrientation(ElementBase& element) const;

    virtual KeyState getKeyboardState() const { return {}; }
    virtual int getTextDirection() const { return kLeftToRight; }
    virtual int getLayoutDirection() const { return kLeftToRight; }
};

} // namespace Quorvel
