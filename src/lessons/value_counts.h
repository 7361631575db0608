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
#include <utility>
#include <vector>

namespace lessons {

struct ValueCounts {
    std::uint64_t distinct = 0;
    std::uint64_t single = 0; // values met exactly once
};

// Values below 2^32.
ValueCounts countValues(std::span<const std::uint32_t> values);

// One bit for every value of a 3-byte block: met. The 256 values that share their first two bytes lie together, in
// the order of their third byte: a colour and the same colour with a random byte in its place are near, and so are
// the near colours of neighbouring pixels.
class BlockSet {
public:
    static constexpr std::size_t Words = (std::size_t{1} << 24) / 64;

    // No value met.
    BlockSet();

    void add(std::uint32_t blockValue)
    {
        words()[(blockValue & 0xFFFF) << 2 | (blockValue >> 22 & 3)] |= std::uint64_t{1} << (blockValue >> 16 & 63);
    }

    std::span<const std::uint64_t> wordsOfBits() const { return {words(), Words}; }

private:
    std::uint64_t* words() const { return reinterpret_cast<std::uint64_t*>(m_bits.bytes.get()); }

    files::ByteStorage m_bits;
};

// Two bits for every value of a 3-byte block, met and met again, laid out as a BlockSet's bits: the values that share
// their first two bytes fill one cache line.
class BlockTally {
public:
    static constexpr std::size_t Words = (std::size_t{1} << 24) / 32;

    // No value met.
    BlockTally();

    // Without branches: whether a value was met before is as good as random.
    void add(std::uint32_t blockValue)
    {
        std::uint64_t& word = words()[(blockValue & 0xFFFF) << 3 | (blockValue >> 21 & 7)];
        const std::uint64_t met = std::uint64_t{1} << (2 * (blockValue >> 16 & 31));
        word |= met | (word & met) << 1;
    }

    std::span<const std::uint64_t> wordsOfBits() const { return {words(), Words}; }

private:
    std::uint64_t* words() const { return reinterpret_cast<std::uint64_t*>(m_bits.bytes.get()); }

    files::ByteStorage m_bits;
};

// The values met in any of the sets (each filled by a thread of its own), counted on all cores.
std::uint64_t countDistinct(std::span<const BlockSet* const> sets);

// The tallies taken together, on all cores: a value met in two of them is met again.
ValueCounts countTallies(std::span<const BlockTally* const> tallies);

// Work shared among threads, each piece with a lane of counts of its own that no other thread has meanwhile (no
// atomics, no cache line shared). Lanes are made as threads first need them, as many as ran at once.
template <class Lane>
class ThreadLanes {
public:
    explicit ThreadLanes(std::function<Lane()> make) : m_make(std::move(make)) {}

    void withLane(const std::function<void(Lane& lane)>& work)
    {
        Lane* lane = takeFree();
        if (lane == nullptr) {
            // Made outside the lock, so that new lanes are cleared side by side.
            auto made = std::make_unique<Lane>(m_make());
            const std::lock_guard lock(m_mutex);
            lane = m_lanes.emplace_back(std::move(made)).get();
        }
        work(*lane);
        const std::lock_guard lock(m_mutex);
        m_free.push_back(lane);
    }

    // Once the work is done.
    std::vector<const Lane*> lanes() const
    {
        std::vector<const Lane*> lanes;
        for (const auto& lane : m_lanes)
            lanes.push_back(lane.get());
        return lanes;
    }

private:
    Lane* takeFree()
    {
        const std::lock_guard lock(m_mutex);
        if (m_free.empty())
            return nullptr;
        Lane* lane = m_free.back();
        m_free.pop_back();
        return lane;
    }

    std::function<Lane()> m_make;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Lane>> m_lanes;
    std::vector<Lane*> m_free;
};

} // namespace lessons
