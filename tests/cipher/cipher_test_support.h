#pragma once

#include "cipher/block_key.h"
#include "support/plain_power.h"
#include "support/scratch_files.h"
#include "support/test_environment.h"

#include <cstdint>
#include <random>
#include <span>

namespace testing_support {

struct RsaKey {
    cipher::BlockKey encrypt;
    cipher::BlockKey decrypt;
};

// The bytes a view of the block buffers shows.
inline Bytes bytesOf(std::span<const std::uint8_t> view) { return {view.begin(), view.end()}; }

// Whether the view ends where `outer` ends: the loaders put the input in the tail of the output.
inline bool isTailOf(std::span<const std::uint8_t> view, std::span<const std::uint8_t> outer)
{
    return view.data() + view.size() == outer.data() + outer.size() && view.data() >= outer.data();
}

// Two distinct random primes of 13 to 16 bits (by trial division), S = 65537 or another unit, X = S^-1.
RsaKey randomRsaKey(std::mt19937_64& random);

} // namespace testing_support
