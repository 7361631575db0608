#pragma once

#include "support/scratch_files.h"
#include "support/test_environment.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// The tests' key: R = 65519 · 65521, S = 65537, X = 1475213633.
inline const std::string KeyR = "4292870399";
inline const std::string KeyS = "65537";
inline const std::string KeyX = "1475213633";

struct CliResult {
    int status = -1; // the exit status; -1 when a signal ended the process
    std::string out;
    std::string err;
};

// Runs the command-line entry in process, with string streams.
CliResult runCliInProcess(const std::vector<std::string>& args);

// Where the executable's standard output goes.
enum class StandardOutput {
    File,       // a file (runCliExecutable reads it back as `out`)
    Full,       // /dev/full: every write fails for want of space
    Closed,     // the program starts without it
    BrokenPipe, // a pipe whose reading end is closed, SIGPIPE ignored as some callers do
    Error,      // the same file as stderr, as a terminal shows both
};

// Starts the built rsadesk-cli executable with its arguments as they are (no shell between); stdin is empty, stdout
// goes as `output` says (to `outFile` for File), stderr to `errFile`. Gives the process id, -1 when it did not start.
pid_t spawnCli(const std::vector<std::string>& args, StandardOutput output, const std::filesystem::path& outFile,
               const std::filesystem::path& errFile);

// Runs the built executable to its end, as spawnCli starts it.
CliResult runCliExecutable(const std::vector<std::string>& args, StandardOutput output = StandardOutput::File);

// For its lifetime, the environment of cron or su: no display and no XDG_RUNTIME_DIR, and a fresh temporary folder
// (TMPDIR), so that a test sees what a run leaves there.
class BareEnvironment {
public:
    BareEnvironment();
    const ScratchDir& temporaryFolder() const { return m_temporary; }

private:
    ScratchDir m_temporary;
    ScopedVariable m_display{"DISPLAY", std::nullopt};
    ScopedVariable m_wayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedVariable m_runtime{"XDG_RUNTIME_DIR", std::nullopt};
    ScopedVariable m_tmpdir;
};

} // namespace testing_support
