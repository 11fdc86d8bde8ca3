#pragma once

#include <initializer_list>

namespace ZtCore {

/// The id that four characters spell, the first in the highest byte: "bnds" is 0x626e6473.
constexpr int fourCC(const char (&text)[5])
{
    constexpr int kBitsPerCharacter = 8;
    int id = 0;
    for (const char character : {text[0], text[1], text[2], text[3]})
        id = id << kBitsPerCharacter | character;
    return id;
}

} // namespace ZtCore
