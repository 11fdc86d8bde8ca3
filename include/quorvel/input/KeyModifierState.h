#pragma once

#include "quorvel/Types.h"
#include "quorvel/input/PressedSet.h"

namespace Quorvel {

/// The modifier keys that are held.
class QUORVEL_API KeyModifierState : public PressedSet<0xF> {
public:
    /// Alt is also the option key; meta is the command or Windows key.
    enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4, kMeta = 8 };

    using PressedSet::PressedSet;

    bool noModifiersArePressed() const { return getState() == 0; }
    bool modifierKeyIsPressed(unsigned mask) const { return hasAnyOf(mask); }
    bool modifierComboIsPressed(unsigned mask) const { return getState() == mask; }

    /// Each of these is true only while no other modifier is held.
    bool shiftKeyIsPressed() const { return hasOnly(kShift); }
    bool ctrlKeyIsPressed() const { return hasOnly(kControl); }
    bool altKeyIsPressed() const { return hasOnly(kAlt); }
    bool optionKeyIsPressed() const { return hasOnly(kAlt); }
    bool cmdKeyIsPressed() const { return hasOnly(kMeta); }
    bool winKeyIsPressed() const { return hasOnly(kMeta); }
    bool metaKeyIsPressed() const { return hasOnly(kMeta); }

    String getLogInfo() const;
};

} // namespace Quorvel
