#pragma once

// The lockstep loop of the vector kernels, written once over a register type. Every file that includes it sets its
// own instruction set first, so everything here has internal linkage: no copy built for one instruction set can stand
// in for another's.

#include "cipher/block_kernels.h"

#include <cstddef>
#include <cstdint>

namespace cipher {
namespace {

// Ops gives a register of Ops::Width 64-bit lanes, each holding a 32-bit value, and:
//   Reg load(const std::uint32_t*), void store(Reg, std::uint32_t*), Reg broadcast(std::uint64_t),
//   Reg multiplyLow(Reg, Reg) (the low 32 bits of two lanes into a 64-bit product), Reg high(Reg) (lanes >> 32),
//   Reg subtractMod(Reg h, Reg s, Reg modulus) (h - s, plus modulus when h < s).
template <class Ops, std::size_t Registers>
class LockstepPower {
public:
    using Reg = typename Ops::Reg;
    static constexpr std::size_t Group = Ops::Width * Registers;

    explicit LockstepPower(const MontgomeryKey& key)
        : m_modulus(Ops::broadcast(key.modulus)), m_inverse(Ops::broadcast(key.inverse)),
          m_radixSquared(Ops::broadcast(key.radixSquared)), m_one(Ops::broadcast(1)), m_exponent(key.exponent),
          m_topBit(63 - __builtin_clzll(key.exponent))
    {
    }

    void run(std::uint32_t* values, std::size_t count) const
    {
        inGroups(values, count, [this](std::uint32_t* group) { raiseGroup(group); });
    }

    // value·factor mod modulus for every value, one multiplication each: factor·2^32 mod modulus is a Montgomery
    // factor.
    void scale(std::uint32_t* values, std::size_t count, std::uint32_t factor) const
    {
        const Reg montgomeryFactor = multiply(Ops::broadcast(factor), m_radixSquared);
        inGroups(values, count, [&](std::uint32_t* group) {
            for (std::size_t r = 0; r < Registers; ++r)
                Ops::store(multiply(Ops::load(group + r * Ops::Width), montgomeryFactor), group + r * Ops::Width);
        });
    }

private:
    // a·b·2^-32 mod modulus, exact whenever a·b < modulus·2^32, as the portable kernel computes it.
    Reg multiply(Reg a, Reg b) const
    {
        const Reg product = Ops::multiplyLow(a, b);
        const Reg quotient = Ops::multiplyLow(product, m_inverse);
        const Reg subtracted = Ops::high(Ops::multiplyLow(quotient, m_modulus));
        return Ops::subtractMod(Ops::high(product), subtracted, m_modulus);
    }

    template <class GroupWork>
    static void inGroups(std::uint32_t* values, std::size_t count, const GroupWork& work)
    {
        std::size_t start = 0;
        for (; start + Group <= count; start += Group)
            work(values + start);
        if (start == count)
            return;
        std::uint32_t tail[Group] = {};
        for (std::size_t i = start; i < count; ++i)
            tail[i - start] = values[i];
        work(tail);
        for (std::size_t i = start; i < count; ++i)
            values[i] = tail[i - start];
    }

    void raiseGroup(std::uint32_t* values) const
    {
        Reg base[Registers];
        Reg power[Registers];
        for (std::size_t r = 0; r < Registers; ++r)
            power[r] = base[r] = multiply(Ops::load(values + r * Ops::Width), m_radixSquared);
        for (int bit = m_topBit - 1; bit >= 0; --bit) {
            for (std::size_t r = 0; r < Registers; ++r)
                power[r] = multiply(power[r], power[r]);
            if ((m_exponent >> bit) & 1)
                for (std::size_t r = 0; r < Registers; ++r)
                    power[r] = multiply(power[r], base[r]);
        }
        for (std::size_t r = 0; r < Registers; ++r)
            Ops::store(multiply(power[r], m_one), values + r * Ops::Width);
    }

    Reg m_modulus;
    Reg m_inverse;
    Reg m_radixSquared;
    Reg m_one;
    std::uint64_t m_exponent;
    int m_topBit;
};

} // namespace
} // namespace cipher
