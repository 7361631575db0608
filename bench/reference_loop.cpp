#include "reference_loop.h"

#include <array>
#include <thread>

namespace bench {

namespace {

constexpr std::size_t Width = 16;

// Classic REDC: (t + m·n) / 2^32 with m = t·(-n^-1), the sum taken on 65 bits.
inline std::uint32_t multiply(std::uint32_t a, std::uint32_t b, std::uint32_t n, std::uint32_t negInverse)
{
    const std::uint64_t t = std::uint64_t{a} * b;
    const std::uint32_t m = static_cast<std::uint32_t>(t) * negInverse;
    const std::uint64_t mn = std::uint64_t{m} * n;
    const std::uint64_t sum = t + mn;
    const bool carry = sum < t;
    const std::uint64_t u = (sum >> 32) | (std::uint64_t{carry} << 32);
    return static_cast<std::uint32_t>(u >= n ? u - n : u);
}

} // namespace

ReferenceLoop::ReferenceLoop(std::uint32_t modulus) : m_n(modulus)
{
    std::uint32_t inverse = modulus;
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - modulus * inverse;
    m_negInverse = 0 - inverse;
    const std::uint64_t r = (std::uint64_t{1} << 32) % modulus;
    m_r2 = static_cast<std::uint32_t>(r * r % modulus);
}

void ReferenceLoop::power(std::uint32_t* values, std::size_t count, std::uint64_t exponent) const
{
    const int top = 63 - __builtin_clzll(exponent);
    for (std::size_t start = 0; start + Width <= count; start += Width) {
        std::array<std::uint32_t, Width> base, acc;
        for (std::size_t i = 0; i < Width; ++i)
            base[i] = acc[i] = multiply(values[start + i], m_r2, m_n, m_negInverse);
        for (int bit = top - 1; bit >= 0; --bit) {
            for (std::size_t i = 0; i < Width; ++i)
                acc[i] = multiply(acc[i], acc[i], m_n, m_negInverse);
            if ((exponent >> bit) & 1)
                for (std::size_t i = 0; i < Width; ++i)
                    acc[i] = multiply(acc[i], base[i], m_n, m_negInverse);
        }
        for (std::size_t i = 0; i < Width; ++i)
            values[start + i] = multiply(acc[i], 1, m_n, m_negInverse);
    }
}

void ReferenceLoop::powerOnTwoThreads(std::uint32_t* values, std::size_t count, std::uint64_t exponent) const
{
    const std::size_t half = count / 2 / Width * Width;
    std::jthread helper([&]() { power(values, half, exponent); });
    power(values + half, count - half, exponent);
}

} // namespace bench
