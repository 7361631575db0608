#include "lessons/picture_cipher.h"

#include "attacks/factoring.h"
#include "attacks/parallel_chunks.h"
#include "cipher/block_bytes.h"
#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "files/text_fill.h"
#include "keys/seeded_bits.h"
#include "lessons/lesson_table.h"
#include "lessons/lesson_texts.h"
#include "lessons/value_counts.h"
#include "wording/russian_numbers.h"

#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace lessons {

namespace {

// Pixels handed to a core at a time.
constexpr std::size_t ChunkPixels = std::size_t{1} << 16;
// Pixels between two looks at keepGoing: a few milliseconds of the block loop.
constexpr std::size_t SlicePixels = std::size_t{1} << 20;

// The picture's blocks into `blocks` (3 bytes a pixel). The random bytes come from a generator of our own per chunk,
// seeded from `random`, so that the chunks can be filled side by side and the same seeds give the same bytes.
void fillBlocks(const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random,
                std::span<std::uint8_t> blocks)
{
    std::vector<std::uint64_t> seeds;
    if (kind == PictureBlocks::RandomByte)
        for (std::size_t first = 0; first < picture.pixelCount(); first += ChunkPixels)
            seeds.push_back(random());
    attacks::runChunksInParallel(picture.pixelCount(), ChunkPixels, [&](std::size_t first, std::size_t count) {
        std::memcpy(blocks.data() + 3 * first, picture.bytes.data() + 3 * first, 3 * count);
        if (seeds.empty())
            return;
        keys::SeededBits bits(seeds[first / ChunkPixels]);
        std::uint64_t word = 0;
        for (std::size_t pixel = first; pixel < first + count; ++pixel, word >>= 8) {
            if ((pixel - first) % 8 == 0)
                word = bits();
            blocks[3 * pixel + 2] = static_cast<std::uint8_t>(word);
        }
    });
}

// x ↦ x^S mod R permutes the blocks below R when R is a product of two distinct primes and S is prime to λ. Then the
// cipher blocks repeat exactly as the plaintext blocks do, and counting those (of 24 bits) is enough; any other key
// has its cipher blocks counted themselves.
bool permutesBlocks(const cipher::BlockKey& key)
{
    const attacks::ModulusFactors factors = attacks::factorModulus(key.modulus);
    return factors.twoDistinctPrimes && std::gcd(key.exponent, factors.lambda) == 1;
}

// The plaintext in the tail of the output, as the file cipher's loaders lay it out: the loop writes each cipher block
// over bytes it has read already. The plaintext blocks' counts when the key permutes the blocks, taken before.
bool encryptBlocks(CipherPicture& result, const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random,
                   const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing,
                   std::optional<ValueCounts>& plainCounts)
{
    const std::span<std::uint8_t> output = result.blockBytes.span();
    const std::span<std::uint8_t> input = output.last(picture.bytes.size());
    fillBlocks(picture, kind, random, input);
    const ValueCounts colours = countBlockValues(picture.bytes);
    result.counts.distinctColours = colours.distinct;
    if (permutesBlocks(key))
        plainCounts = kind == PictureBlocks::Pixels ? colours : countBlockValues(input);
    const std::size_t pixels = picture.pixelCount();
    for (std::size_t first = 0; first < pixels; first += SlicePixels) {
        if (keepGoing && !keepGoing(static_cast<std::int64_t>(first), static_cast<std::int64_t>(pixels)))
            return false;
        const std::size_t count = std::min(SlicePixels, pixels - first);
        cipher::BlockBuffers slice;
        slice.InputBytes = input.subspan(3 * first, 3 * count);
        slice.OutputBytes = output.subspan(4 * first, 4 * count);
        slice.InputBlockCount = static_cast<std::int64_t>(count);
        cipher::encryptBlocks(slice, key);
    }
    // The loop stores each block least significant byte first: on a little-endian machine, the values as they lie.
    if constexpr (std::endian::native != std::endian::little)
        for (std::size_t block = 0; block < pixels; ++block) {
            std::uint8_t* bytes = output.data() + 4 * block;
            const std::uint32_t value = cipher::readBlockValue(bytes, 4);
            std::memcpy(bytes, &value, 4);
        }
    return true;
}

RgbPicture colours(std::span<const std::uint32_t> blocks, int width, int height)
{
    RgbPicture picture{width, height, std::vector<std::uint8_t>(3 * blocks.size())};
    attacks::runChunksInParallel(blocks.size(), ChunkPixels, [&](std::size_t first, std::size_t count) {
        for (std::size_t pixel = first; pixel < first + count; ++pixel)
            writeBlockColour(blocks[pixel], picture.bytes.data() + 3 * pixel);
    });
    return picture;
}

std::vector<std::string> reportLines(const PictureCounts& counts, std::chrono::duration<double> elapsed)
{
    const double share = counts.pixels == 0
                             ? 0
                             : 100.0 * static_cast<double>(counts.pixelsInRepeats) / static_cast<double>(counts.pixels);
    return {
        files::fillIn(texts::PictureColours, grouped(counts.distinctColours), grouped(counts.distinctCipherBlocks)),
        files::fillIn(texts::PictureRepeats, wording::decimalText(share, 1)),
        wording::effortLine(groupedCount(counts.pixels, texts::Blocks), elapsed),
    };
}

} // namespace

void writeBlockColour(std::uint32_t cipherBlock, std::uint8_t* rgb) { cipher::writeBlockValue(rgb, 3, cipherBlock); }

std::vector<std::uint8_t> pictureBlocks(const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random)
{
    std::vector<std::uint8_t> blocks(picture.bytes.size());
    fillBlocks(picture, kind, random, blocks);
    return blocks;
}

std::optional<CipherPicture> encryptPicture(const RgbPicture& picture, const cipher::BlockKey& key, PictureBlocks kind,
                                            const keys::RandomBits& random, const attacks::KeepGoing& keepGoing)
{
    if (!cipher::isValidKey(key))
        throw std::invalid_argument("encryptPicture: the key cannot bring the blocks back");
    const wording::Stopwatch watch;
    CipherPicture result;
    result.blockBytes = files::allocateBytes(4 * picture.pixelCount());
    std::optional<ValueCounts> plainCounts;
    if (!encryptBlocks(result, picture, kind, random, key, keepGoing, plainCounts))
        return std::nullopt;
    result.picture = colours(result.blocks(), picture.width, picture.height);
    const ValueCounts cipherCounts = plainCounts ? *plainCounts : countValues(result.blocks());
    result.counts.pixels = picture.pixelCount();
    result.counts.distinctCipherBlocks = cipherCounts.distinct;
    result.counts.pixelsInRepeats = result.counts.pixels - cipherCounts.single;
    result.report = reportLines(result.counts, watch.elapsed());
    return result;
}

} // namespace lessons
