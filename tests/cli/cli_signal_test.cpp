// The real program, ended by a signal while it writes a large output. Afterwards the output is as it was before
// (absent, or the old file whole), and nothing else remains in the folder: no temporary file, above all none that
// others could read.

#include "cli_support.h"
#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::readText;
using testing_support::ScratchDir;
using testing_support::ScratchPlace;
using testing_support::spawnCli;
using testing_support::StandardOutput;
using testing_support::writeText;

class CliSignals : public ::testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const { return m_dir / name; }

    std::vector<std::string> names() const { return m_dir.names(); }

    // Whether the process holds a file of the folder open other than the input: the output it is writing.
    bool writesIntoFolder(pid_t pid) const
    {
        std::error_code error;
        const std::string prefix = m_dir.path().string() + "/";
        for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            if (!error && target.starts_with(prefix) && target != path("plain").string())
                return true;
        }
        return false;
    }

    // Whether the folder's file system has anonymous files (O_TMPFILE), which a killed process cannot leave behind.
    bool anonymousFilesHere() const
    {
        const int fd = ::open(m_dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

private:
    // On the disk's file system, where the program writes users' files, rather than in memory.
    const ScratchDir m_dir{ScratchPlace::Disk};
};

// A plaintext without zero bytes, large enough that writing its cipher file takes a while.
std::string largePlaintext()
{
    std::mt19937 random(17);
    std::string text(12 << 20, 'x');
    for (char& c : text)
        c = static_cast<char>(random() % 255 + 1);
    return text;
}

TEST_F(CliSignals, SignalDuringWritingLeavesNothingBehind)
{
    writeText(path("plain"), largePlaintext());
    const std::string oldCipher = "old cipher file";
    int clean = 0;
    int cases = 0;
    for (const bool replacing : {false, true}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
            SCOPED_TRACE(std::string(replacing ? "replacing, " : "new file, ") + ::strsignal(signal));
            const auto prepare = [&] {
                std::filesystem::remove(path("cipher"));
                if (replacing) {
                    writeText(path("cipher"), oldCipher);
                    std::filesystem::permissions(path("cipher"), std::filesystem::perms(0644));
                }
            };
            prepare();
            const auto unchanged = [&] {
                return replacing ? readText(path("cipher")) == oldCipher : !std::filesystem::exists(path("cipher"));
            };
            // Stopped while it writes (SIGSTOP), the process is signalled and continued; a try that caught it
            // before or after the writing starts again.
            bool caught = false;
            int status = 0;
            for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
                const pid_t pid = spawnCli({"encrypt", "-R", "4294967291", "-S", "3", path("plain"), path("cipher")},
                                           StandardOutput::File, "/dev/null", "/dev/null");
                ASSERT_GT(pid, 0);
                while (!writesIntoFolder(pid) && ::waitpid(pid, &status, WNOHANG) == 0) {
                }
                if (::kill(pid, SIGSTOP) == 0 && ::waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status)) {
                    caught = writesIntoFolder(pid) && unchanged();
                    ::kill(pid, caught ? signal : SIGKILL);
                    ::kill(pid, SIGCONT);
                    ::waitpid(pid, &status, 0);
                }
                if (!caught)
                    prepare();
            }
            ASSERT_TRUE(caught) << "never caught the program while it wrote";
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);

            EXPECT_TRUE(unchanged());
            std::vector<std::string> left = names();
            std::erase(left, "plain");
            std::erase(left, "cipher");
            const bool readableByOthers = std::any_of(left.begin(), left.end(), [&](const std::string& name) {
                struct stat info {};
                return ::stat(path(name).c_str(), &info) == 0 && (info.st_mode & 0077) != 0;
            });
            EXPECT_FALSE(readableByOthers);
            // Only SIGKILL on a file system without anonymous files may leave the owner's temporary file.
            if (signal != SIGKILL || anonymousFilesHere()) {
                EXPECT_EQ(left, std::vector<std::string>{});
            }
            ++cases;
            clean += left.empty() && !readableByOthers && unchanged() ? 1 : 0;
        }
    }
    std::cout << "signal cases of the program that leave nothing behind: " << clean << " of " << cases << '\n';
}

} // namespace
