#pragma once

// Random operands and the long-number routines' answers, for comparing the step tables with them.

#include "support/test_environment.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>

namespace testing_support {

class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed);

    // A number of exactly digits decimal digits (0 to 9 for one digit).
    mpz_class withDigits(std::size_t digits);
    std::size_t between(std::size_t low, std::size_t high);

private:
    gmp_randclass m_random;
};

// Reshenie's X for A and M, or nothing when its check fails.
std::optional<mpz_class> reshenie(const std::string& A, const std::string& M);

// Stepen_Mod's result, or nothing when it fails (its message is swallowed).
std::optional<mpz_class> stepenMod(const std::string& X, const std::string& N, const std::string& M);

} // namespace testing_support
