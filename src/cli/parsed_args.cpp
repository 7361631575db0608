#include "cli/parsed_args.h"

#include <algorithm>

namespace cli {

std::optional<std::string> ParsedArgs::option(std::string_view flag) const
{
    for (const auto& [name, value] : options)
        if (name == flag)
            return value;
    return std::nullopt;
}

bool ParsedArgs::has(std::string_view flag) const { return std::ranges::find(switches, flag) != switches.end(); }

ParsedArgs parseArgs(const Args& args, std::string_view command, std::initializer_list<std::string_view> flags,
                     std::initializer_list<std::string_view> switches)
{
    ParsedArgs parsed;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isSwitch = std::find(switches.begin(), switches.end(), arg) != switches.end();
        if (operandsOnly || arg.size() < 2 || arg.front() != '-') {
            parsed.operands.push_back(arg);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (!isSwitch && std::find(flags.begin(), flags.end(), arg) == flags.end()) {
            throw UsageError(std::string(command) + ": unknown option " + arg);
        } else if (parsed.option(arg) || parsed.has(arg)) {
            throw UsageError(std::string(command) + ": " + arg + " given twice");
        } else if (isSwitch) {
            parsed.switches.push_back(arg);
        } else if (i + 1 == args.size()) {
            throw UsageError(std::string(command) + ": " + arg + " needs a value");
        } else {
            parsed.options.emplace_back(arg, args[++i]);
        }
    }
    return parsed;
}

} // namespace cli
