#include "primes/miller_rabin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <utility>

namespace primes::detail {

namespace {

// Below this bound the bases 2, 7 and 61 decide primality; above it 2 and the six below do.
constexpr std::uint64_t threeBaseLimit = 4759123141;
constexpr std::array<std::uint64_t, 2> basesBelowLimit = {7, 61};
constexpr std::array<std::uint64_t, 6> basesAboveLimit = {325, 9375, 28178, 450775, 9780504, 1795265022};

// How many candidates run through the base-2 test side by side: independent chains of multiplications
// overlap in the processor, so several of them cost little more than one.
constexpr std::size_t laneCount = 4;

// Base 2 on Lanes candidates at once, by left-to-right powering of 2 to n - 1 = d * 2^s with doublings
// in place of multiplications. After the bit at position b, y = 2^((n - 1) >> b): the strong test looks
// for y = 1 at b = s, or y = -1 at some b from s down to 1.
template <std::size_t... Lane>
std::array<MontgomeryModulus, sizeof...(Lane)> moduliOf(const std::uint64_t* candidates, std::index_sequence<Lane...>)
{
    return {MontgomeryModulus(candidates[Lane])...};
}

template <std::size_t Lanes>
void strongTestBase2Lanes(const std::uint64_t* candidates, bool* passed)
{
    const auto mods = moduliOf(candidates, std::make_index_sequence<Lanes>());
    std::array<std::uint64_t, Lanes> y{};
    std::array<int, Lanes> twos{};
    std::uint64_t allBits = 0;
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        y[lane] = mods[lane].one();
        twos[lane] = std::countr_zero(candidates[lane] - 1);
        allBits |= candidates[lane] - 1;
        passed[lane] = false;
    }
    for (int bit = static_cast<int>(std::bit_width(allBits)) - 1; bit >= 1; --bit) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            const MontgomeryModulus& mod = mods[lane];
            y[lane] = mod.multiply(y[lane], y[lane]);
            if ((((mod.modulus() - 1) >> bit) & 1) != 0)
                y[lane] = mod.add(y[lane], y[lane]);
            const bool atOddPart = bit == twos[lane];
            passed[lane] |= bit <= twos[lane] && (y[lane] == mod.minusOne() || (atOddPart && y[lane] == mod.one()));
        }
    }
}

// The strong test of one n to several bases at once (the bases' powers are independent chains).
template <std::size_t Bases>
bool strongTestBases(std::uint64_t n, const std::array<std::uint64_t, Bases>& bases)
{
    const MontgomeryModulus mod(n);
    const int twos = std::countr_zero(n - 1);
    const std::uint64_t odd = (n - 1) >> twos;
    std::array<std::uint64_t, Bases> base{};
    for (std::size_t i = 0; i < Bases; ++i)
        base[i] = mod.toMontgomery(bases[i]);
    std::array<std::uint64_t, Bases> y = base;
    for (int bit = static_cast<int>(std::bit_width(odd)) - 2; bit >= 0; --bit) {
        const bool set = ((odd >> bit) & 1) != 0;
        for (std::size_t i = 0; i < Bases; ++i) {
            y[i] = mod.multiply(y[i], y[i]);
            if (set)
                y[i] = mod.multiply(y[i], base[i]);
        }
    }
    std::array<bool, Bases> passed{};
    for (std::size_t i = 0; i < Bases; ++i)
        passed[i] = y[i] == mod.one() || y[i] == mod.minusOne();
    for (int square = 1; square < twos; ++square) {
        for (std::size_t i = 0; i < Bases; ++i) {
            y[i] = mod.multiply(y[i], y[i]);
            passed[i] |= y[i] == mod.minusOne();
        }
    }
    return std::all_of(passed.begin(), passed.end(), [](bool ok) { return ok; });
}

} // namespace

void strongTestBase2(std::span<const std::uint64_t> candidates, std::span<bool> passed)
{
    std::size_t i = 0;
    for (; i + laneCount <= candidates.size(); i += laneCount)
        strongTestBase2Lanes<laneCount>(&candidates[i], &passed[i]);
    for (; i < candidates.size(); ++i)
        strongTestBase2Lanes<1>(&candidates[i], &passed[i]);
}

bool passesRemainingBases(std::uint64_t n)
{
    return n < threeBaseLimit ? strongTestBases(n, basesBelowLimit) : strongTestBases(n, basesAboveLimit);
}

bool isPrimeByStrongTests(std::uint64_t n)
{
    bool passed = false;
    strongTestBase2Lanes<1>(&n, &passed);
    return passed && passesRemainingBases(n);
}

} // namespace primes::detail
