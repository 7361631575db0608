#include "cipher/block_files.h"

#include "cipher/cipher_texts.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace cipher {

namespace {

// Writes go out in pieces of this size, so progress moves while a large file is written.
constexpr std::size_t WriteChunk = std::size_t{1} << 20;
constexpr std::size_t BlocksPerWriteChunk = WriteChunk / 3;

// What the system can give without taking memory from others: MemAvailable, else the physical memory.
std::uint64_t availableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        unsigned long long kib = 0;
        if (std::sscanf(line.c_str(), "MemAvailable: %llu kB", &kib) == 1)
            return kib * 1024;
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// A fresh page costs a fault on its first touch, and faults are slow on virtual machines: a large buffer asks for
// huge pages, which makes it a few hundred faults instead of thousands. Only advice; the kernel may ignore it.
void adviseHugePages(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(HugePage - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void assignZeroed(std::vector<std::uint8_t>& bytes, std::size_t size)
{
    bytes.reserve(size);
    adviseHugePages(bytes.data(), size);
    bytes.assign(size, 0);
}

// What a process may take: the memory the system has free, and no more than the address-space limit it runs under.
std::uint64_t memoryLimit()
{
    std::uint64_t limit = std::min<std::uint64_t>(availableMemory(), INT64_MAX / 2);
    rlimit addressSpace{};
    if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        limit = std::min<std::uint64_t>(limit, addressSpace.rlim_cur);
    return limit;
}

// Zeroed buffers of the given sizes, or FileError when the memory cannot hold them. Allocating more than the
// system has free could succeed on paper and end the process when the pages are touched, so that is refused first.
void allocateZeroed(const std::filesystem::path& path, std::uint64_t inputSize, std::uint64_t outputSize,
                    std::vector<std::uint8_t>& input, std::vector<std::uint8_t>& output)
{
    const std::uint64_t limit = memoryLimit();
    if (inputSize > limit || outputSize > limit - inputSize)
        throw FileError(texts::fillIn(texts::TooLargeForMemory, path.string()));
    try {
        assignZeroed(input, inputSize);
        assignZeroed(output, outputSize);
    } catch (const std::bad_alloc&) {
        throw FileError(texts::fillIn(texts::TooLargeForMemory, path.string()));
    } catch (const std::length_error&) {
        throw FileError(texts::fillIn(texts::TooLargeForMemory, path.string()));
    }
}

// How a loader lays out its buffers for a file of `size` bytes.
struct Layout {
    std::uint64_t (*inputSize)(std::uint64_t size);
    std::uint64_t (*outputSize)(std::uint64_t size);
    // Refuses a size the loader cannot use, by throwing FileError.
    void (*refuse)(const InputFile& file, std::uint64_t size);
};

// A stream read to its end, as long as it and the output it needs fit in the memory.
std::vector<std::uint8_t> readStream(InputFile& file, const Layout& layout)
{
    constexpr std::size_t FirstPiece = std::size_t{1} << 20;
    // The buffers that 3000 input bytes need tell the input's share of the memory.
    constexpr std::uint64_t Sample = 3000;
    const std::uint64_t limit = memoryLimit() / (layout.inputSize(Sample) + layout.outputSize(Sample)) * Sample;
    std::vector<std::uint8_t> bytes;
    std::size_t used = 0;
    for (;;) {
        if (used > limit)
            throw FileError(texts::fillIn(texts::TooLargeForMemory, file.path().string()));
        try {
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(std::max(FirstPiece, 2 * used), limit + 1)));
        } catch (const std::bad_alloc&) {
            throw FileError(texts::fillIn(texts::TooLargeForMemory, file.path().string()));
        }
        const std::size_t wanted = bytes.size() - used;
        const std::size_t got = file.readInto(std::span(bytes).subspan(used));
        used += got;
        if (got < wanted)
            break;
    }
    bytes.resize(used);
    return bytes;
}

// A larger file shows its loading: reading it takes a noticeable time. A smaller one loads in a moment.
constexpr std::uint64_t LoadProgressAbove = std::uint64_t{1} << 20;
constexpr std::size_t ReadChunk = std::size_t{4} << 20;

const ProgressFn& loadProgress(std::uint64_t size, const ProgressFn& progress)
{
    static const ProgressFn none;
    return size > LoadProgressAbove ? progress : none;
}

// Reads bytes.size() bytes, or fewer when the file shrank meanwhile (the rest stays zero), moving the reporter
// over the byte positions.
void readWhole(InputFile& file, std::span<std::uint8_t> bytes, ProgressReporter& reporter)
{
    for (std::size_t start = 0; start < bytes.size(); start += ReadChunk) {
        const std::size_t length = std::min(ReadChunk, bytes.size() - start);
        const std::size_t got = file.readInto(bytes.subspan(start, length));
        reporter.advanceTo(static_cast<std::int64_t>(start + got) - 1);
        if (got < length)
            break;
    }
}

// The whole file in a zeroed input buffer and a zeroed output buffer, laid out as the loader wants; the size of
// the file comes back. Nothing is allocated for a size the layout refuses. A stream's size is unknown until its end,
// so only a file reports its loading.
std::uint64_t loadWhole(InputFile& file, const Layout& layout, std::vector<std::uint8_t>& input,
                        std::vector<std::uint8_t>& output, const ProgressFn& progress)
{
    if (file.isStream()) {
        input = readStream(file, layout);
        const std::uint64_t size = input.size();
        layout.refuse(file, size);
        std::vector<std::uint8_t> none;
        allocateZeroed(file.path(), 0, layout.outputSize(size), none, output);
        input.resize(static_cast<std::size_t>(layout.inputSize(size)));
        return size;
    }
    const std::uint64_t size = file.size();
    layout.refuse(file, size);
    ProgressReporter reporter(loadProgress(size, progress), static_cast<std::int64_t>(size) - 1);
    allocateZeroed(file.path(), layout.inputSize(size), layout.outputSize(size), input, output);
    // Bytes past the end of a file that shrank meanwhile stay zero, like the padding.
    readWhole(file, std::span(input).first(static_cast<std::size_t>(size)), reporter);
    return size;
}

std::uint64_t paddedToBlocks(std::uint64_t size) { return size + (3 - size % 3) % 3; }

constexpr Layout PlainLayout{
    paddedToBlocks,
    [](std::uint64_t size) { return paddedToBlocks(size) / 3 * 4; },
    [](const InputFile& file, std::uint64_t size) {
        if (size == 0)
            throw FileError(texts::fillIn(texts::EmptyPlainFile, file.path().string()));
    },
};

constexpr Layout CipherLayout{
    [](std::uint64_t size) { return size; },
    [](std::uint64_t size) { return size; },
    [](const InputFile& file, std::uint64_t size) {
        if (size < 4)
            throw FileError(texts::fillIn(texts::ShortCipherFile, file.path().string()));
    },
};

void requireBytes(const std::vector<std::uint8_t>& bytes, std::int64_t count, const char* who)
{
    if (count < 0 || bytes.size() < static_cast<std::uint64_t>(count))
        throw std::logic_error(std::string(who) + ": the buffers do not hold what the counts say");
}

} // namespace

