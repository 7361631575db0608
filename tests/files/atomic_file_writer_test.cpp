
#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/key_file.h"
#include "files/atomic_file_writer.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/system_reason.h"
#include "files/text_fill.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using files::AtomicFileWriter;
using files::FileError;
using files::OutputTarget;
using files::WriteOptions;
using testing_support::Bytes;
using testing_support::ScratchDir;

std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes asBytesVector(std::string_view text)
{
    const auto bytes = asBytes(text);
    return {bytes.begin(), bytes.end()};
}

unsigned permissionsOf(const std::filesystem::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Runs the body in a child process and gives its exit status (-1 when it did not exit). The body reports through
// its result: 0 for what the test expects, anything else for what it does not.
int inChildProcess(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int NoUnprivilegedUser = 10;

// Root may write anywhere: the body runs in a child process as the user "nobody", or as the unprivileged user who
// runs the tests.
int asUnprivilegedUser(const std::function<int()>& body)
{
    return inChildProcess([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return NoUnprivilegedUser;
        return ::geteuid() == 0 ? NoUnprivilegedUser : body();
    });
}

// 0 when the call throws FileError whose text names the file and the system's reason.
int expectFileError(const std::function<void()>& call, const std::filesystem::path& file, std::string_view reason)
{
    try {
        call();
    } catch (const FileError& error) {
        const std::string text = error.what();
        const bool named = text.find("«" + file.string() + "»") != std::string::npos;
        return named && text.find(reason) != std::string::npos ? 0 : 2;
    } catch (...) {
        return 3;
    }
    return 1;
}

// Loaded buffers of a plaintext big enough to take several writes.
cipher::BlockBuffers encryptedBuffers(const ScratchDir& dir, std::size_t size)
{
    std::mt19937_64 random(8);
    testing_support::writeBytes(dir / "plain", testing_support::randomBytes(random, size));
    cipher::BlockBuffers buffers;
    cipher::loadPlainFile(buffers, dir / "plain");
    cipher::encryptBlocks(buffers, {0x1000001, 3});
    std::filesystem::remove(dir / "plain");
    return buffers;
}

const Bytes OldContents = {'o', 'l', 'd'};

// Both kinds of temporary file: the anonymous one shows no name in the folder, the named one (where the file system
// has no anonymous files) is hidden beside the target.
const WriteOptions Anonymous{};
const WriteOptions Named{.anonymousTemporary = false};

TEST(AtomicFileWriter, ReplacesTheTargetOnlyWhenCommitted)
{
    for (const WriteOptions& options : {Anonymous, Named}) {
        SCOPED_TRACE(options.anonymousTemporary ? "anonymous" : "named");
        const ScratchDir dir;
        testing_support::writeBytes(dir / "target", OldContents);
        {
            AtomicFileWriter writer({dir / "target", options});
            writer.write(asBytes("new "));
            writer.write(asBytes("contents"));
            EXPECT_EQ(testing_support::readBytes(dir / "target"), OldContents);
            EXPECT_EQ(dir.names().size(), options.anonymousTemporary ? 1u : 2u);
            writer.commit();
        }
        EXPECT_EQ(testing_support::readBytes(dir / "target"), asBytesVector("new contents"));
        EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});

        {
            AtomicFileWriter abandoned({dir / "target", options});
            abandoned.write(asBytes("lost"));
        }
        {
            AtomicFileWriter abandoned({dir / "fresh", options});
        }
        EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});
    }
}

// A named temporary file is the owner's alone while it is written and flushed, whatever the umask and the final
// permissions: it gets them only in the target's place. A second name for it (a hard link) shows its permissions
// all along, also when a folder that took the target's place stops the commit just before the rename.
TEST(AtomicFileWriter, NamedTemporaryFileIsTheOwnersAloneUntilItIsInPlace)
{
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "put in place" : "stopped before the rename");
        const ScratchDir dir;
        testing_support::writeBytes(dir / "public", OldContents);
        ::chmod((dir / "public").c_str(), 0644);
        const mode_t previous = ::umask(0);
        AtomicFileWriter writer({dir / "public", Named});
        ::umask(previous);
        writer.write(asBytes("secret plaintext"));
        const std::vector<std::string> names = dir.names();
        ASSERT_EQ(names.size(), 2u);
        const std::string& temporary = names[0] == "public" ? names[1] : names[0];
        EXPECT_EQ(permissionsOf(dir / temporary), 0600u);
        std::filesystem::create_hard_link(dir / temporary, dir / "second name");
        if (inPlace) {
            writer.commit();
            EXPECT_EQ(permissionsOf(dir / "public"), 0644u);
            continue;
        }
        std::filesystem::remove(dir / "public");
        std::filesystem::create_directory(dir / "public");
        EXPECT_EQ(expectFileError([&] { writer.commit(); }, dir / "public", "это папка"), 0);
        EXPECT_EQ(permissionsOf(dir / "second name"), 0600u);
        EXPECT_EQ(testing_support::readText(dir / "second name"), "secret plaintext");
    }
}

