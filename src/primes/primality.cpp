#include "primes/primality.h"

#include "primes/miller_rabin.h"
#include "primes/small_divisors.h"

namespace primes {

bool isPrime(std::int64_t n)
{
    if (n < 2)
        return false;
    const auto u = static_cast<std::uint64_t>(n);
    if (u % 2 == 0)
        return u == 2;
    for (const detail::OddDivisor& divisor : detail::smallOddDivisors) {
        if (divisor.divides(u))
            return u == divisor.prime;
    }
    if (u < detail::smallDivisorSquareBound)
        return true;
    return detail::isPrimeByStrongTests(u);
}

} // namespace primes
