#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/limit_texts.h"

#include "longnum/int_text.h"
#include "primes/prime_range.h"
#include "primes/primality.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

namespace {

constexpr const char* numberPrefix = "Число ";
constexpr const char* isPrimeSuffix = " простое. ";
constexpr const char* notPrimeSuffix = " очень даже не простое. ";
constexpr std::string_view countFlag = "--count";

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

// The primes of [min, max], one per line.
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

} // namespace

int runIsPrime(const Args& args, Io io)
{
    if (args.size() != 1)
        throw UsageError("isprime: expected exactly one number N");
    const std::int64_t n = readInt64Argument(limit_texts::Number, args[0]);
    const bool prime = primes::isPrime(n);
    io.out << numberPrefix << longnum::int64ToText(n) << (prime ? isPrimeSuffix : notPrimeSuffix) << '\n';
    return prime ? 0 : 1;
}

// The whole 64-bit range: the strong tests are exact up to its top, unlike the window's limit.
int runPrimes(const Args& args, Io io)
{
    Args bounds;
    std::ranges::copy_if(args, std::back_inserter(bounds), [](const std::string& arg) { return arg != countFlag; });
    const bool countOnly = bounds.size() + 1 == args.size();
    if (bounds.size() != 2 || bounds.size() + 1 < args.size())
        throw UsageError("primes: expected [--count] and two numbers MIN MAX");
    const std::int64_t min = readInt64Argument(limit_texts::RangeStart, bounds[0]);
    const std::int64_t max = readInt64Argument(limit_texts::RangeEnd, bounds[1]);
    if (countOnly)
        io.out << primes::countPrimesInRange(min, max) << '\n';
    else
        listPrimes(min, max, io);
    io.out.flush();
    if (!io.out)
        throw std::runtime_error("cannot write the primes to the standard output");
    return 0;
}

} // namespace cli
