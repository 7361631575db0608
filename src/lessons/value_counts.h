#pragma once

// How many distinct values a long list holds, and how many of them it holds once, counted on all cores: 3-byte blocks
// in the pass that makes them, each thread in tallies of its own; 32-bit values parted first into 256 buckets by
// their top byte.

#include "files/buffer_memory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace lessons {

struct ValueCounts {
    std::uint64_t distinct = 0;
    std::uint64_t single = 0; // values met exactly once
};

// Values below 2^32.
ValueCounts countValues(std::span<const std::uint32_t> values);

// Two bits for every value of a 3-byte block: met, met again.
class BlockTally {
public:
    static constexpr std::size_t Words = (std::size_t{1} << 24) / 32;

    // All values unmet.
    BlockTally();

    // Without branches: whether a value was met before is as good as random.
    void add(std::uint32_t blockValue)
    {
        const std::uint32_t place = placeOf(blockValue);
        std::uint64_t& word = words()[place / 32];
        const std::uint64_t met = std::uint64_t{1} << (2 * (place % 32));
        word |= met | (word & met) << 1;
    }

    std::span<const std::uint64_t> wordsOfBits() const { return {words(), Words}; }

private:
    // The third byte lowest: values that differ in it alone (a colour and the same colour with a random byte in its
    // place) share a cache line, and so do the near colours of neighbouring pixels.
    static std::uint32_t placeOf(std::uint32_t blockValue)
    {
        return (blockValue >> 16 & 0xFF) | (blockValue & 0xFFFF) << 8;
    }
    std::uint64_t* words() const { return reinterpret_cast<std::uint64_t*>(m_bits.bytes.get()); }

    files::ByteStorage m_bits;
};

// Tallies for a pass over many blocks on many threads: a piece of the work takes a lane of tallies no other thread
// has meanwhile (no atomics, no cache line shared), and the lanes are merged at the end. A lane holds one tally for
// each list the pass counts; lanes are made as threads first need them, as many as ran at once.
class BlockTallies {
public:
    explicit BlockTallies(std::size_t listCount) : m_listCount(listCount) {}

    // Runs work with a lane of its own: lane[i] is the tally of list i.
    void withLane(const std::function<void(std::span<BlockTally> lane)>& work);

    // The counts of list i over all lanes, merged on all cores; once the pass is done.
    ValueCounts counts(std::size_t list) const;

private:
    std::size_t m_listCount;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<std::vector<BlockTally>>> m_lanes;
    std::vector<std::vector<BlockTally>*> m_free;
};

} // namespace lessons
