#include "primes/prime_range.h"

#include "primes/miller_rabin.h"
#include "primes/sieving_primes.h"
#include "primes/square_root.h"

#include <primesieve.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace primes {

namespace {

// Hands out the primes of one range in batches, and remembers when the visitor asked to stop.
class BatchSink {
public:
    explicit BatchSink(const PrimeBatchVisitor& visit) : m_visit(visit) {}

    std::vector<std::int64_t>& batch() { return m_batch; }

    // False once the visitor has asked to stop.
    bool flush()
    {
        if (!m_batch.empty()) {
            m_stopped = !m_visit(m_batch);
            m_batch.clear();
        }
        return !m_stopped;
    }

private:
    const PrimeBatchVisitor& m_visit;
    std::vector<std::int64_t> m_batch;
    bool m_stopped = false;
};

void listBySieve(std::uint64_t low, std::uint64_t high, BatchSink& sink)
{
    primesieve::iterator iterator(low, high);
    for (;;) {
        iterator.generate_next_primes();
        const std::uint64_t* first = iterator.primes_;
        const std::uint64_t* last = first + iterator.size_;
        const std::uint64_t* end = std::upper_bound(first, last, high);
        sink.batch().assign(first, end);
        if (!sink.flush() || end != last)
            return;
    }
}

// Odd numbers from a start, a segment at a time, crossed off by the odd primes up to a limit (at most
// 2^16). A number left over below (limit + 1)^2 is prime; above it, the strong tests decide.
class StrongTestLister {
public:
    StrongTestLister(std::uint64_t firstOdd, std::uint64_t high)
        : m_high(high), m_segmentStart(firstOdd),
          m_crossLimit(std::min<std::uint64_t>(floorSquareRoot(high), detail::sievingPrimeLimit)),
          m_sureBound((m_crossLimit + 1) * (m_crossLimit + 1)),
          m_tableLength(std::min<std::uint64_t>(segmentLength, (high - firstOdd) / 2 + 1)),
          m_isCandidate(std::make_unique<bool[]>(m_tableLength)), m_passed(std::make_unique<bool[]>(m_tableLength))
    {
        for (const std::uint32_t p : detail::oddSievingPrimes) {
            if (p > m_crossLimit)
                break;
            const std::uint64_t square = std::uint64_t{p} * p;
            std::uint64_t multiple = square;
            if (square < firstOdd) {
                const std::uint64_t rest = firstOdd % p;
                multiple = rest == 0 ? firstOdd : firstOdd + (p - rest);
                if (multiple % 2 == 0)
                    multiple += p;
            }
            m_crossers.push_back({p, (multiple - firstOdd) / 2});
        }
    }

    void run(BatchSink& sink)
    {
        while (m_segmentStart <= m_high) {
            const std::uint64_t count = std::min<std::uint64_t>(segmentLength, (m_high - m_segmentStart) / 2 + 1);
            crossOff(count);
            collect(count, sink.batch());
            if (!sink.flush() || count < segmentLength)
                return;
            m_segmentStart += 2 * segmentLength;
        }
    }

private:
    // Odd numbers per segment: a table that stays in the first-level cache.
    static constexpr std::uint64_t segmentLength = 1 << 15;

    struct Crosser {
        std::uint64_t prime;
        std::uint64_t next; // index of its next odd multiple, counted from the segment's start
    };

    void crossOff(std::uint64_t count)
    {
        std::fill_n(m_isCandidate.get(), count, true);
        for (Crosser& crosser : m_crossers) {
            std::uint64_t index = crosser.next;
            for (; index < count; index += crosser.prime)
                m_isCandidate[index] = false;
            crosser.next = index - std::min(index, segmentLength);
        }
    }

