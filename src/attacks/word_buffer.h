#pragma once

// A large array of 32-bit words that is not zeroed (every word is written before it is read), in memory taken as the
// file buffers take it: on huge pages, so that its first touch costs a few hundred page faults instead of tens of
// thousands.

#include "files/buffer_memory.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace attacks {

class WordBuffer {
public:
    WordBuffer() = default;
    explicit WordBuffer(std::size_t size) : m_storage(files::allocateBytes(size * sizeof(std::uint32_t))) {}

    std::uint32_t* data() { return reinterpret_cast<std::uint32_t*>(m_storage.bytes.get()); }
    const std::uint32_t* data() const { return reinterpret_cast<const std::uint32_t*>(m_storage.bytes.get()); }
    std::uint32_t& operator[](std::size_t i) { return data()[i]; }
    std::uint32_t operator[](std::size_t i) const { return data()[i]; }
    std::size_t size() const { return m_storage.size / sizeof(std::uint32_t); }
    std::span<std::uint32_t> span() { return {data(), size()}; }

private:
    files::ByteStorage m_storage;
};

} // namespace attacks
