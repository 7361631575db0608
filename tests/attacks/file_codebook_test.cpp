#include "attacks/block_filter.h"
#include "attacks/codebook.h"
#include "attacks/file_codebook.h"
#include "cipher/block_bytes.h"
#include "cipher/block_kernels.h"
#include "cipher/block_power.h"

#include "files/buffer_memory.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <numeric>
#include <unordered_map>

namespace {

using attacks::FileCodebook;

cipher::BlockBuffers cipherFileOf(const std::vector<std::uint32_t>& cipherBlocks)
{
    cipher::BlockBuffers buffers;
    buffers.Storage = files::allocateStorage("test", 4 * cipherBlocks.size());
    buffers.InputBytes = buffers.OutputBytes = buffers.Storage.span();
    for (std::size_t i = 0; i < cipherBlocks.size(); ++i)
        cipher::writeBlockValue(&buffers.InputBytes[4 * i], 4, cipherBlocks[i]);
    buffers.CipherCount = static_cast<std::int64_t>(buffers.InputBytes.size());
    buffers.CipherBlockCount = static_cast<std::int64_t>(cipherBlocks.size());
    return buffers;
}

// The oracle: every plaintext block raised, in increasing order the first that gives each wanted cipher block kept.
std::unordered_map<std::uint32_t, std::uint32_t> smallestPlainBlocks(const cipher::BlockKey& key,
                                                                     const std::vector<std::uint32_t>& cipherBlocks)
{
    std::unordered_map<std::uint32_t, std::uint32_t> found;
    std::vector<bool> lowBitsWanted(1 << 20); // spares most blocks the hash (slow in sanitized builds)
    for (const std::uint32_t c : cipherBlocks) {
        found.emplace(c, attacks::PlainBlockCount);
        lowBitsWanted[c % (1 << 20)] = true;
    }
    std::vector<std::uint32_t> powers(attacks::PlainBlockCount);
    std::iota(powers.begin(), powers.end(), 0u);
    cipher::BlockPower(key.modulus, key.exponent).apply(powers);
    for (std::uint32_t plain = 0; plain < attacks::PlainBlockCount; ++plain) {
        if (!lowBitsWanted[powers[plain] % (1 << 20)])
            continue;
        if (const auto wanted = found.find(powers[plain]);
            wanted != found.end() && wanted->second == attacks::PlainBlockCount)
            wanted->second = plain;
    }
    return found;
}

// Cipher blocks of random plaintext blocks (some twice), blocks at and above R, and blocks below R that no
// plaintext block gives, in random order.
std::vector<std::uint32_t> mixedCipherBlocks(const cipher::BlockKey& key, std::mt19937_64& random, std::size_t count)
{
    const cipher::BlockPower encrypt(key.modulus, key.exponent);
    std::vector<std::uint32_t> blocks{0, 1, static_cast<std::uint32_t>(key.modulus - 1),
                                      static_cast<std::uint32_t>(key.modulus), 0xFFFFFFFFu};
    while (blocks.size() < count) {
        const std::uint32_t plain = static_cast<std::uint32_t>(random() % attacks::PlainBlockCount);
        blocks.push_back(encrypt(plain));
        blocks.push_back(blocks[random() % blocks.size()]);
        blocks.push_back(static_cast<std::uint32_t>(random() % key.modulus));
    }
    std::shuffle(blocks.begin(), blocks.end(), random);
    return blocks;
}

void expectAgreesWithOracle(const cipher::BlockKey& key, const std::vector<std::uint32_t>& cipherBlocks)
{
    const FileCodebook book = *FileCodebook::build(key, cipherFileOf(cipherBlocks));
    const auto oracle = smallestPlainBlocks(key, cipherBlocks);
    int known = 0;
    for (const std::uint32_t c : cipherBlocks) {
        const std::uint32_t expected = oracle.at(c);
        if (expected == attacks::PlainBlockCount) {
            ASSERT_EQ(book.plainBlock(c), std::nullopt) << "c = " << c;
        } else {
            ASSERT_EQ(book.plainBlock(c), expected) << "c = " << c;
            ++known;
        }
    }
    EXPECT_GT(known, 0);
}

TEST(FileCodebook, FindsTheSmallestPlainBlockOfEveryCipherBlockOfTheFile)
{
    const std::uint64_t seed = testing_support::testSeed(12101);
    std::mt19937_64 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const testing_support::RsaKey key = testing_support::randomRsaKey(random);
    expectAgreesWithOracle(key.encrypt, mixedCipherBlocks(key.encrypt, random, 30000));
    // Squares: up to four plaintext blocks share a cipher block, several of them below 2^24 when R is just above it.
    const cipher::BlockKey squares{4099ull * 4111, 2};
    expectAgreesWithOracle(squares, mixedCipherBlocks(squares, random, 30000));
    // An even modulus takes the block power's plain path, the odd one its Montgomery kernels.
    const cipher::BlockKey evenModulus{2 * 16777259ull, 3};
    expectAgreesWithOracle(evenModulus, mixedCipherBlocks(evenModulus, random, 30000));
}

TEST(FileCodebook, KnowsNoBlockOutsideTheFile)
{
    std::mt19937_64 random(testing_support::testSeed(12102));
    const testing_support::RsaKey key = testing_support::randomRsaKey(random);
    const cipher::BlockPower encrypt(key.encrypt.modulus, key.encrypt.exponent);
    const FileCodebook empty = *FileCodebook::build(key.encrypt, cipherFileOf({}));
    const FileCodebook one = *FileCodebook::build(key.encrypt, cipherFileOf({encrypt(0xABCDEF)}));
    EXPECT_EQ(one.plainBlock(encrypt(0xABCDEF)), 0xABCDEFu);
    for (const std::uint32_t plain : {0u, 1u, 0xABCDEEu, 0xFFFFFFu}) {
        EXPECT_EQ(empty.plainBlock(encrypt(plain)), std::nullopt) << plain;
        EXPECT_EQ(one.plainBlock(encrypt(plain)), std::nullopt) << plain;
    }
}

TEST(FileCodebook, StopsWhenAskedAndRefusesWhatItCannotDo)
{
    const cipher::BlockKey key{4099ull * 4111, 65537};
    int calls = 0;
    EXPECT_FALSE(FileCodebook::build(key, cipherFileOf({1, 2, 3}), [&](std::int64_t done, std::int64_t total) {
        EXPECT_LE(done, total);
        return ++calls < 1;
    }));
    EXPECT_EQ(calls, 1);
    // Both passes report as one run: the steps only grow, over the same total.
    std::int64_t lastDone = 0;
    ASSERT_TRUE(FileCodebook::build(key, cipherFileOf({1, 2, 3}), [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, std::int64_t{attacks::PlainBlockCount});
        EXPECT_GE(done, lastDone);
        EXPECT_LE(done, total);
        lastDone = done;
        return true;
    }));
    EXPECT_GT(lastDone, std::int64_t{attacks::PlainBlockCount} / 2);
    EXPECT_THROW(FileCodebook::build({0xFFFFFF, 65537}, cipherFileOf({})), std::invalid_argument);
    cipher::BlockBuffers shortFile = cipherFileOf({1, 2});
    shortFile.CipherBlockCount = 3;
    EXPECT_THROW(FileCodebook::build(key, shortFile), std::invalid_argument);
    EXPECT_TRUE(FileCodebook::fits(std::int64_t{1} << 22));
    EXPECT_FALSE(FileCodebook::fits((std::int64_t{1} << 22) + 1));
}

