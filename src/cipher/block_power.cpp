#include "cipher/block_power.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace cipher {

namespace {

// Blocks raised side by side: their products are independent, so the processor overlaps them.
constexpr std::size_t Lanes = 16;

struct Montgomery {
    std::uint32_t modulus;
    std::uint32_t inverse;

    // a·b·2^-32 mod modulus, exact whenever a·b < modulus·2^32 (a below 2^32 and b below the modulus suffice):
    // t - m·modulus is a multiple of 2^32 whose high half lies strictly between -modulus and modulus.
    std::uint32_t multiply(std::uint32_t a, std::uint32_t b) const
    {
        const std::uint64_t t = std::uint64_t{a} * b;
        const std::uint32_t m = static_cast<std::uint32_t>(t) * inverse;
        const auto high = static_cast<std::uint32_t>(t >> 32);
        const auto subtracted = static_cast<std::uint32_t>((std::uint64_t{m} * modulus) >> 32);
        const std::uint32_t borrowFix = high < subtracted ? modulus : 0;
        return high - subtracted + borrowFix;
    }
};

// Newton's iteration doubles the correct low bits of an odd number's inverse modulo 2^32 each step.
std::uint32_t inverseModRadix(std::uint32_t odd)
{
    std::uint32_t inverse = odd; // correct to 3 bits
    for (int step = 0; step < 4; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

} // namespace

BlockPower::BlockPower(std::uint64_t modulus, std::uint64_t exponent)
    : m_modulus(static_cast<std::uint32_t>(modulus)), m_exponent(exponent), m_topBit(63 - std::countl_zero(exponent))
{
    if (modulus == 0 || modulus > 0xFFFFFFFFu || exponent == 0)
        throw std::invalid_argument("BlockPower: modulus or exponent out of range");
    if (m_modulus % 2 == 1 && m_modulus > 1) {
        m_inverse = inverseModRadix(m_modulus);
        const std::uint64_t radixMod = (std::uint64_t{1} << 32) % m_modulus;
        m_radixSquared = static_cast<std::uint32_t>(radixMod * radixMod % m_modulus);
    }
}

void BlockPower::apply(std::span<std::uint32_t> values) const
{
    if (m_inverse != 0)
        applyMontgomery(values);
    else
        applyPlain(values);
}

std::uint32_t BlockPower::operator()(std::uint32_t value) const
{
    apply(std::span(&value, 1));
    return value;
}

void BlockPower::applyMontgomery(std::span<std::uint32_t> values) const
{
    const Montgomery mont{m_modulus, m_inverse};
    for (std::size_t start = 0; start < values.size(); start += Lanes) {
        const std::size_t count = std::min(Lanes, values.size() - start);
        std::array<std::uint32_t, Lanes> base{};
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(start), count, base.begin());
        for (std::uint32_t& lane : base)
            lane = mont.multiply(lane, m_radixSquared);
        std::array<std::uint32_t, Lanes> power = base;
        for (int bit = m_topBit - 1; bit >= 0; --bit) {
            for (std::uint32_t& lane : power)
                lane = mont.multiply(lane, lane);
            if ((m_exponent >> bit) & 1)
                for (std::size_t i = 0; i < Lanes; ++i)
                    power[i] = mont.multiply(power[i], base[i]);
        }
        for (std::uint32_t& lane : power)
            lane = mont.multiply(lane, 1);
        std::copy_n(power.begin(), count, values.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void BlockPower::applyPlain(std::span<std::uint32_t> values) const
{
    const std::uint64_t modulus = m_modulus;
    for (std::uint32_t& value : values) {
        const std::uint64_t base = value % modulus;
        std::uint64_t power = base;
        for (int bit = m_topBit - 1; bit >= 0; --bit) {
            power = power * power % modulus;
            if ((m_exponent >> bit) & 1)
                power = power * base % modulus;
        }
        value = static_cast<std::uint32_t>(power);
    }
}

} // namespace cipher
