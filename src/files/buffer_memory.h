#pragma once

// How much memory the file cipher may take, and taking it: the decision that a file is too large for the memory
// lives here, apart from the file layouts.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace files {

// Gives a storage's bytes back to the allocator they came from (malloc's, since some are aligned to huge pages).
struct StorageRelease {
    void operator()(std::uint8_t* bytes) const;
};

// Bytes of one allocation, not initialised: whoever takes them writes every byte before reading it.
struct ByteStorage {
    std::unique_ptr<std::uint8_t[], StorageRelease> bytes;
    std::size_t size = 0;

    std::span<std::uint8_t> span() const { return {bytes.get(), size}; }
};

// What a process may take: the memory the system has free, and no more than the address-space limit it runs under.
std::uint64_t memoryLimit();

// `size` bytes taken as allocateStorage takes them, for memory that no file names: std::bad_alloc when they cannot be
// had.
ByteStorage allocateBytes(std::size_t size);

// `size` bytes, or FileError (texts::TooLargeForMemory naming `forMessage`) when the memory cannot hold them.
// Allocating more than the system has free could succeed on paper and end the process when the pages are touched,
// so that is refused before anything is taken; a failed allocation leaves nothing taken.
ByteStorage allocateStorage(const std::filesystem::path& forMessage, std::uint64_t size);

} // namespace files
