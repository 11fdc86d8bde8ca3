/*
 * The fixture gathers every log line in one string while the test gives texts to edit fields with
 * and without echo. The secret ones must not appear there, whichever way they are set.
 */
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

class EditTextLog : public RecordingTest {
protected:
    EditTextLog()
    {
        mQuorvel->registerMakeLogEntryCallback(
            [](const String& line, void* log) { *static_cast<String*>(log) += line; }, &mLog);
        mQuorvel->enableLogging(~0u);
    }
    // The callback writes to mLog, which is destroyed before the base class is, so it must be gone
    // before then.
    ~EditTextLog() override { mQuorvel->registerMakeLogEntryCallback(nullptr, nullptr); }

    String mLog;
};

TEST_F(EditTextLog, NeverShowsTheTextOfAFieldWithoutEcho)
{
    // The secret comes in by a window's resource string, an element's resource string, a creation
    // argument and later assignments. The resource strings are arguments of logged calls
    // themselves, so they must not be written out whole either.
    run(R"js(
        var window = new Window("palette { a: EditText { text: 'secret', properties: { noecho: true } } }");
        window.add("edittext { text: 'secret', properties: { noecho: true } }");
        var field = window.add("edittext", undefined, "secret", { noecho: true });
        field.text = window.a.text = "another secret";
        field.textselection = "secret too";
        window.add("edittext", undefined, "first words").text = "last words";
    )js");

    EXPECT_FALSE(mLog.contains("secret")) << mLog.encode();
    // The ordinary field shows that creation texts and assigned texts do get logged otherwise.
    EXPECT_TRUE(mLog.contains("first words"));
    EXPECT_TRUE(mLog.contains("last words"));
}

} // namespace

} // namespace Quorvel::Testing
