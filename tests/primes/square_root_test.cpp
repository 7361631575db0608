#include "primes/square_root.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

mpz_class big(std::uint64_t n) { return mpz_class(std::to_string(n)); }

// Against GMP's root, at the squares and their neighbours where a double's root goes wrong, and on random numbers.
TEST(SquareRoot, FloorCeilAndSquaresAgainstGmp)
{
    std::vector<std::uint64_t> numbers{0, 1, 2, 3, 4, std::numeric_limits<std::uint64_t>::max()};
    for (const std::uint64_t root : {std::uint64_t{2}, std::uint64_t{65521}, std::uint64_t{94906265},
                                     std::uint64_t{3037000499}, std::uint64_t{0xFFFFFFFF}})
        for (const std::uint64_t n : {root * root - 1, root * root, root * root + 1})
            numbers.push_back(n);
    const std::uint64_t seed = testing_support::testSeed(9);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i)
        numbers.push_back(random() >> (random() % 64));
    for (const std::uint64_t n : numbers) {
        SCOPED_TRACE(testing::Message() << "n = " << n << ", seed " << seed);
        mpz_class floor;
        mpz_sqrt(floor.get_mpz_t(), big(n).get_mpz_t());
        const bool square = floor * floor == big(n);
        EXPECT_EQ(big(primes::floorSquareRoot(n)), floor);
        EXPECT_EQ(big(primes::ceilSquareRoot(n)), square ? floor : floor + 1);
        std::uint64_t root = 12345;
        EXPECT_EQ(primes::isSquare(n, root), square);
        EXPECT_EQ(root, square ? primes::floorSquareRoot(n) : 12345u);
    }
}

} // namespace
