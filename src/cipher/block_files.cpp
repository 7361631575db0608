#include "cipher/block_files.h"

#include "cipher/cipher_texts.h"
#include "files/atomic_file_writer.h"
#include "files/buffer_memory.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/input_file.h"
#include "files/text_fill.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace cipher {

namespace {

// Writes go out in pieces of this size, so progress moves while a large file is written.
constexpr std::size_t WriteChunk = std::size_t{1} << 20;
constexpr std::size_t BlocksPerWriteChunk = WriteChunk / 3;
constexpr std::size_t ReadChunk = std::size_t{4} << 20;

// How a loader lays out the one allocation for a file of `size` bytes: the input fills the storage's tail.
struct Layout {
    std::uint64_t (*inputSize)(std::uint64_t size);
    std::uint64_t (*storageSize)(std::uint64_t size);
    // Refuses a size the loader cannot use, by throwing files::FileError.
    void (*refuse)(const files::InputFile& file, std::uint64_t size);
};

// A loaded file: its size, and the storage with the input (and its zero padding) in the tail.
struct Loaded {
    files::ByteStorage storage;
    std::span<std::uint8_t> input;
    std::uint64_t size = 0;
};

Loaded laidOut(files::ByteStorage storage, const Layout& layout, std::uint64_t size)
{
    const auto inputSize = static_cast<std::size_t>(layout.inputSize(size));
    const std::span<std::uint8_t> input = storage.span().last(inputSize);
    std::fill(input.begin() + static_cast<std::ptrdiff_t>(size), input.end(), 0);
    return {std::move(storage), input, size};
}

// A stream read to its end, as long as it and the output it needs fit in the memory. A grown piece replaces the
// smaller one only once it holds a copy, so a failed allocation leaves the smaller one to free.
Loaded readStream(files::InputFile& file, const Layout& layout)
{
    constexpr std::size_t FirstPiece = std::size_t{1} << 20;
    // The storage that 3000 input bytes need tells the input's share of the memory; the growing piece needs as much.
    constexpr std::uint64_t Sample = 3000;
    const std::uint64_t limit = files::memoryLimit() / (layout.inputSize(Sample) + layout.storageSize(Sample)) * Sample;
    files::ByteStorage bytes;
    std::size_t used = 0;
    for (;;) {
        if (used > limit)
            throw files::FileError(files::fillIn(files::texts::TooLargeForMemory, file.path().string()));
        const auto grown = static_cast<std::size_t>(std::min<std::uint64_t>(std::max(FirstPiece, 2 * used), limit + 1));
        files::ByteStorage larger = files::allocateStorage(file.path(), grown);
        std::copy_n(bytes.bytes.get(), used, larger.bytes.get());
        bytes = std::move(larger);
        const std::size_t wanted = bytes.size - used;
        const std::size_t got = file.readInto(bytes.span().subspan(used));
        used += got;
        if (got < wanted)
            break;
    }
    layout.refuse(file, used);
    files::ByteStorage storage = files::allocateStorage(file.path(), layout.storageSize(used));
    const auto offset = static_cast<std::size_t>(layout.storageSize(used) - layout.inputSize(used));
    std::copy_n(bytes.bytes.get(), used, storage.bytes.get() + offset);
    bytes = {};
    return laidOut(std::move(storage), layout, used);
}

// A larger file shows its loading: reading it takes a noticeable time. A smaller one loads in a moment.
constexpr std::uint64_t LoadProgressAbove = std::uint64_t{1} << 20;

ProgressFn loadProgress(std::uint64_t size, const ProgressFn& progress)
{
    return size > LoadProgressAbove ? progress : ProgressFn{};
}

// The whole file in one storage laid out as the loader wants. Nothing is allocated for a size the layout refuses.
// A stream's size is unknown until its end, so only a file reports its loading.
Loaded loadWhole(files::InputFile& file, const Layout& layout, const ProgressFn& progress)
{
    if (file.isStream())
        return readStream(file, layout);
    const std::uint64_t size = file.size();
    layout.refuse(file, size);
    ProgressReporter reporter(loadProgress(size, progress), static_cast<std::int64_t>(size) - 1);
    Loaded loaded = laidOut(files::allocateStorage(file.path(), layout.storageSize(size)), layout, size);
    readFully(file, loaded.input.first(static_cast<std::size_t>(size)), reporter);
    return loaded;
}

std::uint64_t paddedToBlocks(std::uint64_t size) { return size + (3 - size % 3) % 3; }

constexpr Layout PlainLayout{
    paddedToBlocks,
    [](std::uint64_t size) { return paddedToBlocks(size) / 3 * 4; },
    [](const files::InputFile& file, std::uint64_t size) {
        if (size == 0)
            throw files::FileError(files::fillIn(texts::EmptyPlainFile, file.path().string()));
    },
};

constexpr Layout CipherLayout{
    [](std::uint64_t size) { return size; },
    [](std::uint64_t size) { return size; },
    [](const files::InputFile& file, std::uint64_t size) {
        if (size < 4)
            throw files::FileError(files::fillIn(texts::ShortCipherFile, file.path().string()));
    },
};

void requireBytes(std::span<const std::uint8_t> bytes, std::int64_t count, const char* who)
{
    if (count < 0 || bytes.size() < static_cast<std::uint64_t>(count))
        throw std::logic_error(std::string(who) + ": the buffers do not hold what the counts say");
}

} // namespace

