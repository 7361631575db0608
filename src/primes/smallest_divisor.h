#pragma once

#include <cstdint>

namespace primes {

// The smallest divisor from 2 up of n >= 2: n itself exactly when n is prime. Fast for every n below 2^63, also
// for a product of two large primes.
std::int64_t smallestDivisor(std::int64_t n);

// How many trial divisions smallestDivisor makes to find `divisor`, its answer for n from 2 to 2^32 - 1: it divides
// by 2 and then by the odd primes in turn, so one division per prime up to the divisor, or up to the square root of
// n when n is prime (at least the one by 2).
std::int64_t trialDivisionCount(std::int64_t n, std::int64_t divisor);

} // namespace primes
