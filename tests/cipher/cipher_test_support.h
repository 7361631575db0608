#pragma once

#include "support/test_environment.h"
#include "cipher/block_key.h"
#include "support/plain_power.h"
#include "support/scratch_files.h"

#include <cstdint>
#include <random>

namespace testing_support {

struct RsaKey {
    cipher::BlockKey encrypt;
    cipher::BlockKey decrypt;
};

// Two distinct random primes of 13 to 16 bits (by trial division), S = 65537 or another unit, X = S^-1.
RsaKey randomRsaKey(std::mt19937_64& random);

} // namespace testing_support
