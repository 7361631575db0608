#include "files/buffer_memory.h"

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/text_fill.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace files {

namespace {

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

constexpr std::size_t HugePage = std::size_t{2} << 20;

// A fresh page costs a fault on its first touch, and faults are slow on virtual machines. A buffer of a huge page or
// more starts on a huge-page boundary and ends on one, and asks for huge pages: a few faults instead of thousands,
// none of them on small pages at its ends. The allocator keeps such a buffer's memory for the next one, which then
// costs no faults at all. Null when the memory cannot be had.
std::uint8_t* allocateOnHugePages(std::size_t size)
{
    const std::size_t rounded = (size + HugePage - 1) & ~(HugePage - 1);
    void* bytes = std::aligned_alloc(HugePage, rounded);
    if (bytes == nullptr)
        return static_cast<std::uint8_t*>(std::malloc(size)); // under a tight limit there may be no room to align
    ::madvise(bytes, rounded, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(bytes);
}

std::uint8_t* allocate(std::size_t size)
{
    return size >= HugePage ? allocateOnHugePages(size) : static_cast<std::uint8_t*>(std::malloc(size));
}

} // namespace

std::uint64_t memoryLimit()
{
    std::uint64_t limit = std::min<std::uint64_t>(availableMemory(), INT64_MAX / 2);
    rlimit addressSpace{};
    if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        limit = std::min<std::uint64_t>(limit, addressSpace.rlim_cur);
    return limit;
}

void StorageRelease::operator()(std::uint8_t* bytes) const { std::free(bytes); }

ByteStorage allocateBytes(std::size_t size)
{
    ByteStorage storage{std::unique_ptr<std::uint8_t[], StorageRelease>(allocate(size)), size};
    if (!storage.bytes)
        throw std::bad_alloc();
    return storage;
}

ByteStorage allocateStorage(const std::filesystem::path& forMessage, std::uint64_t size)
{
    const auto tooLarge = [&]() { return FileError(fillIn(texts::TooLargeForMemory, forMessage.string())); };
    if (size > memoryLimit())
        throw tooLarge();
    ByteStorage storage;
    storage.size = static_cast<std::size_t>(size);
    storage.bytes.reset(allocate(storage.size));
    if (!storage.bytes)
        throw tooLarge();
    return storage;
}

} // namespace files
