#pragma once

namespace Quorvel {

/// Which of a few keys or buttons are down. `kAll` has the bits that stand for one.
template <unsigned kAll>
class PressedSet {
public:
    constexpr PressedSet(unsigned state = 0)
        : mState(state)
    {
    }

    unsigned getState() const { return mState; }
    void setState(unsigned state) { mState = state; }

    bool operator==(const PressedSet&) const = default;

protected:
    bool hasAnyOf(unsigned mask) const { return mState & mask; }
    bool hasOnly(unsigned bit) const { return (mState & kAll) == bit; }

private:
    unsigned mState;
};

} // namespace Quorvel
