#include "cipher/block_power.h"

#include <bit>
#include <stdexcept>

namespace cipher {

namespace {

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

void BlockPower::apply(std::span<std::uint32_t> values) const { apply(values, chosenKernel()); }

void BlockPower::apply(std::span<std::uint32_t> values, BlockKernel kernel) const
{
    if (m_inverse != 0)
        montgomeryPower(kernel, {m_modulus, m_inverse, m_radixSquared, m_exponent}, values);
    else
        applyPlain(values);
}

void BlockPower::multiply(std::span<std::uint32_t> values, std::uint32_t factor) const
{
    multiply(values, factor, chosenKernel());
}

void BlockPower::multiply(std::span<std::uint32_t> values, std::uint32_t factor, BlockKernel kernel) const
{
    if (m_inverse != 0) {
        montgomeryScale(kernel, {m_modulus, m_inverse, m_radixSquared, m_exponent}, factor, values);
        return;
    }
    for (std::uint32_t& value : values)
        value = static_cast<std::uint32_t>(std::uint64_t{value} * factor % m_modulus);
}

std::uint32_t BlockPower::operator()(std::uint32_t value) const
{
    apply(std::span(&value, 1));
    return value;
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
