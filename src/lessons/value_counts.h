#pragma once

// How many distinct values a long list holds, and how many of them it holds once, counted on all cores with a bit per
// value that can occur: 3-byte blocks at once, 32-bit values parted first into 256 buckets by their top byte.

#include <cstdint>
#include <span>

namespace lessons {

struct ValueCounts {
    std::uint64_t distinct = 0;
    std::uint64_t single = 0; // values met exactly once
};

// Values below 2^32.
ValueCounts countValues(std::span<const std::uint32_t> values);

// The values of 3-byte blocks, least significant byte first.
ValueCounts countBlockValues(std::span<const std::uint8_t> blocks);

} // namespace lessons
