#pragma once

#include "cli/commands.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// The options a command takes (flag -> value), its switches (flags without a value) and its plain arguments.
struct ParsedArgs {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> switches;
    std::vector<std::string> operands;

    std::optional<std::string> option(std::string_view flag) const;
    bool has(std::string_view flag) const;
};

// Throws UsageError for an unknown flag, a flag without its value, or one given twice; "--" ends the flags.
ParsedArgs parseArgs(const Args& args, std::string_view command, std::initializer_list<std::string_view> flags,
                     std::initializer_list<std::string_view> switches = {});

} // namespace cli
