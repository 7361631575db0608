#pragma once

// A generator of our own whose bits depend on its seed alone: the same seed gives the same key (and the same random
// bytes) on every machine, build and standard library, which the standard library's distributions do not promise.

#include "keys/prime_pair.h"

#include <array>
#include <cstdint>

namespace keys {

// xoshiro256** with its state filled by SplitMix64 from the seed.
class SeededBits {
public:
    explicit SeededBits(std::uint64_t seed);

    std::uint64_t operator()();

private:
    std::array<std::uint64_t, 4> m_state;
};

RandomBits seededRandomBits(std::uint64_t seed);

} // namespace keys
