#pragma once

#include "support/test_environment.h"
#include "longnum/shifproc.h"
#include "support/recording_hooks.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Messages = std::vector<std::string>;

// A long number with its length, built and read without the routines under test.
struct Long {
    longnum::TLongDigits digits;
    std::int64_t length = 1;
};

// The digits of text right-aligned; the length is the text's length (leading zeros count), or the one given.
Long longOf(std::string_view text);
Long longOf(std::string_view text, std::int64_t length);

// The length low digits as text (leading zeros included); the length must lie in 0..200.
std::string digitsOf(const longnum::TLongDigits& digits, std::int64_t length);
std::string digitsOf(const Long& number);

// Whether every digit outside the length low positions is 0 (the invariant every routine keeps).
bool cleanAboveLength(const longnum::TLongDigits& digits, std::int64_t length);

// Random decimal texts of an exact length: plain random digits, or runs of 9s and 0s that make long carry and
// borrow chains. normalised: the first digit is not 0 (for length 1 the text may be 0 unless nonZero).
class DigitTexts {
public:
    explicit DigitTexts(std::uint64_t seed) : m_engine(seed) {}

    std::string next(std::size_t length, bool normalised = true, bool nonZero = false);
    std::size_t lengthIn(std::size_t low, std::size_t high);
    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

// The decimal text of value zero-padded on the left to width (never cut).
std::string padded(const std::string& value, std::size_t width);

} // namespace testing_support
