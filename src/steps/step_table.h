#pragma once

// A table of an algorithm's steps, as both front ends show, save and copy it.

#include <gmpxx.h>

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace steps {

// Input that no table can be built for; what() is the Russian text the user sees.
class InputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Numbers as the windows show them, in groups of digits, or bare for files and the clipboard.
enum class Digits { Grouped, Bare };

struct Column {
    std::string_view title;
    bool numeric; // right-aligned in a text table
};

class StepTable {
public:
    virtual ~StepTable() = default;

    virtual std::string_view title() const = 0;
    // The inputs and what the table starts from, one line each.
    virtual std::vector<std::string> preamble() const = 0;
    virtual std::span<const Column> columns() const = 0;
    virtual std::size_t rowCount() const = 0;
    // An empty text where a row has no value in that column.
    virtual std::string cell(std::size_t row, std::size_t column, Digits digits) const = 0;
    // What the steps come to, one line each; numbers grouped.
    virtual std::vector<std::string> conclusion() const = 0;
    // The inputs ("A = 17" each) and the answer ("X = 113") with bare digits and no comma, for one line above a
    // table that has no room for them.
    virtual std::vector<std::string> inputs() const = 0;
    virtual std::string answer() const = 0;
};

// A signed number in decimal: "-" before a negative one, and with Grouped the digits in groups of groupSize
// counted from the right, separated by one blank.
std::string numberText(const mpz_class& value, std::size_t groupSize, Digits digits);

// A line of the form "A = 1 234": the name, then the number grouped (or bare).
std::string namedNumber(std::string_view name, const mpz_class& value, std::size_t groupSize,
                        Digits digits = Digits::Grouped);

} // namespace steps
