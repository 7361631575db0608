#include "primes/square_root.h"

#include <array>
#include <cmath>

namespace primes {

namespace {

// Which residues mod 64 a square can have: 12 of the 64, so most numbers are refused without a root.
constexpr std::array<bool, 64> squaresMod64 = [] {
    std::array<bool, 64> table{};
    for (std::uint64_t i = 0; i < 64; ++i)
        table[i * i % 64] = true;
    return table;
}();

} // namespace

std::uint64_t floorSquareRoot(std::uint64_t n)
{
    // The double's root is within one of the true root for every 64-bit n; the loops settle the last unit.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root > 0 && (root > 0xFFFFFFFFu || root * root > n))
        --root;
    while (root < 0xFFFFFFFFu && (root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

std::uint64_t ceilSquareRoot(std::uint64_t n)
{
    const std::uint64_t root = floorSquareRoot(n);
    return root * root == n ? root : root + 1;
}

bool isSquare(std::uint64_t n, std::uint64_t& root)
{
    if (!squaresMod64[n % 64])
        return false;
    const std::uint64_t candidate = floorSquareRoot(n);
    if (candidate * candidate != n)
        return false;
    root = candidate;
    return true;
}

} // namespace primes