TEST(AtomicFileWriter, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirPermissions)
{
    const ScratchDir dir;
    const mode_t previous = ::umask(022);
    AtomicFileWriter(dir / "new").commit();
    testing_support::writeBytes(dir / "kept", OldContents);
    ::chmod((dir / "kept").c_str(), 0640);
    AtomicFileWriter(dir / "kept").commit();
    ::umask(0);
    testing_support::writeBytes(dir / "secret", OldContents);
    ::chmod((dir / "secret").c_str(), 0666);
    AtomicFileWriter({dir / "secret", {.access = files::WriteOptions::Access::OwnerOnly}}).commit();
    AtomicFileWriter({dir / "new secret", {.access = files::WriteOptions::Access::OwnerOnly}}).commit();
    ::umask(previous);
    EXPECT_EQ(permissionsOf(dir / "new"), 0644u);
    EXPECT_EQ(permissionsOf(dir / "kept"), 0640u);
    EXPECT_EQ(permissionsOf(dir / "secret"), 0600u);
    EXPECT_EQ(permissionsOf(dir / "new secret"), 0600u);
}

constexpr int NoSystemCallFilter = 11;

// Makes every fchmod of this process fail with EPERM, as on a file system that keeps no permissions; false when the
// kernel takes no filter.
bool failEveryFchmod()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchmod, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The final permissions come after the rename: when they cannot be given, the new contents stand in place all the
// same, so the write is done and says so; the file stays its owner's alone.
TEST(AtomicFileWriter, PermissionsThatCannotBeGivenInPlaceFailNothing)
{
    for (const WriteOptions& options : {Anonymous, Named}) {
        SCOPED_TRACE(options.anonymousTemporary ? "anonymous" : "named");
        const ScratchDir dir;
        testing_support::writeBytes(dir / "target", OldContents);
        ::chmod((dir / "target").c_str(), 0644);
        const int status = inChildProcess([&] {
            if (!failEveryFchmod())
                return NoSystemCallFilter;
            try {
                files::writeTextFile({dir / "target", options}, "new");
            } catch (const FileError&) {
                return 1;
            }
            return 0;
        });
        if (status == NoSystemCallFilter)
            GTEST_SKIP() << "the kernel takes no system call filter here";
        EXPECT_EQ(status, 0) << "reported as a failed write";
        EXPECT_EQ(testing_support::readText(dir / "target"), "new");
        EXPECT_EQ(permissionsOf(dir / "target"), 0600u);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});
    }
}

TEST(AtomicFileWriter, UnwritableTargetsAreLeftAsTheyWere)
{
    const ScratchDir dir;
    const cipher::BlockBuffers buffers = encryptedBuffers(dir, 3000);
    testing_support::writeBytes(dir / "in locked folder", OldContents);
    ::chmod(dir.path().c_str(), 0755);
    const auto status = asUnprivilegedUser([&] {
        ::chmod(dir.path().c_str(), 0555); // for a test that runs unprivileged already
        const auto target = dir / "in locked folder";
        const auto fresh = dir / "new in locked folder";
        return expectFileError([&] { cipher::writeCipherFile(buffers, target, [](std::uint32_t) { return 1u; }); },
                               target, "нет прав доступа")
               + expectFileError([&] { cipher::writeDecryptedFile(buffers, fresh); }, fresh, "нет прав доступа")
               + expectFileError(
                   [&] {
                       cipher::writeKeyFile(fresh, {"1", "2", "3"});
                   },
                   fresh, "нет прав доступа");
    });
    ::chmod(dir.path().c_str(), 0755);
    if (status == NoUnprivilegedUser)
        GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testing_support::readBytes(dir / "in locked folder"), OldContents);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"in locked folder"});
}

