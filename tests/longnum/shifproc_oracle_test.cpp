// Randomised comparisons: GMP for the values of normalised operands, the literal schoolbook procedures for the
// lengths of odd ones. RSADESK_SEED sets the seed, RSADESK_SOAK=1 runs many more rounds.

#include "literal_shifproc.h"
#include "long_test_support.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using namespace longnum;
using namespace testing_support;

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;

class GmpOracle : public ::testing::Test {
protected:
    GmpOracle() : m_seed(testSeed(DefaultSeed)), m_texts(m_seed), m_trace(__FILE__, __LINE__, seedText()) {}

    std::string seedText() const { return "seed " + std::to_string(m_seed) + " (set RSADESK_SEED to repeat)"; }
    int rounds(int normal) const { return soakRequested() ? normal * 200 : normal; }
    std::string text(std::size_t length, bool nonZero = false) { return m_texts.next(length, true, nonZero); }
    std::size_t lengthIn(std::size_t low, std::size_t high) { return m_texts.lengthIn(low, high); }

    // Solves A·X = 1 (mod M) and returns the one verdict shown.
    std::string solve(const std::string& as, const std::string& ms, Long& x, bool& err)
    {
        const Long a = longOf(as);
        const Long m = longOf(ms);
        m_hooks.verdicts.clear();
        Reshenie(a.digits, m.digits, x.digits, a.length, m.length, x.length, err);
        return m_hooks.verdicts.size() == 1 ? m_hooks.verdicts.front() : "not one verdict";
    }

    // The verdict, Err and X agree with GMP's inverse, with clean digits above X's length; M = 1 has no solution.
    void expectSolvedAsInvert(const std::string& as, const std::string& ms)
    {
        Long x;
        bool err = true;
        const std::string verdict = solve(as, ms, x, err);
        mpz_class inverse;
        const bool invertible =
            mpz_invert(inverse.get_mpz_t(), mpz_class(as).get_mpz_t(), mpz_class(ms).get_mpz_t()) != 0 && ms != "1";
        ASSERT_EQ(verdict, invertible ? "Решено ПРАВИЛЬНО" : "Уравнение не имеет решения")
            << as << " * X = 1 mod " << ms;
        ASSERT_EQ(err, !invertible);
        ASSERT_TRUE(cleanAboveLength(x.digits, x.length));
        if (invertible) {
            ASSERT_EQ(digitsOf(x), inverse.get_str()) << as << " * X = 1 mod " << ms;
        }
    }

    // Dividik's quotient and remainder are GMP's, with clean digits above their lengths and no failure. Both start
    // full of nines, so every place the division leaves as it was shows.
    static void expectDividedAsGmp(const std::string& as, const std::string& bs)
    {
        const Long a = longOf(as);
        const Long b = longOf(bs);
        Long q = longOf(std::string(MaxLong, '9'));
        Long r = q;
        bool err = true;
        Dividik(a.digits, b.digits, q.digits, r.digits, a.length, b.length, q.length, r.length, err);
        mpz_class quotient;
        mpz_class remainder;
        mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), mpz_class(as, 10).get_mpz_t(),
                    mpz_class(bs, 10).get_mpz_t());
        ASSERT_EQ(digitsOf(q), quotient.get_str()) << as << " / " << bs;
        ASSERT_EQ(digitsOf(r), remainder.get_str()) << as << " % " << bs;
        ASSERT_TRUE(cleanAboveLength(q.digits, q.length));
        ASSERT_TRUE(cleanAboveLength(r.digits, r.length));
        ASSERT_FALSE(err);
    }

    std::uint64_t m_seed;
    DigitTexts m_texts;
    ::testing::ScopedTrace m_trace;
    RecordingHooks m_hooks;
};

std::string decimal(const mpz_class& value) { return value.get_str(10); }
mpz_class big(const std::string& digits) { return mpz_class(digits, 10); }