    void collect(std::uint64_t count, std::vector<std::int64_t>& primesFound)
    {
        m_candidates.clear();
        for (std::uint64_t index = 0; index < count; ++index) {
            if (!m_isCandidate[index])
                continue;
            const std::uint64_t n = m_segmentStart + 2 * index;
            if (n < m_sureBound)
                primesFound.push_back(static_cast<std::int64_t>(n));
            else
                m_candidates.push_back(n);
        }
        detail::strongTestBase2(m_candidates, {m_passed.get(), m_candidates.size()});
        for (std::size_t i = 0; i < m_candidates.size(); ++i) {
            if (m_passed[i] && detail::passesRemainingBases(m_candidates[i]))
                primesFound.push_back(static_cast<std::int64_t>(m_candidates[i]));
        }
    }

    std::uint64_t m_high;
    std::uint64_t m_segmentStart;
    std::uint64_t m_crossLimit;
    std::uint64_t m_sureBound;
    std::vector<Crosser> m_crossers;
    std::uint64_t m_tableLength; // a narrow range needs less than a segment
    std::unique_ptr<bool[]> m_isCandidate;
    std::unique_ptr<bool[]> m_passed;
    std::vector<std::uint64_t> m_candidates;
};

void listByStrongTests(std::uint64_t low, std::uint64_t high, BatchSink& sink)
{
    if (low <= 2)
        sink.batch().push_back(2);
    const std::uint64_t firstOdd = std::max<std::uint64_t>(low, 3) | 1;
    if (firstOdd <= high)
        StrongTestLister(firstOdd, high).run(sink);
    sink.flush();
}

} // namespace

RangeMethod chooseRangeMethod(std::int64_t min, std::int64_t max)
{
    if (max < 2 || min > max)
        return RangeMethod::StrongTest;
    const auto high = static_cast<double>(max);
    const double width = high - static_cast<double>(std::max<std::int64_t>(min, 2)) + 1;
    // Nanoseconds on this project's reference machine. libprimesieve first sieves the primes up to the
    // square root of max, then crosses off quickly; the strong tests cost little per number while the
    // small primes decide alone (max below 2^32), and about half a microsecond per prime above.
    const double sieveCost = 0.35 * std::sqrt(high) + 0.25 * width;
    const bool crossingDecides = high < 4294967296.0;
    const double strongTestCost = width * (crossingDecides ? 1.7 : 2.0 + 700.0 / std::log(high));
    return strongTestCost < sieveCost ? RangeMethod::StrongTest : RangeMethod::Sieve;
}

void forEachPrimeBatch(std::int64_t min, std::int64_t max, const PrimeBatchVisitor& visit, RangeMethod method)
{
    if (max < 2 || min > max)
        return;
    const auto low = static_cast<std::uint64_t>(std::max<std::int64_t>(min, 2));
    const auto high = static_cast<std::uint64_t>(max);
    BatchSink sink(visit);
    if (method == RangeMethod::Sieve)
        listBySieve(low, high, sink);
    else
        listByStrongTests(low, high, sink);
}

void forEachPrimeBatch(std::int64_t min, std::int64_t max, const PrimeBatchVisitor& visit)
{
    forEachPrimeBatch(min, max, visit, chooseRangeMethod(min, max));
}

std::int64_t countPrimesInRange(std::int64_t min, std::int64_t max)
{
    if (max < 2 || min > max)
        return 0;
    const auto low = static_cast<std::uint64_t>(std::max<std::int64_t>(min, 2));
    if (chooseRangeMethod(min, max) == RangeMethod::Sieve)
        return static_cast<std::int64_t>(primesieve::count_primes(low, static_cast<std::uint64_t>(max)));
    std::int64_t count = 0;
    const auto countBatch = [&](std::span<const std::int64_t> batch) {
        count += static_cast<std::int64_t>(batch.size());
        return true;
    };
    forEachPrimeBatch(min, max, countBatch, RangeMethod::StrongTest);
    return count;
}

std::vector<std::int64_t> primesInRange(std::int64_t min, std::int64_t max)
{
    std::vector<std::int64_t> found;
    forEachPrimeBatch(min, max, [&](std::span<const std::int64_t> batch) {
        found.insert(found.end(), batch.begin(), batch.end());
        return true;
    });
    return found;
}

} // namespace primes
