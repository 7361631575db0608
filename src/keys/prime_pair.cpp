#include "keys/prime_pair.h"

#include "cipher/block_key.h"
#include "primes/primality.h"
#include "primes/sieving_primes.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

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

// For the smaller factor p of a pair, the partners q > p with $FFFFFF < p·q <= $FFFFFFFF: [first, last].
struct PartnerRange {
    std::uint64_t p;
    std::uint64_t first;
    std::uint64_t last;
    std::uint64_t size() const { return last >= first ? last - first + 1 : 0; }
};

PartnerRange partnerRange(std::uint64_t p)
{
    const std::uint64_t first = std::max(p + 1, (cipher::SmallestModulus + p - 1) / p);
    return {p, first, cipher::LargestModulus / p};
}

// Every smaller factor (a prime below 2^16) with its partner range and the running total of the range sizes.
struct SmallerFactors {
    std::vector<PartnerRange> ranges;
    std::vector<std::uint64_t> totals;

    SmallerFactors()
    {
        ranges.push_back(partnerRange(2));
        for (const std::uint32_t prime : primes::detail::oddSievingPrimes)
            ranges.push_back(partnerRange(prime));
        std::erase_if(ranges, [](const PartnerRange& range) { return range.size() == 0; });
        std::uint64_t total = 0;
        for (const PartnerRange& range : ranges)
            totals.push_back(total += range.size());
    }

    // Every (p, candidate q) equally likely; only prime q are kept, so every valid pair stays equally likely.
    PrimePair drawCandidate(const RandomBits& random) const
    {
        const std::uint64_t index = drawBelow(totals.back(), random);
        const auto slot =
            static_cast<std::size_t>(std::upper_bound(totals.begin(), totals.end(), index) - totals.begin());
        const std::uint64_t before = slot == 0 ? 0 : totals[slot - 1];
        const PartnerRange& range = ranges[slot];
        return {static_cast<std::int64_t>(range.p), static_cast<std::int64_t>(range.first + index - before)};
    }
};

bool fits(const PrimePair& pair, std::int64_t s)
{
    const std::int64_t phi = (pair.p - 1) * (pair.q - 1);
    return s < phi && std::gcd(s, phi) == 1 && primes::isPrime(pair.q);
}

} // namespace

RandomBits systemRandomBits()
{
    return [source = std::make_shared<std::random_device>()] {
        return static_cast<std::uint64_t>((*source)()) << 32 | (*source)();
    };
}

std::optional<PrimePair> drawPrimePair(std::int64_t s, const RandomBits& random)
{
    if (s <= 1 || s % 2 == 0)
        return std::nullopt;
    // A constant table, built at the first draw.
    static const SmallerFactors factors;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        PrimePair pair = factors.drawCandidate(random);
        if (!fits(pair, s))
            continue;
        if (random() & 1)
            std::swap(pair.p, pair.q);
        return pair;
    }
    return std::nullopt;
}

} // namespace keys
