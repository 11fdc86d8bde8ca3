#pragma once

#include "quorvel/Types.h"

#include <span>

namespace Quorvel {

/// The word for one bit of a mask.
struct BitName {
    unsigned bit;
    const char* word;
};

/// The words of the bits that are set, joined in the order of the table.
inline String spellBits(unsigned mask, std::span<const BitName> names)
{
    String text;
    for (const BitName& name : names) {
        if (mask & name.bit)
            text += name.word;
    }
    return text;
}

/// Cuts each word out of `text`, in the order of the table, and returns the bits of those that it held.
inline unsigned extractBits(String& text, std::span<const BitName> names)
{
    unsigned mask = 0;
    for (const BitName& name : names) {
        if (text.contains(name.word)) {
            mask |= name.bit;
            text = text.replaced(name.word, {});
        }
    }
    return mask;
}

} // namespace Quorvel
