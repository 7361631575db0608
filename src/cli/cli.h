#pragma once

// rsadesk-cli: one CLI11 subcommand per command, Russian help and messages, exit 0 success, 1 failure, 2 usage.
//
// To add a command: in its group's registering function (commands.h; a new group gets a new commands_*.cpp listed
// there and in cli.cpp), call `commands.add(name, synopsis, summary, run)`, then bind its arguments and options on
// the CLI::App it returns (add_option / add_flag, checks such as required(), excludes(), needs()). Its texts go in
// cli_texts.h. `run` is called only once the whole line has been read and checked; its `--help`, `help NAME`, the
// listing in `--help` and the usage errors follow from the registration.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

struct Io {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
    // Where the system's error number of a write that `out` lost is kept (0 while none failed); null when unknown.
    const int* outError = nullptr;
};

// A command line that a command refuses after CLI11 accepted it (a check CLI11 cannot express): exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole command line without the program name; returns the exit status. Whatever the command printed must
// reach `out`: output lost on the way makes any command fail (exit 1, the system's reason on `err`).
int runCli(const std::vector<std::string>& args, Io io);

} // namespace cli
