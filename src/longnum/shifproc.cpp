// The routines keep the lengths, messages and range errors of the one-digit-per-byte procedures, which
// tests/longnum/literal_shifproc.cpp transcribes step by step; the values are computed on nine-digit groups
// (decimal_limbs.h) or on 64-bit words: the quotient on decimal_words.h, the modular power of operands below 100
// digits on binary_power.h, the solver's steps on binary_euclid.h. shifproc_oracle_test.cpp holds them equal to the
// transcription and to GMP; README.md in this folder is the map.
#include "longnum/shifproc.h"

#include "longnum/shifproc_detail.h"

#include <algorithm>
#include <string>

namespace longnum {

namespace {

constexpr TLongDigits makeOne()
{
    TLongDigits one;
    one.digits[MaxLong - 1] = 1;
    return one;
}

constexpr std::string_view CopyTooLongText = "Ошибка: порядок числа >";
constexpr std::string_view BadCharacterText = "Ошибка в ";
constexpr std::string_view BadCharacterTail = "-й позиции числа";
constexpr std::string_view ShowTooLongText = "Ошибка - Pokaz: nX > MaxLong, nX = ";
constexpr std::string_view ConvertZeroText = "Preobr: XX = 0 ";
constexpr std::string_view SumTooLongText = "Summa_Long: допустимая длина числа ";
constexpr std::string_view SumTooLongMiddle = " превышена: ";
constexpr std::string_view SumEmptyText = "Summa_Long: MaxN <= 0 ";
constexpr std::string_view DifferenceLengthText = "Raznost2_Long: неверная длина числа ";

} // namespace

namespace detail {

std::string withNumber(std::string_view text, std::int64_t number)
{
    return std::string(text) + std::to_string(number);
}

void fail(std::string_view message, TLongDigits& X, std::int64_t& nX, bool& Err)
{
    ShowMessage(message);
    setFailed(X, nX, Err);
}

} // namespace detail

using namespace detail;

const TLongDigits Long_One = makeOne();
const TLongDigits Long_Zero{};

void Obnul_Long(TLongDigits& X, std::int64_t& nX, bool& Err)
{
    Err = false;
    X.digits.fill(0);
    nX = 1;
}

void Kopia_Long(TLongDigits& Y, const TLongDigits& X, std::int64_t& nY, std::int64_t nX, bool& Err)
{
    nY = nX;
    Err = false;
    if (nX > MaxLong) {
        fail(withNumber(CopyTooLongText, MaxLong), Y, nY, Err);
        return;
    }
    // Digits of X above nX stay out of Y; a length of 0 or less copies nothing.
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(nX, 0));
    const auto keep = Y.digits.end() - static_cast<std::ptrdiff_t>(count);
    if (&Y != &X)
        std::copy(X.digits.end() - static_cast<std::ptrdiff_t>(count), X.digits.end(), keep);
    std::fill(Y.digits.begin(), keep, std::uint8_t{0});
}

