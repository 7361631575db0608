#include "signatures/forgery.h"

#include "cipher/block_bytes.h"
#include "signatures/signature.h"

#include <stdexcept>

namespace signatures {

BlockForgery forgeBlockSignature(const cipher::BlockKey& publicKey, std::uint64_t s)
{
    if (s >= publicKey.modulus)
        throw std::invalid_argument("forgeBlockSignature: s must lie below R");
    BlockForgery forgery;
    forgery.s = static_cast<std::uint32_t>(s);
    forgery.m = keyPower(publicKey, s);
    cipher::writeBlockValue(forgery.bytes.data(), forgery.bytes.size(), forgery.m);
    return forgery;
}

} // namespace signatures
