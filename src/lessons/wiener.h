#pragma once

// Wiener's attack on a small secret exponent: S·X = 1 + k·φ, so S/R is very close to k/X, and when X < R^¼/3 (and
// P < Q < 2P) k/X is one of the convergents of the continued fraction of S/R. Each convergent k/d gives a φ to try:
// φ = (S·d − 1)/k, and P, Q are then the roots of z² − (R − φ + 1)·z + R = 0.

#include "lessons/lesson_table.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace lessons {

class WienerAttack final : public LessonTable {
public:
    // R from 2 to 2^32 − 1, S from 1 to 2^63 − 1 (std::invalid_argument otherwise). A row per convergent, up to the
    // one that gives the key.
    static std::unique_ptr<WienerAttack> run(std::uint64_t r, std::uint64_t s);

    // The secret exponent, with the factors and φ it came with; nothing when no convergent gave a key.
    std::optional<std::uint64_t> secret() const { return m_secret; }
    std::uint64_t p() const { return m_p; }
    std::uint64_t q() const { return m_q; }
    std::uint64_t phi() const { return m_phi; }

private:
    WienerAttack();
    void tryConvergents(std::uint64_t r, std::uint64_t s);
    void conclude(std::uint64_t r);

    std::optional<std::uint64_t> m_secret;
    std::uint64_t m_p = 0;
    std::uint64_t m_q = 0;
    std::uint64_t m_phi = 0;
};

} // namespace lessons
