#pragma once

// Numbers inside Russian sentences: a decimal comma, and nouns that agree with their count.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wording {

// The three forms a Russian noun takes after a number: 1 блок, 2 блока, 5 блоков.
struct NounForms {
    std::string_view one;  // 1, 21, 101
    std::string_view few;  // 2-4, 22-24
    std::string_view many; // 0, 5-20, 11-14, 25
};

// The bytes of a file, a block or a size, as every module counts them.
inline constexpr NounForms ByteNouns{"байт", "байта", "байт"};

// The form of `noun` that follows `count`.
std::string_view nounFor(std::uint64_t count, const NounForms& noun);

// "<count> <noun>": "1 значение", "3 значения", "11 значений".
std::string countText(std::uint64_t count, const NounForms& noun);

// A fraction with a decimal comma and `fractionDigits` digits after it: 0.126 with 2 gives "0,13".
std::string decimalText(double value, int fractionDigits);

// A time as a student reads it: seconds with two digits after the comma from a tenth of a second on ("0,13 с"),
// milliseconds with three below it ("0,042 мс"), so that a short computation does not read as "0,00 с".
std::string durationText(std::chrono::duration<double> elapsed);

// "Работа: <work>; время: <duration>", the last line of a lesson's or an attack's report.
std::string effortLine(std::string_view work, std::chrono::duration<double> elapsed);

// Measures a piece of work from the moment it is made, for durationText.
class Stopwatch {
public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    std::chrono::duration<double> elapsed() const { return std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::steady_clock::time_point m_start;
};

} // namespace wording