TEST_F(GmpOracle, SummaLongAddsWithShiftAndCarryChains)
{
    for (int round = 0; round < rounds(10); ++round) {
        for (std::size_t nx = 1; nx <= 199; ++nx) {
            const std::size_t ny = lengthIn(1, 199);
            const std::size_t shift = ny < 199 ? lengthIn(0, std::min<std::size_t>(199 - ny, 5 + nx)) : 0;
            const std::string xs = text(nx);
            const std::string ys = text(ny);
            const Long x = longOf(xs);
            const Long y = longOf(ys);
            Long z;
            bool err = true;
            Summa_Long(x.digits, y.digits, z.digits, x.length, y.length, static_cast<std::int64_t>(shift), z.length,
                       err);
            const mpz_class expected = big(ys + std::string(shift, '0')) + big(xs);
            const std::string want = padded(decimal(expected), std::max(nx, ny + shift));
            ASSERT_EQ(digitsOf(z), want) << xs << " + " << ys << " shifted " << shift;
            ASSERT_FALSE(err);
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, Raznost2LongSubtractsWithBorrowChains)
{
    for (int round = 0; round < rounds(10); ++round) {
        for (std::size_t nx = 1; nx <= 199; ++nx) {
            const std::size_t ny = round % 2 == 0 ? nx : lengthIn(1, nx);
            std::string xs = text(nx);
            std::string ys = text(ny);
            if (big(xs) < big(ys))
                std::swap(xs, ys);
            const Long x = longOf(xs);
            const Long y = longOf(ys);
            Long z;
            bool negative = true;
            bool err = true;
            Raznost2_Long(x.digits, y.digits, z.digits, x.length, y.length, z.length, negative, err);
            ASSERT_EQ(digitsOf(z), decimal(big(xs) - big(ys))) << xs << " - " << ys;
            ASSERT_FALSE(negative);
            ASSERT_FALSE(err);
            if (xs != ys) {
                Raznost2_Long(y.digits, x.digits, z.digits, y.length, x.length, z.length, negative, err);
                ASSERT_TRUE(negative) << ys << " - " << xs;
                ASSERT_EQ(digitsOf(z), "1");
            }
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, MnojkaMultipliesEveryLengthUpToTheLimit)
{
    for (int round = 0; round < rounds(10); ++round) {
        for (std::size_t nx = 1; nx <= 197; ++nx) {
            const std::size_t ny = lengthIn(1, 198 - nx);
            const std::string xs = text(nx);
            const std::string ys = text(ny);
            const Long x = longOf(xs);
            const Long y = longOf(ys);
            Long z;
            bool err = true;
            Mnojka(x.digits, y.digits, z.digits, x.length, y.length, z.length, err);
            // A zero factor or a short product still gets nx + ny - 1 places.
            const std::string want = padded(decimal(big(xs) * big(ys)), nx + ny - 1);
            ASSERT_EQ(digitsOf(z), want) << xs << " * " << ys;
            ASSERT_TRUE(cleanAboveLength(z.digits, z.length));
            ASSERT_FALSE(err);
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, LevoSdvigShiftsByEveryCountThatFits)
{
    for (std::size_t nx = 1; nx <= 199; ++nx) {
        const std::size_t shift = lengthIn(0, 199 - nx);
        const std::string xs = text(nx);
        const Long x = longOf(xs);
        Long y;
        bool err = true;
        LevoSdvig(x.digits, y.digits, static_cast<std::int64_t>(shift), x.length, y.length, err);
        ASSERT_EQ(digitsOf(y), xs + std::string(shift, '0'));
        ASSERT_FALSE(err);
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, DividikGivesTheTrueQuotientAndRemainderUpTo200Digits)
{
    for (int round = 0; round < rounds(10); ++round) {
        for (std::size_t na = 1; na <= 200; ++na) {
            const std::size_t nb = round % 2 == 0 ? lengthIn(1, na) : lengthIn(1, 200);
            const std::string as = text(na);
            const std::string bs = text(nb, true);
            ASSERT_NO_FATAL_FAILURE(expectDividedAsGmp(as, bs));
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

// Pairs whose quotient estimate from the leading groups of nineteen digits is one too large, so the step adds the
// divisor back: rare in random operands.
TEST_F(GmpOracle, DividikCorrectsAQuotientEstimateThatIsOneTooLarge)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"1000000000000000000130335162310803273250000000000000000001",
         "500000000000000000065167581155401636625000000000000000001"},
        {"9999999999999999998000000000000000000399999999999999999960000000000000000000",
         "999999999999999999900000000000000000029999999999999999999"},
        {"2500000000000000000249999999999999999923896465450013647634779293090002729527",
         "499999999999999999949999999999999999994779293090002729528"},
    };
    for (const auto& [as, bs] : pairs)
        ASSERT_NO_FATAL_FAILURE(expectDividedAsGmp(as, bs));
}

// Every small pair, where the division's short paths and the solver's step parity live.
constexpr int GridLimit = 48;

TEST_F(GmpOracle, DividikAndReshenieOnEverySmallPair)
{
    for (int av = 0; av < GridLimit; ++av) {
        for (int mv = 1; mv < GridLimit; ++mv) {
            const std::string as = std::to_string(av);
            const std::string ms = std::to_string(mv);
            SCOPED_TRACE(as + ", " + ms);
            ASSERT_NO_FATAL_FAILURE(expectDividedAsGmp(as, ms));
            if (av != 0) {
                ASSERT_NO_FATAL_FAILURE(expectSolvedAsInvert(as, ms));
            }
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, StepenModMatchesPowmInsideItsLimits)
{
    for (int round = 0; round < rounds(400); ++round) {
        const std::string xs = text(lengthIn(1, 99));
        const std::string ms = round % 10 == 0 ? "1" : text(lengthIn(1, 99), true);
        const std::size_t bits = lengthIn(1, 99);
        mpz_class n = 0;
        for (std::size_t bit = 0; bit < bits; ++bit)
            n = n * 2 + (bit == 0 ? 1 : static_cast<int>(m_texts.engine()() & 1U));
        const std::string ns = decimal(n);
        const Long x = longOf(xs);
        const Long nn = longOf(ns);
        const Long m = longOf(ms);
        Long z;
        bool err = true;
        Stepen_Mod(x.digits, nn.digits, m.digits, z.digits, x.length, nn.length, m.length, z.length, err);
        mpz_class expected;
        mpz_powm(expected.get_mpz_t(), big(xs).get_mpz_t(), n.get_mpz_t(), big(ms).get_mpz_t());
        const std::string got = digitsOf(z);
        // A zero result may keep places of a zero factor.
        const std::string want = expected == 0 ? std::string(got.size(), '0') : decimal(expected);
        ASSERT_EQ(got, want) << xs << " ^ " << ns << " mod " << ms;
        ASSERT_FALSE(err);
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

TEST_F(GmpOracle, ReshenieMatchesInvert)
{
    for (int round = 0; round < rounds(400); ++round) {
        // Every pair with nA + nM up to 198, and A up to 200 digits for an M of up to 99 digits.
        const std::size_t nm = round % 2 == 0 ? lengthIn(1, 99) : lengthIn(1, 197);
        const std::size_t na = round % 4 == 0 && nm <= 99 ? lengthIn(1, 200) : lengthIn(1, 198 - nm);
        const std::string as = text(na, true);
        const std::string ms = text(nm, true);
        ASSERT_NO_FATAL_FAILURE(expectSolvedAsInvert(as, ms));
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

// Single products against every modulus length: residues next to multiples of M, and X above M.
TEST_F(GmpOracle, StepenModReducesProductsNextToMultiplesOfM)
{
    for (int round = 0; round < rounds(2); ++round) {
        for (std::size_t nm = 1; nm <= 99; ++nm) {
            const mpz_class m = big(text(nm, true));
            const mpz_class aboveM = big(text(lengthIn(nm, 99), true));
            for (const mpz_class& x : {mpz_class(m - 1), mpz_class(m + 1), mpz_class(m / 2 + 1), aboveM}) {
                for (const unsigned n : {1U, 2U, 3U}) {
                    const Long xl = longOf(decimal(x));
                    const Long nl = longOf(std::to_string(n));
                    const Long ml = longOf(decimal(m));
                    Long z;
                    bool err = true;
                    Stepen_Mod(xl.digits, nl.digits, ml.digits, z.digits, xl.length, nl.length, ml.length, z.length,
                               err);
                    mpz_class expected;
                    mpz_powm_ui(expected.get_mpz_t(), x.get_mpz_t(), n, m.get_mpz_t());
                    const std::string got = digitsOf(z);
                    const std::string want = expected == 0 ? std::string(got.size(), '0') : decimal(expected);
                    ASSERT_EQ(got, want) << decimal(x) << " ^ " << n << " mod " << decimal(m);
                    ASSERT_FALSE(err);
                }
            }
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

// The check A·X mod M needs up to 400 digits; it is never cut short, so every pair gets its true verdict.
TEST_F(GmpOracle, ReshenieMatchesInvertForEveryLengthUpTo200)
{
    for (int round = 0; round < rounds(2); ++round) {
        for (std::size_t nm = 1; nm <= 200; ++nm) {
            for (const std::size_t na : {nm, lengthIn(1, 200)}) {
                const std::string as = text(na, true);
                const std::string ms = text(nm, true);
                ASSERT_NO_FATAL_FAILURE(expectSolvedAsInvert(as, ms));
            }
        }
    }
    EXPECT_TRUE(m_hooks.messages.empty());
}

// Euclid's candidate step by step on GMP: the numerator from every quotient but the last, M - t after an even
// number of steps, and 1 where that would be negative; A above M starts from A mod M unless M divides it.
std::string euclidCandidate(const mpz_class& a, const mpz_class& m)
{
    mpz_class dividend = m;
    mpz_class divisor = a > m && a % m != 0 ? mpz_class(a % m) : a;
    mpz_class previous = 0;
    mpz_class current = 1;
    std::size_t count = 0;
    while (divisor != 0) {
        const mpz_class next = dividend / divisor * current + previous;
        previous = current;
        current = next;
        ++count;
        const mpz_class remainder = dividend % divisor;
        dividend = divisor;
        divisor = remainder;
    }
    if (count % 2 == 1)
        return decimal(previous);
    return m < previous ? "1" : decimal(m - previous);
}

// Pairs with a common factor, multiples and long quotients: the candidate, the verdict and Err follow Euclid's steps
// and the check, whatever the pair.
TEST_F(GmpOracle, ReshenieCandidateFollowsEuclidForAnyPair)
{
    // Neighbouring Fibonacci numbers take the most steps, all with quotient 1.
    for (const unsigned k : {90U, 93U, 500U, 955U}) {
        mpz_class a;
        mpz_class m;
        mpz_fib2_ui(m.get_mpz_t(), a.get_mpz_t(), k);
        for (const auto& [as, ms] : {std::pair{a, m}, std::pair{m, a}, std::pair{mpz_class(a * 3), mpz_class(m * 3)}}) {
            Long x;
            bool err = false;
            solve(decimal(as), decimal(ms), x, err);
            ASSERT_EQ(digitsOf(x), euclidCandidate(as, ms)) << decimal(as) << " * X = 1 mod " << decimal(ms);
        }
    }
    for (int round = 0; round < rounds(300); ++round) {
        const std::size_t common = lengthIn(1, round % 3 == 0 ? 1 : 60);
        const mpz_class factor = big(text(common, true));
        const std::size_t room = 200 - common;
        const mpz_class a = factor * big(text(lengthIn(1, round % 5 == 0 ? 10 : room), true));
        const mpz_class m = factor * big(text(lengthIn(1, round % 7 == 0 ? 10 : room), true));
        SCOPED_TRACE(decimal(a) + " * X = 1 mod " + decimal(m));
        Long x;
        bool err = false;
        const std::string verdict = solve(decimal(a), decimal(m), x, err);
        ASSERT_EQ(digitsOf(x), euclidCandidate(a, m));
        ASSERT_EQ(x.length, static_cast<std::int64_t>(digitsOf(x).size()));
        const bool solved = big(digitsOf(x)) * a % m == 1;
        ASSERT_EQ(err, !solved);
        ASSERT_EQ(verdict, solved ? "Решено ПРАВИЛЬНО" : "Уравнение не имеет решения");
    }
}

// Past the limits the check may be impossible to compute; a solution is still only claimed when it is one.
TEST_F(GmpOracle, ReshenieBeyondItsLimitsClaimsOnlyRealSolutions)
{
    for (int round = 0; round < rounds(40); ++round) {
        const std::size_t nm = lengthIn(100, 199);
        const std::string as = text(lengthIn(199 - nm, 200), true);
        const std::string ms = text(nm, true);
        Long x;
        bool err = false;
        const std::string verdict = solve(as, ms, x, err);
        ASSERT_TRUE(verdict == "Решено ПРАВИЛЬНО" || verdict == "Уравнение не имеет решения") << verdict;
        ASSERT_EQ(err, verdict != "Решено ПРАВИЛЬНО");
        if (!err) {
            ASSERT_EQ(big(digitsOf(x)) * big(as) % big(ms), 1) << as << " * X = 1 mod " << ms;
        }
    }
}

// Lengths that count leading zeros, zero operands and the refusals take the documented schoolbook's lengths.
TEST_F(GmpOracle, MnojkaKeepsTheSchoolbookLengthsOfOddOperands)
{
    for (int round = 0; round < rounds(3000); ++round) {
        const std::size_t nx = lengthIn(0, 160);
        // Every eighth round may pass the size limit.
        const std::size_t ny = lengthIn(1, round % 8 == 0 ? 199 : 198 - nx);
        const Long x = longOf(m_texts.next(nx, false));
        const Long y = longOf(m_texts.next(ny, false));
        const Outcome fast = outcomeOf(
            [&](Long& z, bool& err) { Mnojka(x.digits, y.digits, z.digits, x.length, y.length, z.length, err); });
        const Outcome expected = outcomeOf([&](Long& z, bool& err) {
            literal::Mnojka(x.digits, y.digits, z.digits, x.length, y.length, z.length, err);
        });
        ASSERT_TRUE(sameOutcome(fast, expected)) << digitsOf(x) << " * " << digitsOf(y);
    }
}

// Powers whose products meet zero factors (powers of ten, shared factors of ten), typed leading zeros and long moduli
// that make Mnojka refuse: the same results, lengths and messages as the documented passes over the digit routines.
TEST_F(GmpOracle, StepenModKeepsTheDigitRoutinesLengthsOnOddOperands)
{
    const auto typedZeros = [&](const std::string& digits) { return std::string(lengthIn(0, 2), '0') + digits; };
    const auto tensOrDigits = [&](std::size_t longest) {
        return lengthIn(0, 1) == 0 ? "1" + std::string(lengthIn(0, longest / 2), '0') : text(lengthIn(1, longest));
    };
    for (int round = 0; round < rounds(1500); ++round) {
        const std::uint64_t exponent = m_texts.engine()() % (std::uint64_t{1} << lengthIn(1, 30));
        const std::string xs = round % 7 == 0 ? std::string(lengthIn(1, 3), '0') : typedZeros(tensOrDigits(60));
        const std::string ns = round % 11 == 0 ? "0" : typedZeros(std::to_string(exponent));
        const std::string ms = round % 13 == 0 ? "0" : typedZeros(tensOrDigits(round % 5 == 0 ? 130 : 40));
        const Long x = longOf(xs);
        const Long n = longOf(ns);
        const Long m = longOf(ms);
        const Outcome fast = outcomeOf([&](Long& z, bool& err) {
            Stepen_Mod(x.digits, n.digits, m.digits, z.digits, x.length, n.length, m.length, z.length, err);
        });
        const Outcome expected = outcomeOf([&](Long& z, bool& err) {
            literal::Stepen_Mod(x.digits, n.digits, m.digits, z.digits, x.length, n.length, m.length, z.length, err);
        });
        ASSERT_TRUE(sameOutcome(fast, expected)) << xs << " ^ " << ns << " mod " << ms;
    }
}

} // namespace

namespace {

// Operands up to 99 digits, where the power runs on 64-bit words: odd and even moduli, moduli at word boundaries
// (2^64k, 2^64k ± 1), bases that share factors with the modulus (zero results keep their lengths) and typed leading
// zeros: the same results, lengths and messages as the digit routines for 64-bit exponents, GMP's value for longer
// ones, and the range error from 100 bits on.
TEST_F(GmpOracle, StepenModOnWordsMatchesTheDigitRoutines)
{
    const auto typedZeros = [&](const std::string& digits) { return std::string(lengthIn(0, 2), '0') + digits; };
    const auto modulusText = [&](int round) {
        if (round % 6 == 0) {
            const mpz_class wordPower = mpz_class(1) << static_cast<unsigned>(64 * lengthIn(1, 5));
            return decimal(wordPower + static_cast<long>(lengthIn(0, 2)) - 1);
        }
        return text(lengthIn(1, 99), true);
    };
    for (int round = 0; round < rounds(300); ++round) {
        const std::string ms = modulusText(round);
        const std::string xs =
            round % 9 == 0 ? decimal(big(ms) * static_cast<long>(lengthIn(1, 9)) / 2) : text(lengthIn(1, 99));
        const std::size_t bits = round % 20 == 0  ? lengthIn(100, 101)
                                 : round % 4 == 0 ? lengthIn(64, 99)
                                                  : lengthIn(1, 63);
        mpz_class n = 0;
        for (std::size_t bit = bits; bit > 0; --bit)
            n = n * 2 + (n == 0 ? 1 : static_cast<int>(m_texts.engine()() & 1U));
        const Long x = longOf(typedZeros(xs));
        const Long nn = longOf(decimal(n));
        const Long m = longOf(typedZeros(ms));
        const auto run = [&](auto power) {
            return outcomeOf([&](Long& z, bool& err) {
                power(x.digits, nn.digits, m.digits, z.digits, x.length, nn.length, m.length, z.length, err);
            });
        };
        if (bits >= 100) {
            EXPECT_THROW(run(Stepen_Mod), RangeError) << xs << " ^ " << decimal(n) << " mod " << ms;
            continue;
        }
        if (bits >= 64) {
            mpz_class expected;
            mpz_powm(expected.get_mpz_t(), big(xs).get_mpz_t(), n.get_mpz_t(), big(ms).get_mpz_t());
            if (expected != 0) {
                ASSERT_EQ(digitsOf(run(Stepen_Mod).result), decimal(expected))
                    << xs << " ^ " << decimal(n) << " mod " << ms;
            }
            continue;
        }
        ASSERT_TRUE(sameOutcome(run(Stepen_Mod), run(literal::Stepen_Mod)))
            << xs << " ^ " << decimal(n) << " mod " << ms;
    }
}

} // namespace
