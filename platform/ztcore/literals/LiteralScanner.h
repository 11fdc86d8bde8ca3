#pragma once

#include "ztcore/base/Error.h"

namespace ZtCore {

/// Thrown while a literal is read, and caught before the parser returns.
struct LiteralFailure {
    Error cause;
    /// Where in the text it lies.
    std::size_t index;
};

/// Takes the words, strings and punctuation of a literal off a text, passing over white space and comments.
class LiteralScanner {
public:
    explicit LiteralScanner(String text);

    /// The first unit of the next token; 0 at the end.
    char16_t peek();
    /// Where the next token begins.
    std::size_t getIndex();
    bool isAtEnd() { return getIndex() == mText.length(); }

    /// Takes the punctuation if it comes next.
    bool accept(char16_t punctuation);
    /// The next token must begin with a quote.
    String takeString();
    /// A name, or a number with its sign; empty when something else comes next.
    String takeWord();

    [[noreturn]] void failExpecting(const String& expected);
    [[noreturn]] static void fail(int code, const Variant& argument, std::size_t index);
    /// The offset counts within the line, and the source is that line.
    Error::Position getPosition(std::size_t index) const;

private:
    bool skipComment();
    void takeEscape(String& text);
    char16_t takeHexUnit(std::size_t digitCount);

    String mText;
    std::size_t mIndex = 0;
};

} // namespace ZtCore
