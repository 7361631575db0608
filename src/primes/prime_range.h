#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace primes {

// Receives the next primes of a range, ascending; answers false to stop the listing.
using PrimeBatchVisitor = std::function<bool(std::span<const std::int64_t>)>;

enum class RangeMethod {
    Sieve,      // libprimesieve: the best for low and dense ranges
    StrongTest, // a segmented sieve by the primes below 2^16, then strong tests: the best high and narrow
};

// The faster method for [min, max], by a cost estimate of each.
RangeMethod chooseRangeMethod(std::int64_t min, std::int64_t max);

// Visits the primes of [min, max] in ascending batches (none when min > max; numbers below 2 are never
// prime). Batches are never empty.
void forEachPrimeBatch(std::int64_t min, std::int64_t max, const PrimeBatchVisitor& visit);
void forEachPrimeBatch(std::int64_t min, std::int64_t max, const PrimeBatchVisitor& visit, RangeMethod method);

// How many primes [min, max] holds, without listing them where the sieve counts faster.
std::int64_t countPrimesInRange(std::int64_t min, std::int64_t max);

std::vector<std::int64_t> primesInRange(std::int64_t min, std::int64_t max);

} // namespace primes
