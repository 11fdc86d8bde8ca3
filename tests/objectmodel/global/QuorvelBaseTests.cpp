/*
 * Tests the services of the root object: stock dialogs, application fonts, workspaces,
 * compatibility modes, logging and exit. The fixture's mQuorvel plays the host's side while
 * scripts use the same object as Quorvel, so many tests change something on one side and check it
 * on the other. The last test ends the instance and then starts another in the same engine, so it
 * must release that one itself.
 */
#include "quorvel/QuorvelBase.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/UIFont.h"
#include "tests/support/recording/RecordingTest.h"
#include "ztcore/system/Dialogs.h"
#include "ztcore/system/FileObject.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace Quorvel::Testing {

namespace {

using QuorvelBaseTest = RecordingTest;

// Takes the place of the dialog provider for as long as it lives, so a test must keep it alive
// while its script runs. It answers at once and notes each call as title, text and flag. The
// destructor clears the provider, which would otherwise point to a dead object.
class ScriptedDialogs : public ZtCore::Dialogs::Provider {
public:
    ScriptedDialogs() { ZtCore::Dialogs::setProvider(this); }
    ~ScriptedDialogs() { ZtCore::Dialogs::setProvider(nullptr); }

    void alert(const String& title, const String& text, bool flag) override { record(title, text, flag); }
    bool confirm(const String& title, const String& text, bool flag) override
    {
        // The answer is the flag that was passed in, so a script picks the result of confirm by
        // its second argument.
        return record(title, text, flag);
    }
    Variant prompt(const String& title, const String& text, const String& preset) override
    {
        record(title, text, false);
        // The preset "cancel" plays the user who cancels, and the script gets null; other presets
        // come back as the answer.
        return preset == "cancel" ? Variant(nullptr) : Variant(preset);
    }

    std::vector<std::string> shown;

private:
    bool record(const String& title, const String& text, bool flag)
    {
        shown.push_back(String::print("%ls|%ls|%d", title, text, flag).encode());
        return flag;
    }
};

/// The lines of a log, with T for each time.
std::string withoutTimes(const std::string& lines)
{
    return std::regex_replace(lines, std::regex(R"(\d+\.\d{6})"), "T");
}

} // namespace

TEST_F(QuorvelBaseTest, StockDialogs)
{
    ScriptedDialogs dialogs;
    run(R"(
        Window.alert("a");
        Window.alert("b", "Title", true);
        assertEqual([Window.confirm("c"), Window.confirm("d", true, "Title")], [false, true]);
        assertEqual([Window.prompt("e"), Window.prompt("f", "cancel", "Title")], ["", null]);)");
    EXPECT_EQ(dialogs.shown,
        (std::vector<std::string>{"Script Alert|a|0", "Title|b|1", "Script Alert|c|0", "Title|d|1",
            "Script Prompt|e|0", "Title|f|0"}));
}

TEST_F(QuorvelBaseTest, ApplicationFontsFallBack)
{
    EXPECT_EQ(mQuorvel->getApplicationFont("palette"), mQuorvel->getApplicationFont("dialog"));
    // Registered with a capital letter and read as fonts.palette below, because the case of the
    // name does not count. The registration of "broken" fails, yet reading that font still gives a
    // usable family.
    EXPECT_EQ(mQuorvel->registerApplicationFont("Palette", "Serif:9", nullptr), kQvOK);
    Error error;
    EXPECT_NE(mQuorvel->registerApplicationFont("broken", "{ family: ", &error), kQvOK);
    EXPECT_FALSE(error.isEmpty());
    run(R"(var fonts = Quorvel.applicationFonts;
        assertEqual([fonts.window.size, fonts.palette.size, fonts.broken.family], [10, 9, "Courier New"]);)");
}

TEST_F(QuorvelBaseTest, AWorkspaceThatLosesItsNameIsNoLongerCurrent)
{
    mQuorvel->registerWorkspace(makeRef<UIWorkspace>("other").get(), "other", nullptr);
    EXPECT_NE(mQuorvel->getCurrentWorkspace(), nullptr);
    // Registering null under a name removes the workspace. The other one does not move up in its
    // place, so there is no current workspace afterwards.
    mQuorvel->registerWorkspace(nullptr, "default", nullptr);
    run("assertEqual([Quorvel.workspace, Object.keys(Quorvel.workspaces)], [null, ['other']])");
}

TEST_F(QuorvelBaseTest, AHostSetsAModeOnce)
{
    EXPECT_EQ(mQuorvel->setCompatibilityMode("mode", nullptr), kQvOK);
    // Refused even though the name is the same, and the mode set before stays enabled.
    EXPECT_EQ(mQuorvel->setCompatibilityMode("mode", nullptr), kQvError_NotInitialized);
    EXPECT_TRUE(isCompatibilityModeEnabled("mode"));
}

