#pragma once

// The reference of the cipher benchmark: Montgomery multiplication with radix 2^32 on 16 blocks in lockstep, built
// for this very processor (-march=native), so the compiler vectorises it as far as it can, on two threads.

#include <cstddef>
#include <cstdint>

namespace bench {

class ReferenceLoop {
public:
    explicit ReferenceLoop(std::uint32_t modulus);

    // value^exponent mod modulus for every value, count a multiple of 16, on one thread.
    void power(std::uint32_t* values, std::size_t count, std::uint64_t exponent) const;
    // The same, the values halved between two threads.
    void powerOnTwoThreads(std::uint32_t* values, std::size_t count, std::uint64_t exponent) const;

private:
    std::uint32_t m_n;
    std::uint32_t m_negInverse;
    std::uint32_t m_r2;
};

} // namespace bench
