/*
 * Wraps the bits of an enumeration in a typed set, so that flags are combined and tested without
 * casts at the place of use.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

namespace qelcore::utility {

/// A set of the values of an enumeration whose values are bits.
template <typename Enum>
class Flags {
public:
    using Bits = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    // Left implicit, so that a single flag can be passed where a set is expected.
    constexpr Flags(Enum flag) { Set(flag); }
    constexpr Flags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags)
            Set(flag);
    }

    // A value of several bits needs all of them: with only bit 1 set, Has() of a value 3 is false.
    // A value of 0 is always present.
    constexpr bool Has(Enum flag) const { return (mBits & BitsOf(flag)) == BitsOf(flag); }
    constexpr Bits GetBits() const { return mBits; }
    constexpr void Set(Enum flag, bool on = true)
    {
        mBits = on ? mBits | BitsOf(flag) : mBits & ~BitsOf(flag);
    }

    bool operator==(const Flags&) const = default;

private:
    static constexpr Bits BitsOf(Enum flag) { return static_cast<Bits>(flag); }

    Bits mBits{};
};

} // namespace qelcore::utility
