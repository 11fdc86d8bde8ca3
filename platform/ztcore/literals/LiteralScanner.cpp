#include "ztcore/literals/LiteralScanner.h"

#include "ztcore/values/NumberText.h"
#include "ztcore/values/Unicode.h"

#include <algorithm>

namespace ZtCore {

namespace {

constexpr std::u16string_view kLineEnds = u"\r\n";
constexpr std::u16string_view kWordPunctuation = u"_$.+-";
/// Each letter after a backslash stands for the unit below it.
constexpr std::u16string_view kEscapeLetters = u"bfnrtv0";
constexpr char16_t kEscapedUnits[] = u"\b\f\n\r\t\v\0";
constexpr std::size_t kDigitsOfByteEscape = 2;
constexpr std::size_t kDigitsOfUnitEscape = 4;

bool isWordUnit(char16_t unit)
{
    return Unicode::isLetterOrDigit(unit) || kWordPunctuation.find(unit) != String::npos;
}

} // namespace

LiteralScanner::LiteralScanner(String text)
    : mText(std::move(text))
{
}

char16_t LiteralScanner::peek()
{
    return mText[getIndex()];
}

std::size_t LiteralScanner::getIndex()
{
    do {
        while (Unicode::isSpace(mText[mIndex]))
            ++mIndex;
    } while (skipComment());
    return mIndex;
}

bool LiteralScanner::skipComment()
{
    constexpr std::u16string_view kOpening = u"/*";
    constexpr std::u16string_view kClosing = u"*/";
    const std::u16string_view rest = mText.view().substr(mIndex);
    if (rest.starts_with(u"//")) {
        mIndex += std::min(rest.find_first_of(kLineEnds), rest.size());
        return true;
    }
    if (!rest.starts_with(kOpening))
        return false;
    const std::size_t closing = rest.find(kClosing, kOpening.size());
    if (closing == String::npos)
        fail(kErrSyntax, "the comment has no end", mIndex);
    mIndex += closing + kClosing.size();
    return true;
}

bool LiteralScanner::accept(char16_t punctuation)
{
    if (peek() != punctuation)
        return false;
    ++mIndex;
    return true;
}

String LiteralScanner::takeString()
{
    const std::size_t start = getIndex();
    const char16_t quote = mText[mIndex++];
    String text;
    while (mIndex < mText.length()) {
        const char16_t unit = mText[mIndex++];
        if (unit == quote)
            return text;
        if (unit == u'\\')
            takeEscape(text);
        else
            text += unit;
    }
    fail(kErrSyntax, "the string has no closing quote", start);
}

void LiteralScanner::takeEscape(String& text)
{
    const char16_t letter = mText[mIndex++];
    if (letter == u'x' || letter == u'u')
        text += takeHexUnit(letter == u'x' ? kDigitsOfByteEscape : kDigitsOfUnitEscape);
    else if (const std::size_t known = kEscapeLetters.find(letter); known != String::npos)
        text += kEscapedUnits[known];
    else if (letter == u'\r' && mText[mIndex] == u'\n')
        ++mIndex;
    else if (kLineEnds.find(letter) == String::npos)
        text += letter;
}

char16_t LiteralScanner::takeHexUnit(std::size_t digitCount)
{
    const std::u16string_view digits = mText.view().substr(mIndex, digitCount);
    const auto unit = hexDigitsToNumber(digits);
    if (!unit || digits.size() < digitCount)
        fail(kErrSyntax, String::print("expected %d hexadecimal digits", digitCount), mIndex);
    mIndex += digitCount;
    return static_cast<char16_t>(*unit);
}

String LiteralScanner::takeWord()
{
    const std::size_t start = getIndex();
    while (isWordUnit(mText[mIndex]))
        ++mIndex;
    return mText.substring(start, mIndex - start);
}

void LiteralScanner::failExpecting(const String& expected)
{
    fail(kErrSyntax, String::print("expected %s", expected), getIndex());
}

void LiteralScanner::fail(int code, const Variant& argument, std::size_t index)
{
    Error cause;
    cause.push(code, argument);
    throw LiteralFailure{std::move(cause), index};
}

Error::Position LiteralScanner::getPosition(std::size_t index) const
{
    const String before = mText.substring(0, index).convertLF();
    const std::size_t offset = before.length() - (before.view().rfind(u'\n') + 1);
    const std::u16string_view fromLineStart = mText.view().substr(index - offset);
    return {static_cast<int>(std::ranges::count(before.view(), u'\n')) + 1, static_cast<int>(offset),
        fromLineStart.substr(0, fromLineStart.find_first_of(kLineEnds))};
}

} // namespace ZtCore
