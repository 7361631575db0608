// The long arithmetic side by side with GMP on the same operands; the summary at the end gives each ratio.

#include "longnum/shifproc.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using longnum::TLongDigits;

struct Operand {
    TLongDigits digits;
    std::int64_t length = 1;
    mpz_class value;
};

Operand operand(const std::string& text)
{
    Operand number;
    bool err = false;
    longnum::Vvod_Longi_Win(text, number.digits, number.length, err);
    number.value = mpz_class(text, 10);
    return number;
}

// Fixed pseudo-random digits (the first not 0), the same in every run.
std::string digitText(std::size_t length, unsigned seed)
{
    std::string text;
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ULL + 1;
    while (text.size() < length) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto digit = static_cast<char>('0' + (state >> 33) % 10);
        text += text.empty() && digit == '0' ? '7' : digit;
    }
    return text;
}

struct PowerCase {
    Operand x;
    Operand n;
    Operand m;
};

const PowerCase& fileCipherPower()
{
    static const PowerCase c{operand("1234567891"), operand("2718281829"), operand("4294967291")};
    return c;
}

const PowerCase& worstPower()
{
    static const PowerCase c{operand(digitText(99, 1)), operand("633825300114114700748351602687"),
                             operand(digitText(99, 2))};
    return c;
}

// The same with the modulus made odd, as an RSA modulus is.
const PowerCase& worstPowerOddModulus()
{
    static const PowerCase c{operand(digitText(99, 1)), operand("633825300114114700748351602687"),
                             operand(digitText(98, 2) + "7")};
    return c;
}

void runStepenMod(benchmark::State& state, const PowerCase& c)
{
    TLongDigits z;
    std::int64_t nZ = 0;
    bool err = false;
    for (auto _ : state) {
        longnum::Stepen_Mod(c.x.digits, c.n.digits, c.m.digits, z, c.x.length, c.n.length, c.m.length, nZ, err);
        benchmark::DoNotOptimize(z);
    }
    if (err)
        state.SkipWithError("Stepen_Mod failed");
}

void runPowm(benchmark::State& state, const PowerCase& c)
{
    mpz_class z;
    for (auto _ : state) {
        mpz_powm(z.get_mpz_t(), c.x.value.get_mpz_t(), c.n.value.get_mpz_t(), c.m.value.get_mpz_t());
        benchmark::DoNotOptimize(z.get_mpz_t());
    }
}

void StepenMod10Digits(benchmark::State& state) { runStepenMod(state, fileCipherPower()); }
void StepenMod10DigitsGmp(benchmark::State& state) { runPowm(state, fileCipherPower()); }
void StepenModWorstCase(benchmark::State& state) { runStepenMod(state, worstPower()); }
void StepenModWorstCaseGmp(benchmark::State& state) { runPowm(state, worstPower()); }
void StepenModWorstCaseOddM(benchmark::State& state) { runStepenMod(state, worstPowerOddModulus()); }
void StepenModWorstCaseOddMGmp(benchmark::State& state) { runPowm(state, worstPowerOddModulus()); }

struct DivisionCase {
    Operand a;
    Operand b;
};

const DivisionCase& division()
{
    static const DivisionCase c{operand(digitText(198, 3)), operand(digitText(99, 4))};
    return c;
}

void Dividik198By99(benchmark::State& state)
{
    const DivisionCase& c = division();
    TLongDigits q;
    TLongDigits r;
    std::int64_t nQ = 0;
    std::int64_t nR = 0;
    bool err = false;
    for (auto _ : state) {
        longnum::Dividik(c.a.digits, c.b.digits, q, r, c.a.length, c.b.length, nQ, nR, err);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(r);
    }
}

void Dividik198By99Gmp(benchmark::State& state)
{
    const DivisionCase& c = division();
    mpz_class q;
    mpz_class r;
    for (auto _ : state) {
        mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), c.a.value.get_mpz_t(), c.b.value.get_mpz_t());
        benchmark::DoNotOptimize(q.get_mpz_t());
        benchmark::DoNotOptimize(r.get_mpz_t());
    }
}

// 99-digit A and M with an inverse: M is an odd number and A a prime that does not divide it.
struct SolverCase {
    Operand a;
    Operand m;
};

const SolverCase& solver()
{
    static const SolverCase c = [] {
        mpz_class m(digitText(99, 5), 10);
        mpz_class a(digitText(99, 6), 10);
        mpz_nextprime(a.get_mpz_t(), a.get_mpz_t());
        if (m % a == 0)
            m += 1;
        return SolverCase{operand(a.get_str()), operand(m.get_str())};
    }();
    return c;
}

void Reshenie99Digits(benchmark::State& state)
{
    const SolverCase& c = solver();
    TLongDigits x;
    std::int64_t nX = 0;
    bool err = false;
    for (auto _ : state) {
        longnum::Reshenie(c.a.digits, c.m.digits, x, c.a.length, c.m.length, nX, err);
        benchmark::DoNotOptimize(x);
    }
    if (err)
        state.SkipWithError("Reshenie found no solution");
}

void Reshenie99DigitsGmp(benchmark::State& state)
{
    const SolverCase& c = solver();
    mpz_class x;
    for (auto _ : state) {
        mpz_invert(x.get_mpz_t(), c.a.value.get_mpz_t(), c.m.value.get_mpz_t());
        benchmark::DoNotOptimize(x.get_mpz_t());
    }
}

BENCHMARK(StepenMod10Digits)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepenMod10DigitsGmp)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepenModWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepenModWorstCaseGmp)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepenModWorstCaseOddM)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepenModWorstCaseOddMGmp)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dividik198By99)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dividik198By99Gmp)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reshenie99Digits)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reshenie99DigitsGmp)->Unit(benchmark::kMicrosecond);

struct Goal {
    const char* name;
    const char* benchmark;
    double ratio;
};

constexpr Goal Goals[] = {
    {"10-digit power", "StepenMod10Digits", 3.0},
    {"worst-case power (99 digits, N = 2^99 - 1)", "StepenModWorstCase", 2.0},
    {"worst-case power, odd M", "StepenModWorstCaseOddM", 2.0},
    {"198/99-digit division", "Dividik198By99", 3.0},
    {"99-digit inverse", "Reshenie99Digits", 3.0},
};

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nratios to GMP (same run):\n");
        for (const Goal& goal : Goals)
            bench::printGoal(reporter, goal.name, goal.benchmark, std::string(goal.benchmark) + "Gmp", goal.ratio);
    });
}
