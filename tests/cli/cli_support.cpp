#include "cli_support.h"

#include "cli/cli.h"
#include "support/scratch_files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

CliResult runCliInProcess(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runCli(args, {out, err, false});
    return {status, out.str(), err.str()};
}

namespace {
std::string shellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

CliResult runCliExecutable(const std::vector<std::string>& args)
{
    const auto errPath = std::filesystem::temp_directory_path() / ("rsadesk-cli-err-" + std::to_string(::getpid()));
    std::string command = shellQuote(RSADESK_CLI_PATH);
    for (const std::string& arg : args)
        command += ' ' + shellQuote(arg);
    command += " </dev/null 2>" + shellQuote(errPath.string());

    CliResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.out.append(buffer.data(), got);
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.err = readText(errPath);
    std::filesystem::remove(errPath);
    return result;
}

} // namespace testing_support
