/*
 * Strings are decoded from UTF-8 and UTF-16, changed and encoded back to UTF-8, so that a wrong
 * unit shows up in a plain comparison. The tables pair an input or a finished result with the text
 * expected of it, and a loop compares them. Memory is checked too, through the byte count of the
 * heap.
 */
#include "ztcore/base/Heap.h"
#include "ztcore/values/String.h"

#include <gtest/gtest.h>

using namespace ZtCore;

TEST(String, ConvertsFromAndToUTF8)
{
    // The second row spells a surrogate pair as two three-byte sequences, which decoding joins
    // into one character. The malformed rows after it give one U+FFFD per byte, so the four bytes
    // f4 90 80 80, beyond U+10FFFF, give four.
    const std::pair<std::string_view, std::u16string_view> rows[] = {
        {"a\u00e9\u20ac\U0001f600", u"a\u00e9\u20ac\U0001f600"},
        {"\xed\xa0\xbd\xed\xb8\x80", u"\U0001f600"},
        {"\xc0\x80", u"\ufffd\ufffd"},
        {"\xe2\x82", u"\ufffd\ufffd"},
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& [bytes, units] : rows) {
        EXPECT_TRUE(String(bytes).view() == units) << bytes;
        EXPECT_TRUE(String(units) == bytes.data()) << bytes;
    }
    // Just the first row can make the round trip, because the others don't start from the bytes
    // that encoding would produce.
    EXPECT_EQ(String(rows[0].second).encode(), rows[0].first);
    EXPECT_EQ((String(char16_t(0xd800)) + "x").encode(), "\ufffdx");
    EXPECT_FALSE(String("ab") == "a");
    EXPECT_FALSE(String("a") == "ab");
}

TEST(String, AppendingLeavesCopiesAloneAndRefreshesTheHash)
{
    // The strings live in an inner block so that they are gone when the count is compared again.
    const std::size_t bytesBefore = Heap::getBytesInUse();
    {
        String text = "ab";
        const String copy = text;
        text += u'c';
        // Hashing "abc" here gives the string a chance to keep that hash; the next append must not
        // let it stand for "abcd".
        text.hash();
        text += u'd';
        EXPECT_EQ(text.hash(), String("abcd").hash());
        // Source and target are the same string, so growing the buffer must not lose the text
        // being appended.
        text += text;
        EXPECT_EQ(text.encode(), "abcdabcd");
        EXPECT_EQ(copy.encode(), "ab");
    }
    EXPECT_EQ(Heap::getBytesInUse(), bytesBefore);
}

TEST(String, Transforms)
{
    // Replacement goes on behind what it inserted: "aaa" becomes "a" plus the remaining "a", not
    // "a" again. In print, the argument decides over the conversion, so %d writes "text" and 1.5
    // as they are, and a missing argument writes nothing.
    const std::pair<String, const char*> rows[] = {
        {String("\u00a0 a b\t\n").trimmed(), "a b"},
        {String("\u00c4B").toLower(), "\u00e4b"},
        {String("courier nEW").toMixed(), "Courier NEW"},
        {String("a\r\nb\rc\n").convertLF(), "a\nb\nc\n"},
        {String("a\r\nb\n").convertLF(String::LineEnd::CarriageReturnLineFeed), "a\r\nb\r\n"},
        {String("$$$/Menu/Open=Open=now").localize(), "Open=now"},
        {String("a=b").localize(), "a=b"},
        {String("aaa").replaced("aa", "a"), "aa"},
        {String("abc").substring(7), ""},
        {String::print("%d[%3d]: %.6f %ls%%", 1, -2, 0.5, String("x")), "1[ -2]: 0.500000 x%"},
        {String::print("%04X %-3s| %03d", 0xab, "a", -5), "00AB a  | -05"},
        {String::print("%d %s %d.", "text", 1.5), "text 1.5 ."},
    };
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual.encode(), expected);

    EXPECT_EQ(String("\u00c4b").ucmp("\u00e4B"), 0);
    // By plain code units 'a' (97) would follow 'B' (66), so the order holds only if case is
    // ignored.
    EXPECT_LT(String("a").ucmp("B"), 0);
    EXPECT_GT(String("ab").ucmp("A"), 0);
}
