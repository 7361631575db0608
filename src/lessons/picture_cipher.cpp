#include "lessons/picture_cipher.h"

#include "attacks/parallel_chunks.h"
#include "cipher/block_bytes.h"
#include "cipher/block_power.h"
#include "files/text_fill.h"
#include "keys/seeded_bits.h"
#include "lessons/lesson_table.h"
#include "lessons/lesson_texts.h"
#include "lessons/value_counts.h"
#include "primes/smallest_divisor.h"
#include "wording/russian_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace lessons {

namespace {

// Pixels handed to a core at a time, each with a generator of its own for the random bytes.
constexpr std::size_t ChunkPixels = std::size_t{1} << 16;
// Pixels raised side by side, as the file cipher's block loop raises them: their values stay in the first cache.
constexpr std::size_t RunPixels = 1024;

// The random bytes of one chunk's pixels, from a generator of our own seeded for the chunk, so that the chunks can be
// filled side by side and the same seeds give the same bytes: the bytes of each number drawn, lowest first.
class ChunkRandomBytes {
public:
    explicit ChunkRandomBytes(std::uint64_t seed) : m_bits(seed) {}

    // The next bytes.size() bytes; a multiple of 8 but at the chunk's end.
    void fill(std::span<std::uint8_t> bytes)
    {
        for (std::size_t start = 0; start < bytes.size(); start += 8) {
            std::uint64_t word = m_bits();
            for (std::size_t i = start; i < std::min(start + 8, bytes.size()); ++i, word >>= 8)
                bytes[i] = static_cast<std::uint8_t>(word);
        }
    }

private:
    keys::SeededBits m_bits;
};

std::vector<std::uint64_t> chunkSeeds(const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random)
{
    std::vector<std::uint64_t> seeds;
    if (kind == PictureBlocks::RandomByte)
        for (std::size_t first = 0; first < picture.pixelCount(); first += ChunkPixels)
            seeds.push_back(random());
    return seeds;
}

// x ↦ x^S mod R permutes the numbers below R, so that no two blocks share a cipher block, exactly when S = 1 or R is
// squarefree and S is prime to p − 1 for each of its primes p. Then the cipher blocks repeat exactly as the plaintext
// blocks do and the blocks of 24 bits are counted as they are made; any other key has its cipher blocks counted.
bool permutesBlocks(const cipher::BlockKey& key)
{
    if (key.exponent == 1)
        return true;
    for (auto n = static_cast<std::int64_t>(key.modulus); n > 1;) {
        const std::int64_t prime = primes::smallestDivisor(n);
        n /= prime;
        if (n % prime == 0 || std::gcd(key.exponent, static_cast<std::uint64_t>(prime - 1)) != 1)
            return false;
    }
    return true;
}

// A run's pixels as block values: on a little-endian machine one load a pixel, which takes its successor's first byte
// along and masks it off; the picture's last pixel, which has no successor, byte by byte.
void readPixels(const std::uint8_t* rgb, std::span<std::uint32_t> values, bool endsThePicture)
{
    std::size_t whole = 0;
    if constexpr (std::endian::native == std::endian::little) {
        whole = values.size() - (endsThePicture ? 1 : 0);
        for (std::size_t i = 0; i < whole; ++i) {
            std::memcpy(&values[i], rgb + 3 * i, 4);
            values[i] &= 0xFFFFFF;
        }
    }
    for (std::size_t i = whole; i < values.size(); ++i)
        values[i] = cipher::readBlockValue(rgb + 3 * i, 3);
}

// The colours of a run's cipher blocks: on a little-endian machine one store a pixel, whose fourth byte the next
// store covers; the run's last pixel byte by byte, since the next pixel may be another thread's.
void writeColours(std::span<const std::uint32_t> blocks, std::uint8_t* rgb)
{
    std::size_t whole = 0;
    if constexpr (std::endian::native == std::endian::little) {
        whole = blocks.size() - 1;
        for (std::size_t i = 0; i < whole; ++i)
            std::memcpy(rgb + 3 * i, &blocks[i], 4);
    }
    for (std::size_t i = whole; i < blocks.size(); ++i)
        writeBlockColour(blocks[i], rgb + 3 * i);
}

// What a thread counts of its pixels: the colours as a set, and the tally of the plaintext blocks when the key lets
// them tell the cipher blocks' counts. Without a random byte the blocks are the colours, and their tally alone tells
// both.
struct PictureLane {
    std::optional<BlockSet> colours;
    std::optional<BlockTally> blocks;
};

// One pass over the pixels, a chunk at a time on all cores: the blocks of a run of pixels are read, counted, raised
// and shown as colours while they are in the first cache.
class PicturePass {
public:
    PicturePass(const RgbPicture& picture, const cipher::BlockKey& key, PictureBlocks kind,
                const keys::RandomBits& random, CipherPicture& result)
        : m_picture(picture), m_power(key.modulus, key.exponent), m_seeds(chunkSeeds(picture, kind, random)),
          m_permutes(permutesBlocks(key)), m_lanes([this] { return newLane(); }), m_result(result)
    {
    }

