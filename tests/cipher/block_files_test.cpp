#include "cipher/block_files.h"

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/input_file.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using cipher::BlockBuffers;
using files::FileError;
using testing_support::Bytes;
using testing_support::bytesOf;
using testing_support::ScratchDir;

// Runs a call that must throw FileError and gives its text.
template <class Call>
std::string fileErrorOf(Call call)
{
    try {
        call();
    } catch (const FileError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no FileError";
    return {};
}

TEST(BlockFiles, PlainFileIsPaddedWithZerosToWholeBlocks)
{
    struct Row {
        std::size_t size;
        std::int64_t inputCount;
    };
    const ScratchDir dir;
    for (const Row row : {Row{1, 3}, Row{2, 3}, Row{3, 3}, Row{6, 6}, Row{7, 9}, Row{8, 9}}) {
        SCOPED_TRACE(row.size);
        const Bytes plain(row.size, 0x41);
        testing_support::writeBytes(dir / "plain", plain);
        BlockBuffers buffers;
        buffers.CipherCount = 99; // belongs to the other loader
        cipher::loadPlainFile(buffers, dir / "plain");
        EXPECT_EQ(buffers.InputCount, row.inputCount);
        EXPECT_EQ(buffers.InputBlockCount, row.inputCount / 3);
        EXPECT_EQ(buffers.CipherCount, 99);
        Bytes padded = plain;
        padded.resize(static_cast<std::size_t>(row.inputCount), 0);
        EXPECT_EQ(bytesOf(buffers.InputBytes), padded);
        // One allocation: the blocks are written over the plaintext, which fills the output's tail.
        EXPECT_EQ(buffers.OutputBytes.size(), static_cast<std::size_t>(row.inputCount / 3 * 4));
        EXPECT_TRUE(testing_support::isTailOf(buffers.InputBytes, buffers.OutputBytes));
    }
}

TEST(BlockFiles, CipherFileIsLoadedWholeAndCountsOnlyWholeBlocks)
{
    const ScratchDir dir;
    const Bytes cipherFile = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    testing_support::writeBytes(dir / "cipher", cipherFile);
    BlockBuffers buffers;
    cipher::loadCipherFile(buffers, dir / "cipher");
    EXPECT_EQ(buffers.CipherCount, 13);
    EXPECT_EQ(buffers.CipherBlockCount, 3);
    EXPECT_EQ(bytesOf(buffers.InputBytes), cipherFile);
    // Each block is decrypted in place.
    EXPECT_EQ(buffers.OutputBytes.data(), buffers.InputBytes.data());
    EXPECT_EQ(buffers.OutputBytes.size(), 13u);
    EXPECT_EQ(buffers.InputCount, 0);
}

// A socket file, as a server leaves one in the file system.
void bindSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    path.native().copy(address.sun_path, path.native().size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(BlockFiles, RefusedLoadsLeaveTheBuffersAsTheyWere)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "empty", {});
    testing_support::writeBytes(dir / "three", {1, 2, 3});
    const std::string missing = (dir / "missing").string();
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    bindSocket(dir / "socket");
    const std::string notPlain(files::texts::NotPlainFile);
    struct Row {
        const char* label;
        std::string expected;
        void (*load)(BlockBuffers&, const std::filesystem::path&, const cipher::ProgressFn&);
        std::filesystem::path path;
    };
    const Row rows[] = {
        {"empty plaintext", "Файл «" + (dir / "empty").string() + "» пуст: шифровать нечего", cipher::loadPlainFile,
         dir / "empty"},
        {"cipher file without a block",
         "Файл «" + (dir / "three").string() + "» короче 4 байт: в нём нет ни одного шифрованного блока",
         cipher::loadCipherFile, dir / "three"},
        {"missing plaintext", "Не удалось открыть файл «" + missing + "»: нет такого файла или папки",
         cipher::loadPlainFile, missing},
        {"missing cipher file", "Не удалось открыть файл «" + missing + "»: нет такого файла или папки",
         cipher::loadCipherFile, missing},
        {"a folder", "Не удалось открыть файл «" + dir.path().string() + "»: это папка", cipher::loadPlainFile,
         dir.path()},
        // Neither waits for a writer that never comes, nor reads without end.
        {"a FIFO", "Не удалось открыть файл «" + (dir / "fifo").string() + "»: " + notPlain, cipher::loadCipherFile,
         dir / "fifo"},
        {"a character device", "Не удалось открыть файл «/dev/zero»: " + notPlain, cipher::loadPlainFile, "/dev/zero"},
        {"a socket", "Не удалось открыть файл «" + (dir / "socket").string() + "»: " + notPlain, cipher::loadPlainFile,
         dir / "socket"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Bytes input{7, 7, 7};
        Bytes output{8, 8, 8, 8};
        BlockBuffers buffers{input, output, 3, 1, 5, 1, {}};
        EXPECT_EQ(fileErrorOf([&] { row.load(buffers, row.path, {}); }), row.expected);
        EXPECT_EQ(buffers.InputBytes.data(), input.data());
        EXPECT_EQ(bytesOf(buffers.InputBytes), Bytes({7, 7, 7}));
        EXPECT_EQ(bytesOf(buffers.OutputBytes), Bytes({8, 8, 8, 8}));
        EXPECT_EQ(buffers.InputCount + buffers.InputBlockCount + buffers.CipherCount + buffers.CipherBlockCount, 10);
    }
}

// Another program cuts the file short while it loads (here: once its first part is read). Its bytes are no longer
// those its size promised, so it is refused and the buffers stay as they were, in place of a file padded with zeros.
TEST(BlockFiles, AFileThatShrinksWhileItLoadsIsRefused)
{
    const ScratchDir dir;
    const std::filesystem::path path = dir / "file";
    const std::string expected = "Не удалось прочитать файл «" + path.string() + "»: файл изменился во время чтения";
    using Loader = void (*)(BlockBuffers&, const std::filesystem::path&, const cipher::ProgressFn&);
    for (const Loader load : {Loader{&cipher::loadPlainFile}, Loader{&cipher::loadCipherFile}}) {
        testing_support::writeBytes(path, Bytes(std::size_t{9} << 20, 0x41));
        const cipher::ProgressFn cutShort = [&](std::int64_t, std::int64_t) {
            std::filesystem::resize_file(path, std::uint64_t{5} << 20);
        };
        Bytes input{7, 7, 7};
        Bytes output{8, 8, 8, 8};
        BlockBuffers buffers{input, output, 3, 1, 5, 1, {}};
        EXPECT_EQ(fileErrorOf([&] { load(buffers, path, cutShort); }), expected);
        EXPECT_EQ(buffers.InputBytes.data(), input.data());
        EXPECT_EQ(buffers.OutputBytes.data(), output.data());
        EXPECT_EQ(buffers.InputCount + buffers.InputBlockCount + buffers.CipherCount + buffers.CipherBlockCount, 10);
    }
}

TEST(BlockFiles, FileLargerThanTheMemoryIsRefusedWithAMessage)
{
    const ScratchDir dir;
    const auto path = dir / "huge";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const bool sparse = ::ftruncate(fd, off_t{1} << 42) == 0; // 4 TiB, no blocks on disk
    ::close(fd);
    if (!sparse)
        GTEST_SKIP() << "this file system has no sparse files";
    BlockBuffers buffers;
    EXPECT_EQ(fileErrorOf([&] { cipher::loadPlainFile(buffers, path); }),
              "Файл «" + path.string() + "» слишком велик: он не поместится в памяти");
    EXPECT_EQ(fileErrorOf([&] { cipher::loadCipherFile(buffers, path); }),
              "Файл «" + path.string() + "» слишком велик: он не поместится в памяти");
    EXPECT_TRUE(buffers.InputBytes.empty());
}

// The bytes 0..2 of each block go out; only the zeros that end the last block are dropped as padding.
TEST(BlockFiles, DecryptedFileKeepsEveryByteButThePadding)
{
    struct Row {
        const char* label;
        Bytes blocks; // OutputBytes after decryption, 4 bytes a block, plus tail bytes
        Bytes expected;
    };
    const Row rows[] = {
        {"padding of two",
         {0x48, 0x69, 0x21, 0, 0x61, 0x62, 0x63, 0, 0x64, 0, 0, 0},
         {0x48, 0x69, 0x21, 0x61, 0x62, 0x63, 0x64}},
        {"padding of one", {0x61, 0x62, 0, 0}, {0x61, 0x62}},
        {"no padding", {0x61, 0x62, 0x63, 0x99}, {0x61, 0x62, 0x63}},
        {"byte 3 is never written", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 5, 6, 7}},
        {"zeros inside are kept", {0, 0x62, 0, 0, 0, 0, 0, 0, 0x63, 0, 0, 0}, {0, 0x62, 0, 0, 0, 0, 0x63}},
        {"a whole zero block inside", {1, 1, 1, 0, 0, 0, 0, 0, 2, 2, 2, 0}, {1, 1, 1, 0, 0, 0, 2, 2, 2}},
        {"a last zero block keeps one byte", {5, 5, 5, 0, 0, 0, 0, 0}, {5, 5, 5, 0}},
        {"tail after the last whole block is ignored", {0x61, 0x62, 0x63, 0, 0, 0}, {0x61, 0x62, 0x63}},
        {"a single zero block", {0, 0, 0, 0}, {0}},
    };
    const ScratchDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Bytes blocks = row.blocks;
        BlockBuffers buffers;
        buffers.OutputBytes = blocks;
        buffers.CipherCount = static_cast<std::int64_t>(row.blocks.size());
        buffers.CipherBlockCount = buffers.CipherCount / 4;
        cipher::writeDecryptedFile(buffers, dir / "out");
        EXPECT_EQ(testing_support::readBytes(dir / "out"), row.expected);
    }
}

