/*
 * Splits the words after the program's name in one pass: leading options, then the script, then
 * whatever follows, which is kept unread for that script.
 */
#include "host/CommandLine.h"

#include <stdexcept>
#include <string_view>

namespace QuorvelRun {

CommandLine::CommandLine(std::span<const char* const> words)
{
    auto next = words.begin();
    while (next != words.end() && std::string_view(*next).starts_with('-')) {
        const std::string option = *next++;
        // Lets a script's name begin with a hyphen: `-- -a.js` gives the script "-a.js".
        if (option == "--")
            break;
        if (option == "--help" || option == "--version") {
            action = option == "--help" ? Action::ShowHelp : Action::ShowVersion;
            return;
        }
        if (option != "--screenshot")
            throw std::invalid_argument("unknown option " + option);
        if (next == words.end())
            throw std::invalid_argument("--screenshot needs a file name");
        screenshot = *next++;
    }

    if (next == words.end())
        throw std::invalid_argument("no script given");
    script = *next++;
    arguments.assign(next, words.end());
}

} // namespace QuorvelRun
