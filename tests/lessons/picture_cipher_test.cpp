#include "lessons/picture_cipher.h"

#include "cipher/block_bytes.h"
#include "cipher/block_power.h"
#include "keys/seeded_bits.h"
#include "lessons/value_counts.h"
#include "support/gmp_oracle.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace {

using lessons::PictureBlocks;
using lessons::RgbPicture;

const cipher::BlockKey PublicKey{4292870399u, 65537};
const cipher::BlockKey SecretKey{4292870399u, 1475213633};

RgbPicture pictureOf(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour)
{
    RgbPicture picture{width, height, {}};
    picture.bytes.resize(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cipher::writeBlockValue(picture.bytes.data() + 3 * (static_cast<std::size_t>(y) * width + x), 3,
                                    colour(x, y));
    return picture;
}

std::uint32_t pixel(const RgbPicture& picture, std::size_t index)
{
    return cipher::readBlockValue(picture.bytes.data() + 3 * index, 3);
}

lessons::CipherPicture encrypted(const RgbPicture& picture, PictureBlocks kind, std::uint64_t seed = 1)
{
    return lessons::encryptPicture(picture, PublicKey, kind, keys::seededRandomBits(seed)).value();
}

// Equal pixels give equal blocks and equal colours; different ones different blocks, and different colours apart from
// the pairs whose blocks differ in the top byte alone: about one pair in 2^24.
TEST(PictureCipher, EqualPixelsEqualColoursDifferentPixelsAlmostAlwaysDifferent)
{
    // 65536 colours, each on two pixels.
    const RgbPicture picture = pictureOf(512, 256, [](int x, int y) { return std::uint32_t(x % 256) << 8 | y; });
    const lessons::CipherPicture cipher = encrypted(picture, PictureBlocks::Pixels);
    std::map<std::uint32_t, std::uint32_t> blockOfPixel;
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < picture.pixelCount(); ++i) {
        const auto [known, fresh] = blockOfPixel.emplace(pixel(picture, i), cipher.blocks()[i]);
        EXPECT_EQ(known->second, cipher.blocks()[i]) << i;
        EXPECT_EQ(pixel(cipher.picture, i), cipher.blocks()[i] & 0xFFFFFF) << i;
        colours.insert(pixel(cipher.picture, i));
    }
    std::set<std::uint32_t> blocks(cipher.blocks().begin(), cipher.blocks().end());
    EXPECT_EQ(blocks.size(), 65536u);
    // 65536² / 2 pairs, one in 2^24 sharing a colour: about 128.
    EXPECT_GT(colours.size(), 65536u - 400);
    EXPECT_EQ(cipher.counts.pixels, picture.pixelCount());
    EXPECT_EQ(cipher.counts.distinctColours, 65536u);
    EXPECT_EQ(cipher.counts.distinctCipherBlocks, 65536u);
    EXPECT_EQ(cipher.counts.pixelsInRepeats, picture.pixelCount());
    EXPECT_EQ(cipher.picture.width, 512);
    EXPECT_EQ(cipher.picture.height, 256);
}

// Every cipher block decrypts with X to its pixel, across the slices the loop runs in.
TEST(PictureCipher, TheCipherBlocksDecryptToThePixels)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(testing_support::testSeed(71)));
    const RgbPicture picture = pictureOf(1100, 1000, [&](int, int) { return random() & 0xFFFFFF; });
    const lessons::CipherPicture cipher = encrypted(picture, PictureBlocks::Pixels);
    const cipher::BlockPower decrypt(SecretKey.modulus, SecretKey.exponent);
    std::vector<std::uint32_t> back(cipher.blocks().begin(), cipher.blocks().end());
    decrypt.apply(back);
    for (std::size_t i = 0; i < picture.pixelCount(); ++i)
        ASSERT_EQ(back[i], pixel(picture, i)) << i;
    for (std::size_t i = 0; i < picture.pixelCount(); i += 4099)
        EXPECT_EQ(cipher.blocks()[i], testing_support::gmpPowMod(pixel(picture, i), 65537, PublicKey.modulus));
}

// With one random byte per block, a picture of one colour gives as many cipher blocks as random bytes were drawn:
// equal pixels are equal blocks only when their random bytes are, once in 256 pairs.
TEST(PictureCipher, ARandomByteHidesEqualPixels)
{
    const RgbPicture picture = pictureOf(64, 64, [](int, int) { return 0x336699; });
    const std::uint64_t seed = testing_support::testSeed(72);
    const lessons::CipherPicture cipher = encrypted(picture, PictureBlocks::RandomByte, seed);
    const std::vector<std::uint8_t> plain =
        lessons::pictureBlocks(picture, PictureBlocks::RandomByte, keys::seededRandomBits(seed));
    const cipher::BlockPower decrypt(SecretKey.modulus, SecretKey.exponent);
    std::set<std::uint32_t> randomBytes;
    std::uint64_t equalPairs = 0;
    std::map<std::uint32_t, std::uint64_t> counts;
    for (std::size_t i = 0; i < picture.pixelCount(); ++i) {
        const std::uint32_t block = cipher::readBlockValue(plain.data() + 3 * i, 3);
        EXPECT_EQ(block & 0xFFFF, 0x6699u);
        EXPECT_EQ(decrypt(cipher.blocks()[i]), block);
        randomBytes.insert(block >> 16);
        equalPairs += counts[cipher.blocks()[i]]++;
    }
    EXPECT_EQ(counts.size(), randomBytes.size());
    EXPECT_GT(randomBytes.size(), 250u);
    const double pairs = 4096.0 * 4095 / 2;
    EXPECT_NEAR(static_cast<double>(equalPairs) / pairs, 1.0 / 256, 0.0005);
    EXPECT_EQ(cipher.counts.distinctColours, 1u);
    EXPECT_EQ(cipher.counts.distinctCipherBlocks, counts.size());
}

