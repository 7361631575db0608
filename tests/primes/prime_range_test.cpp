#include "support/gmp_oracle.h"
#include "support/test_environment.h"

#include "primes/primality.h"
#include "primes/prime_range.h"

#include <gtest/gtest.h>

#include <primesieve.hpp>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using primes::RangeMethod;

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

std::vector<std::int64_t> listWith(RangeMethod method, std::int64_t min, std::int64_t max)
{
    std::vector<std::int64_t> found;
    primes::forEachPrimeBatch(
        min, max,
        [&](std::span<const std::int64_t> batch) {
            EXPECT_FALSE(batch.empty());
            found.insert(found.end(), batch.begin(), batch.end());
            return true;
        },
        method);
    return found;
}

// The prime test over every number of a narrow range, overflow-safe up to int64Max.
std::vector<std::int64_t> filterByIsPrime(std::int64_t min, std::int64_t max)
{
    std::vector<std::int64_t> found;
    for (std::int64_t n = min; n <= max; ++n) {
        if (primes::isPrime(n))
            found.push_back(n);
        if (n == max)
            break;
    }
    return found;
}

std::string methodName(RangeMethod method) { return method == RangeMethod::Sieve ? "sieve" : "strong tests"; }

class EachMethod : public testing::TestWithParam<RangeMethod> {};

INSTANTIATE_TEST_SUITE_P(PrimeRange, EachMethod, testing::Values(RangeMethod::Sieve, RangeMethod::StrongTest),
                         [](const testing::TestParamInfo<RangeMethod>& method) {
                             return method.param == RangeMethod::Sieve ? std::string("Sieve")
                                                                       : std::string("StrongTest");
                         });

TEST_P(EachMethod, SmallAndEmptyRanges)
{
    struct Row {
        std::int64_t min, max;
        std::vector<std::int64_t> expected;
    };
    const std::vector<Row> rows = {
        {2, 30, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29}},
        {-10, 10, {2, 3, 5, 7}},
        {int64Min, 3, {2, 3}},
        {0, 1, {}},
        {1, 2, {2}},
        {2, 2, {2}},
        {3, 3, {3}},
        {4, 4, {}},
        {-5, -1, {}},
        {int64Min, int64Min, {}},
        {30, 2, {}},
        {int64Max, int64Min, {}},
        {24, 28, {}},
        {100000000, 100000100, {100000007, 100000037, 100000039, 100000049, 100000073, 100000081}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(listWith(GetParam(), row.min, row.max), row.expected) << "[" << row.min << ", " << row.max << "]";
}

// The numbers below 2^32 are decided by crossing off alone, the rest by strong tests; the crossing
// works in segments. Ranges here straddle those seams and end at the search limit and at int64Max.
TEST_P(EachMethod, MatchesThePrimeTestAcrossSeams)
{
    const std::int64_t twoTo32 = std::int64_t{1} << 32;
    struct Row {
        std::int64_t min, max;
    };
    const std::vector<Row> rows = {
        {twoTo32 - 3000, twoTo32 + 3000},
        {65535LL * 65535 - 1000, 65537LL * 65537 + 1000},
        {1000000000000 - 5, 1000000000000 + 200000},
        {primes::SearchLimit - 3000, primes::SearchLimit},
        {int64Max - 3000, int64Max},
    };
    for (const Row& row : rows)
        EXPECT_EQ(listWith(GetParam(), row.min, row.max), filterByIsPrime(row.min, row.max))
            << methodName(GetParam()) << " [" << row.min << ", " << row.max << "]";
}

TEST_P(EachMethod, MatchesLibprimesieveFromZeroToTenMillion)
{
    std::vector<std::uint64_t> reference;
    primesieve::generate_primes(10'000'000, &reference);
    const std::vector<std::int64_t> found = listWith(GetParam(), 0, 10'000'000);
    ASSERT_EQ(found.size(), 664579u);
    EXPECT_TRUE(std::equal(found.begin(), found.end(), reference.begin(), reference.end()));
}

TEST_P(EachMethod, MatchesThePrimeTestOnRandomRanges)
{
    const std::uint64_t seed = testing_support::testSeed(31337);
    SCOPED_TRACE("RSADESK_SEED=" + std::to_string(seed));
    std::mt19937_64 random(seed);
    // libprimesieve sieves up to the square root of max first, so the sieve stays low to keep this fast.
    const int maxDigits = GetParam() == RangeMethod::Sieve ? 13 : 18;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::int64_t scale = 1;
        for (int i = 1; i < digits; ++i)
            scale *= 10;
        for (int i = 0; i < 4; ++i) {
            const auto min = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(9 * scale)) + scale;
            const auto max = min + static_cast<std::int64_t>(random() % 3000);
            ASSERT_EQ(listWith(GetParam(), min, max), filterByIsPrime(min, max)) << "[" << min << ", " << max << "]";
        }
    }
}

TEST_P(EachMethod, StopsWhenTheVisitorSaysSo)
{
    int calls = 0;
    primes::forEachPrimeBatch(
        0, 50'000'000, [&](std::span<const std::int64_t>) { return ++calls < 2; }, GetParam());
    EXPECT_EQ(calls, 2);
}

TEST(PrimeRange, ChoosesTheSieveLowAndDenseAndTheStrongTestsHighAndNarrow)
{
    EXPECT_EQ(primes::chooseRangeMethod(1000000000, 1010000000), RangeMethod::Sieve);
    EXPECT_EQ(primes::chooseRangeMethod(0, 100000000), RangeMethod::Sieve);
    EXPECT_EQ(primes::chooseRangeMethod(1000000000000000000, 1000000000001000000), RangeMethod::StrongTest);
    EXPECT_EQ(primes::chooseRangeMethod(primes::SearchLimit - 1000000, primes::SearchLimit), RangeMethod::StrongTest);
    EXPECT_EQ(primes::chooseRangeMethod(1000000000000000000, 1000000000000000000 + 1000000000), RangeMethod::Sieve);
}

TEST(PrimeRange, PrimesInRangeGathersEveryBatch)
{
    const std::vector<std::int64_t> found = primes::primesInRange(1000000000000, 1000000300000);
    EXPECT_EQ(found, filterByIsPrime(1000000000000, 1000000300000));
    EXPECT_TRUE(primes::primesInRange(10, 1).empty());
}

} // namespace

// Both counting paths (the sieve's count low and wide, the listing high and narrow) against the listing.
TEST(PrimeRange, CountsWhatTheListingHolds)
{
    struct Range {
        std::int64_t min, max;
    };
    for (const Range range :
         {Range{int64Min, 1}, Range{10, 1}, Range{-5, 2}, Range{0, 10000000}, Range{1000000000, 1010000000},
          Range{int64Max - 300000, int64Max}, Range{1000000000000, 1000000300000}}) {
        EXPECT_EQ(primes::countPrimesInRange(range.min, range.max),
                  static_cast<std::int64_t>(primes::primesInRange(range.min, range.max).size()))
            << range.min << ".." << range.max;
    }
    EXPECT_EQ(primes::countPrimesInRange(0, 100), 25);
}
