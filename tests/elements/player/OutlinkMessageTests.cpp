/*
 * Checks how values and calls are written as XML, and how replies and requests are read back from
 * it. Scripts run in the fixture's engine supply the values, an OutlinkMessage turns them into
 * text, and fromReply and fromRequest go the other way. Most tests walk a table, so a new case is
 * a new row. Refusals are compared by error code and, for texts that are read, also by a word from
 * the error's message.
 */
#include "elements/player/OutlinkMessage.h"

#include "tests/support/Failures.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

using Outlink = RecordingTest;

// Wraps the null from the inside out, one array per level: nested(1) is an array whose property 0
// holds the null, and a depth of 0 gives the bare null.
String nested(int depth)
{
    String text = "<null/>";
    while (depth-- > 0)
        text = "<array><property id=\"0\">" + text + "</property></array>";
    return text;
}

TEST_F(Outlink, WritesValuesAndReadsThemBack)
{
    // Each text is both the expected output for its script and a text that must survive reading
    // and writing unchanged, so a row has to hold the exact form the writer uses. 2.5 gets six
    // decimals and -0 loses its sign. A double quote is escaped in a property id but not in a
    // string's content. The same array met twice is written twice, since only a cycle is an error.
    const std::pair<const char*, const char*> cases[] = {
        {"undefined", "<undefined/>"},
        {"null", "<null/>"},
        {"false", "<false/>"},
        {"-7", "<number>-7</number>"},
        {"-0", "<number>0</number>"},
        {"2.5", "<number>2.500000</number>"},
        {"5e12", "<number>5000000000000</number>"},
        {"-1 / 0", "<number>-Infinity</number>"},
        {"NaN", "<number>NaN</number>"},
        {R"('a<b&c>"')", "<string>a&lt;b&amp;c>\"</string>"},
        {R"(' \r\n')", "<string> \r\n</string>"},
        {"[10, 'x']",
            R"(<array><property id="0"><number>10</number></property>)"
            R"(<property id="1"><string>x</string></property></array>)"},
        {R"(({'"><a&': {}}))",
            R"(<object><property id="&quot;>&lt;a&amp;"><object></object></property></object>)"},
        {"var twice = []; [twice, twice]",
            R"(<array><property id="0"><array></array></property>)"
            R"(<property id="1"><array></array></property></array>)"},
    };
    for (const auto& [script, text] : cases) {
        EXPECT_EQ(OutlinkMessage(run(script)).toXML().encode(), text);
        EXPECT_EQ(OutlinkMessage::fromReply(text).toXML().encode(), text);
    }
}

TEST_F(Outlink, WritesCalls)
{
    // The name lands inside an attribute, so its quote and angle brackets must be escaped or they
    // would end the tag early. With no arguments, the arguments element is left out.
    EXPECT_EQ(OutlinkMessage("f\"/><g", {}).toXML().encode(),
        R"(<invoke name="f&quot;/>&lt;g" returntype="xml"></invoke>)");
    EXPECT_EQ(OutlinkMessage("f", {1, true}).toXML().encode(),
        R"(<invoke name="f" returntype="xml"><arguments><number>1</number><true/></arguments></invoke>)");
}

TEST_F(Outlink, RefusesValuesThatCannotBeWritten)
{
    // The array that holds itself twice at each of 60 levels stands for 2^60 copies of 50000
    // entries, so it has to be refused without being written out in full.
    for (const char* script : {
             "({method: function () {}})",
             "({get broken() { throw 1; }})",
             "var a = {}; a.self = [a]; a",
             "var a = []; for (var i = 0; i < 1000; i++) a = [a]; a",
             "var a = new Array(50000); for (var i = 0; i < 60; i++) a = [a, a]; a",
             "new Array(4e9)",
             "new Window('palette').add('group')",
         })
        EXPECT_EQ(failureOf([&] { OutlinkMessage(run(script)).toXML(); }), kQvError_BadArgument) << script;
    EXPECT_EQ(failureOf([] { OutlinkMessage(Rect()).toXML(); }), kQvError_BadArgument);
}

TEST_F(Outlink, ReadsEmptyTextsAndGaps)
{
    // An empty text is no error: it reads as undefined, or as a call without a name.
    EXPECT_TRUE(OutlinkMessage::fromReply({}).getValue().isUndefined());
    EXPECT_TRUE(OutlinkMessage::fromRequest({}).getFunctionName().isEmpty());
    EXPECT_TRUE(OutlinkMessage::fromReply("<array> <property id='2'> <true/> </property> </array>").getValue()
        == Variant(Array{{}, {}, true}));
}

TEST_F(Outlink, RefusesMalformedTexts)
{
    // Both functions have the same type, as one auto declaration demands, so the type of reply
    // serves for either in the table below.
    const auto reply = OutlinkMessage::fromReply, request = OutlinkMessage::fromRequest;
    const auto entry = [](const char* id, const String& value = "<null/>") {
        return String::print("<array><property id='%s'>%s</property></array>", id, value);
    };
    struct Case {
        decltype(reply) read;
        String text;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {reply, "<true>", ZtCore::kErrSyntax, "XML"},
        {reply, "<date/>", kQvError_NotSupported, ""},
        {reply, "<thing/>", kQvError_Expected, "data type"},
        {reply, "<object><true/></object>", kQvError_Expected, "property node"},
        {reply, entry(""), kQvError_Expected, "property node"},
        {reply, entry("0", ""), kQvError_Expected, "property node"},
        {reply, entry("0", "text"), kQvError_Expected, "element node"},
        {reply, entry("-1"), kQvError_Expected, "array index"},
        {reply, entry("4e9"), kQvError_Expected, "array index"},
        {reply, entry("1000000", entry("1000000")), kQvError_Expected, "array index"},
        {reply, nested(200), kQvError_Expected, "nested"},
        {reply, nested(2000), kQvError_Expected, "nested"},
        {request, "<true/>", kQvError_Expected, "invoke"},
        {request, "<invoke name=''><arguments/></invoke>", kQvError_Expected, "function name"},
        {request, "<invoke name='f'/>", kQvError_Expected, "arguments"},
    };
    for (const Case& row : cases) {
        Error error;
        EXPECT_EQ(guarded(&error, [&] { row.read(row.text); }), row.code) << row.text.encode();
        EXPECT_TRUE(error.getFullText().contains(row.reason)) << error.getFullText().encode();
    }
}

} // namespace

} // namespace Quorvel::Testing