TEST(PictureCipher, CountsAndTheReportAgreeWithAPlainCount)
{
    // Four colours; the single corner pixel of the last one has its block alone.
    const RgbPicture picture = pictureOf(40, 30, [](int x, int y) {
        if (x == 39 && y == 29)
            return 0xFFFFFFu;
        return x < 20 ? 0x000000u : y < 15 ? 0x0000FFu : 0x00FF00u;
    });
    const lessons::CipherPicture cipher = encrypted(picture, PictureBlocks::Pixels);
    EXPECT_EQ(cipher.counts.distinctColours, 4u);
    EXPECT_EQ(cipher.counts.distinctCipherBlocks, 4u);
    EXPECT_EQ(cipher.counts.pixelsInRepeats, 1199u);
    ASSERT_EQ(cipher.report.size(), 3u);
    EXPECT_EQ(cipher.report[0], "Цветов в картинке: 4, различных блоков шифра: 4");
    EXPECT_EQ(cipher.report[1], "Точек, чей блок шифра встречается и в другой точке: 99,9 %");
    EXPECT_TRUE(cipher.report[2].starts_with("Работа: 1 200 блоков; время: ")) << cipher.report[2];
    // Block 0 stays 0 under every key: the black half stays black.
    EXPECT_EQ(pixel(cipher.picture, 0), 0u);
}

struct PlainCounts {
    std::uint64_t distinct = 0;
    std::uint64_t single = 0;
};

template <class Values>
PlainCounts plainCounts(const Values& values)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t value : values)
        ++counts[value];
    PlainCounts result{counts.size(), 0};
    for (const auto& [value, count] : counts)
        result.single += count == 1;
    return result;
}

// With an S that no X undoes (3 divides Q − 1), x^S is three to one on many blocks: the cipher blocks are then
// counted themselves, not taken from the pixels.
TEST(PictureCipher, AnExponentThatMergesBlocksIsCountedOnTheCipherBlocks)
{
    const RgbPicture picture = pictureOf(256, 256, [](int x, int y) { return std::uint32_t(x) << 16 | y << 4; });
    const auto cipher =
        lessons::encryptPicture(picture, {4292870399u, 3}, PictureBlocks::Pixels, keys::seededRandomBits(1)).value();
    const PlainCounts expected = plainCounts(cipher.blocks());
    EXPECT_EQ(cipher.counts.distinctColours, 65536u);
    EXPECT_LT(cipher.counts.distinctCipherBlocks, 65536u);
    EXPECT_EQ(cipher.counts.distinctCipherBlocks, expected.distinct);
    EXPECT_EQ(cipher.counts.pixelsInRepeats, picture.pixelCount() - expected.single);
}

// The counts are taken from the pixels only when x^S permutes the numbers below R; every other key has its cipher
// blocks counted. Against a plain count of the blocks: two distinct primes, a prime R, three primes (S prime to every
// p - 1, or not), and R = 101² · 1657, under which S = 7 sends every multiple of 101 · 1657 to 0 while S = 1 keeps
// every block.
TEST(PictureCipher, CountsAgreeWithTheCipherBlocksUnderEveryKindOfKey)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(testing_support::testSeed(74)));
    const RgbPicture picture = pictureOf(256, 64, [&](int x, int y) {
        const int i = 256 * y + x;
        if (i % 3 == 0)
            return static_cast<std::uint32_t>(i / 3 % 101) * 101 * 1657;
        return static_cast<std::uint32_t>(i % 3 == 1 ? random() & 0xFFFFFF : random() % 2000);
    });
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i < picture.pixelCount(); ++i)
        pixels.push_back(pixel(picture, i));
    const PlainCounts colours = plainCounts(pixels);
    const std::vector<cipher::BlockKey> keys{
        PublicKey,      {4292870399u, 3}, {16777259, 3},  {16777259, 2},
        {18181979u, 3}, {18181979u, 131}, {16903057u, 7}, {16903057u, 1},
    };
    for (const cipher::BlockKey& key : keys) {
        const auto cipher =
            lessons::encryptPicture(picture, key, PictureBlocks::Pixels, keys::seededRandomBits(1)).value();
        for (std::size_t i = 0; i < picture.pixelCount(); i += 97)
            ASSERT_EQ(cipher.blocks()[i], testing_support::gmpPowMod(pixel(picture, i), key.exponent, key.modulus));
        const PlainCounts expected = plainCounts(cipher.blocks());
        EXPECT_EQ(cipher.counts.distinctCipherBlocks, expected.distinct) << key.modulus << " " << key.exponent;
        EXPECT_EQ(cipher.counts.pixelsInRepeats, picture.pixelCount() - expected.single) << key.modulus;
        EXPECT_EQ(cipher.counts.distinctColours, colours.distinct);
    }
    const auto merged =
        lessons::encryptPicture(picture, {16903057u, 7}, PictureBlocks::Pixels, keys::seededRandomBits(1)).value();
    EXPECT_LT(merged.counts.distinctCipherBlocks, colours.distinct - 99);
}