TEST_F(QuorvelBaseTest, LogsToTheCallback)
{
    std::string lines;
    mQuorvel->enableLogging(kQvLog_Warning);
    // Enabling a level is not enough: isLogging stays false until there is somewhere to write.
    EXPECT_FALSE(QuorvelBase::isLogging(kQvLog_Warning));
    mQuorvel->registerMakeLogEntryCallback(
        [](const String& line, void* data) { *static_cast<std::string*>(data) += line.encode(); }, &lines);
    EXPECT_TRUE(QuorvelBase::isLogging(kQvLog_Warning));

    // The text is logged as it stands and not used as a format, so the %s must come out unchanged.
    mQuorvel->log(kQvLog_Warning, "100%s");
    // An entry with two levels needs both enabled. Only warnings are, so this one leaves no line
    // in the expected text.
    mQuorvel->log(kQvLog_Warning | kQvLog_Error, "half enabled");
    mQuorvel->changeLogNesting(true);
    mQuorvel->changeLogNesting(true);
    mQuorvel->log(kQvLog_Warning, "nested");
    // The callback holds a pointer to lines, so it is taken away before the test ends and lines
    // goes out of scope.
    mQuorvel->registerMakeLogEntryCallback(nullptr, nullptr);
    EXPECT_EQ(withoutTimes(lines), "1[0]: T 100%s\n    3[2]: T nested\n");
}

TEST_F(QuorvelBaseTest, LogsToAFile)
{
    const std::string path =
        std::filesystem::temp_directory_path() / ("quorvel-log-" + std::to_string(getpid()));
    // The old content must be gone afterwards, which shows that createLogFile empties an existing
    // file.
    std::ofstream(path) << "stale";
    getEngine().setGlobal("file", makeRef<ZtCore::FileObject>(ZtCore::FileSpec(path)));

    EXPECT_EQ(mQuorvel->createLogFile(path), kQvOK);
    // A failed call leaves the earlier log file in use, as the script confirms next.
    EXPECT_EQ(mQuorvel->createLogFile("/"), kQvError_FileNotFound);
    run("Quorvel.enableLogging = 2; assertEqual(Quorvel.logFile.name, file.name)");
    mQuorvel->log(kQvLog_Warning, "first");
    // Assigning null ends the logging to the file, and a string is refused. Assigning the file
    // object opens the same file again and appends, so "first" is still there when "second"
    // follows.
    run("Quorvel.logFile = null; assertThrows(2, function () { Quorvel.logFile = 'a'; }); Quorvel.logFile = "
        "file");
    mQuorvel->log(kQvLog_Warning, "second");

    std::ifstream file(path);
    EXPECT_EQ(withoutTimes({std::istreambuf_iterator(file), {}}), "1[0]: T first\n1[0]: T second\n");
    std::filesystem::remove(path);
}

TEST_F(QuorvelBaseTest, ExitInsideADialogLeavesEverythingDead)
{
    // Lets the script end the whole instance from whileModal, while dialog.show() is still
    // running.
    define("exitQuorvel", [&](const Array&) { return mQuorvel->exit(nullptr); });
    // The script keeps references to objects from before the exit. The global names disappear, and
    // what is still held throws when used: 45 for the root, the window class and the elements, 501
    // for the environment and the workspace.
    run(R"(
        var root = Quorvel, environment = root.environment, workspace = root.workspace, WindowClass = Window;
        var palette = new Window("palette"), dialog = new Window("dialog"), button = dialog.add("button");
        palette.show();
        dialog.whileModal = exitQuorvel;
        try { dialog.show(); } catch (error) { assertEqual(error.number, 45); }

        assertEqual([typeof Quorvel, typeof Window, typeof Event], ["undefined", "undefined", "undefined"]);
        each([[root, "version"], [palette, "text"], [button, "text"], [WindowClass, "version"]], function (object, name) {
            assertThrows(45, function () { object[name]; });
        });
        assertThrows(501, function () { environment.keyboardState; });
        assertThrows(501, function () { workspace.bounds; });)");
    // The modal depth went up to 1 for the dialog and back to 0, so leaving by way of exit still
    // closes the modal state.
    EXPECT_EQ(mQuorvel->modalDepths, (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(mQuorvel->setCompatibilityMode("mode", nullptr), kQvError_NotInitialized);

    const auto restarted = makeRef<RecordingQuorvel>();
    run("assertEqual(new Window('dialog', Quorvel.frameworkName).text, 'Recording')");
    restarted->exit(nullptr);
}

} // namespace Quorvel::Testing
