// The block loops over one allocation, as the loaders lay it out, and the command line's road a piece at a time,
// each held to the road over separate buffers and whole files.

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_streams.h"

#include "files/file_error.h"
#include "files/input_file.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using cipher::BlockBuffers;
using testing_support::Bytes;
using testing_support::bytesOf;
using testing_support::ScratchDir;

// R = 4294967291 is prime, so X = S^-1 mod (R - 1).
constexpr cipher::BlockKey Encrypt{4294967291u, 3};
constexpr cipher::BlockKey Decrypt{4294967291u, 2863311527u};

// The blocks from separate buffers, which the loops cannot overwrite.
Bytes apartFrom(const Bytes& input, std::size_t inputSize, const cipher::BlockKey& key)
{
    Bytes in = input;
    Bytes out(input.size() / inputSize * 4);
    BlockBuffers buffers;
    buffers.InputBytes = in;
    buffers.OutputBytes = out;
    buffers.InputBlockCount = buffers.CipherBlockCount = static_cast<std::int64_t>(input.size() / inputSize);
    if (inputSize == 3)
        cipher::encryptBlocks(buffers, key);
    else
        cipher::decryptBlocks(buffers, key);
    return out;
}

// Enough blocks for many runs of the encrypting loop over its own input, each shared among threads, and the chunk
// sizes around them.
TEST(InPlace, LoopsOverTheLoadersLayoutGiveTheBlocksOfSeparateBuffers)
{
    std::mt19937_64 random(testing_support::testSeed(17));
    for (const std::size_t blockCount : {std::size_t{1}, std::size_t{1023}, std::size_t{1025}, std::size_t{700'001}}) {
        SCOPED_TRACE(blockCount);
        const Bytes plain = testing_support::randomBytes(random, 3 * blockCount);
        Bytes storage(4 * blockCount, 0xEE);
        std::copy(plain.begin(), plain.end(), storage.begin() + static_cast<std::ptrdiff_t>(blockCount));
        BlockBuffers buffers;
        buffers.OutputBytes = storage;
        buffers.InputBytes = buffers.OutputBytes.last(3 * blockCount);
        buffers.InputBlockCount = static_cast<std::int64_t>(blockCount);
        cipher::encryptBlocks(buffers, Encrypt);
        const Bytes expected = apartFrom(plain, 3, Encrypt);
        ASSERT_EQ(storage, expected);

        buffers.InputBytes = buffers.OutputBytes;
        buffers.CipherBlockCount = static_cast<std::int64_t>(blockCount);
        cipher::decryptBlocks(buffers, Decrypt);
        EXPECT_EQ(storage, apartFrom(expected, 4, Decrypt));
    }
}

// An input that ends before its output does would be overwritten before it is read: refused, nothing changes.
TEST(InPlace, OverlapThatWouldLoseInputIsRefused)
{
    Bytes storage(4 * 3000, 7);
    const Bytes before = storage;
    BlockBuffers buffers;
    buffers.OutputBytes = std::span(storage).last(4 * 2000);
    buffers.InputBytes = std::span(storage).first(3 * 2000);
    buffers.InputBlockCount = 2000;
    EXPECT_THROW(cipher::encryptBlocks(buffers, Encrypt), std::invalid_argument);
    buffers.InputBytes = std::span(storage).subspan(4, 4 * 2000);
    buffers.OutputBytes = std::span(storage).subspan(8, 4 * 2000);
    buffers.CipherBlockCount = 2000;
    EXPECT_THROW(cipher::decryptBlocks(buffers, Decrypt), std::invalid_argument);
    EXPECT_EQ(storage, before);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

std::uint64_t addressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:"))
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// Under an address-space limit that leaves room for less than the file's buffer, though the limit itself is larger,
// the allocation fails: the size message, buffers as they were, and the room is whole again for a smaller file.
// Run in a child process, whose limit ends with it.
TEST(InPlace, FailedAllocationGivesTheSizeMessageAndTakesNothing)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer reserves address space of its own";
    const ScratchDir dir;
    const auto large = dir / "large", small = dir / "small";
    testing_support::writeBytes(small, Bytes(30 << 20, 0x41));
    testing_support::writeBytes(large, {});
    std::filesystem::resize_file(large, std::uint64_t{90} << 20);
    const std::string expected = "Файл «" + large.string() + "» слишком велик: он не поместится в памяти";
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{addressSpaceInUse() + (std::uint64_t{100} << 20), RLIM_INFINITY};
        int failures = ::setrlimit(RLIMIT_AS, &limit) == 0 ? 0 : 10;
        for (int round = 0; round < 3; ++round) {
            BlockBuffers buffers;
            try {
                cipher::loadPlainFile(buffers, large); // 120 MiB of storage: below the limit, above the room left
                ++failures;
            } catch (const files::FileError& error) {
                failures += error.what() == expected ? 0 : 1;
            }
            failures += buffers.InputBytes.empty() ? 0 : 1;
            cipher::loadPlainFile(buffers, small);
            failures += buffers.InputCount == 30 << 20 ? 0 : 1;
        }
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

struct PieceFiles {
    ScratchDir dir;
    std::filesystem::path plain = dir / "plain", cipher = dir / "cipher", whole = dir / "whole",
                          pieces = dir / "pieces";
};

cipher::RandomBelow scriptedFiller(std::uint32_t count) { return testing_support::scriptedFiller(count, 0x5C); }

// The pieces' road writes exactly the bytes of the whole-file road, for files that end inside, at and just past a
// piece, with and without padding and filler; small pieces make many of them.
TEST(FilePieces, SameBytesAsTheWholeFileRoad)
{
    const PieceFiles files;
    std::mt19937_64 random(testing_support::testSeed(23));
    constexpr std::size_t PieceBlocks = 2000;
    constexpr std::size_t Piece = 3 * PieceBlocks;
    for (const std::size_t size : {std::size_t{1}, std::size_t{5}, Piece - 1, Piece, Piece + 1, 7 * Piece + 2}) {
        SCOPED_TRACE(size);
        const auto filler = static_cast<std::uint32_t>(size % 4);
        Bytes plain = testing_support::randomBytes(random, size);
        plain.back() = 0; // padding and a trailing zero alike
        testing_support::writeBytes(files.plain, plain);
        const Bytes cipherBytes =
            testing_support::encryptFileForTest(files.plain, files.whole, Encrypt, scriptedFiller(filler));
        files::InputFile plainFile(files.plain);
        cipher::encryptFilePieces(plainFile, files.pieces, Encrypt, scriptedFiller(filler), {}, PieceBlocks);
        ASSERT_EQ(testing_support::readBytes(files.pieces), cipherBytes);

        testing_support::writeBytes(files.cipher, cipherBytes);
        const Bytes whole = testing_support::decryptFileForTest(files.cipher, files.whole, Decrypt);
        files::InputFile cipherFile(files.cipher);
        cipher::decryptFilePieces(cipherFile, files.pieces, Decrypt, {}, PieceBlocks);
        const Bytes back = testing_support::readBytes(files.pieces);
        EXPECT_EQ(back, whole);
        EXPECT_TRUE(std::equal(back.begin(), back.end(), plain.begin())) << "a prefix of the plaintext";
    }
}

// The loaders' refusals come before the output is touched, and the progress of both bars reaches its end.
TEST(FilePieces, RefusalsLeaveTheTargetAndProgressReachesTheEnd)
{
    const PieceFiles files;
    testing_support::writeBytes(files.plain, {});
    testing_support::writeBytes(files.cipher, {1, 2, 3});
    testing_support::writeText(files.whole, "old");
    files::InputFile empty(files.plain);
    EXPECT_THROW(cipher::encryptFilePieces(empty, files.whole, Encrypt, scriptedFiller(0)), files::FileError);
    files::InputFile shortFile(files.cipher);
    EXPECT_THROW(cipher::decryptFilePieces(shortFile, files.whole, Decrypt), files::FileError);
    EXPECT_EQ(testing_support::readText(files.whole), "old");

    testing_support::writeBytes(files.plain, Bytes(3'000'000, 0x41));
    std::vector<std::pair<std::int64_t, std::int64_t>> blocks, writing;
    const cipher::PieceProgress progress{
        [&](std::int64_t position, std::int64_t maximum) { blocks.emplace_back(position, maximum); },
        [&](std::int64_t position, std::int64_t maximum) { writing.emplace_back(position, maximum); }};
    files::InputFile plainFile(files.plain);
    cipher::encryptFilePieces(plainFile, files.pieces, Encrypt, scriptedFiller(3), progress);
    ASSERT_FALSE(blocks.empty() || writing.empty());
    EXPECT_EQ(blocks.back(), std::make_pair(std::int64_t{999'999}, std::int64_t{999'999}));
    EXPECT_EQ(writing.back(), std::make_pair(std::int64_t{3'999'999}, std::int64_t{3'999'999}));
    EXPECT_TRUE(std::is_sorted(blocks.begin(), blocks.end()));
}

// Another program cuts the input short once the first piece is written: the command fails with the reason and
// the old output stays, where the pieces' road used to fill the missing part with zeros and replace it.
TEST(FilePieces, AnInputThatShrinksMeanwhileIsRefusedAndReplacesNothing)
{
    const PieceFiles files;
    constexpr std::size_t PieceBlocks = 1000;
    testing_support::writeBytes(files.plain, Bytes(10 * 3 * PieceBlocks, 0x41));
    testing_support::writeBytes(
        files.cipher, testing_support::encryptFileForTest(files.plain, files.whole, Encrypt, scriptedFiller(2)));
    struct Road {
        const char* label;
        std::filesystem::path input;
        void (*run)(files::InputFile&, const files::OutputTarget&, const cipher::PieceProgress&, std::size_t);
    };
    const Road roads[] = {
        {"encrypt", files.plain,
         [](files::InputFile& input, const files::OutputTarget& output, const cipher::PieceProgress& progress,
            std::size_t pieceBlocks) {
             cipher::encryptFilePieces(input, output, Encrypt, scriptedFiller(2), progress, pieceBlocks);
         }},
        {"decrypt", files.cipher,
         [](files::InputFile& input, const files::OutputTarget& output, const cipher::PieceProgress& progress,
            std::size_t pieceBlocks) { cipher::decryptFilePieces(input, output, Decrypt, progress, pieceBlocks); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.label);
        testing_support::writeText(files.pieces, "old");
        const auto size = std::filesystem::file_size(road.input);
        const cipher::PieceProgress cutShort{
            {}, [&](std::int64_t, std::int64_t) { std::filesystem::resize_file(road.input, size / 2); }};
        files::InputFile input(road.input);
        try {
            road.run(input, files.pieces, cutShort, PieceBlocks);
            ADD_FAILURE() << "not refused";
        } catch (const files::FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Не удалось прочитать файл «" + road.input.string() + "»: файл изменился во время чтения");
        }
        EXPECT_EQ(testing_support::readText(files.pieces), "old");
        EXPECT_EQ(files.dir.names(), (std::vector<std::string>{"cipher", "pieces", "plain", "whole"}));
    }
}

} // namespace
