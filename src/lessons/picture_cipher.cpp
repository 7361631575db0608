#include "lessons/picture_cipher.h"

#include "cipher/block_bytes.h"
#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "files/text_fill.h"
#include "lessons/lesson_table.h"
#include "lessons/lesson_texts.h"
#include "wording/russian_numbers.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace lessons {

namespace {

// Pixels between two looks at keepGoing: a few milliseconds of the block loop.
constexpr std::size_t SlicePixels = std::size_t{1} << 20;

// Counts distinct values below 2^24 and those met more than once, with a bit per value.
class Tally {
public:
    Tally() : m_seen(Words), m_again(Words) {}

    void add(std::uint32_t value)
    {
        const std::uint64_t bit = std::uint64_t{1} << (value & 63);
        std::uint64_t& seen = m_seen[value >> 6];
        std::uint64_t& again = m_again[value >> 6];
        if (!(seen & bit)) {
            seen |= bit;
            ++m_distinct;
            ++m_single;
        } else if (!(again & bit)) {
            again |= bit;
            --m_single;
        }
    }
    // Clears the value's whole word of bits: for a bucket whose values all go, before the next one comes.
    void forget(std::uint32_t value)
    {
        m_seen[value >> 6] = 0;
        m_again[value >> 6] = 0;
    }

    std::uint64_t distinct() const { return m_distinct; }
    // Values met exactly once.
    std::uint64_t single() const { return m_single; }

private:
    static constexpr std::size_t Words = (std::size_t{1} << 24) / 64;
    std::vector<std::uint64_t> m_seen;
    std::vector<std::uint64_t> m_again;
    std::uint64_t m_distinct = 0;
    std::uint64_t m_single = 0;
};

std::uint64_t distinctColours(const RgbPicture& picture)
{
    Tally tally;
    for (std::size_t pixel = 0; pixel < picture.pixelCount(); ++pixel)
        tally.add(cipher::readBlockValue(picture.bytes.data() + 3 * pixel, 3));
    return tally.distinct();
}

// Cipher blocks sorted into buckets by their top byte; within a bucket the low 24 bits go through one tally, which
// is cleared again for the next bucket.
void countCipherBlocks(std::span<const std::uint32_t> blocks, PictureCounts& counts)
{
    std::array<std::size_t, 257> starts{};
    for (const std::uint32_t block : blocks)
        ++starts[(block >> 24) + 1];
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket)
        starts[bucket] += starts[bucket - 1];
    std::vector<std::uint32_t> sorted(blocks.size());
    std::array<std::size_t, 256> next{};
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    for (const std::uint32_t block : blocks)
        sorted[next[block >> 24]++] = block & 0xFFFFFF;
    Tally tally;
    for (std::size_t bucket = 0; bucket < 256; ++bucket) {
        const std::span<const std::uint32_t> values(sorted.data() + starts[bucket], starts[bucket + 1] - starts[bucket]);
        for (const std::uint32_t value : values)
            tally.add(value);
        for (const std::uint32_t value : values)
            tally.forget(value);
    }
    counts.distinctCipherBlocks = tally.distinct();
    counts.pixelsInRepeats = blocks.size() - tally.single();
}

// The blocks in the tail of the output, as the file cipher's loaders lay out a plaintext: the loop writes each cipher
// block over bytes it has read already.
bool encryptInPlace(std::vector<std::uint32_t>& blocks, std::span<const std::uint8_t> plain,
                    const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing)
{
    const std::span<std::uint8_t> output(reinterpret_cast<std::uint8_t*>(blocks.data()), 4 * blocks.size());
    const std::span<std::uint8_t> input = output.last(plain.size());
    std::memcpy(input.data(), plain.data(), plain.size());
    for (std::size_t first = 0; first < blocks.size(); first += SlicePixels) {
        if (keepGoing && !keepGoing(static_cast<std::int64_t>(first), static_cast<std::int64_t>(blocks.size())))
            return false;
        const std::size_t count = std::min(SlicePixels, blocks.size() - first);
        cipher::BlockBuffers slice;
        slice.InputBytes = input.subspan(3 * first, 3 * count);
        slice.OutputBytes = output.subspan(4 * first, 4 * count);
        slice.InputBlockCount = static_cast<std::int64_t>(count);
        cipher::encryptBlocks(slice, key);
    }
    // The loop stores each block least significant byte first; on this machine's byte order they are the values.
    for (std::uint32_t& block : blocks)
        block = cipher::readBlockValue(reinterpret_cast<const std::uint8_t*>(&block), 4);
    return true;
}

std::vector<std::string> reportLines(const PictureCounts& counts, std::chrono::duration<double> elapsed)
{
    const double share = counts.pixels == 0 ? 0 : 100.0 * static_cast<double>(counts.pixelsInRepeats)
                                                      / static_cast<double>(counts.pixels);
    return {
        files::fillIn(texts::PictureColours, grouped(counts.distinctColours), grouped(counts.distinctCipherBlocks)),
        files::fillIn(texts::PictureRepeats, wording::decimalText(share, 1)),
        effortLine(groupedCount(counts.pixels, texts::BlockNouns), elapsed),
    };
}

} // namespace

void writeBlockColour(std::uint32_t cipherBlock, std::uint8_t* rgb) { cipher::writeBlockValue(rgb, 3, cipherBlock); }

std::vector<std::uint8_t> pictureBlocks(const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random)
{
    std::vector<std::uint8_t> blocks = picture.bytes;
    if (kind == PictureBlocks::RandomByte) {
        std::uint64_t bits = 0;
        for (std::size_t pixel = 0; pixel < picture.pixelCount(); ++pixel, bits >>= 8) {
            if (pixel % 8 == 0)
                bits = random();
            blocks[3 * pixel + 2] = static_cast<std::uint8_t>(bits);
        }
    }
    return blocks;
}

std::optional<CipherPicture> encryptPicture(const RgbPicture& picture, const cipher::BlockKey& key, PictureBlocks kind,
                                            const keys::RandomBits& random, const attacks::KeepGoing& keepGoing)
{
    if (!cipher::isValidKey(key))
        throw std::invalid_argument("encryptPicture: the key cannot bring the blocks back");
    const Stopwatch watch;
    CipherPicture result;
    result.blocks.resize(picture.pixelCount());
    if (!encryptInPlace(result.blocks, pictureBlocks(picture, kind, random), key, keepGoing))
        return std::nullopt;
    result.picture.width = picture.width;
    result.picture.height = picture.height;
    result.picture.bytes.resize(3 * result.blocks.size());
    for (std::size_t pixel = 0; pixel < result.blocks.size(); ++pixel)
        writeBlockColour(result.blocks[pixel], result.picture.bytes.data() + 3 * pixel);
    result.counts.pixels = result.blocks.size();
    result.counts.distinctColours = distinctColours(picture);
    countCipherBlocks(result.blocks, result.counts);
    result.report = reportLines(result.counts, watch.elapsed());
    return result;
}

} // namespace lessons
