#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// "dialog { text: 'Hello' }", taken apart.
struct TypeSpec {
    String type;
    /// Trimmed; empty when there is only a type.
    String rest;
};

/// Splits at the first white space or brace after the first character.
TypeSpec splitTypeSpec(const String& specification);
/// Returns what stands before the first of `characters`, and leaves the rest in `text`, from that character
/// on. Without any of them it returns all of `text` and leaves it as it is.
String splitAtAnyOf(String& text, const String& characters);
bool commaListContains(const String& list, const String& item);

/// The mnemonic is the character after the first single "&"; "&&" stands for an ampersand. Without one, the
/// text is empty and the index kNoMnemonic.
inline constexpr int kNoMnemonic = -1;
String getMnemonic(const String& text);
int getMnemonicIndex(const String& text);
/// The text as it is shown.
String removeMnemonicMarkers(const String& text);

/// Upper case, and at least four digits.
String toHex4String(unsigned number);

} // namespace Quorvel
