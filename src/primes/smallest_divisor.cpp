#include "primes/smallest_divisor.h"

#include "primes/montgomery.h"
#include "primes/primality.h"
#include "primes/sieving_primes.h"
#include "primes/square_root.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace primes {

namespace {

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t n)
{
    return static_cast<std::uint64_t>(static_cast<detail::UInt128>(a) * b % n);
}

// A divisor d of a composite n with 1 < d < n, by Pollard's rho with Brent's cycle search. n has no divisor below
// 2^16, so it is not a prime power of a small prime and some start value always succeeds.
std::uint64_t nontrivialDivisor(std::uint64_t n)
{
    for (std::uint64_t increment = 1;; ++increment) {
        auto step = [&](std::uint64_t x) { return (mulMod(x, x, n) + increment) % n; };
        std::uint64_t tortoise = 2;
        std::uint64_t hare = 2;
        std::uint64_t divisor = 1;
        for (std::uint64_t power = 1; divisor == 1; power *= 2) {
            tortoise = hare;
            for (std::uint64_t i = 0; i < power && divisor == 1; ++i) {
                hare = step(hare);
                divisor = std::gcd(tortoise > hare ? tortoise - hare : hare - tortoise, n);
            }
        }
        if (divisor != n)
            return divisor;
    }
}

std::uint64_t smallestPrimeFactorWithoutSmallOnes(std::uint64_t n)
{
    if (isPrime(static_cast<std::int64_t>(n)))
        return n;
    const std::uint64_t divisor = nontrivialDivisor(n);
    return std::min(smallestPrimeFactorWithoutSmallOnes(divisor), smallestPrimeFactorWithoutSmallOnes(n / divisor));
}

} // namespace

std::int64_t smallestDivisor(std::int64_t n)
{
    if (n < 2)
        throw std::invalid_argument("smallestDivisor: n < 2");
    if (n % 2 == 0)
        return 2;
    for (const std::uint32_t prime : detail::oddSievingPrimes) {
        if (static_cast<std::int64_t>(prime) * prime > n)
            return n;
        if (n % prime == 0)
            return prime;
    }
    return static_cast<std::int64_t>(smallestPrimeFactorWithoutSmallOnes(static_cast<std::uint64_t>(n)));
}

std::int64_t trialDivisionCount(std::int64_t n, std::int64_t divisor)
{
    if (n < 2 || n > 0xFFFFFFFF || divisor < 2 || divisor > n)
        throw std::invalid_argument("trialDivisionCount: n or its divisor out of range");
    const auto bound =
        divisor < n ? divisor : static_cast<std::int64_t>(floorSquareRoot(static_cast<std::uint64_t>(n)));
    const auto& odd = detail::oddSievingPrimes;
    return 1 + std::upper_bound(odd.begin(), odd.end(), static_cast<std::uint32_t>(bound)) - odd.begin();
}

} // namespace primes
