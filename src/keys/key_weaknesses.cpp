#include "keys/key_weaknesses.h"

#include "longnum/int128.h"
#include "primes/square_root.h"

#include <cmath>
#include <numeric>

namespace keys {

namespace {

std::uint64_t fixedResidues(std::uint64_t prime, std::uint64_t s) { return 1 + std::gcd(s - 1, prime - 1); }

} // namespace

std::optional<std::uint64_t> fermatStepCount(std::uint64_t p, std::uint64_t q)
{
    if (p % 2 == 0 || q % 2 == 0)
        return std::nullopt;
    return (p + q) / 2 - primes::ceilSquareRoot(p * q) + 1;
}

double wienerBound(std::uint64_t r) { return std::pow(static_cast<double>(r), 0.25) / 3; }

bool isSmallForWiener(std::uint64_t r, std::uint64_t x)
{
    if (x > 0xFFFF)
        return false;
    const longnum::UInt128 square = longnum::UInt128{x} * x;
    return 81 * square * square < r;
}

std::uint64_t fixedBlockCount(std::uint64_t p, std::uint64_t q, std::uint64_t s)
{
    return fixedResidues(p, s) * fixedResidues(q, s);
}

} // namespace keys
