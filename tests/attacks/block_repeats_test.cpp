#include "attacks/block_repeats.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using attacks::RepeatedBlock;

TEST(BlockRepeats, CountsAgreeWithADirectCount)
{
    const std::uint64_t seed = testing_support::testSeed(12007);
    std::mt19937_64 random(seed);
    for (int round = 0; round < 50; ++round) {
        const std::size_t size = random() % 2000;
        const std::uint32_t alphabet = 1 + static_cast<std::uint32_t>(random() % 500);
        std::vector<std::uint32_t> blocks(size);
        for (std::uint32_t& block : blocks)
            block = static_cast<std::uint32_t>(random() % alphabet) * 2654435761u;

        std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> direct; // value -> (count, first index)
        for (std::size_t i = 0; i < size; ++i) {
            auto [entry, fresh] = direct.try_emplace(blocks[i], 0, static_cast<std::int64_t>(i));
            ++entry->second.first;
        }
        std::vector<RepeatedBlock> expected;
        std::int64_t inRepeats = 0;
        for (const auto& [value, countAndFirst] : direct)
            if (countAndFirst.first > 1) {
                expected.push_back({value, countAndFirst.first, countAndFirst.second});
                inRepeats += countAndFirst.first;
            }
        const auto repeatedValues = static_cast<std::int64_t>(expected.size());
        std::ranges::stable_sort(expected, [](const RepeatedBlock& a, const RepeatedBlock& b) {
            return a.count != b.count ? a.count > b.count : a.firstIndex < b.firstIndex;
        });
        expected.resize(std::min<std::size_t>(expected.size(), 10));

        const attacks::BlockRepeats repeats = attacks::countRepeats(blocks);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        EXPECT_EQ(repeats.blockCount, static_cast<std::int64_t>(size));
        EXPECT_EQ(repeats.distinctBlocks, static_cast<std::int64_t>(direct.size()));
        EXPECT_EQ(repeats.repeatedValues, repeatedValues);
        EXPECT_EQ(repeats.blocksInRepeats, inRepeats);
        EXPECT_EQ(repeats.mostFrequent, expected);
    }
}

TEST(BlockRepeats, TiesGoByFirstOccurrenceAndTheListIsCut)
{
    const std::vector<std::uint32_t> blocks{9, 7, 9, 7, 5, 5, 5, 1, 2};
    const attacks::BlockRepeats repeats = attacks::countRepeats(blocks, 2);
    EXPECT_EQ(repeats.repeatedValues, 3);
    EXPECT_EQ(repeats.blocksInRepeats, 7);
    EXPECT_EQ(repeats.mostFrequent, (std::vector<RepeatedBlock>{{5, 3, 4}, {9, 2, 0}}));
    EXPECT_TRUE(attacks::countRepeats(std::vector<std::uint32_t>{1, 2, 3}).mostFrequent.empty());
}

TEST(BlockRepeats, CipherBlocksOfALoadedFile)
{
    cipher::BlockBuffers buffers;
    std::vector<std::uint8_t> cipherFile{1, 0, 0, 0, 0x78, 0x56, 0x34, 0x12, 0xEE};
    buffers.InputBytes = cipherFile;
    buffers.CipherCount = 9;
    buffers.CipherBlockCount = 2;
    EXPECT_EQ(attacks::cipherBlocks(buffers), (std::vector<std::uint32_t>{1, 0x12345678}));
}

} // namespace
