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

} // namespace testing_support
