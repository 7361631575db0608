#pragma once

#include <cstdint>
#include <random>

namespace testing_support {

// GMP's answer (BPSW and further rounds: exact below 2^64).
bool gmpIsPrime(std::int64_t n);

// The seed of a test's random cases: RSADESK_SEED from the environment, else the given default.
std::uint64_t testSeed(std::uint64_t fallback);

} // namespace testing_support