void BlockBuffers::release()
{
    std::vector<std::uint8_t>().swap(OutputBytes);
    std::vector<std::uint8_t>().swap(InputBytes);
}

void loadPlainFile(BlockBuffers& buffers, InputFile& file, const ProgressFn& progress)
{
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> output;
    const std::uint64_t size = loadWhole(file, PlainLayout, input, output, progress);
    buffers.InputBytes = std::move(input);
    buffers.OutputBytes = std::move(output);
    buffers.InputCount = static_cast<std::int64_t>(paddedToBlocks(size));
    buffers.InputBlockCount = buffers.InputCount / 3;
}

void loadPlainFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress)
{
    InputFile file(path);
    loadPlainFile(buffers, file, progress);
}

void loadCipherFile(BlockBuffers& buffers, InputFile& file, const ProgressFn& progress)
{
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> output;
    const std::uint64_t size = loadWhole(file, CipherLayout, input, output, progress);
    buffers.InputBytes = std::move(input);
    buffers.OutputBytes = std::move(output);
    buffers.CipherCount = static_cast<std::int64_t>(size);
    buffers.CipherBlockCount = buffers.CipherCount / 4;
}

void loadCipherFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress)
{
    InputFile file(path);
    loadCipherFile(buffers, file, progress);
}

RandomBelow clockSeededRandom()
{
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return [generator = std::mt19937_64(seed)](std::uint32_t bound) mutable {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(generator);
    };
}

void writeCipherFile(const BlockBuffers& buffers, const OutputTarget& target, const RandomBelow& random,
                     const ProgressFn& progress)
{
    const std::int64_t count = 4 * buffers.InputBlockCount;
    requireBytes(buffers.OutputBytes, count, "writeCipherFile");
    const std::span<const std::uint8_t> blocks = std::span(buffers.OutputBytes).first(static_cast<std::size_t>(count));

    AtomicFileWriter file(target);
    ProgressReporter reporter(progress, count - 1);
    for (std::size_t start = 0; start < blocks.size(); start += WriteChunk) {
        const std::size_t length = std::min(WriteChunk, blocks.size() - start);
        file.write(blocks.subspan(start, length));
        reporter.advanceTo(static_cast<std::int64_t>(start + length) - 1);
    }
    std::vector<std::uint8_t> filler(random(4));
    for (std::uint8_t& byte : filler)
        byte = static_cast<std::uint8_t>(random(256));
    file.write(filler);
    file.commit();
}

void writeDecryptedFile(const BlockBuffers& buffers, const OutputTarget& target, const ProgressFn& progress)
{
    const auto blockCount = static_cast<std::size_t>(buffers.CipherBlockCount);
    requireBytes(buffers.OutputBytes, buffers.CipherCount, "writeDecryptedFile");
    requireBytes(buffers.OutputBytes, 4 * buffers.CipherBlockCount, "writeDecryptedFile");
    const std::uint8_t* const blocks = buffers.OutputBytes.data();

    // The padding: up to two zero bytes at the end of the last block.
    std::size_t total = 3 * blockCount;
    for (int dropped = 0; dropped < 2 && total > 0 && blocks[4 * ((total - 1) / 3) + (total - 1) % 3] == 0; ++dropped)
        --total;

    AtomicFileWriter file(target);
    ProgressReporter reporter(progress, buffers.CipherCount - 1);
    std::vector<std::uint8_t> chunk(3 * std::min(blockCount, BlocksPerWriteChunk));
    for (std::size_t firstBlock = 0; firstBlock < blockCount; firstBlock += BlocksPerWriteChunk) {
        const std::size_t chunkBlocks = std::min(BlocksPerWriteChunk, blockCount - firstBlock);
        for (std::size_t i = 0; i < chunkBlocks; ++i)
            std::copy_n(blocks + 4 * (firstBlock + i), 3, chunk.data() + 3 * i);
        const std::size_t length = std::min(3 * chunkBlocks, total - 3 * firstBlock);
        file.write(std::span(chunk).first(length));
        reporter.advanceTo(static_cast<std::int64_t>(4 * (firstBlock + chunkBlocks)) - 1);
    }
    reporter.advanceTo(buffers.CipherCount - 1);
    file.commit();
}

} // namespace cipher