// Pictures whose counts are known: a single pixel, one colour throughout, and every colour once.
TEST(PictureCipher, PicturesOfOnePixelOneColourAndEveryColour)
{
    struct Case {
        RgbPicture picture;
        std::uint64_t colours, blocks, inRepeats;
    };
    RgbPicture everyColour{4096, 4096, lessons::PixelBytes(3 << 24)};
    for (std::uint32_t colour = 0; colour < 1u << 24; ++colour)
        cipher::writeBlockValue(everyColour.bytes.data() + 3 * colour, 3, colour);
    Case cases[]{
        {pictureOf(1, 1, [](int, int) { return 0x123456u; }), 1, 1, 0},
        {pictureOf(300, 200, [](int, int) { return 0xC0FFEEu; }), 1, 1, 60000},
        {std::move(everyColour), 1u << 24, 1u << 24, 0},
    };
    for (const Case& test : cases) {
        const lessons::CipherPicture cipher = encrypted(test.picture, PictureBlocks::Pixels);
        EXPECT_EQ(cipher.counts.pixels, test.picture.pixelCount());
        EXPECT_EQ(cipher.counts.distinctColours, test.colours) << test.picture.width;
        EXPECT_EQ(cipher.counts.distinctCipherBlocks, test.blocks) << test.picture.width;
        EXPECT_EQ(cipher.counts.pixelsInRepeats, test.inRepeats) << test.picture.width;
        const std::size_t last = test.picture.pixelCount() - 1;
        EXPECT_EQ(pixel(cipher.picture, last), cipher.blocks()[last] & 0xFFFFFF);
    }
}

// Values of every top byte, some once and some many times, against a plain count.
TEST(PictureCipher, ValueCountsAgreeWithAPlainCount)
{
    std::mt19937_64 random(testing_support::testSeed(73));
    std::vector<std::uint32_t> values;
    for (int i = 0; i < 300000; ++i)
        values.push_back(i % 3 == 0 ? static_cast<std::uint32_t>(random())
                                    : static_cast<std::uint32_t>(random() % 5000) << 20);
    values.push_back(0);
    values.push_back(0xFFFFFFFFu);
    values.insert(values.end(), {0x00ABCDEFu, 0x00ABCDEFu}); // once in each of the tallies below
    const lessons::ValueCounts counts = lessons::countValues(values);
    const PlainCounts expected = plainCounts(values);
    EXPECT_EQ(counts.distinct, expected.distinct);
    EXPECT_EQ(counts.single, expected.single);

    // The 24-bit values in two tallies and two sets, as two threads would add them: a value met once in each is met
    // twice.
    lessons::BlockTally tallies[2];
    lessons::BlockSet sets[2];
    std::vector<std::uint32_t> low;
    for (std::size_t i = 0; i < values.size(); ++i) {
        low.push_back(values[i] & 0xFFFFFF);
        tallies[i % 2].add(low.back());
        sets[i % 2].add(low.back());
    }
    const PlainCounts expectedBlocks = plainCounts(low);
    const lessons::ValueCounts tallied = lessons::countTallies(std::vector{&tallies[0], &tallies[1]});
    EXPECT_EQ(tallied.distinct, expectedBlocks.distinct);
    EXPECT_EQ(tallied.single, expectedBlocks.single);
    EXPECT_EQ(lessons::countDistinct(std::vector{&sets[0], &sets[1]}), expectedBlocks.distinct);
    EXPECT_EQ(lessons::countTallies({}).distinct, 0u);
    EXPECT_EQ(lessons::countValues({}).distinct, 0u);
}

TEST(PictureCipher, StopsWhenAskedAndRefusesAKeyThatCannotBringBlocksBack)
{
    const RgbPicture picture = pictureOf(8, 8, [](int x, int) { return static_cast<std::uint32_t>(x); });
    EXPECT_FALSE(lessons::encryptPicture(picture, PublicKey, PictureBlocks::Pixels, keys::seededRandomBits(1),
                                         [](std::int64_t, std::int64_t) { return false; }));
    EXPECT_THROW(lessons::encryptPicture(picture, {0xFFFFFF, 3}, PictureBlocks::Pixels, keys::seededRandomBits(1)),
                 std::invalid_argument);
    const lessons::CipherPicture empty = encrypted(RgbPicture{}, PictureBlocks::Pixels);
    EXPECT_TRUE(empty.blocks().empty());
    EXPECT_EQ(empty.report[1], "Точек, чей блок шифра встречается и в другой точке: 0,0 %");
}

} // namespace
