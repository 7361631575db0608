#include "gmp_oracle.h"

#include <gmpxx.h>

#include <cstdlib>
#include <string>

namespace testing_support {

bool gmpIsPrime(std::int64_t n)
{
    if (n < 2)
        return false;
    const mpz_class value(std::to_string(n));
    return mpz_probab_prime_p(value.get_mpz_t(), 30) != 0;
}

std::uint64_t testSeed(std::uint64_t fallback)
{
    const char* text = std::getenv("RSADESK_SEED");
    return text != nullptr ? std::stoull(text) : fallback;
}

} // namespace testing_support
