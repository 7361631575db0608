#pragma once

// The existential forgery of a signature without a hash: anyone picks s and computes m = s^S mod R with the public
// key alone; the pair (m, s) verifies as a signature of the block m, though no one used X.

#include "cipher/block_key.h"

#include <array>
#include <cstdint>

namespace signatures {

struct BlockForgery {
    std::uint32_t s = 0;
    std::uint32_t m = 0;                 // s^S mod R
    std::array<std::uint8_t, 4> bytes{}; // m as a block of a cipher file holds it, least significant byte first
};

// s below R (std::invalid_argument otherwise).
BlockForgery forgeBlockSignature(const cipher::BlockKey& publicKey, std::uint64_t s);

} // namespace signatures
