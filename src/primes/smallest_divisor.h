#pragma once

#include <cstdint>

namespace primes {

// The smallest divisor from 2 up of n >= 2: n itself exactly when n is prime. Fast for every n below 2^63, also
// for a product of two large primes.
std::int64_t smallestDivisor(std::int64_t n);

} // namespace primes