// Every kernel that runs here selects the same positions, every block of the set among them and few others.
TEST(BlockFilter, SelectsEveryBlockOfTheSetAndFewOthers)
{
    std::mt19937_64 random(testing_support::testSeed(12103));
    for (const std::size_t setSize : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{100000}}) {
        attacks::BlockFilter filter(setSize);
        std::vector<std::uint32_t> set(setSize);
        for (std::uint32_t& block : set) {
            block = static_cast<std::uint32_t>(random());
            filter.insert(block);
        }
        std::vector<std::uint32_t> blocks(50003);
        for (std::uint32_t& block : blocks)
            block = static_cast<std::uint32_t>(random());
        for (std::size_t i = 0; i < blocks.size() && i < set.size(); i += 7)
            blocks[i] = set[i];

        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < blocks.size(); ++i)
            if (filter.mayHold(blocks[i]))
                expected.push_back(i);
        for (const cipher::BlockKernel kernel : cipher::runnableKernels()) {
            std::vector<std::uint32_t> passed(blocks.size());
            passed.resize(filter.select(blocks, passed.data(), kernel));
            EXPECT_EQ(passed, expected) << setSize << " " << cipher::kernelName(kernel);
        }
        for (const std::uint32_t block : set)
            ASSERT_TRUE(filter.mayHold(block)) << block;
        std::size_t inSet = 0;
        for (std::size_t i = 0; i < blocks.size() && i < set.size(); i += 7)
            ++inSet;
        EXPECT_LE(expected.size(), inSet + blocks.size() / 50) << setSize;
    }
}

} // namespace
