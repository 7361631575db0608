#include "keys/prime_pair.h"

#include "primes/primality.h"

#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>

namespace keys {

namespace {

// Rejections allowed before S is given up on; an S that fits all but a few pairs needs far fewer.
constexpr int MaxDraws = 1'000'000;

std::uint64_t drawBelow(std::uint64_t bound, const RandomBits& random)
{
    // Values below 2^64 mod bound would make the low residues more likely.
    const std::uint64_t rejected = (0 - bound) % bound;
    for (;;)
        if (const std::uint64_t bits = random(); bits >= rejected)
            return bits % bound;
}

// Numbers of exactly `bits` bits: [2^(bits-1), 2^bits - 1].
struct BitRange {
    std::uint64_t low;
    std::uint64_t high;
    explicit BitRange(int bits) : low(std::uint64_t{1} << (bits - 1)), high((std::uint64_t{1} << bits) - 1) {}
    bool holds(std::uint64_t value) const { return value >= low && value <= high; }
};

// Every prime of the range equally likely: odd candidates drawn evenly, the composite ones drawn again.
std::uint64_t drawPrime(const BitRange& range, const RandomBits& random)
{
    const std::uint64_t oddCount = (range.high - range.low + 1) / 2;
    for (;;)
        if (const std::uint64_t candidate = range.low + 1 + 2 * drawBelow(oddCount, random);
            primes::isPrime(static_cast<std::int64_t>(candidate)))
            return candidate;
}

void requireModulusBits(int modulusBits)
{
    if (modulusBits < SmallestModulusBits || modulusBits > LargestModulusBits)
        throw std::invalid_argument("drawBalancedPair: the modulus must have 25 to 32 bits");
}

bool fits(const PrimePair& pair, std::int64_t s)
{
    const std::int64_t phi = (pair.p - 1) * (pair.q - 1);
    return s < phi && std::gcd(s, phi) == 1;
}

} // namespace

RandomBits systemRandomBits()
{
    return [source = std::make_shared<std::random_device>()] {
        return static_cast<std::uint64_t>((*source)()) << 32 | (*source)();
    };
}

PrimePair drawBalancedPair(int modulusBits, const RandomBits& random)
{
    requireModulusBits(modulusBits);
    const BitRange factors((modulusBits + 1) / 2);
    const BitRange modulus(modulusBits);
    for (;;) {
        const std::uint64_t p = drawPrime(factors, random);
        const std::uint64_t q = drawPrime(factors, random);
        if (p != q && modulus.holds(p * q))
            return {static_cast<std::int64_t>(p), static_cast<std::int64_t>(q)};
    }
}

std::optional<PrimePair> drawPrimePair(std::int64_t s, const RandomBits& random, int modulusBits)
{
    requireModulusBits(modulusBits);
    // φ < R < 2^bits: such an S fits no pair, and need not be tried a million times.
    if (s <= 1 || s % 2 == 0 || static_cast<std::uint64_t>(s) >= BitRange(modulusBits).high)
        return std::nullopt;
    for (int draw = 0; draw < MaxDraws; ++draw)
        if (const PrimePair pair = drawBalancedPair(modulusBits, random); fits(pair, s))
            return pair;
    return std::nullopt;
}

} // namespace keys
