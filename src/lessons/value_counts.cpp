#include "lessons/value_counts.h"

#include "attacks/parallel_chunks.h"
#include "files/buffer_memory.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace lessons {

namespace {

constexpr std::size_t ChunkValues = std::size_t{1} << 18;
constexpr int BucketBits = 8;
constexpr std::size_t Buckets = std::size_t{1} << BucketBits;
constexpr std::size_t BucketsPerGroup = 16;

using Histogram = std::array<std::size_t, Buckets>;

// The "met" bit of each value of a tally's word.
constexpr std::uint64_t MetBits = 0x5555555555555555u;

// The sum of a word's 2-bit fields, as the usual count of set bits goes on once it has added the bits of each pair
// (the build may lack the processor's own count).
std::uint64_t sumOfPairs(std::uint64_t pairs)
{
    pairs = (pairs & 0x3333333333333333u) + (pairs >> 2 & 0x3333333333333333u);
    pairs = (pairs + (pairs >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return pairs * 0x0101010101010101u >> 56;
}

std::uint64_t bitCount(std::uint64_t bits) { return sumOfPairs(bits - (bits >> 1 & MetBits)); }

files::ByteStorage clearedBytes(std::size_t size)
{
    files::ByteStorage storage = files::allocateBytes(size);
    std::memset(storage.bytes.get(), 0, storage.size);
    return storage;
}

// A bit per value of a bucket for "seen" and one for "seen again".
class Tally {
public:
    explicit Tally(int valueBits) : m_seen(words(valueBits)), m_again(words(valueBits)) {}

    // Without branches: whether a value was met before is as good as random.
    void add(std::uint32_t value, ValueCounts& counts)
    {
        const unsigned shift = value & 63;
        std::uint64_t& seen = m_seen[value >> 6];
        std::uint64_t& again = m_again[value >> 6];
        const std::uint64_t before = (seen >> shift) & 1;
        const std::uint64_t twice = (again >> shift) & 1;
        counts.distinct += 1 - before;
        counts.single += 1 - before - (before & (1 - twice)); // +1 the first time, −1 the second
        again |= before << shift;
        seen |= std::uint64_t{1} << shift;
    }
    // Clears the value's whole word of bits: for a bucket whose values all go, before the next one comes.
    void forget(std::uint32_t value)
    {
        m_seen[value >> 6] = 0;
        m_again[value >> 6] = 0;
    }

private:
    static std::size_t words(int valueBits) { return std::max<std::size_t>((std::size_t{1} << valueBits) / 64, 1); }

    std::vector<std::uint64_t> m_seen;
    std::vector<std::uint64_t> m_again;
};

// Counts of the groups of buckets, summed at the end.
class CountsOfChunks {
public:
    explicit CountsOfChunks(std::size_t chunks) : m_counts(chunks) {}
    ValueCounts& operator[](std::size_t chunk) { return m_counts[chunk]; }
    ValueCounts sum() const
    {
        ValueCounts total;
        for (const ValueCounts& counts : m_counts) {
            total.distinct += counts.distinct;
            total.single += counts.single;
        }
        return total;
    }

private:
    std::vector<ValueCounts> m_counts;
};

// The values parted into buckets by their top 8 bits (a histogram per chunk, then each chunk puts its values in their
// buckets), and a tally of the low bits per group of buckets, small enough for a core's cache.
template <class Value>
ValueCounts countInBuckets(std::size_t count, int valueBits, const Value& value)
{
    const int shift = valueBits - BucketBits;
    const auto lowMask = static_cast<std::uint32_t>((std::uint64_t{1} << shift) - 1);
    std::vector<Histogram> places((count + ChunkValues - 1) / ChunkValues);
    attacks::runChunksInParallel(count, ChunkValues, [&](std::size_t first, std::size_t n) {
        Histogram& histogram = places[first / ChunkValues];
        histogram.fill(0);
        for (std::size_t i = first; i < first + n; ++i)
            ++histogram[value(i) >> shift];
    });
    std::array<std::size_t, Buckets + 1> bucketStarts{};
    std::size_t position = 0;
    for (std::size_t bucket = 0; bucket < Buckets; ++bucket) {
        bucketStarts[bucket] = position;
        for (Histogram& histogram : places)
            position += std::exchange(histogram[bucket], position);
    }
    bucketStarts[Buckets] = position;

    const files::ByteStorage storage = files::allocateBytes(4 * count);
    auto* sorted = reinterpret_cast<std::uint32_t*>(storage.bytes.get());
    attacks::runChunksInParallel(count, ChunkValues, [&](std::size_t first, std::size_t n) {
        Histogram& next = places[first / ChunkValues];
        for (std::size_t i = first; i < first + n; ++i) {
            const std::uint32_t v = value(i);
            sorted[next[v >> shift]++] = v & lowMask;
        }
    });

    CountsOfChunks groups(Buckets / BucketsPerGroup);
    attacks::runChunksInParallel(Buckets, BucketsPerGroup, [&](std::size_t firstBucket, std::size_t n) {
        Tally tally(shift);
        ValueCounts counts;
        for (std::size_t bucket = firstBucket; bucket < firstBucket + n; ++bucket) {
            for (std::size_t i = bucketStarts[bucket]; i < bucketStarts[bucket + 1]; ++i)
                tally.add(sorted[i], counts);
            for (std::size_t i = bucketStarts[bucket]; i < bucketStarts[bucket + 1]; ++i)
                tally.forget(sorted[i]);
        }
        groups[firstBucket / BucketsPerGroup] = counts;
    });
    return groups.sum();
}

// The words of many lanes merged one by one, and the counts of the merged words, on all cores.
template <class Merge, class Count>
ValueCounts countMerged(const std::vector<const std::uint64_t*>& lanes, std::size_t words, const Merge& merge,
                        const Count& count)
{
    constexpr std::size_t ChunkWords = std::size_t{1} << 12;
    CountsOfChunks chunks(words / ChunkWords);
    attacks::runChunksInParallel(words, ChunkWords, [&](std::size_t first, std::size_t n) {
        std::array<std::uint64_t, ChunkWords> merged{};
        for (const std::uint64_t* lane : lanes)
            for (std::size_t i = 0; i < n; ++i)
                merged[i] = merge(merged[i], lane[first + i]);
        ValueCounts counts;
        for (std::size_t i = 0; i < n; ++i) {
            const ValueCounts word = count(merged[i]);
            counts.distinct += word.distinct;
            counts.single += word.single;
        }
        chunks[first / ChunkWords] = counts;
    });
    return chunks.sum();
}

} // namespace

ValueCounts countValues(std::span<const std::uint32_t> values)
{
    return countInBuckets(values.size(), 32, [values](std::size_t i) { return values[i]; });
}

BlockSet::BlockSet() : m_bits(clearedBytes(8 * Words)) {}

BlockTally::BlockTally() : m_bits(clearedBytes(8 * Words)) {}

std::uint64_t countDistinct(std::span<const BlockSet* const> sets)
{
    std::vector<const std::uint64_t*> words;
    for (const BlockSet* set : sets)
        words.push_back(set->wordsOfBits().data());
    return countMerged(
               words, BlockSet::Words, [](std::uint64_t merged, std::uint64_t bits) { return merged | bits; },
               [](std::uint64_t merged) {
                   return ValueCounts{bitCount(merged), 0};
               })
        .distinct;
}

ValueCounts countTallies(std::span<const BlockTally* const> tallies)
{
    std::vector<const std::uint64_t*> words;
    for (const BlockTally* tally : tallies)
        words.push_back(tally->wordsOfBits().data());
    return countMerged(
        words, BlockTally::Words,
        [](std::uint64_t merged, std::uint64_t bits) { return merged | bits | (merged & bits & MetBits) << 1; },
        [](std::uint64_t merged) {
            return ValueCounts{sumOfPairs(merged & MetBits), sumOfPairs(merged & MetBits & ~(merged >> 1))};
        });
}

} // namespace lessons
