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

constexpr std::size_t HugePage = std::size_t{2} << 20;

// A fresh page costs a fault on its first touch, and faults are slow on virtual machines. A buffer of a huge page or
// more is mapped on its own, starting on a huge-page boundary and ending on one, and asks for huge pages: a few faults
// instead of thousands, none of them on small pages at its ends. Null when the mapping cannot be made.
std::uint8_t* mapOnHugePages(std::size_t mapped)
{
    void* raw = ::mmap(nullptr, mapped + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        // Under a tight address-space limit the room to align may be missing; the buffer works without it.
        raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return raw == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(raw);
    }
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + HugePage - 1) & ~std::uintptr_t{HugePage - 1};
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + HugePage - aligned; tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + mapped), tail);
    ::madvise(reinterpret_cast<void*>(aligned), mapped, MADV_HUGEPAGE);
    return reinterpret_cast<std::uint8_t*>(aligned);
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

void StorageRelease::operator()(std::uint8_t* bytes) const
{
    if (mapped > 0)
        ::munmap(bytes, mapped);
    else
        delete[] bytes;
}

ByteStorage allocateStorage(const std::filesystem::path& forMessage, std::uint64_t size)
{
    const auto tooLarge = [&]() { return FileError(texts::fillIn(texts::TooLargeForMemory, forMessage.string())); };
    if (size > memoryLimit())
        throw tooLarge();
    ByteStorage storage;
    storage.size = static_cast<std::size_t>(size);
    if (storage.size >= HugePage) {
        const std::size_t mapped = (storage.size + HugePage - 1) & ~(HugePage - 1);
        std::uint8_t* bytes = mapOnHugePages(mapped);
        if (bytes == nullptr)
            throw tooLarge();
        storage.bytes = {bytes, StorageRelease{mapped}};
        return storage;
    }
    try {
        storage.bytes.reset(new std::uint8_t[storage.size]);
    } catch (const std::bad_alloc&) {
        throw tooLarge();
    }
    return storage;
}

} // namespace cipher
