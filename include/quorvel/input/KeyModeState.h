#pragma once

#include "quorvel/Types.h"
#include "quorvel/input/PressedSet.h"

namespace Quorvel {

/// The lock keys that are on.
class QUORVEL_API KeyModeState : public PressedSet<0x3> {
public:
    enum Mode : unsigned { kCapsLock = 1, kNumLock = 2 };

    using PressedSet::PressedSet;

    bool noModeActive() const { return getState() == 0; }
    bool modeKeyIsActive(unsigned mask) const { return hasAnyOf(mask); }
    bool modeComboIsActive(unsigned mask) const { return getState() == mask; }

    /// Each of these is true only while the other lock is off.
    bool capsLockKeyIsActive() const { return hasOnly(kCapsLock); }
    bool numLockKeyIsActive() const { return hasOnly(kNumLock); }

    String getLogInfo() const;
};

} // namespace Quorvel
