#pragma once

// Drawing the factors P and Q of a key: two distinct primes with $FFFFFF < P·Q <= $FFFFFFFF whose key with the
// given S passes every check, each such unordered pair equally likely and either order equally likely.

#include <cstdint>
#include <functional>
#include <optional>

namespace keys {

// 64 uniformly random bits per call.
using RandomBits = std::function<std::uint64_t()>;

// The system's random source (std::random_device, which reads getrandom on Linux).
RandomBits systemRandomBits();

struct PrimePair {
    std::int64_t p = 0;
    std::int64_t q = 0;
};

// Nothing when no pair fits S: S even, S <= 1, or S so large that no φ above it was met in a generous number of
// draws.
std::optional<PrimePair> drawPrimePair(std::int64_t s, const RandomBits& random);

} // namespace keys
