#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/limit_texts.h"
#include "longnum/int_text.h"
#include "primes/primality.h"
#include "primes/prime_range.h"
#include "primes/prime_texts.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace cli {

namespace {

// Collects the decimal lines in a large buffer and writes it out whole: one write per 64 KiB.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : m_out(out) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter() { flush(); }

    void writeLine(std::int64_t value)
    {
        if (m_buffer.size() - m_used < maxLineLength)
            flush();
        char* const begin = m_buffer.data() + m_used;
        char* const end = std::to_chars(begin, m_buffer.data() + m_buffer.size(), value).ptr;
        *end = '\n';
        m_used += static_cast<std::size_t>(end - begin) + 1;
    }

    void flush()
    {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_used));
        m_used = 0;
    }

private:
    static constexpr std::size_t maxLineLength = 21; // "-9223372036854775808\n"

    std::ostream& m_out;
    std::array<char, 1 << 16> m_buffer{};
    std::size_t m_used = 0;
};

// The primes of [min, max], one per line; the listing stops once the output fails, which runCli reports.
void listPrimes(std::int64_t min, std::int64_t max, Io io)
{
    LineWriter writer(io.out);
    primes::forEachPrimeBatch(min, max, [&](std::span<const std::int64_t> batch) {
        for (const std::int64_t prime : batch)
            writer.writeLine(prime);
        return static_cast<bool>(io.out);
    });
    writer.flush();
}

int runIsPrime(const std::string& text, Io io)
{
    const std::int64_t n = readIntegerArgument(limit_texts::Number, text);
    const bool prime = primes::isPrime(n);
    io.out << primes::texts::Number << longnum::int64ToText(n)
           << (prime ? primes::texts::PrimeSuffix : primes::texts::NotPrimeSuffix) << '\n';
    return prime ? 0 : 1;
}

struct RangeArguments {
    std::string min;
    std::string max;
    bool countOnly = false;
};

// The whole 64-bit range: the strong tests are exact up to its top, unlike the window's limit.
int runPrimes(const RangeArguments& range, Io io)
{
    const std::int64_t min = readIntegerArgument(limit_texts::RangeStart, range.min);
    const std::int64_t max = readIntegerArgument(limit_texts::RangeEnd, range.max);
    if (range.countOnly)
        io.out << primes::countPrimesInRange(min, max) << '\n';
    else
        listPrimes(min, max, io);
    return 0;
}

} // namespace

void addPrimeCommands(CommandSet& commands)
{
    auto n = std::make_shared<std::string>();
    CLI::App& isPrime =
        commands.add("isprime", "isprime N", texts::IsPrimeSummary, [n](Io io) { return runIsPrime(*n, io); });
    addNumber(isPrime, "N", *n, texts::IsPrimeN);

    auto range = std::make_shared<RangeArguments>();
    CLI::App& primes = commands.add("primes", "primes [--count] MIN MAX", texts::PrimesSummary,
                                    [range](Io io) { return runPrimes(*range, io); });
    addNumber(primes, "MIN", range->min, texts::PrimesMin);
    addNumber(primes, "MAX", range->max, texts::PrimesMax);
    primes.add_flag("--count", range->countOnly, texts::PrimesCount)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

} // namespace cli
