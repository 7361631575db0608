#include "support/gmp_oracle.h"

#include <gmpxx.h>

#include <string>

namespace testing_support {

bool gmpIsPrime(std::int64_t n)
{
    if (n < 2)
        return false;
    const mpz_class value(std::to_string(n));
    return mpz_probab_prime_p(value.get_mpz_t(), 30) != 0;
}

std::uint64_t gmpPowMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus)
{
    mpz_class result;
    mpz_powm(result.get_mpz_t(), mpz_class(std::to_string(value)).get_mpz_t(),
             mpz_class(std::to_string(exponent)).get_mpz_t(), mpz_class(std::to_string(modulus)).get_mpz_t());
    return std::stoull(result.get_str());
}

} // namespace testing_support
