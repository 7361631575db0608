#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command-line entry in process, with string streams.
CliResult runCliInProcess(const std::vector<std::string>& args);

// Runs the built rsadesk-cli executable through the shell; stdin is empty.
CliResult runCliExecutable(const std::vector<std::string>& args);

} // namespace testing_support
