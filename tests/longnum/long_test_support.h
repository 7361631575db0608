#pragma once

#include "longnum/shifproc.h"
#include "support/recording_hooks.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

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

// What a routine is expected to leave: the digits inside the length (the length is digits.size()), Err and the
// messages shown.
struct Leaves {
    std::string digits;
    bool err = false;
    Messages messages;
};

// Whether result, Err and the messages shown are as expected, with zeros above the length; prints all on failure.
::testing::AssertionResult leaves(const Long& result, bool err, const Messages& shown, const Leaves& expected);

// What a routine leaves behind: its result with its length, Err and the messages it showed.
struct Outcome {
    Long result;
    bool err = true;
    Messages messages;
};

template <class Routine>
Outcome outcomeOf(Routine routine)
{
    Outcome outcome;
    RecordingHooks hooks;
    routine(outcome.result, outcome.err);
    outcome.messages = hooks.messages;
    return outcome;
}

// Whether two routines left the same digits (all 200 places), length, Err and messages.
::testing::AssertionResult sameOutcome(const Outcome& fast, const Outcome& expected);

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
