#pragma once

// The draw behind "Подобрать P и Q" and `keygen`: balanced P and Q for S, or a key with a small X for the lesson on
// Wiener's attack; with a seed the same choices give the same key in the window and on the command line.

#include "keys/key_check.h"
#include "keys/prime_pair.h"

#include <cstdint>
#include <optional>

namespace keys {

struct KeyDraw {
    std::int64_t s = UsualPublicExponent; // not used for a small X: S is then made to fit X
    int modulusBits = LargestModulusBits; // 25 to 32
    bool smallSecret = false;
};

// A key made weak on purpose to show Wiener's attack: balanced P and Q as drawBalancedPair draws them, X an odd
// number from 3 below R^¼/3, and S = X⁻¹ mod φ, so that S is about as large as φ. It passes every check of checkKey.
// modulusBits from 25 to 32 (std::invalid_argument otherwise).
CheckedKey makeSmallSecretKey(int modulusBits, const RandomBits& random);

// P, Q and S of the draw; nothing when no pair fits S (keys::drawPrimePair).
std::optional<KeyCandidate> drawKey(const KeyDraw& draw, const RandomBits& random);

// The seed's own generator (keys::seededRandomBits), or the system's random source without a seed.
RandomBits drawSource(std::optional<std::uint64_t> seed);

} // namespace keys
