#pragma once

#include <cstdint>

namespace primes {

// The largest number the range search accepts as Min or Max.
inline constexpr std::int64_t SearchLimit = 8070450532247928832; // $7000000000000000

// Exactly the primes: false for every n below 2.
bool isPrime(std::int64_t n);

} // namespace primes
