#include "primes/trial_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using primes::trialDivision;

namespace {

bool always(std::int64_t) { return true; }

} // namespace

TEST(TrialDivision, FindsTheSmallestDivisorOrCallsThePrimesPrime)
{
    for (std::int64_t n = -3; n <= 400; ++n) {
        SCOPED_TRACE(n);
        std::int64_t smallest = 0;
        for (std::int64_t d = 2; d < n && smallest == 0; ++d)
            smallest = n % d == 0 ? d : 0;
        const auto result = trialDivision(n, always);
        EXPECT_EQ(result.divisor.value_or(0), smallest);
        EXPECT_EQ(result.prime, n >= 2 && smallest == 0);
    }
}

TEST(TrialDivision, AsksBeforeEveryNextDivisorAndStopsWhereTold)
{
    std::vector<std::int64_t> asked;
    const auto walk = trialDivision(7, [&](std::int64_t next) {
        asked.push_back(next);
        return true;
    });
    EXPECT_TRUE(walk.prime);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{3, 4, 5, 6, 7}));

    asked.clear();
    const auto stopped = trialDivision(1'000'003, [&](std::int64_t next) {
        asked.push_back(next);
        return next < 5;
    });
    EXPECT_FALSE(stopped.prime);
    EXPECT_FALSE(stopped.divisor);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{3, 4, 5}));
}

TEST(TrialDivision, StoppedOnlyAfterTheLastDivisorStillCountsAsPrime)
{
    const auto result = trialDivision(5, [](std::int64_t next) { return next < 5; });
    EXPECT_TRUE(result.prime);
    EXPECT_FALSE(trialDivision(9, [](std::int64_t) { return false; }).divisor);
    EXPECT_EQ(trialDivision(9, always).divisor, 3);
}
