#pragma once

#include "support/test_environment.h"
#include <cstdint>
#include <random>

namespace testing_support {

// GMP's answer (BPSW and further rounds: exact below 2^64).
bool gmpIsPrime(std::int64_t n);

} // namespace testing_support