TEST(AtomicFileWriter, ReadOnlyTargetIsNotReplaced)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "read only", OldContents);
    ::chmod((dir / "read only").c_str(), 0444);
    const auto status = asUnprivilegedUser([&] {
        return expectFileError(
            [&] {
                cipher::writeKeyFile(dir / "read only", {"1", "2", "3"});
            },
            dir / "read only", "нет прав доступа");
    });
    if (status == NoUnprivilegedUser)
        GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testing_support::readBytes(dir / "read only"), OldContents);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"read only"});
}

// The limit falls in the middle of the cipher blocks: the write fails with EFBIG (SIGXFSZ ignored, as the
// programs do), and the old file stays.
TEST(AtomicFileWriter, FileSizeLimitInTheMiddleOfAWriteLeavesTheOldFile)
{
    const ScratchDir dir;
    const cipher::BlockBuffers buffers = encryptedBuffers(dir, 3 << 20);
    testing_support::writeBytes(dir / "target", OldContents);
    const auto status = inChildProcess([&] {
        files::ignoreFileSizeSignal();
        const rlimit limit{1 << 20, 1 << 20};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 4;
        return expectFileError(
            [&] { cipher::writeCipherFile(buffers, dir / "target", [](std::uint32_t) { return 3u; }); }, dir / "target",
            "файл слишком велик");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testing_support::readBytes(dir / "target"), OldContents);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});
}

TEST(AtomicFileWriter, InputFileCanBeItsOwnOutput)
{
    const ScratchDir dir;
    std::mt19937_64 random(4);
    Bytes plain = testing_support::randomBytes(random, 10000);
    plain.back() = 0x5A;
    testing_support::writeBytes(dir / "same", plain);

    cipher::BlockBuffers buffers;
    cipher::loadPlainFile(buffers, dir / "same");
    cipher::encryptBlocks(buffers, {0xFFFFFFFB, 3}); // a prime modulus: X = 3^-1 mod (R - 1)
    cipher::writeCipherFile(buffers, dir / "same", [](std::uint32_t) { return 2u; });
    EXPECT_EQ(std::filesystem::file_size(dir / "same"), 4 * 3334u + 2);
    cipher::loadCipherFile(buffers, dir / "same");
    cipher::decryptBlocks(buffers, {0xFFFFFFFB, 2863311527});
    cipher::writeDecryptedFile(buffers, dir / "same");
    EXPECT_EQ(testing_support::readBytes(dir / "same"), plain);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"same"});
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool isLink(const std::filesystem::path& path)
{
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

std::string reason(int error) { return files::systemReason(error); }

TEST(AtomicFileWriter, SymbolicLinksLeadToTheFileTheyNameAndStay)
{
    for (const WriteOptions& options : {Anonymous, Named}) {
        SCOPED_TRACE(options.anonymousTemporary ? "anonymous" : "named");
        const ScratchDir dir;
        std::filesystem::create_directory(dir / "elsewhere");
        testing_support::writeBytes(dir / "elsewhere" / "file", OldContents);
        ::chmod((dir / "elsewhere" / "file").c_str(), 0640);
        std::filesystem::create_symlink("elsewhere/file", dir / "link");
        std::filesystem::create_symlink(dir / "link", dir / "link to link");
        std::filesystem::create_symlink("elsewhere/new", dir / "dangling");
        std::filesystem::create_symlink("loop b", dir / "loop a");
        std::filesystem::create_symlink("loop a", dir / "loop b");

        for (const char* name : {"link to link", "dangling"}) {
            AtomicFileWriter writer({dir / name, options});
            writer.write(asBytes(name));
            writer.commit();
        }
        EXPECT_EQ(testing_support::readBytes(dir / "elsewhere" / "file"), asBytesVector("link to link"));
        EXPECT_EQ(permissionsOf(dir / "elsewhere" / "file"), 0640u);
        EXPECT_EQ(testing_support::readBytes(dir / "elsewhere" / "new"), asBytesVector("dangling"));
        EXPECT_EQ(expectFileError(
                      [&] {
                          AtomicFileWriter writer({dir / "loop a", options});
                      },
                      dir / "loop a", reason(ELOOP)),
                  0);
        for (const char* name : {"link", "link to link", "dangling", "loop a", "loop b"})
            EXPECT_TRUE(isLink(dir / name)) << name;
        EXPECT_EQ(dir.names(),
                  (std::vector<std::string>{"dangling", "elsewhere", "link", "link to link", "loop a", "loop b"}));
        EXPECT_EQ(namesIn(dir / "elsewhere"), (std::vector<std::string>{"file", "new"}));
    }
}

// A FIFO or a character device has nothing to replace: the command line writes it straight through, the window
// refuses it; either way it stays what it was.
TEST(AtomicFileWriter, StreamsAreWrittenStraightThroughOnlyWhenAllowed)
{
    const ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", dir / "null");
    const std::string notPlain(files::texts::NotPlainFile);
    for (const char* name : {"fifo", "null"})
        EXPECT_EQ(expectFileError([&] { AtomicFileWriter writer(dir / name); }, dir / name, notPlain), 0) << name;

    const WriteOptions through{.throughStreams = true};
    std::string received;
    std::thread reader([&] {
        std::ifstream fifo(dir / "fifo", std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(fifo), std::istreambuf_iterator<char>());
    });
    for (const char* name : {"fifo", "null"}) {
        AtomicFileWriter writer({dir / name, through});
        writer.write(asBytes("straight through"));
        writer.commit();
    }
    reader.join();
    EXPECT_EQ(received, "straight through");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"fifo", "null"}));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
    EXPECT_TRUE(isLink(dir / "null"));
}

