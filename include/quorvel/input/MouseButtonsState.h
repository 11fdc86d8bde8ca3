#pragma once

#include "quorvel/Types.h"
#include "quorvel/input/PressedSet.h"

namespace Quorvel {

/// The mouse buttons that are held.
class QUORVEL_API MouseButtonsState : public PressedSet<0x1F> {
public:
    enum Button : unsigned { kLeft = 1, kRight = 2, kMiddle = 4, kXButton1 = 8, kXButton2 = 16 };

    using PressedSet::PressedSet;

    bool noButtonsArePressed() const { return getState() == 0; }
    bool buttonIsPressed(unsigned mask) const { return hasAnyOf(mask); }
    bool buttonComboIsPressed(unsigned mask) const { return getState() == mask; }

    /// Each of these is true only while no other button is held.
    bool leftButtonIsPressed() const { return hasOnly(kLeft); }
    bool rightButtonIsPressed() const { return hasOnly(kRight); }
    bool middleButtonIsPressed() const { return hasOnly(kMiddle); }
    bool xButton1IsPressed() const { return hasOnly(kXButton1); }
    bool xButton2IsPressed() const { return hasOnly(kXButton2); }

    String getLogInfo() const;
};

} // namespace Quorvel
