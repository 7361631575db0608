#include "cipher/block_cipher.h"

#include "cipher/block_bytes.h"
#include "cipher/block_power.h"
#include "cipher/parallel_chunks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace cipher {

namespace {

// Blocks handed to one thread at a time; small enough for steady progress, large enough to cost nothing to hand.
constexpr std::size_t ChunkBlocks = 1024;
// Below this many blocks per thread, starting a thread costs more than it saves.
constexpr std::size_t BlocksPerThread = 64 * ChunkBlocks;

using ChunkWork = void (*)(const BlockPower&, BlockBuffers&, std::size_t first, std::size_t count);

// Blocks of InputBytes (InputSize bytes each, least significant first) into 4-byte blocks of OutputBytes. On a
// little-endian machine a block is one load (a 3-byte block takes its successor's first byte along and masks it off;
// the chunk's last block does not, since nothing may follow it) and the results are the output as they lie.
template <std::size_t InputSize>
void powerChunk(const BlockPower& power, BlockBuffers& buffers, std::size_t first, std::size_t count)
{
    std::array<std::uint32_t, ChunkBlocks> values;
    const std::uint8_t* in = buffers.InputBytes.data() + InputSize * first;
    std::uint8_t* out = buffers.OutputBytes.data() + 4 * first;
    if constexpr (std::endian::native == std::endian::little) {
        const std::size_t wholeLoads = InputSize == 4 ? count : std::max<std::size_t>(count, 1) - 1;
        for (std::size_t i = 0; i < wholeLoads; ++i) {
            std::memcpy(&values[i], in + InputSize * i, 4);
            values[i] &= std::uint32_t(~0ULL >> (64 - 8 * InputSize));
        }
        for (std::size_t i = wholeLoads; i < count; ++i)
            values[i] = readBlockValue(in + InputSize * i, InputSize);
        power.apply(std::span(values).first(count));
        std::memcpy(out, values.data(), 4 * count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        values[i] = readBlockValue(in + InputSize * i, InputSize);
    power.apply(std::span(values).first(count));
    for (std::size_t i = 0; i < count; ++i)
        writeBlockValue(out + 4 * i, 4, values[i]);
}

// The blocks [first, end) on all cores; only the calling thread reports progress.
void runChunks(const BlockPower& power, BlockBuffers& buffers, std::size_t first, std::size_t end, ChunkWork work,
               ProgressReporter& reporter)
{
    const std::size_t count = end - first;
    runChunksInParallel(
        {count, ChunkBlocks, BlocksPerThread},
        [&](std::size_t start, std::size_t blocks) { work(power, buffers, first + start, blocks); },
        [&](std::size_t done) {
            reporter.advanceTo(static_cast<std::int64_t>(first + std::min(done, count - 1)));
            return true;
        });
}

// The end of the next run of blocks from `first` that may be raised side by side: no output of it may overwrite
// the input of a block not read yet. That holds for all blocks when the buffers lie apart or each output lies
// exactly on its input; with the input in the tail of the output (the loaders' layout for a plaintext), up to
// where the outputs reach the input of block `first`, and always for one chunk, which reads all its input first.
std::size_t runEnd(const BlockBuffers& buffers, std::size_t inputSize, std::size_t first, std::size_t blockCount)
{
    const auto in = reinterpret_cast<std::uintptr_t>(buffers.InputBytes.data());
    const auto out = reinterpret_cast<std::uintptr_t>(buffers.OutputBytes.data());
    if (in >= out + 4 * blockCount || out >= in + inputSize * blockCount || (in == out && inputSize == 4))
        return blockCount;
    const std::size_t reach = (in - out + inputSize * first) / 4;
    return std::min(blockCount, std::max(first + ChunkBlocks, reach));
}

// Overlapping buffers must have the input end where the output ends or after it, so that every output block lies
// before the input of any later block.
void requireLayout(const BlockBuffers& buffers, std::size_t inputSize, std::size_t blockCount)
{
    const auto in = reinterpret_cast<std::uintptr_t>(buffers.InputBytes.data());
    const auto out = reinterpret_cast<std::uintptr_t>(buffers.OutputBytes.data());
    const bool apart = in >= out + 4 * blockCount || out >= in + inputSize * blockCount;
    if (!apart && in + inputSize * blockCount < out + 4 * blockCount)
        throw std::invalid_argument("block loop: the input must end where the output ends or after it");
}

template <std::size_t InputSize>
void runBlocks(BlockBuffers& buffers, const BlockKey& key, std::int64_t blockCount, const ProgressFn& progress)
{
    if (!isValidKey(key))
        throw std::invalid_argument("block loop: the key cannot bring the blocks back");
    if (blockCount < 0 || buffers.InputBytes.size() < InputSize * static_cast<std::uint64_t>(blockCount)
        || buffers.OutputBytes.size() < 4 * static_cast<std::uint64_t>(blockCount))
        throw std::invalid_argument("block loop: the buffers do not hold what the counts say");
    const auto count = static_cast<std::size_t>(blockCount);
    requireLayout(buffers, InputSize, count);
    const BlockPower power(key.modulus, key.exponent);
    ProgressReporter reporter(progress, blockCount - 1);
    for (std::size_t first = 0; first < count;) {
        const std::size_t end = runEnd(buffers, InputSize, first, count);
        runChunks(power, buffers, first, end, powerChunk<InputSize>, reporter);
        first = end;
    }
    reporter.advanceTo(blockCount - 1);
}

} // namespace

void encryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress)
{
    runBlocks<3>(buffers, key, buffers.InputBlockCount, progress);
}

void decryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress)
{
    runBlocks<4>(buffers, key, buffers.CipherBlockCount, progress);
}

} // namespace cipher