void BlockBuffers::release()
{
    OutputBytes = {};
    InputBytes = {};
    Storage = {};
}

std::uint64_t plainBlockCount(std::uint64_t size) { return paddedToBlocks(size) / 3; }

void readFully(files::InputFile& file, std::span<std::uint8_t> bytes, ProgressReporter& reporter)
{
    for (std::size_t start = 0; start < bytes.size(); start += ReadChunk) {
        const std::size_t length = std::min(ReadChunk, bytes.size() - start);
        file.readExactly(bytes.subspan(start, length));
        reporter.advanceTo(static_cast<std::int64_t>(start + length) - 1);
    }
}

void loadPlainFile(BlockBuffers& buffers, files::InputFile& file, const ProgressFn& progress)
{
    Loaded loaded = loadWhole(file, PlainLayout, progress);
    const std::uint64_t size = loaded.size;
    buffers.InputBytes = loaded.input;
    buffers.OutputBytes = loaded.storage.span();
    buffers.Storage = std::move(loaded.storage);
    buffers.InputCount = static_cast<std::int64_t>(paddedToBlocks(size));
    buffers.InputBlockCount = buffers.InputCount / 3;
}

void loadPlainFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress)
{
    files::InputFile file(path);
    loadPlainFile(buffers, file, progress);
}

void loadCipherFile(BlockBuffers& buffers, files::InputFile& file, const ProgressFn& progress)
{
    Loaded loaded = loadWhole(file, CipherLayout, progress);
    const std::uint64_t size = loaded.size;
    buffers.InputBytes = loaded.input;
    buffers.OutputBytes = loaded.storage.span();
    buffers.Storage = std::move(loaded.storage);
    buffers.CipherCount = static_cast<std::int64_t>(size);
    buffers.CipherBlockCount = buffers.CipherCount / 4;
}

void loadCipherFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress)
{
    files::InputFile file(path);
    loadCipherFile(buffers, file, progress);
}

RandomBelow clockSeededRandom()
{
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return [generator = std::mt19937_64(seed)](std::uint32_t bound) mutable {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(generator);
    };
}

void writeCipherFile(const BlockBuffers& buffers, const files::OutputTarget& target, const RandomBelow& random,
                     const ProgressFn& progress)
{
    const std::int64_t count = 4 * buffers.InputBlockCount;
    requireBytes(buffers.OutputBytes, count, "writeCipherFile");
    const std::span<const std::uint8_t> blocks = buffers.OutputBytes.first(static_cast<std::size_t>(count));

    files::AtomicFileWriter file(target);
    ProgressReporter reporter(progress, count - 1);
    for (std::size_t start = 0; start < blocks.size(); start += WriteChunk) {
        const std::size_t length = std::min(WriteChunk, blocks.size() - start);
        file.write(blocks.subspan(start, length));
        reporter.advanceTo(static_cast<std::int64_t>(start + length) - 1);
    }
    writeFiller(file, random);
    file.commit();
}

void writeFiller(files::AtomicFileWriter& file, const RandomBelow& random)
{
    std::vector<std::uint8_t> filler(random(4));
    for (std::uint8_t& byte : filler)
        byte = static_cast<std::uint8_t>(random(256));
    file.write(filler);
}

void packDecryptedBlocks(const std::uint8_t* blocks, std::size_t blockCount, std::uint8_t* to)
{
    // Front to back: each block's 3 bytes land at or before where the block itself lies.
    for (std::size_t i = 0; i < blockCount; ++i)
        std::memmove(to + 3 * i, blocks + 4 * i, 3);
}

std::size_t lengthWithoutPadding(std::span<const std::uint8_t> packed)
{
    std::size_t length = packed.size();
    for (int dropped = 0; dropped < 2 && length > 0 && packed[length - 1] == 0; ++dropped)
        --length;
    return length;
}

void writeDecryptedFile(const BlockBuffers& buffers, const files::OutputTarget& target, const ProgressFn& progress)
{
    const auto blockCount = static_cast<std::size_t>(buffers.CipherBlockCount);
    requireBytes(buffers.OutputBytes, buffers.CipherCount, "writeDecryptedFile");
    requireBytes(buffers.OutputBytes, 4 * buffers.CipherBlockCount, "writeDecryptedFile");
    const std::uint8_t* const blocks = buffers.OutputBytes.data();

    // The padding: up to two zero bytes at the end of the last block, whose 3 bytes lie together.
    const std::size_t total =
        blockCount == 0 ? 0 : 3 * (blockCount - 1) + lengthWithoutPadding({blocks + 4 * (blockCount - 1), 3});

    files::AtomicFileWriter file(target);
    ProgressReporter reporter(progress, buffers.CipherCount - 1);
    const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(3 * std::min(blockCount, BlocksPerWriteChunk));
    for (std::size_t firstBlock = 0; firstBlock < blockCount; firstBlock += BlocksPerWriteChunk) {
        const std::size_t chunkBlocks = std::min(BlocksPerWriteChunk, blockCount - firstBlock);
        packDecryptedBlocks(blocks + 4 * firstBlock, chunkBlocks, chunk.get());
        const std::size_t length = std::min(3 * chunkBlocks, total - 3 * firstBlock);
        file.write({chunk.get(), length});
        reporter.advanceTo(static_cast<std::int64_t>(4 * (firstBlock + chunkBlocks)) - 1);
    }
    reporter.advanceTo(buffers.CipherCount - 1);
    file.commit();
}

} // namespace cipher
