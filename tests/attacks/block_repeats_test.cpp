#include "attacks/block_repeats.h"

#include "cipher/block_bytes.h"
#include "files/file_error.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using attacks::BlockRepeats;
using attacks::RepeatedBlock;
using testing_support::Bytes;
using testing_support::ScratchDir;

// The smallest table there is: twelve distinct values a pass, so that most blocks are counted in many parts.
constexpr std::size_t TinyTable = 16;

BlockRepeats countedDirectly(const std::vector<std::uint32_t>& blocks, std::size_t top = attacks::UsualTopCount)
{
    std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> direct; // value -> (count, first index)
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        auto [entry, fresh] = direct.try_emplace(blocks[i], 0, static_cast<std::int64_t>(i));
        ++entry->second.first;
    }
    BlockRepeats repeats;
    repeats.blockCount = static_cast<std::int64_t>(blocks.size());
    repeats.distinctBlocks = static_cast<std::int64_t>(direct.size());
    for (const auto& [value, countAndFirst] : direct)
        if (countAndFirst.first > 1) {
            repeats.mostFrequent.push_back({value, countAndFirst.first, countAndFirst.second});
            ++repeats.repeatedValues;
            repeats.blocksInRepeats += countAndFirst.first;
        }
    std::ranges::stable_sort(repeats.mostFrequent, [](const RepeatedBlock& a, const RepeatedBlock& b) {
        return a.count != b.count ? a.count > b.count : a.firstIndex < b.firstIndex;
    });
    repeats.mostFrequent.resize(std::min(repeats.mostFrequent.size(), top));
    return repeats;
}

void expectSameRepeats(const BlockRepeats& counted, const BlockRepeats& expected)
{
    EXPECT_EQ(counted.blockCount, expected.blockCount);
    EXPECT_EQ(counted.distinctBlocks, expected.distinctBlocks);
    EXPECT_EQ(counted.repeatedValues, expected.repeatedValues);
    EXPECT_EQ(counted.blocksInRepeats, expected.blocksInRepeats);
    EXPECT_EQ(counted.mostFrequent, expected.mostFrequent);
}

std::vector<std::uint32_t> randomBlocks(std::mt19937_64& random, std::size_t size, std::uint32_t alphabet)
{
    std::vector<std::uint32_t> blocks(size);
    for (std::uint32_t& block : blocks)
        block = static_cast<std::uint32_t>(random() % alphabet) * 2654435761u;
    return blocks;
}

// With a table of any size, in one pass or in many.
TEST(BlockRepeats, CountsAgreeWithADirectCount)
{
    const std::uint64_t seed = testing_support::testSeed(12007);
    std::mt19937_64 random(seed);
    for (int round = 0; round < 50; ++round) {
        const std::uint32_t alphabet = round < 40 ? 1 + static_cast<std::uint32_t>(random() % 500) : 0xFFFFFFFF;
        const std::vector<std::uint32_t> blocks = randomBlocks(random, random() % 2000, alphabet);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        const BlockRepeats expected = countedDirectly(blocks);
        expectSameRepeats(attacks::countRepeats(blocks), expected);
        expectSameRepeats(attacks::countRepeats(blocks, attacks::UsualTopCount, TinyTable), expected);
    }
    const std::vector<std::uint32_t> extremes{0xFFFFFFFF, 0, 0xFFFFFFFF, 0, 0, 1};
    expectSameRepeats(attacks::countRepeats(extremes, 10, TinyTable), countedDirectly(extremes));
}

TEST(BlockRepeats, TiesGoByFirstOccurrenceAndTheListIsCut)
{
    const std::vector<std::uint32_t> blocks{9, 7, 9, 7, 5, 5, 5, 1, 2};
    for (const std::size_t slots : {TinyTable, attacks::MaxRepeatSlots}) {
        const BlockRepeats repeats = attacks::countRepeats(blocks, 2, slots);
        EXPECT_EQ(repeats.repeatedValues, 3);
        EXPECT_EQ(repeats.blocksInRepeats, 7);
        EXPECT_EQ(repeats.mostFrequent, (std::vector<RepeatedBlock>{{5, 3, 4}, {9, 2, 0}}));
    }
    EXPECT_TRUE(attacks::countRepeats(std::vector<std::uint32_t>{1, 2, 3}).mostFrequent.empty());
    EXPECT_TRUE(attacks::countRepeats(blocks, 0).mostFrequent.empty());
    EXPECT_THROW(attacks::countRepeats(blocks, 10, 24), std::invalid_argument);
}

