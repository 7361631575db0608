#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

struct Io {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
};

// A command line that names no command or gives a command the wrong arguments: exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole command line without the program name; returns the exit status.
int runCli(const std::vector<std::string>& args, Io io);

} // namespace cli
