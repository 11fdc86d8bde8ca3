/*
 * The test types the same three keys into a field without echo and then into an ordinary one, with
 * every kind of logging on, and compares the two logs.
 */
#include "tests/support/widgets/WidgetTest.h"

namespace Quorvel::Testing {

namespace {

using EditText = WidgetTest;

TEST_F(EditText, LogsNoKeyThatIsTypedWithoutEcho)
{
    String log;
    mQuorvel->registerMakeLogEntryCallback(
        [](const String& line, void* text) { *static_cast<String*>(text) += line; }, &log);
    mQuorvel->enableLogging(~0u);
    run(R"js(
        var palette = new Window("palette");
        palette.addEventListener("keydown", function () {});
        function typeInto(properties) {
            palette.add("edittext", [0, 0, 90, 20], "", properties).active = true;
            type(palette, "qzq");
        }
        palette.show();
        activate(palette);
        typeInto({ noecho: true });
    )js");
    // Takes the log of the first field and empties it for the second.
    const String secretLog = std::exchange(log, {});
    run("typeInto({}); palette.close()");
    mQuorvel->registerMakeLogEntryCallback(nullptr, nullptr);

    // Each trace must appear for the ordinary field; otherwise its absence from the other log
    // would prove nothing.
    for (const char* trace : {"qzq", "keydown", "keyup"}) {
        EXPECT_FALSE(secretLog.contains(trace)) << secretLog.encode();
        EXPECT_TRUE(log.contains(trace)) << trace;
    }
}

} // namespace

} // namespace Quorvel::Testing
