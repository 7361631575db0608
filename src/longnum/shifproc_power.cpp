#include "longnum/shifproc.h"

#include "longnum/binary_power.h"
#include "longnum/int128.h"
#include "longnum/shifproc_detail.h"

#include <algorithm>
#include <array>

namespace longnum {

namespace detail {

bool multiplyModulo(const Residue& a, const Residue& b, const Modulus& m, Residue& result)
{
    if (!productFits(a.length, b.length))
        return false;
    if (!m.reducer) {
        ShowMessage(DivisionByZeroText);
        return false;
    }
    const limbs::LimbNumber product = limbs::multiply(a.value, b.value);
    const std::int64_t productLength = std::max(digitCount(product), a.length + b.length - 1);
    if (product.size == 0) {
        result = {product, productLength <= m.length ? productLength : 1};
        return true;
    }
    result.value = m.reducer->remainder(product);
    result.length = normalisedLength(result.value);
    return true;
}

} // namespace detail

using namespace detail;

namespace {

// The length a value keeps once typed leading zeros are dropped; a zero keeps the length it came with.
std::int64_t valueLength(const TLongDigits& X, std::int64_t n)
{
    const std::int64_t significant = significantDigits(X, n);
    return significant > 0 ? significant : n;
}

// Modular power tables hold entries 0..100.
constexpr std::int64_t PowerTableTop = 100;

// The index and its distance below the top are both 8-bit counts, so an index outside 0..100 is the range error.
std::size_t powerTableSlot(std::int64_t index)
{
    requireFits<std::uint8_t>(PowerTableTop - index);
    return checkedNarrow<std::uint8_t>(index);
}

// The digit road keeps the k-th square in slot k + 1 and squares as often as the exponent has bits: an exponent of
// 100 bits or more reaches past the table's end, the range error, even where every squaring succeeds.
void requireSquaresFitTable(std::int64_t exponentBits)
{
    requireFits<std::uint8_t>(PowerTableTop - (exponentBits + 1));
}

// The bits of an exponent below 10^30; a longer one has at least 100 bits, which is all that matters about it.
struct ExponentBits {
    UInt128 value = 0;
    std::int64_t count = 0;

    bool isSet(std::int64_t bit) const { return ((value >> bit) & 1U) != 0; }
};

ExponentBits readExponent(const TLongDigits& N, std::int64_t nN)
{
    constexpr std::int64_t ExactDigits = 30;
    const std::int64_t significant = significantDigits(N, nN);
    ExponentBits bits;
    if (significant > ExactDigits) {
        bits.count = PowerTableTop;
        return bits;
    }
    for (const std::uint8_t digit : lowDigits(N, significant))
        bits.value = bits.value * 10 + digit;
    for (UInt128 rest = bits.value; rest != 0; rest >>= 1)
        ++bits.count;
    return bits;
}

// The modular power on 64-bit words, for operands whose road through the digit routines shows no message and ends
// in the plain value: a base and a modulus of at most 99 digits (no product reaches Mnojka's limit), a modulus above
// 1, and a result other than zero (a zero keeps the lengths its products had). False leaves Z to that road.
bool powerOnWords(const TLongDigits& X, std::int64_t nX, const ExponentBits& exponent, const TLongDigits& M,
                  std::int64_t nM, TLongDigits& Z, std::int64_t& nZ)
{
    constexpr std::int64_t LongestOperand = (MaxLong - 2) / 2;
    if (nX > LongestOperand || nM > LongestOperand)
        return false;
    const words::WordNumber modulus = words::fromDigits(lowDigits(M, nM));
    if (modulus.size == 0 || (modulus.size == 1 && modulus.word[0] == 1))
        return false;
    requireSquaresFitTable(exponent.count);
    const words::WordNumber power = words::powerModulo(words::fromDigits(lowDigits(X, nX)), exponent.value, modulus);
    if (power.size == 0)
        return false;
    Z.digits.fill(0);
    nZ = static_cast<std::int64_t>(words::toDigits(power, Z.digits));
    return true;
}

void storeResidue(const Residue& residue, TLongDigits& Z, std::int64_t& nZ)
{
    Z.digits.fill(0);
    limbs::toDigits(residue.value, Z.digits);
    nZ = residue.length;
}

} // namespace

void Stepen_Mod(const TLongDigits& X, const TLongDigits& N, const TLongDigits& M, TLongDigits& Z, std::int64_t nX,
                std::int64_t nN, std::int64_t nM, std::int64_t& nZ, bool& Err)
{
    Err = false;
    // Typed leading zeros do not count: every operand works as its value.
    const std::int64_t baseLength = valueLength(X, nX);
    const ExponentBits exponent = readExponent(N, nN);
    nM = valueLength(M, nM);
    if (exponent.count == 0) {
        TLongDigits quotient;
        std::int64_t nQuotient = 0;
        Dividik(Long_One, M, quotient, Z, 1, nM, nQuotient, nZ, Err);
        return;
    }
    if (powerOnWords(X, baseLength, exponent, M, nM, Z, nZ))
        return;
    const Residue base = residueOf(X, baseLength);
    const Modulus modulus(M, nM);
    // All squarings come first: their failures, and the range error of a 100th square, take precedence.
    std::array<Residue, PowerTableTop + 1> squares;
    squares[1] = base;
    Residue square = base;
    for (std::int64_t k = 1; k <= exponent.count; ++k) {
        if (!multiplyModulo(square, square, modulus, square)) {
            setFailed(Z, nZ, Err);
            return;
        }
        squares[powerTableSlot(k + 1)] = square;
    }
    Residue product = residueOf(Long_One, 1);
    for (std::int64_t i = 0; i < exponent.count; ++i) {
        if (exponent.isSet(i) && !multiplyModulo(product, squares[powerTableSlot(i + 1)], modulus, product)) {
            setFailed(Z, nZ, Err);
            return;
        }
    }
    storeResidue(product, Z, nZ);
}

} // namespace longnum
