#pragma once

// A large array of 32-bit words that is not zeroed (every word is written before it is read) and asks for huge
// pages, so that its first touch costs a few hundred page faults instead of tens of thousands.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace attacks {

class WordBuffer {
public:
    WordBuffer() = default;
    explicit WordBuffer(std::size_t size);

    std::uint32_t* data() { return m_words.get(); }
    const std::uint32_t* data() const { return m_words.get(); }
    std::uint32_t& operator[](std::size_t i) { return m_words[i]; }
    std::uint32_t operator[](std::size_t i) const { return m_words[i]; }
    std::size_t size() const { return m_size; }
    std::span<std::uint32_t> span() { return {m_words.get(), m_size}; }

private:
    struct Free {
        void operator()(std::uint32_t* words) const;
    };
    std::unique_ptr<std::uint32_t[], Free> m_words;
    std::size_t m_size = 0;
};

} // namespace attacks
