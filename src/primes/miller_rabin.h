#pragma once

#include "primes/montgomery.h"

#include <cstdint>
#include <span>

namespace primes::detail {

// Strong probable-prime tests (Miller–Rabin). Every candidate is odd and above 61.

// passed[i] := whether candidates[i] is a strong probable prime to base 2.
void strongTestBase2(std::span<const std::uint64_t> candidates, std::span<bool> passed);

// For a strong probable prime to base 2: the remaining bases of a set that is deterministic below 2^63,
// so that both tests together decide primality exactly.
bool passesRemainingBases(std::uint64_t n);

bool isPrimeByStrongTests(std::uint64_t n);

} // namespace primes::detail
