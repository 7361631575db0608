#include "keys/key_draw.h"

#include "keys/key_weaknesses.h"
#include "keys/seeded_bits.h"
#include "primes/modular_inverse.h"

#include <numeric>
#include <vector>

namespace keys {

CheckedKey makeSmallSecretKey(int modulusBits, const RandomBits& random)
{
    for (;;) {
        const PrimePair pair = drawBalancedPair(modulusBits, random);
        const auto r = static_cast<std::uint64_t>(pair.p * pair.q);
        const auto phi = static_cast<std::uint64_t>((pair.p - 1) * (pair.q - 1));
        std::vector<std::uint64_t> candidates;
        for (std::uint64_t x = 3; isSmallForWiener(r, x); x += 2)
            if (std::gcd(x, phi) == 1)
                candidates.push_back(x);
        if (candidates.empty())
            continue;
        const std::uint64_t x = candidates[random() % candidates.size()];
        const auto s = static_cast<std::int64_t>(*primes::inverseModulo(x, phi));
        if (const KeyReport report = checkKey({pair.p, pair.q, s}); report.key)
            return *report.key;
    }
}

std::optional<KeyCandidate> drawKey(const KeyDraw& draw, const RandomBits& random)
{
    if (draw.smallSecret) {
        const CheckedKey key = makeSmallSecretKey(draw.modulusBits, random);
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
