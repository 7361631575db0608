#include "lessons/block_products.h"

#include "support/gmp_oracle.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using lessons::BlockProducts;

// Each value of the table against GMP: the products of the cipher blocks, the blinded block, the owner's answer.
TEST(BlockProducts, CipherOfAProductAndBlindingAgreeWithGmp)
{
    const std::uint64_t seed = testing_support::testSeed(61);
    std::mt19937_64 random(seed);
    for (int i = 0; i < 200; ++i) {
        const keys::CheckedKey key =
            testing_support::drawnKey(seed + static_cast<std::uint64_t>(i), keys::SmallestModulusBits + i % 8);
        const std::uint64_t r = key.r;
        const std::uint64_t m1 = random() % r;
        std::uint64_t m2 = random() % r;
        while (m2 % key.p == 0 || m2 % key.q == 0)
            ++m2;
        SCOPED_TRACE("R = " + std::to_string(r) + ", m1 = " + std::to_string(m1) + ", m2 = " + std::to_string(m2));
        const auto table = BlockProducts::show({r, key.s}, m1, m2);
        const auto pow = [&](std::uint64_t value, std::uint64_t exponent) {
            return testing_support::gmpPowMod(value, exponent, r);
        };
        const std::uint64_t c1 = pow(m1, key.s);
        const std::uint64_t c2 = pow(m2, key.s);
        const std::uint64_t product = c1 * c2 % r;
        const std::vector<std::uint64_t> expected{
            m1, m2, c1, c2, product, m1 * m2 % r, product, product, m1 * m2 % r, pow(m2, key.phi - 1), m1,
        };
        ASSERT_EQ(table->rowCount(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row)
            EXPECT_EQ(testing_support::numberCell(*table, row, 2), expected[row]) << row;
        EXPECT_EQ(pow(m1 * m2 % r, key.s), product);
        EXPECT_EQ(table->cipherProduct(), product);
        EXPECT_EQ(table->unblinded(), m1);
    }
}

TEST(BlockProducts, WithoutTheOwnerOrAnInverseOnlyTheProductsAreShown)
{
    struct Row {
        cipher::BlockKey key;
        std::uint64_t m2;
        std::string lastLine;
    };
    const Row rows[] = {
        {{4292870399u, 65537},
         65519 * 3,
         "НОД(m2, R) = 65 519: у r = m2 нет обратного по модулю R, возьмите другое "
         "m2 (а это выдаёт делитель R)"},
        {{4292870399u, 65537},
         0,
         "НОД(m2, R) = 4 292 870 399: у r = m2 нет обратного по модулю R, возьмите другое "
         "m2 (а это выдаёт делитель R)"},
        {{4292870399u, 3}, 5, "У S нет обратного по модулю φ: владельца X нет, и трюк с ослеплением не показать"},
        {{4294967291u, 65537}, 5, "R = 4 294 967 291 — не произведение двух разных простых: P и Q не найти"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lastLine);
        const auto table = BlockProducts::show(row.key, 4407873, row.m2);
        EXPECT_EQ(table->rowCount(), 7u);
        EXPECT_FALSE(table->unblinded());
        EXPECT_EQ(testing_support::conclusionLines(*table).back(), row.lastLine);
        EXPECT_EQ(table->cipherProduct(),
                  testing_support::gmpPowMod(4407873 * row.m2 % row.key.modulus, row.key.exponent, row.key.modulus));
    }
    EXPECT_THROW(BlockProducts::show({4292870399u, 65537}, 4292870399u, 1), std::invalid_argument);
    EXPECT_THROW(BlockProducts::show({100, 3}, 1, 1), std::invalid_argument);
}

} // namespace
