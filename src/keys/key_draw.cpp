#include "keys/key_draw.h"

#include "keys/seeded_bits.h"
#include "lessons/wiener.h"

namespace keys {

std::optional<KeyCandidate> drawKey(const KeyDraw& draw, const RandomBits& random)
{
    if (draw.smallSecret) {
        const CheckedKey key = lessons::makeSmallSecretKey(draw.modulusBits, random);
        return KeyCandidate{static_cast<std::int64_t>(key.p), static_cast<std::int64_t>(key.q),
                            static_cast<std::int64_t>(key.s)};
    }
    const std::optional<PrimePair> pair = drawPrimePair(draw.s, random, draw.modulusBits);
    if (!pair)
        return std::nullopt;
    return KeyCandidate{pair->p, pair->q, draw.s};
}

RandomBits drawSource(std::optional<std::uint64_t> seed) { return seed ? seededRandomBits(*seed) : systemRandomBits(); }

} // namespace keys
