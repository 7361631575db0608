#pragma once

// Internal to the long arithmetic: what the routine files of shifproc share (shifproc.cpp, shifproc_products.cpp,
// shifproc_power.cpp, shifproc_solver.cpp). README.md in this folder is the map.

#include "longnum/decimal_limbs.h"
#include "longnum/shifproc.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace longnum::detail {

inline constexpr std::string_view DivisionByZeroText = "Dividik: деление на ноль";

std::string withNumber(std::string_view text, std::int64_t number);

// The result every failing routine leaves behind.
inline void setFailed(TLongDigits& X, std::int64_t& nX, bool& Err)
{
    X = Long_One;
    nX = 1;
    Err = true;
}

void fail(std::string_view message, TLongDigits& X, std::int64_t& nX, bool& Err);

// The n low digits of X, most significant first. A length outside 0..200 is the range error of the digit index.
inline std::span<const std::uint8_t> lowDigits(const TLongDigits& X, std::int64_t n)
{
    if (n == 0)
        return {};
    TLongDigits::requireIndex(MaxLong + 1 - n);
    return {X.digits.data() + (MaxLong - n), static_cast<std::size_t>(n)};
}

inline std::span<std::uint8_t> lowDigits(TLongDigits& X, std::int64_t n)
{
    if (n == 0)
        return {};
    return {&X[MaxLong + 1 - n], static_cast<std::size_t>(n)};
}

// Number of significant digits among the n low digits of X (0 when they are all zero).
inline std::int64_t significantDigits(const TLongDigits& X, std::int64_t n)
{
    const auto digits = lowDigits(X, n);
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
    return digits.end() - first;
}

inline limbs::LimbNumber toLimbs(const TLongDigits& X, std::int64_t n) { return limbs::fromDigits(lowDigits(X, n)); }

inline std::int64_t digitCount(const limbs::LimbNumber& value)
{
    return static_cast<std::int64_t>(limbs::decimalLength(value));
}

// The length of a value written in digits: its significant digits, and 1 for zero.
inline std::int64_t normalisedLength(const limbs::LimbNumber& value)
{
    return std::max<std::int64_t>(digitCount(value), 1);
}

// Writes a value of at most 200 digits into the cleared X and returns its normalised length.
inline std::int64_t storeValue(const limbs::LimbNumber& value, TLongDigits& X)
{
    limbs::toDigits(value, X.digits);
    return normalisedLength(value);
}

// Mnojka's limits: the size check with its message, then its 16-bit counts (a multiplier of length 0 or a negative
// length is the range error). False when the size check refuses. In shifproc_products.cpp.
bool productFits(std::int64_t nX, std::int64_t nY);

// A value on nine-digit groups with the length that the digit routines would give it.
struct Residue {
    limbs::LimbNumber value;
    std::int64_t length = 1;
};

inline Residue residueOf(const TLongDigits& X, std::int64_t n) { return {toLimbs(X, n), n}; }

// The modulus of a modular power: its length and, unless it is zero, its reducer.
struct Modulus {
    Modulus(const TLongDigits& M, std::int64_t nM) : length(nM)
    {
        const limbs::LimbNumber value = toLimbs(M, nM);
        if (value.size != 0)
            reducer.emplace(value);
    }

    std::int64_t length;
    std::optional<limbs::Reducer> reducer;
};

// result := a·b mod m exactly as Mnojka followed by the remainder of Dividik leave it: a zero product keeps the places
// of its factors and comes back unchanged from the division when it is no longer than m. False when Mnojka's size
// check or a zero m refuses (its message has been shown). In shifproc_power.cpp.
bool multiplyModulo(const Residue& a, const Residue& b, const Modulus& m, Residue& result);

} // namespace longnum::detail