// The key file of a new key never replaces anything, not even a name that appears while it is being written.
TEST(AtomicFileWriter, NeverReplacingRefusesEveryExistingName)
{
    for (WriteOptions options : {Anonymous, Named}) {
        SCOPED_TRACE(options.anonymousTemporary ? "anonymous" : "named");
        options.mayReplace = false;
        const ScratchDir dir;
        testing_support::writeBytes(dir / "file", OldContents);
        std::filesystem::create_symlink("nowhere", dir / "dangling");
        ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
        for (const char* name : {"file", "dangling", "fifo"})
            EXPECT_EQ(expectFileError(
                          [&] {
                              AtomicFileWriter writer({dir / name, options});
                          },
                          dir / name, reason(EEXIST)),
                      0)
                << name;

        EXPECT_EQ(expectFileError(
                      [&] {
                          AtomicFileWriter writer({dir / "intruded", options});
                          writer.write(asBytes("mine"));
                          testing_support::writeBytes(dir / "intruded", OldContents);
                          writer.commit();
                      },
                      dir / "intruded", reason(EEXIST)),
                  0);
        EXPECT_EQ(testing_support::readBytes(dir / "intruded"), OldContents);

        AtomicFileWriter writer({dir / "fresh", options});
        writer.write(asBytes("new"));
        writer.commit();
        EXPECT_EQ(testing_support::readBytes(dir / "fresh"), asBytesVector("new"));
        EXPECT_EQ(testing_support::readBytes(dir / "file"), OldContents);
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"dangling", "fifo", "file", "fresh", "intruded"}));
    }
}

