#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QuorvelRun {

/// What the user asked of quorvel-run.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion };

    /// `words` come after the program's name. Options end at the script, or at "--". Throws
    /// std::invalid_argument with a text for the user.
    explicit CommandLine(std::span<const char* const> words);

    Action action = Action::Run;
    std::optional<std::string> screenshot;
    std::string script;
    std::vector<std::string> arguments;
};

} // namespace QuorvelRun