    bool run(const attacks::KeepGoing& keepGoing)
    {
        return attacks::runChunksInParallel(
            m_picture.pixelCount(), ChunkPixels,
            [this](std::size_t first, std::size_t count) {
                m_lanes.withLane([&](PictureLane& lane) { runChunk(first, count, lane); });
            },
            keepGoing);
    }

    PictureCounts counts() const
    {
        std::vector<const BlockSet*> colours;
        std::vector<const BlockTally*> blocks;
        for (const PictureLane* lane : m_lanes.lanes()) {
            if (lane->colours)
                colours.push_back(&*lane->colours);
            if (lane->blocks)
                blocks.push_back(&*lane->blocks);
        }
        const ValueCounts blockCounts = m_permutes ? countTallies(blocks) : countValues(m_result.blocks());
        const std::size_t pixels = m_picture.pixelCount();
        const std::uint64_t distinctColours = separateColours() ? countDistinct(colours) : blockCounts.distinct;
        return {pixels, distinctColours, blockCounts.distinct, pixels - blockCounts.single};
    }

private:
    bool separateColours() const { return !m_seeds.empty() || !m_permutes; }

    PictureLane newLane() const
    {
        PictureLane lane;
        if (separateColours())
            lane.colours.emplace();
        if (m_permutes)
            lane.blocks.emplace();
        return lane;
    }

    void runChunk(std::size_t first, std::size_t count, PictureLane& lane)
    {
        std::optional<ChunkRandomBytes> random;
        if (!m_seeds.empty())
            random.emplace(m_seeds[first / ChunkPixels]);
        const std::uint8_t* pixels = m_picture.bytes.data();
        auto* blocks = reinterpret_cast<std::uint32_t*>(m_result.blockBytes.bytes.get());
        std::uint8_t* colours = m_result.picture.bytes.data();
        std::array<std::uint32_t, RunPixels> values;
        std::array<std::uint8_t, RunPixels> randomBytes;
        for (std::size_t start = first; start < first + count; start += RunPixels) {
            const std::span<std::uint32_t> run = std::span(values).first(std::min(RunPixels, first + count - start));
            readPixels(pixels + 3 * start, run, start + run.size() == m_picture.pixelCount());
            if (lane.colours)
                for (const std::uint32_t value : run)
                    lane.colours->add(value);
            if (random) {
                random->fill(std::span(randomBytes).first(run.size()));
                for (std::size_t i = 0; i < run.size(); ++i)
                    run[i] = (run[i] & 0xFFFF) | std::uint32_t{randomBytes[i]} << 16;
            }
            if (lane.blocks)
                for (const std::uint32_t value : run)
                    lane.blocks->add(value);
            m_power.apply(run);
            std::memcpy(blocks + start, run.data(), 4 * run.size());
            writeColours(run, colours + 3 * start);
        }
    }

    const RgbPicture& m_picture;
    const cipher::BlockPower m_power;
    const std::vector<std::uint64_t> m_seeds;
    const bool m_permutes;
    ThreadLanes<PictureLane> m_lanes;
    CipherPicture& m_result;
};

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
    std::vector<std::uint8_t> blocks(picture.bytes.begin(), picture.bytes.end());
    const std::vector<std::uint64_t> seeds = chunkSeeds(picture, kind, random);
    std::vector<std::uint8_t> bytes;
    for (std::size_t chunk = 0; chunk < seeds.size(); ++chunk) {
        const std::size_t first = chunk * ChunkPixels;
        bytes.resize(std::min(ChunkPixels, picture.pixelCount() - first));
        ChunkRandomBytes(seeds[chunk]).fill(bytes);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            blocks[3 * (first + i) + 2] = bytes[i];
    }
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
    result.picture = {picture.width, picture.height, PixelBytes(picture.bytes.size())};
    PicturePass pass(picture, key, kind, random, result);
    if (!pass.run(keepGoing))
        return std::nullopt;
    result.counts = pass.counts();
    result.report = reportLines(result.counts, watch.elapsed());
    return result;
}

} // namespace lessons