std::int64_t Sravn_Long(const TLongDigits& X, const TLongDigits& Y, std::int64_t nX, std::int64_t nY, bool& Err)
{
    Err = false;
    // Lengths decide before digits: 007 (length 3) compares greater than 8 (length 1).
    if (nX != nY)
        return nX > nY ? 1 : -1;
    const auto x = lowDigits(X, nX);
    const auto y = lowDigits(Y, nY);
    const auto order = std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

bool Nol_Long(const TLongDigits& X, std::int64_t nX)
{
    // Only the length-1 zero counts: 00 (length 2) and the empty number are not zero here.
    return nX == 1 && X.digits[MaxLong - 1] == 0;
}

void Vvod_Longi_Win(std::string_view Txt, TLongDigits& X, std::int64_t& nX, bool& Err)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(Txt.begin(), Txt.end(), isBlank);
    const auto last = std::find_if_not(Txt.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    const std::string_view text(first, last);
    Err = false;
    const auto bad = std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
    if (bad != text.end()) {
        const auto position = bad - text.begin() + 1;
        fail(withNumber(BadCharacterText, position) + std::string(BadCharacterTail), X, nX, Err);
        return;
    }
    X.digits.fill(0);
    const auto n = static_cast<std::int64_t>(text.size());
    // More than 200 digits: the first one has no index, which is the range error; nX is not written.
    std::ranges::transform(text, lowDigits(X, n).begin(), [](char c) { return static_cast<std::uint8_t>(c - '0'); });
    nX = n == 0 ? 1 : n;
}

void Pokaz(const TLongDigits& X, std::int64_t nX, std::string& Txt, bool& Err)
{
    Err = false;
    if (nX > MaxLong) {
        ShowMessage(withNumber(ShowTooLongText, nX));
        Txt = "111";
        Err = true;
        return;
    }
    Txt.clear();
    for (const std::uint8_t digit : lowDigits(X, nX))
        Txt += static_cast<char>('0' + digit);
}

void Preobr(std::int64_t XX, TLongDigits& Y, std::int64_t& nY, bool& Err)
{
    Err = false;
    if (XX == 0) {
        fail(ConvertZeroText, Y, nY, Err);
        return;
    }
    Y.digits.fill(0);
    nY = 1;
    auto value = checkedNarrow<std::uint32_t>(XX);
    std::int64_t length = 0;
    for (std::uint32_t rest = value; rest != 0; rest /= 10)
        ++length;
    nY = length;
    for (std::int64_t i = 1; i <= length; ++i) {
        Y[MaxLong + 1 - i] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
}

void Summa_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                std::int64_t Shift, std::int64_t& nZ, bool& Err)
{
    Err = false;
    if (nX >= MaxLong || nY >= MaxLong) {
        fail(withNumber(SumTooLongText, MaxLong) + withNumber(SumTooLongMiddle, nX) + withNumber("  ", nY), Z, nZ, Err);
        return;
    }
    Z.digits.fill(0);
    const auto MaxN = checkedNarrow<std::uint16_t>(nY + Shift < nX ? nX : nY + Shift);
    if (MaxN == 0) {
        fail(SumEmptyText, Z, nZ, Err);
        return;
    }
    // Positions past index 1 (MaxN above 200, or a carry out of position 200) are the range error.
    int carry = 0;
    for (std::int64_t k = 1; k <= MaxN; ++k) {
        const std::int64_t i = MaxLong + 1 - k;
        int s = X[i] + carry;
        if (k > Shift)
            s += Y[i + Shift];
        carry = s > 9 ? 1 : 0;
        Z[i] = static_cast<std::uint8_t>(s - 10 * carry);
    }
    nZ = MaxN + carry;
    if (carry == 1)
        Z[MaxLong + 1 - nZ] = 1;
}

void Raznost2_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                   std::int64_t& nZ, bool& Neg, bool& Err)
{
    Err = false;
    Neg = false;
    if (nX < 1 || nX >= MaxLong || nY < 1 || nY >= MaxLong) {
        fail(withNumber(DifferenceLengthText, nX) + withNumber("  ", nY), Z, nZ, Err);
        return;
    }
    const std::int64_t order = Sravn_Long(X, Y, nX, nY, Err);
    if (order == -1) {
        // Not an error: the caller reads Neg.
        Neg = true;
        Z = Long_One;
        nZ = 1;
        return;
    }
    Z.digits.fill(0);
    if (order == 0) {
        nZ = 1;
        return;
    }
    const auto x = lowDigits(X, nX);
    const auto y = lowDigits(Y, nX);
    const auto z = lowDigits(Z, nX);
    int borrow = 0;
    // A borrow left after the top position is dropped (only a length counting leading zeros leaves one).
    for (std::size_t p = x.size(); p-- > 0;) {
        int t = x[p] - borrow - y[p];
        borrow = t < 0 ? 1 : 0;
        z[p] = static_cast<std::uint8_t>(t + 10 * borrow);
    }
    // No floor at 1: a difference of equal values whose lengths differ ends with length 0.
    const auto firstNonZero = std::find_if(z.begin(), z.end(), [](std::uint8_t d) { return d != 0; });
    nZ = z.end() - firstNonZero;
}

} // namespace longnum
