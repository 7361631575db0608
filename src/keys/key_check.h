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
    // What the lessons say about a key that passed: a warning, never a refusal.
    FixedBlocks,  // how many blocks the cipher leaves as they are; a warning above the unavoidable 9
    CloseFactors, // Fermat's method finds P and Q in at most CloseFactorSteps steps
    SmallSecret,  // X is small enough for Wiener's attack
};

enum class Verdict {
    Holds,
    Fails,
    Unjudged, // needs φ, which a P or Q that is not prime leaves unknown
    Warning,  // the key works, but a lesson's attack breaks it
};

// Fermat's method takes about (Q − P)² / (8·√R) steps. For balanced primes drawn at random it takes some 230 steps
// (the median) and at most about 2800 when R has 32 bits, some 30 and at most about 350 when R has 25 bits: every
// such key falls at once, so a warning at 100 steps would call a third to three quarters of all draws close. Ten
// steps, a table a student works through by hand, means P and Q far closer than chance makes them (Q − P below
// about 9·R^¼), as one draw in eight does at 32 bits and one in three at 25.
inline constexpr std::uint64_t CloseFactorSteps = 10;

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
    // PPrime to Coprime always; SecretExponent, Inverse and RoundTrip only when all before them hold; then, for a
    // key, FixedBlocks always and CloseFactors and SmallSecret when they warn.
    std::vector<Finding> findings;
    // Present exactly when every finding up to RoundTrip holds: a warning never takes it away.
    std::optional<CheckedKey> key;
};

// X is the one inverse of S modulo φ in [1, φ), the solution the equation dialog finds as well.
KeyReport checkKey(const KeyCandidate& candidate);

// The report as the key wizard lists it, a line per finding: its verdict ("да", "НЕТ", "?" or "!"), then its text.
std::vector<std::string> checkLines(const KeyReport& report);

} // namespace keys