TEST(AtomicFileWriter, ReplacingKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can write a file that another user owns and keep its owner";
    const ScratchDir dir;
    for (const WriteOptions& options : {Anonymous, Named}) {
        testing_support::writeBytes(dir / "theirs", OldContents);
        ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
        ::chmod((dir / "theirs").c_str(), 0640);
        testing_support::writeBytes(dir / "Keys.txt", OldContents);
        ASSERT_EQ(::chown((dir / "Keys.txt").c_str(), 65534, 65534), 0);

        AtomicFileWriter writer({dir / "theirs", options});
        writer.write(asBytes("replaced by root"));
        writer.commit();
        cipher::writeKeyFile({dir / "Keys.txt", options}, {"1", "2", "3"});
        for (const char* name : {"theirs", "Keys.txt"}) {
            struct stat status {};
            ASSERT_EQ(::stat((dir / name).c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, 65534u) << name;
            EXPECT_EQ(status.st_gid, 65534u) << name;
        }
        EXPECT_EQ(permissionsOf(dir / "theirs"), 0640u);
        EXPECT_EQ(permissionsOf(dir / "Keys.txt"), 0600u);
    }
}

// A child process writes part of a file over an old one and waits; a signal ends it. Afterwards the old file is
// whole and nothing else remains that others could read: after a signal that can be caught nothing at all, after
// SIGKILL at most the named temporary file, which is the owner's alone.
TEST(AtomicFileWriter, SignalDuringWritingLeavesNothingOthersCanRead)
{
    const Bytes part(4 << 20, 0x5A);
    int clean = 0;
    int cases = 0;
    for (const WriteOptions& options : {Anonymous, Named}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
            SCOPED_TRACE(std::string(options.anonymousTemporary ? "anonymous, " : "named, ") + ::strsignal(signal));
            const ScratchDir dir;
            testing_support::writeBytes(dir / "target", OldContents);
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            if (child == 0) {
                try {
                    AtomicFileWriter writer({dir / "target", options});
                    writer.write(part);
                    static_cast<void>(::write(ready[1], "w", 1));
                    for (;;)
                        ::pause();
                } catch (...) {
                }
                ::_exit(1);
            }
            ::close(ready[1]);
            char written = 0;
            ASSERT_EQ(::read(ready[0], &written, 1), 1);
            ::close(ready[0]);
            ::kill(child, signal);
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);

            EXPECT_EQ(testing_support::readBytes(dir / "target"), OldContents);
            std::vector<std::string> left = dir.names();
            std::erase(left, "target");
            const bool readableByOthers = std::any_of(left.begin(), left.end(), [&](const std::string& name) {
                return (permissionsOf(dir / name) & 0077) != 0;
            });
            EXPECT_FALSE(readableByOthers);
            if (signal != SIGKILL || options.anonymousTemporary) {
                EXPECT_EQ(left, std::vector<std::string>{});
            }
            ++cases;
            clean += left.empty() && !readableByOthers ? 1 : 0;
        }
    }
    std::cout << "signal cases that leave nothing behind: " << clean << " of " << cases << '\n';
}

} // namespace

namespace {

TEST(RefuseOutputOverInput, TheSameFileUnderAnyNameIsRefusedAndLeftAsItWas)
{
    const ScratchDir dir;
    const Bytes input{1, 2, 3};
    testing_support::writeBytes(dir / "input", input);
    testing_support::writeBytes(dir / "copy", input);
    std::filesystem::create_hard_link(dir / "input", dir / "hard");
    std::filesystem::create_symlink(dir / "input", dir / "symbolic");
    std::filesystem::create_symlink("symbolic", dir / "chain");
    std::filesystem::create_directory(dir / "sub");

    struct Case {
        const char* label;
        std::filesystem::path output;
        bool refused;
    };
    const Case cases[] = {
        {"the input's own name", dir / "input", true},
        {"another spelling of the path", dir / "sub" / ".." / "input", true},
        {"a hard link", dir / "hard", true},
        {"a symbolic link", dir / "symbolic", true},
        {"a link to a link", dir / "chain", true},
        {"a copy with the same bytes", dir / "copy", false},
        {"a file that does not exist yet", dir / "new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.refused) {
            EXPECT_NO_THROW(files::refuseOutputOverInput(dir / "input", c.output));
            continue;
        }
        try {
            files::refuseOutputOverInput(dir / "input", c.output);
            ADD_FAILURE() << "not refused";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(),
                      files::fillIn(files::texts::OutputIsInput, (dir / "input").string(), c.output.string()));
        }
    }
    EXPECT_EQ(testing_support::readBytes(dir / "input"), input);
}

} // namespace

namespace {

// Two outputs of one command, which may not exist yet, are one file under any name.
TEST(SameFile, AnyNameOfOneFileExistingOrNot)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "file", OldContents);
    testing_support::writeBytes(dir / "other", OldContents);
    std::filesystem::create_hard_link(dir / "file", dir / "hard");
    std::filesystem::create_symlink(dir / "file", dir / "symbolic");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink("nowhere", dir / "dangling");
    const std::string absent = "absent-" + std::to_string(::getpid()); // no part of it exists, in any folder
    struct Case {
        const char* label;
        std::filesystem::path first;
        std::filesystem::path second;
        bool same;
    };
    const Case cases[] = {
        {"a new name under two spellings", dir / "new", dir / "sub" / ".." / "." / "new", true},
        {"a hard link", dir / "file", dir / "hard", true},
        {"a symbolic link", dir / "symbolic", dir / "file", true},
        {"a link that leads nowhere yet", dir / "dangling", dir / "nowhere", true},
        {"a relative name and its full spelling", absent, std::filesystem::current_path() / absent, true},
        {"two new names", dir / "new", dir / "sub" / "new", false},
        {"two files with the same bytes", dir / "file", dir / "other", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(files::sameFile(c.first, c.second), c.same);
    }
}

} // namespace
