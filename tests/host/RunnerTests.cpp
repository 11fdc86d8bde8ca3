/*
 * Tests the quorvel-run program from outside, as a shell would start it. Each test gets a
 * temporary folder, writes its script there, runs the program through the shell and compares exit
 * status, standard output and standard error as one value. The expected statuses are 0 for
 * success, 1 for an error in the script and 2 when the runner cannot do what it was asked.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Compared as a whole, so that a test also notices unexpected output or errors; the stream
// operator lets a failed comparison show all three parts.
struct Outcome {
    int status;
    std::string output;
    std::string errors;

    bool operator==(const Outcome&) const = default;

    friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome)
    {
        return stream << outcome.status << ", output [" << outcome.output << "], errors [" << outcome.errors
                      << "]";
    }
};

/// Runs quorvel-run in a folder of its own, in which the script is "a.js".
class Runner : public testing::Test {
protected:
    static constexpr const char* kOffscreen = "QT_QPA_PLATFORM=offscreen";
    // These are options for env, which run places before the command; they remove the variables,
    // so that a desktop session running the tests cannot lend its display.
    static constexpr const char* kNoDisplay = "-u QT_QPA_PLATFORM -u DISPLAY";

    Runner()
    {
        // mkdtemp replaces the X's in place, so the pattern must be a string that can be written
        // to.
        std::string pattern = fs::temp_directory_path() / "quorvel-run-XXXXXX";
        mFolder = mkdtemp(pattern.data());
    }
    ~Runner() override { fs::remove_all(mFolder); }

    // The words go to the shell unquoted, so a test can pass several arguments and quote them
    // itself. Files stay in the folder between runs of one test, but the script, output and errors
    // are replaced each time. A runner that hangs is ended after 60 seconds and then fails the
    // comparison by its status.
    Outcome run(const std::string& script, const std::string& words = "a.js",
        const std::string& environment = kOffscreen)
    {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the runner starts.
        std::ofstream(mFolder / "a.js") << script;
        const std::string command = "cd '" + mFolder.string() + "' && env " + environment
            + " timeout 60 '" QUORVEL_RUNNER "' " + words + " >output 2>errors";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), read("output"), read("errors")};
    }

    // A file that does not exist reads as an empty string.
    std::string read(const char* name) const
    {
        std::ostringstream text;
        text << std::ifstream(mFolder / name).rdbuf();
        return text.str();
    }

    fs::path mFolder;
};

TEST_F(Runner, GivesTheScriptItsGlobals)
{
    // Words after the script's name belong to the script, which is why --help shows up in
    // scriptArgs here and prints no usage text.
    EXPECT_EQ(run("#!/usr/bin/env quorvel-run\n"
                  "gc(); print(scriptArgs.length, scriptArgs, null); print();"
                  "print(File('a.js').exists, typeof alert, typeof confirm, typeof prompt);",
                  "a.js --help 'é ü'"),
        (Outcome{0, "2 --help,é ü null\n\ntrue function function function\n", ""}));
}

TEST_F(Runner, ReportsErrorsWithTheirPlace)
{
    EXPECT_EQ(run("print(1); new Window('palette').show();\nthrow new Error('broken'); print(2);"),
        (Outcome{1, "1\n", "a.js:2: broken\n"}));
    // An error inside a handler does not stop the script, which still prints "on", but it turns
    // the final status into 1.
    EXPECT_EQ(
        run("var b = new Window('palette').add('button');\nb.onClick = function () { throw 'inside'; };\n"
            "b.notify(); print('on');"),
        (Outcome{1, "on\n", "a.js:2: inside\n"}));

    const Outcome syntax = run("print(1);\n\nvar = ;");
    EXPECT_EQ(syntax.status, 1);
    EXPECT_TRUE(syntax.errors.starts_with("a.js:3: SyntaxError")) << syntax;
}

TEST_F(Runner, CallsTheLayoutThatAScriptSupplies)
{
    EXPECT_EQ(run("var w = new Window('palette'); w.add('button');"
                  "w.layout = {layout: function () { print('laid out'); }}; w.show(); w.close();"),
        (Outcome{0, "laid out\n", ""}));
}

TEST_F(Runner, SaysInOneLineWhyItCannotRun)
{
    // The words "--" end the options, so that "-b.js" is taken as a file name. The row with a
    // plain a.js gets as far as running the script and fails when a window is to be shown.
    const std::pair<const char*, const char*> rows[] = {
        {"", "no script given; try --help"},
        {"--fast a.js", "unknown option --fast; try --help"},
        {"--screenshot", "--screenshot needs a file name; try --help"},
        {"-- -b.js", "cannot read -b.js: File not found"},
        {"a.js", "there is no display; --screenshot FILE.png works without one"},
        {"--screenshot nowhere/a.png a.js", "cannot write nowhere/a.png"},
    };
    for (const auto& [words, reason] : rows) {
        EXPECT_EQ(run("new Window('palette').show();", words, kNoDisplay),
            (Outcome{2, "", std::string("quorvel-run: ") + reason + "\n"}));
    }
    EXPECT_EQ(run("", ".").status, 2);
}

TEST_F(Runner, AnswersHelpAndVersionWithoutADisplay)
{
    for (const auto& [option, start] :
        {std::pair("--help", "Usage: "), std::pair("--version", "quorvel-run ")}) {
        const Outcome outcome = run("", option, kNoDisplay);
        EXPECT_TRUE(outcome.status == 0 && outcome.output.starts_with(start)) << outcome;
    }
}

TEST_F(Runner, SavesTheFirstWindowAndStops)
{
    // The first script would show dialogs forever if the runner did not stop at the first one, and
    // the third must not live to print its text.
    for (const char* script : {"for (;;) new Window('dialog').show();", "new Window('palette').show();",
             "var w = new Window('window'); w.show(); w.close(); print('too late');", "alert('hello');"}) {
        // Without this, the picture left by the previous script would satisfy the check below.
        fs::remove(mFolder / "a.png");
        EXPECT_EQ(run(script, "--screenshot a.png a.js", kNoDisplay), (Outcome{0, "", ""})) << script;
        EXPECT_TRUE(read("a.png").starts_with("\x89PNG")) << script;
    }
}

TEST_F(Runner, PicturesALargeWindowWhole)
{
    // A PNG file tells its width and height as big-endian numbers of four bytes, from byte 16 on.
    constexpr std::size_t kSizeOffset = 16;
    // The cast matters where char is signed: 1200 is stored as 00 00 04 B0, and B0 taken as a
    // negative number would set all the upper bits. As unsigned it gives 4 * 256 + 176.
    const auto number = [](const std::string& bytes, std::size_t offset) {
        return std::accumulate(bytes.begin() + offset, bytes.begin() + offset + 4, 0u,
            [](unsigned total, char byte) { return total << 8 | static_cast<unsigned char>(byte); });
    };

    ASSERT_EQ(
        run("new Window('palette', '', [0, 0, 1200, 900]).show();", "--screenshot a.png a.js", kNoDisplay),
        (Outcome{0, "", ""}));
    const std::string picture = read("a.png");
    // Both numbers end at byte 24, so a shorter file must stop the test before they are read.
    ASSERT_GT(picture.size(), kSizeOffset + 8);
    EXPECT_EQ(number(picture, kSizeOffset), 1200u);
    EXPECT_EQ(number(picture, kSizeOffset + 4), 900u);
}

} // namespace
