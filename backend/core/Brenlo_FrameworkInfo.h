#pragma once

#include "quorvel/FrameworkInfo.h"

namespace Quorvel {

/// The screens are those at the time of construction.
class Brenlo_FrameworkInfo : public FrameworkInfo {
public:
    Brenlo_FrameworkInfo();

    const char* getName() const override { return "Brenlo"; }
    Rect getScreenBounds() const override { return mScreenBounds; }
    Rect getPrimaryScreenBounds() const override { return mPrimaryScreenBounds; }
    KeyState getKeyboardState() const override;

private:
    Rect mScreenBounds;
    Rect mPrimaryScreenBounds;
};

} // namespace Quorvel
