#pragma once

// Drawing the factors P and Q of a key as a course needs them: two distinct primes of the same bit length whose
// product R has the chosen number of bits (25 to 32, so that $FFFFFF < R <= $FFFFFFFF), and whose key with the
// given S passes every check. Every such ordered pair is equally likely.

#include <cstdint>
#include <functional>
#include <optional>

namespace keys {

// 64 uniformly random bits per call.
using RandomBits = std::function<std::uint64_t()>;

// The system's random source (std::random_device, which reads getrandom on Linux).
RandomBits systemRandomBits();

inline constexpr int SmallestModulusBits = 25;
inline constexpr int LargestModulusBits = 32;

struct PrimePair {
    std::int64_t p = 0;
    std::int64_t q = 0;
};

// Distinct primes P and Q of ⌈bits / 2⌉ bits each with R = P·Q of exactly `modulusBits` bits; std::invalid_argument
// for a size outside 25 to 32.
PrimePair drawBalancedPair(int modulusBits, const RandomBits& random);

// Such a pair whose key with S passes every check. Nothing when no pair fits S: S even, S <= 1, or S so large that
// no φ above it was met in a generous number of draws.
std::optional<PrimePair> drawPrimePair(std::int64_t s, const RandomBits& random, int modulusBits = LargestModulusBits);

} // namespace keys
