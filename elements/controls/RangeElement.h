#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// The flags of a number between two limits, and of one that the user can change.
inline constexpr unsigned kRangeFlags = kQvElementFlag_Graphics | kQvElementFlag_NumericValue;
inline constexpr unsigned kRangeControlFlags =
    kRangeFlags | kQvElementFlag_Control | kQvElementFlag_CanAcceptFocus;

/// An element whose creation arguments are its value, its two limits and its creation properties.
class RangeElement : public ElementBase {
public:
    void applyCreationArguments(const Array& arguments) override;

protected:
    using ElementBase::ElementBase;

    /// What is undefined gets its default: a value of 0 in the range from 0 to 100.
    void putRange(const Variant& value, const Variant& minimum, const Variant& maximum);
};

} // namespace Quorvel