TEST(BlockFiles, CipherFileIsTheBlocksAndTheFiller)
{
    const ScratchDir dir;
    Bytes blocks{1, 2, 3, 4, 5, 6, 7, 8};
    BlockBuffers buffers;
    buffers.InputBlockCount = 2;
    buffers.OutputBytes = blocks;
    for (std::uint32_t fillerCount = 0; fillerCount < 4; ++fillerCount) {
        SCOPED_TRACE(fillerCount);
        std::vector<std::uint32_t> bounds;
        const cipher::RandomBelow scripted = [&](std::uint32_t bound) {
            bounds.push_back(bound);
            return bound == 4 ? fillerCount : 200 + static_cast<std::uint32_t>(bounds.size());
        };
        cipher::writeCipherFile(buffers, dir / "cipher", scripted);
        Bytes expected = blocks;
        for (std::uint32_t i = 0; i < fillerCount; ++i)
            expected.push_back(static_cast<std::uint8_t>(202 + i));
        EXPECT_EQ(testing_support::readBytes(dir / "cipher"), expected);
        std::vector<std::uint32_t> expectedBounds{4};
        expectedBounds.resize(1 + fillerCount, 256);
        EXPECT_EQ(bounds, expectedBounds);
    }
}

TEST(BlockFiles, ClockSeededFillerStaysInItsBounds)
{
    const cipher::RandomBelow random = cipher::clockSeededRandom();
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const std::uint32_t count = random(4);
        ASSERT_LT(count, 4u);
        ++seen[count];
        ASSERT_LT(random(256), 256u);
    }
    for (const int times : seen)
        EXPECT_GT(times, 700); // each of 0..3 about 1000 times
}

// The standard input of the command line: a pipe is read to its end, its size unknown beforehand.
TEST(BlockFiles, StandardInputIsReadToItsEnd)
{
    std::mt19937_64 random(5);
    Bytes plain = testing_support::randomBytes(random, 3'000'001);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    std::thread feeder([&] {
        for (std::size_t done = 0; done < plain.size();) {
            const ssize_t written = ::write(pipeEnds[1], plain.data() + done, plain.size() - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        ::close(pipeEnds[1]);
    });
    BlockBuffers buffers;
    {
        files::InputFile input = files::InputFile::standardInput();
        EXPECT_TRUE(input.isStream());
        cipher::loadPlainFile(buffers, input);
    }
    feeder.join();
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);

    EXPECT_EQ(buffers.InputCount, 3'000'003);
    EXPECT_EQ(buffers.InputBlockCount, 1'000'001);
    plain.resize(3'000'003, 0);
    EXPECT_EQ(bytesOf(buffers.InputBytes), plain);
    EXPECT_EQ(buffers.OutputBytes.size(), 4'000'004u);
    EXPECT_TRUE(testing_support::isTailOf(buffers.InputBytes, buffers.OutputBytes));
}

} // namespace
