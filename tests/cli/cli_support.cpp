#include "cli_support.h"

#include "cli/cli.h"
#include "support/scratch_files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

CliResult runCliInProcess(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runCli(args, {out, err, false});
    return {status, out.str(), err.str()};
}

namespace {

// The file actions that give the child its standard streams; `pipeEnd` is the writing end of a pipe for BrokenPipe.
void setStreams(posix_spawn_file_actions_t& actions, StandardOutput output, const std::filesystem::path& outFile,
                const std::filesystem::path& errFile, int pipeEnd)
{
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (output) {
    case StandardOutput::File:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case StandardOutput::Full:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case StandardOutput::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    case StandardOutput::BrokenPipe:
        posix_spawn_file_actions_adddup2(&actions, pipeEnd, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnd);
        break;
    case StandardOutput::Error:
        break;
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output == StandardOutput::Error)
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
}

} // namespace

pid_t spawnCli(const std::vector<std::string>& args, StandardOutput output, const std::filesystem::path& outFile,
               const std::filesystem::path& errFile)
{
    std::vector<std::string> words = {RSADESK_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (output == StandardOutput::BrokenPipe) {
        if (::pipe(pipeEnds) != 0)
            return -1;
        ::close(pipeEnds[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    setStreams(actions, output, outFile, errFile, pipeEnds[1]);
    // An ignored signal stays ignored in the child.
    const auto previous = std::signal(SIGPIPE, output == StandardOutput::BrokenPipe ? SIG_IGN : SIG_DFL);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, RSADESK_CLI_PATH, &actions, nullptr, argv.data(), environ);
    std::signal(SIGPIPE, previous);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    return failed == 0 ? pid : -1;
}

CliResult runCliExecutable(const std::vector<std::string>& args, StandardOutput output)
{
    const ScratchDir dir;
    CliResult result;
    const pid_t pid = spawnCli(args, output, dir / "out", dir / "err");
    int raw = 0;
    if (pid < 0 || ::waitpid(pid, &raw, 0) != pid)
        return result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (output == StandardOutput::File)
        result.out = readText(dir / "out");
    result.err = readText(dir / "err");
    return result;
}

BareEnvironment::BareEnvironment() : m_tmpdir("TMPDIR", m_temporary.path().string()) {}

} // namespace testing_support
