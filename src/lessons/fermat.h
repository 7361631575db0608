#pragma once

// Fermat's method for close primes: from a = ⌈√R⌉ upward until a² − R is a square b²; then R = (a − b)·(a + b).
// The closer P and Q, the fewer the steps: about (Q − P)² / (8·√R).

#include "attacks/work_control.h"
#include "lessons/lesson_table.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace lessons {

class FermatSearch final : public LessonTable {
public:
    enum class Outcome {
        Factored,              // P = a − b > 1 and Q = a + b, two different primes
        NotTwoPrimes,          // P = a − b > 1 and Q = a + b, but equal or not both prime: R is no key's modulus
        OnlyTrivial,           // only R = 1·R: R is prime
        NoDifferenceOfSquares, // R = 2 (mod 4) is no a² − b²
    };

    // R from 2 to 2^32 − 1 (std::invalid_argument otherwise). The table shows the first steps and the last one.
    // Nothing when keepGoing stopped it; a prime R takes about R/2 steps, a second or two.
    static std::unique_ptr<FermatSearch> run(std::uint64_t r, const attacks::KeepGoing& keepGoing = {});

    Outcome outcome() const { return m_outcome; }
    // The factors a − b <= a + b found; 0 with NoDifferenceOfSquares.
    std::uint64_t p() const { return m_p; }
    std::uint64_t q() const { return m_q; }
    std::uint64_t steps() const { return m_steps; }

private:
    FermatSearch();
    bool search(std::uint64_t r, const attacks::KeepGoing& keepGoing);
    void conclude(std::uint64_t r);

    Outcome m_outcome = Outcome::NoDifferenceOfSquares;
    std::uint64_t m_p = 0;
    std::uint64_t m_q = 0;
    std::uint64_t m_steps = 0;
};

} // namespace lessons