// A file is read a piece at a time, once a pass: the counts are those of its blocks, its filler aside.
TEST(BlockRepeats, CountsTheBlocksOfAFile)
{
    const std::uint64_t seed = testing_support::testSeed(12012);
    std::mt19937_64 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const ScratchDir dir;
    const std::vector<std::uint32_t> blocks = randomBlocks(random, 200'000, 3000);
    Bytes file(4 * blocks.size() + 3, 0xEE);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        cipher::writeBlockValue(&file[4 * i], 4, blocks[i]);
    testing_support::writeBytes(dir / "cipher", file);

    std::vector<std::int64_t> progress;
    const auto counted = attacks::countFileRepeats(
        dir / "cipher",
        [&](std::int64_t done, std::int64_t total) {
            EXPECT_LE(done, total);
            progress.push_back(done == total ? -1 : done);
            return true;
        },
        attacks::UsualTopCount, 1024);
    ASSERT_TRUE(counted);
    expectSameRepeats(*counted, countedDirectly(blocks));
    EXPECT_GT(progress.size(), 4u) << "the 3000 values take more than one pass of a table of 1024";
    EXPECT_EQ(progress.back(), -1);

    int calls = 0;
    EXPECT_FALSE(attacks::countFileRepeats(dir / "cipher", [&](std::int64_t, std::int64_t) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);

    testing_support::writeBytes(dir / "short", Bytes{1, 2, 3});
    EXPECT_THROW(attacks::countFileRepeats(dir / "short"), files::FileError);
    EXPECT_THROW(attacks::countFileRepeats(dir / "missing"), files::FileError);
}

// The report of a true key's file names the plaintext of each repeated block, as text of the file's encoding.
TEST(BlockRepeats, ReportLines)
{
    const ScratchDir dir;
    const cipher::BlockKey key{65521ull * 65519, 65537};
    // "Шиф" in Windows-1251 five times, "ABC" twice, and a last block of its own.
    testing_support::writeBytes(dir / "plain", Bytes{0xD8, 0xE8, 0xF4, 0xD8, 0xE8, 0xF4, 'A', 'B',  'C',  0xD8, 0xE8,
                                                     0xF4, 0xD8, 0xE8, 0xF4, 'A',  'B',  'C', 0xD8, 0xE8, 0xF4, 'q'});
    testing_support::encryptFileForTest(dir / "plain", dir / "cipher", key, testing_support::scriptedFiller(1, 0));
    const auto report = attacks::repeatsReport(key, dir / "cipher");
    ASSERT_TRUE(report);
    const std::vector<std::string> lines = attacks::reportLines(*report);
    ASSERT_EQ(lines.size(), 5u);
    const auto c = [&](std::uint32_t m) { return std::to_string(testing_support::plainPowMod(m, 65537, key.modulus)); };
    EXPECT_EQ(lines[0], "Блоков: 8, различных: 3. Повторяющихся значений: 2, блоков с ними: 7");
    EXPECT_EQ(lines[1], "5 раз: c = " + c(0xF4E8D8) + " (впервые в блоке 0) — открытый текст D8 E8 F4 «Шиф»");
    EXPECT_EQ(lines[2], "2 раза: c = " + c(0x434241) + " (впервые в блоке 2) — открытый текст 41 42 43 «ABC»");
    EXPECT_EQ(lines[3],
              "Равные блоки открытого текста дают равные блоки шифра (кроме последнего блока, дополненного нулями)");
    EXPECT_TRUE(lines[4].starts_with("Время: ") && lines[4].find(',') != std::string::npos) << lines[4];

    // No secret exponent from a prime R: the repeats without their plaintext.
    const auto noSecret = attacks::repeatsReport({4294967291, 65537}, dir / "cipher");
    ASSERT_TRUE(noSecret);
    EXPECT_EQ(attacks::reportLines(*noSecret)[1], "5 раз: c = " + c(0xF4E8D8) + " (впервые в блоке 0)");

    testing_support::writeBytes(dir / "distinct", Bytes{1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(attacks::reportLines(*attacks::repeatsReport(key, dir / "distinct"))[1],
              "Повторов нет: все шифрованные блоки различны");
}

} // namespace
