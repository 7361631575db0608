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
    Phi,            // φ = (P−1)(Q−1), which is φ(R) only when P and Q are prime
    ExponentRange,  // 1 < S < φ
    Coprime,        // gcd(S, φ) = 1, else the gcd and the next S that fits (or that S must be below φ)
    SecretExponent, // X = S^-1 mod φ
    Inverse,        // S·X mod φ = 1
    RoundTrip,      // the bytes "ABC" through the block cipher and back
};

enum class Verdict {
    Holds,
    Fails,
    Unjudged, // needs φ, which a P or Q that is not prime leaves unknown
};

struct Finding {
    Check check;
    Verdict verdict = Verdict::Fails;
    std::string text;

    bool holds() const { return verdict == Verdict::Holds; }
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
    // PPrime to Coprime always; SecretExponent, Inverse and RoundTrip only when all before them hold.
    std::vector<Finding> findings;
    // Present exactly when every finding holds.
    std::optional<CheckedKey> key;
};

// X is the one inverse of S modulo φ in [1, φ), the solution the equation dialog finds as well.
KeyReport checkKey(const KeyCandidate& candidate);

// The report as the key wizard lists it, a line per finding: its verdict ("да", "НЕТ" or "?"), then its text.
std::vector<std::string> checkLines(const KeyReport& report);

} // namespace keys
