/*
 * Turns a command line into one run of a script and an exit status. main() parses the words and
 * act() chooses between printing a text and runScript(), which reads the file, settles the
 * display, builds a Runner and lets it work. Problems on the way are thrown as exceptions and
 * become a message and kCannotRun in main(), whereas errors in the script are only remembered by
 * the Runner and read by outcomeOf(). With a screenshot, the process can also end inside the
 * capture callback.
 */
#include "host/CommandLine.h"
#include "host/Runner.h"
#include "qelui/host/Standalone.h"
#include "ztcore/system/File.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace QuorvelRun {

namespace {

enum ExitCode : int { kSuccess = 0, kScriptFailed = 1, kCannotRun = 2 };

constexpr const char* kHelp = R"(Usage: quorvel-run [--screenshot FILE.png] SCRIPT [ARG...]
Runs a script that builds windows with Quorvel, until the last of them is closed.

  --screenshot FILE.png  save the first window that is shown and stop; needs no display
  --help                 show this text
  --version              show the version

Besides Quorvel's classes the script has print(...), scriptArgs, gc(), File(path),
alert(), confirm() and prompt().

The exit status is 0 on success, 1 when the script or one of its handlers let an
error out, and 2 when the script could not be run or the picture not be saved.
)";

void complain(const std::string& text)
{
    std::cerr << "quorvel-run: " << text << std::endl;
}

std::string readScript(const std::string& path)
{
    ZtCore::File file{ZtCore::FileSpec(path)};
    std::string text;
    int code = file.open(ZtCore::File::Mode::Read);
    // Reading is tried only after a successful open, so `code` holds the first failure, whichever
    // step it came from.
    if (code == ZtCore::kErrOK)
        code = file.read(text);
    if (code != ZtCore::kErrOK)
        throw std::runtime_error(
            "cannot read " + path + ": " + ZtCore::Error::getErrorDefinition(code).encode());
    return text;
}

ExitCode outcomeOf(const Runner& runner)
{
    return runner.hasFailed() ? kScriptFailed : kSuccess;
}

void stopAtFirstWindow(const Runner& runner, const std::string& picture)
{
    // The callback runs after this function has returned, so it copies `picture`. It refers to
    // `runner`, which must therefore outlive the script's run, as the local in runScript() does.
    qelui::host::CaptureFirstWindow(picture, [&runner, picture](bool saved) {
        if (!saved)
            complain("cannot write " + picture);
        // The script is in the middle of a call, perhaps of a dialog that nobody will ever close.
        std::_Exit(saved ? outcomeOf(runner) : kCannotRun);
    });
}

ExitCode runScript(const CommandLine& commandLine)
{
    // Read before the display is looked at, so a wrong path is reported even on a machine without
    // one. The choice of display in turn comes before the Runner, whose constructor starts the
    // toolkit.
    const std::string text = readScript(commandLine.script);
    if (commandLine.screenshot)
        qelui::host::UseOffscreenDisplay();
    else if (!qelui::host::HasDisplay())
        throw std::runtime_error("there is no display; --screenshot FILE.png works without one");

    Runner runner(commandLine.arguments);
    if (commandLine.screenshot)
        stopAtFirstWindow(runner, *commandLine.screenshot);
    runner.run(text, commandLine.script);
    if (commandLine.screenshot && !runner.hasFailed())
        complain("the script showed no window, so there is no picture");
    return outcomeOf(runner);
}

ExitCode act(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << kHelp;
        break;
    case CommandLine::Action::ShowVersion:
        // The pieces are joined at compile time, so QUORVEL_VERSION must be a string literal.
        std::cout << "quorvel-run " QUORVEL_VERSION "\n";
        break;
    case CommandLine::Action::Run:
        return runScript(commandLine);
    }
    return kSuccess;
}

} // namespace

} // namespace QuorvelRun

int main(int count, char** words)
{
    using namespace QuorvelRun;
    try {
        // The more specific handler has to stand first, since std::invalid_argument is itself a
        // std::exception and would otherwise lose its hint about --help.
        return act(CommandLine({words + 1, words + count}));
    } catch (const std::invalid_argument& misuse) {
        complain(misuse.what() + std::string("; try --help"));
    } catch (const std::exception& failure) {
        complain(failure.what());
    }
    return kCannotRun;
}
