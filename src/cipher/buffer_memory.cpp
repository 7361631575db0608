#include "cipher/buffer_memory.h"

#include "cipher/cipher_texts.h"
#include "cipher/file_io.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <new>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace cipher {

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

} // namespace

std::uint64_t memoryLimit()
{
    std::uint64_t limit = std::min<std::uint64_t>(availableMemory(), INT64_MAX / 2);
    rlimit addressSpace{};
    if (::getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY)
        limit = std::min<std::uint64_t>(limit, addressSpace.rlim_cur);
    return limit;
}

ByteStorage allocateStorage(const std::filesystem::path& forMessage, std::uint64_t size)
{
    const auto tooLarge = [&]() { return FileError(texts::fillIn(texts::TooLargeForMemory, forMessage.string())); };
    if (size > memoryLimit())
        throw tooLarge();
    ByteStorage storage;
    try {
        storage.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw tooLarge();
    }
    storage.size = static_cast<std::size_t>(size);
    adviseHugePages(storage.bytes.get(), storage.size);
    return storage;
}

} // namespace cipher
