#include "cipher/file_io.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/key_file.h"
#include "cipher_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using cipher::AtomicFileWriter;
using cipher::FileError;
using testing_support::Bytes;
using testing_support::ScratchDir;

std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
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

TEST(AtomicFileWriter, ReplacesTheTargetOnlyWhenCommitted)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "target", OldContents);
    {
        AtomicFileWriter writer(dir / "target");
        writer.write(asBytes("new "));
        writer.write(asBytes("contents"));
        EXPECT_EQ(testing_support::readBytes(dir / "target"), OldContents);
        EXPECT_EQ(dir.names().size(), 2u); // the target and the temporary file beside it
        writer.commit();
    }
    const auto expected = asBytes("new contents");
    EXPECT_EQ(testing_support::readBytes(dir / "target"), Bytes(expected.begin(), expected.end()));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});

    {
        AtomicFileWriter abandoned(dir / "target");
        abandoned.write(asBytes("lost"));
    }
    {
        AtomicFileWriter abandoned(dir / "fresh");
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"target"});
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
    AtomicFileWriter(dir / "secret", AtomicFileWriter::Access::OwnerOnly).commit();
    AtomicFileWriter(dir / "new secret", AtomicFileWriter::Access::OwnerOnly).commit();
    ::umask(previous);
    EXPECT_EQ(permissionsOf(dir / "new"), 0644u);
    EXPECT_EQ(permissionsOf(dir / "kept"), 0640u);
    EXPECT_EQ(permissionsOf(dir / "secret"), 0600u);
    EXPECT_EQ(permissionsOf(dir / "new secret"), 0600u);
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
                               target, "Permission denied")
               + expectFileError([&] { cipher::writeDecryptedFile(buffers, fresh); }, fresh, "Permission denied")
               + expectFileError([&] { cipher::writeKeyFile(fresh, {"1", "2", "3"}); }, fresh, "Permission denied");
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
        return expectFileError([&] { cipher::writeKeyFile(dir / "read only", {"1", "2", "3"}); }, dir / "read only",
                               "Permission denied");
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
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 4;
        return expectFileError([&] { cipher::writeCipherFile(buffers, dir / "target", [](std::uint32_t) { return 3u; }); },
                               dir / "target", "File too large");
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

} // namespace
