#include "primes/trial_division.h"

namespace primes {

TrialDivision trialDivision(std::int64_t n, const std::function<bool(std::int64_t next)>& keepGoing)
{
    std::int64_t d = 2;
    while (d < n) {
        if (n % d == 0)
            return {d, false};
        ++d;
        if (!keepGoing(d))
            break;
    }
    return {std::nullopt, d == n};
}

} // namespace primes
