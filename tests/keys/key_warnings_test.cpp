// What the lessons say about a key that passes the check: the blocks that stay themselves, close primes and a small
// X, each a line of the check that warns and never refuses; and the draw that both front ends share.

#include "keys/key_check.h"
#include "keys/key_draw.h"
#include "keys/seeded_bits.h"

#include "support/gmp_oracle.h"
#include "support/lesson_test_support.h"
#include "support/test_environment.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <tuple>
#include <vector>

namespace {

using keys::Check;

const std::string FixedPrefix = "Блоков, которые шифр оставляет неизменными (m^S = m mod R): ";
const std::string Unavoidable =
    ". Это неизбежные 9: по модулю P и по модулю Q неизменными остаются 0, 1 и −1 при любом нечётном S";
const std::string Avoidable =
    ". Это больше неизбежных 9: у S − 1 с P − 1 или с Q − 1 общий делитель больше 2, такое S лучше сменить";

std::string closeLine(const std::string& steps)
{
    return "!   P и Q слишком близки: метод Ферма раскладывает R за " + steps
           + ", возьмите P и Q подальше друг от друга";
}

// The lines after the block's round trip, as the key wizard lists them.
std::vector<std::string> lessonLines(const keys::KeyCandidate& candidate)
{
    const std::vector<std::string> lines = keys::checkLines(keys::checkKey(candidate));
    const auto roundTrip =
        std::ranges::find_if(lines, [](const std::string& line) { return line.find("«ABC»") != std::string::npos; });
    return {roundTrip + (roundTrip == lines.end() ? 0 : 1), lines.end()};
}

TEST(KeyWarnings, LinesOfKeysThatPass)
{
    struct Row {
        const char* label;
        keys::KeyCandidate candidate;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {"primes next to each other, S − 1 sharing 8 with Q − 1",
         {10007, 10009, 65537},
         {"!   " + FixedPrefix + "27" + Avoidable, closeLine("1 шаг")}},
        {"ten steps are still close",
         {45403, 47303, 65537},
         {"да  " + FixedPrefix + "9" + Unavoidable, closeLine("10 шагов")}},
        {"eleven steps are not", {45403, 47339, 65537}, {"да  " + FixedPrefix + "9" + Unavoidable}},
        {"far apart, both 3 mod 4: nothing to warn of",
         {32771, 65519, 65537},
         {"да  " + FixedPrefix + "9" + Unavoidable}},
        {"S − 1 sharing 58 with both P − 1 and Q − 1", {32771, 65519, 59}, {"!   " + FixedPrefix + "177" + Avoidable}},
        {"a small X",
         {45077, 60689, 1017887363},
         {"да  " + FixedPrefix + "9" + Unavoidable,
          "!   X = 43 < R^¼/3 ≈ 76,2: такой малый X атака Винера находит по одному открытому ключу (R, S)"}},
        // Modulo 2 only 0 and 1 stay themselves, and an even R is no difference of two squares.
        {"P = 2: fewer than 9, and Fermat does not apply", {2, 2147483647, 65537}, {"да  " + FixedPrefix + "6"}},
        {"a key that fails says nothing of the lessons", {10007, 10009, 65535}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(lessonLines(row.candidate), row.lines);
    }
}

// A warning is no refusal: the key is there, and every check before the lessons holds.
TEST(KeyWarnings, AWarnedKeyIsStillAKey)
{
    for (const keys::KeyCandidate candidate :
         {keys::KeyCandidate{10007, 10009, 65537}, keys::KeyCandidate{45077, 60689, 1017887363}}) {
        const keys::KeyReport report = keys::checkKey(candidate);
        ASSERT_TRUE(report.key);
        EXPECT_TRUE(std::ranges::any_of(report.findings,
                                        [](const keys::Finding& f) { return f.verdict == keys::Verdict::Warning; }));
        for (const keys::Finding& finding : report.findings)
            EXPECT_TRUE(finding.holds() || finding.check > Check::RoundTrip) << finding.text;
    }
}

// Blocks that stay themselves modulo a prime, tried one by one by GMP.
std::uint64_t gmpFixedResidueCount(std::uint64_t prime, std::uint64_t s)
{
    std::uint64_t count = 0;
    for (std::uint64_t m = 0; m < prime; ++m)
        count += testing_support::gmpPowMod(m, s, prime) == m;
    return count;
}

// Fermat's steps walked one by one: a from ⌈√R⌉ up until a² − R is a square.
std::uint64_t plainFermatSteps(std::uint64_t r)
{
    const mpz_class modulus(static_cast<unsigned long>(r));
    mpz_class a = sqrt(modulus);
    if (a * a < modulus)
        ++a;
    std::uint64_t steps = 1;
    for (mpz_class difference = a * a - modulus; !mpz_perfect_square_p(difference.get_mpz_t()); ++steps) {
        ++a;
        difference = a * a - modulus;
    }
    return steps;
}

const keys::Finding* findingOf(const keys::KeyReport& report, Check check)
{
    const auto found = std::ranges::find(report.findings, check, &keys::Finding::check);
    return found == report.findings.end() ? nullptr : &*found;
}

// On drawn keys of every size and several S, a third of them with a small X: each line against the count of fixed
// residues GMP finds, Fermat's steps walked one by one, and 81·X⁴ < R in GMP.
TEST(KeyWarnings, AgreeWithIndependentCountsOnDrawnKeys)
{
    const std::uint64_t firstSeed = testing_support::testSeed(2207);
    const int draws = testing_support::soakRequested() ? 2000 : 48;
    const std::int64_t exponents[] = {65537, 3, 5, 17, 97, 257};
    for (int i = 0; i < draws; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const keys::KeyDraw draw{exponents[i % 6], keys::SmallestModulusBits + i % 8, i % 3 == 0};
        const auto candidate = keys::drawKey(draw, keys::seededRandomBits(seed));
        ASSERT_TRUE(candidate);
        const keys::KeyReport report = keys::checkKey(*candidate);
        ASSERT_TRUE(report.key);
        const keys::CheckedKey& key = *report.key;

        const std::uint64_t fixed = gmpFixedResidueCount(key.p, key.s) * gmpFixedResidueCount(key.q, key.s);
        const keys::Finding* fixedLine = findingOf(report, Check::FixedBlocks);
        ASSERT_TRUE(fixedLine);
        EXPECT_EQ(fixedLine->text.substr(0, FixedPrefix.size() + std::to_string(fixed).size() + 1),
                  FixedPrefix + std::to_string(fixed) + ".");
        EXPECT_EQ(fixedLine->verdict, fixed > 9 ? keys::Verdict::Warning : keys::Verdict::Holds);

        const std::uint64_t steps = plainFermatSteps(key.r);
        const keys::Finding* closeFinding = findingOf(report, Check::CloseFactors);
        EXPECT_EQ(closeFinding != nullptr, steps <= keys::CloseFactorSteps) << steps << " steps";
        if (closeFinding) {
            EXPECT_NE(closeFinding->text.find(" за " + std::to_string(steps) + " шаг"), std::string::npos)
                << closeFinding->text;
        }

        const mpz_class x(static_cast<unsigned long>(key.x));
        const bool small = 81 * x * x * x * x < mpz_class(static_cast<unsigned long>(key.r));
        EXPECT_EQ(findingOf(report, Check::SmallSecret) != nullptr, small) << "X = " << key.x;
        if (draw.smallSecret) {
            EXPECT_TRUE(small) << "X = " << key.x;
        }
    }
}

// The window and keygen draw alike: the same seed and choices, the same key; without a small X S stays as given.
TEST(KeyDraw, TheSameSeedGivesTheSameKey)
{
    for (const keys::KeyDraw draw : {keys::KeyDraw{}, keys::KeyDraw{3, 27, false}, keys::KeyDraw{65537, 30, true}}) {
        const auto first = keys::drawKey(draw, keys::drawSource(7));
        const auto again = keys::drawKey(draw, keys::drawSource(7));
        const auto other = keys::drawKey(draw, keys::drawSource(8));
        ASSERT_TRUE(first && again && other);
        EXPECT_EQ(std::tie(first->p, first->q, first->s), std::tie(again->p, again->q, again->s));
        EXPECT_NE(std::tie(first->p, first->q), std::tie(other->p, other->q));
        const std::uint64_t r = static_cast<std::uint64_t>(first->p * first->q);
        EXPECT_EQ(std::bit_width(r), draw.modulusBits);
        if (!draw.smallSecret) {
            EXPECT_EQ(first->s, draw.s);
        }
        EXPECT_TRUE(keys::checkKey(*first).key);
    }
    EXPECT_FALSE(keys::drawKey({4, 32, false}, keys::drawSource(7)));
}

} // namespace
