#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace primes {

struct TrialDivision {
    std::optional<std::int64_t> divisor; // the smallest one from 2 up, when the walk met it
    bool prime = false;                  // every d from 2 to n - 1 was tried and none divides n (n >= 2)
};

// The exhaustive check: tries every d from 2 to n - 1, with no square-root bound. After each d that does not divide
// n, keepGoing(next) is asked with the next d (n once every d has been tried); false stops the walk there.
TrialDivision trialDivision(std::int64_t n, const std::function<bool(std::int64_t next)>& keepGoing);

} // namespace primes
