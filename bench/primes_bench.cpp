// The range listing side by side with libprimesieve on the same ranges, and the prime test of a 19-digit
// prime beside GMP and a plain 128-bit remainder Miller–Rabin. Ratios are printed after the table.

#include "longnum/int128.h"
#include "primes/primality.h"
#include "primes/prime_range.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <gmp.h>
#include <primesieve.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

struct Range {
    const char* label;
    std::int64_t min;
    std::int64_t max;
};

constexpr std::array<Range, 4> ranges = {{
    {"1e8+100", 100000000, 100000100},
    {"1e9+1e7", 1000000000, 1010000000},
    {"1e18+1e6", 1000000000000000000, 1000000000001000000},
    {"limit-1e6", 8070450532246928832, 8070450532247928832},
}};

constexpr std::int64_t nineteenDigitPrime = 8070450532247928841;

std::size_t countPrimes(const Range& range, primes::RangeMethod method)
{
    std::size_t count = 0;
    primes::forEachPrimeBatch(
        range.min, range.max,
        [&](std::span<const std::int64_t> batch) {
            count += batch.size();
            return true;
        },
        method);
    return count;
}

void listing(benchmark::State& state, const Range& range)
{
    const primes::RangeMethod method = primes::chooseRangeMethod(range.min, range.max);
    for (auto _ : state)
        benchmark::DoNotOptimize(countPrimes(range, method));
    state.SetLabel(method == primes::RangeMethod::Sieve ? "sieve" : "strong tests");
}

void listingForced(benchmark::State& state, const Range& range, primes::RangeMethod method)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(countPrimes(range, method));
}

void libprimesieveListing(benchmark::State& state, const Range& range)
{
    for (auto _ : state) {
        primesieve::iterator iterator(static_cast<std::uint64_t>(range.min), static_cast<std::uint64_t>(range.max));
        std::size_t count = 0;
        for (std::uint64_t p = iterator.next_prime(); p <= static_cast<std::uint64_t>(range.max);
             p = iterator.next_prime())
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

void isPrimeNineteenDigits(benchmark::State& state)
{
    std::int64_t n = nineteenDigitPrime;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(primes::isPrime(n));
    }
}

void gmpProbablePrimeNineteenDigits(benchmark::State& state)
{
    mpz_t n;
    mpz_init_set_ui(n, static_cast<unsigned long>(nineteenDigitPrime));
    for (auto _ : state)
        benchmark::DoNotOptimize(mpz_probab_prime_p(n, 1));
    mpz_clear(n);
}

using longnum::UInt128;

std::uint64_t plainPowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus)
{
    std::uint64_t result = 1;
    for (base %= modulus; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0)
            result = static_cast<std::uint64_t>(static_cast<UInt128>(result) * base % modulus);
        base = static_cast<std::uint64_t>(static_cast<UInt128>(base) * base % modulus);
    }
    return result;
}

// The textbook form with the same seven bases: a 128-bit remainder per multiplication.
bool plainMillerRabin(std::uint64_t n)
{
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    for (const std::uint64_t base : {2, 325, 9375, 28178, 450775, 9780504, 1795265022}) {
        std::uint64_t y = plainPowMod(base, odd, n);
        if (y == 1 || y == n - 1)
            continue;
        bool witness = true;
        for (int i = 1; i < twos && witness; ++i) {
            y = static_cast<std::uint64_t>(static_cast<UInt128>(y) * y % n);
            witness = y != n - 1;
        }
        if (witness)
            return false;
    }
    return true;
}

void plainMillerRabinNineteenDigits(benchmark::State& state)
{
    auto n = static_cast<std::uint64_t>(nineteenDigitPrime);
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(plainMillerRabin(n));
    }
}

void printRatio(const bench::RatioReporter& reporter, const std::string& ours, const std::string& reference)
{
    if (const auto ratio = reporter.ratio(ours, reference))
        std::printf("%-40s / %-40s = %.3f\n", ours.c_str(), reference.c_str(), *ratio);
}

} // namespace

int main(int argc, char** argv)
{
    for (const Range& range : ranges) {
        const std::string label = range.label;
        benchmark::RegisterBenchmark(("listing/" + label).c_str(), listing, range)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("listing_sieve/" + label).c_str(), listingForced, range,
                                     primes::RangeMethod::Sieve)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("listing_strong_tests/" + label).c_str(), listingForced, range,
                                     primes::RangeMethod::StrongTest)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("libprimesieve/" + label).c_str(), libprimesieveListing, range)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("isPrime/19_digits", isPrimeNineteenDigits);
    benchmark::RegisterBenchmark("gmp_probab_prime_p/19_digits", gmpProbablePrimeNineteenDigits);
    benchmark::RegisterBenchmark("plain_miller_rabin/19_digits", plainMillerRabinNineteenDigits);

    return bench::runWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nRatios (below 1: rsadesk is faster):\n");
        for (const Range& range : ranges)
            printRatio(reporter, std::string("listing/") + range.label, std::string("libprimesieve/") + range.label);
        printRatio(reporter, "isPrime/19_digits", "gmp_probab_prime_p/19_digits");
        printRatio(reporter, "isPrime/19_digits", "plain_miller_rabin/19_digits");
    });
}
