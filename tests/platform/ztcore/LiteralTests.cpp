/*
 * Parses object and array literals and checks the values, the order in which nested objects are
 * filled and handed over, and the reports of failures. Picky stands in for an object that rejects
 * certain input, so errors raised by the target can be tested alongside errors of syntax.
 */
#include "ztcore/objects/LiveObject.h"

#include <gtest/gtest.h>

using namespace ZtCore;

namespace {

/// Refuses the property `bad` and the class `Bad`, and notes what each nested object held when it arrived.
struct Picky : LiveObject {
    int put(int id, const Variant& value, Error* error) override
    {
        // Reading the name here shows whether the nested object was filled before it was handed
        // over; it would be missing otherwise.
        if (LiveObject* nested = value.getLiveObject())
            arrivals += String::print("%s:%s ", nested->getClassName(), nested->read("name").toString());
        return getNameForID(id) == "bad" ? kErrBadType : LiveObject::put(id, value, error);
    }

    int createLocal(Ref<LiveObject>& object, const String& className, Error* error) override
    {
        return className == "Bad" ? kErrNotSupported : LiveObject::createLocal(object, className, error);
    }

    String arrivals;
};

} // namespace

TEST(Literals, ReadsEveryKindOfValue)
{
    // Of two equal names the later value wins. An escaped line break vanishes from a string while
    // a bare one stays, an unknown escape such as \q gives the letter itself, and a lone \r ends a
    // line comment. A trailing comma adds no element.
    const std::pair<const char*, Variant> rows[] = {
        {"{v: -1.5e+2}", -150},
        {"{'v': +.5,}", 0.5},
        {"{\"v\": -0x1F};", -31},
        {"{v: 0, v: false}", false},
        {"{v: null}", nullptr},
        {"{v: undefined}", {}},
        {R"({v: 'it\'s "\x41\u00e9\n\\\q'})", "it's \"A\u00e9\n\\q"},
        {"{v: 'a\\\r\nb\nc // d'}", "ab\nc // d"},
        {"/* a */ { // b\r gr\u00f6\u00dfe: 1, v /**/ : [1, ['x'], [], ] } // c",
            Array{1, Array{"x"}, Array()}},
    };
    for (const auto& [text, value] : rows) {
        LiveObject object;
        EXPECT_EQ(object.parse(text), kErrOK) << text;
        // A missing property also reads as undefined, so without findMember the undefined row
        // would pass even if nothing had been stored.
        EXPECT_TRUE(object.findMember("v") && object.read("v") == value) << text;
    }
}

TEST(Literals, NestedObjectsArriveWhole)
{
    Picky object;
    EXPECT_EQ(object.parse("{ok: Button{name: 'a'}, properties: {name: 'b'}}"), kErrOK);
    EXPECT_EQ(object.arrivals.encode(), "Button:a Object:b ");
}

TEST(Literals, FailuresTellTheirPlaceAndCause)
{
    // Lines count from 1 and offsets from 0 within the line, and \r\n is one line break: in the
    // third row b stands at 2:2. Only the line at fault is quoted. An unclosed string or comment
    // is reported where it opens.
    const std::pair<const char*, const char*> rows[] = {
        {"", "1:0  Syntax error: expected '{'"},
        {"{a 1}", "1:3 {a 1} Syntax error: expected ':'"},
        {"{a: 1\r\n  b: 2\n}", "2:2   b: 2 Syntax error: expected ',' or '}'"},
        {"{a: left}", "1:4 {a: left} Syntax error: expected a value, not left"},
        {"{a: [,]}", "1:5 {a: [,]} Syntax error: expected a value"},
        {"{a: 'x\\", "1:4 {a: 'x\\ Syntax error: the string has no closing quote"},
        {"{a: '\\u12", "1:7 {a: '\\u12 Syntax error: expected 4 hexadecimal digits"},
        {"{/*/", "1:1 {/*/ Syntax error: the comment has no end"},
        {"{} x", "1:3 {} x Syntax error: expected the end of the text"},
        {"{a: 1, bad: 2}", "1:7 {a: 1, bad: 2} Value of the wrong type: bad"},
        {"{a: Bad {}}", "1:4 {a: Bad {}} Not supported: Bad"},
    };
    for (const auto& [text, report] : rows) {
        Picky object;
        Error error;
        const int code = object.parse(text, &error);
        EXPECT_EQ(code, error.getCode());
        // Stops the test if there is no position, since the next line dereferences it.
        ASSERT_TRUE(error.getPosition()) << text;
        const auto& [line, offset, source] = *error.getPosition();
        EXPECT_EQ(String::print("%d:%d %s %s", line, offset, source, error.getFullText()).encode(), report);
    }
}

TEST(Literals, AFailedArrayIsLeftAsItWas)
{
    Array array;
    EXPECT_EQ(array.parse("[1, {a: 2}]"), kErrOK);
    // The 3 is read before the stray 4 is found, so the array may take over new elements only once
    // the whole text has passed.
    EXPECT_EQ(array.parse("[3] 4"), kErrSyntax);
    // Nesting has to be limited by a count, as this depth could exhaust the stack of a recursive
    // parser.
    EXPECT_EQ(array.parse(std::string(100'000, '[')), kErrTooDeep);
    EXPECT_EQ(array.toString().encode(), "1,[object Object]");
}
