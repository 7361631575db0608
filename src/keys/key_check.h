#pragma once

// The check of a key candidate (P, Q, S): every condition a key of the 3-byte/4-byte block cipher must meet, each
// with its own Russian line, and, when all hold, the secret exponent X with its proofs.

#include "cipher/key_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keys {

inline constexpr std::int64_t UsualPublicExponent = 65537;

struct KeyCandidate {
    std::int64_t p = 0;
    std::int64_t q = 0;
    std::int64_t s = UsualPublicExponent;
};

// In the order the findings come.
enum class Check {
    PPrime, // else P's smallest divisor
    QPrime,
    Distinct,       // P ≠ Q
    ModulusRange,   // $FFFFFF < R = P·Q <= $FFFFFFFF
    Phi,            // φ = (P−1)(Q−1), computable when P, Q >= 2
    ExponentRange,  // 1 < S < φ
    Coprime,        // gcd(S, φ) = 1, else the gcd and the next S that fits
    SecretExponent, // X = S^-1 mod φ
    Inverse,        // S·X mod φ = 1
    RoundTrip,      // the bytes "ABC" through the block cipher and back
};

struct Finding {
    Check check;
    bool holds = false;
    std::string text;
};

struct CheckedKey {
    std::uint64_t p = 0;
    std::uint64_t q = 0;
    std::uint64_t r = 0;
    std::uint64_t phi = 0;
    std::uint64_t s = 0;
    std::uint64_t x = 0;

    // The three lines of a key file.
    cipher::KeyTexts texts() const;
};

struct KeyReport {
    // PPrime to Coprime always (ExponentRange and Coprime only with a φ); SecretExponent, Inverse and RoundTrip
    // only when all before them hold.
    std::vector<Finding> findings;
    // Present exactly when every finding holds.
    std::optional<CheckedKey> key;
};

// X is the one inverse of S modulo φ in [1, φ), the solution the equation dialog finds as well.
KeyReport checkKey(const KeyCandidate& candidate);

} // namespace keys
