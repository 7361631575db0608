#include "longnum/shifproc.h"

#include "longnum/decimal_words.h"
#include "longnum/shifproc_detail.h"

#include <algorithm>
#include <string>

namespace longnum {

namespace {

constexpr std::string_view ProductTooLongText = "Mnojka: Переполнение при умножении ( более ";
constexpr std::string_view ProductTooLongTail = " цифр";
constexpr std::string_view ShiftTooLongText = "LevoSdvig: переполнение ( число слишком велико)";

} // namespace

namespace detail {

bool productFits(std::int64_t nX, std::int64_t nY)
{
    if (nX + nY + 1 >= MaxLong) {
        ShowMessage(withNumber(ProductTooLongText, MaxLong) + std::string(ProductTooLongTail));
        return false;
    }
    requireFits<std::uint16_t>(nY - 1);
    requireFits<std::uint16_t>(nX);
    return true;
}

} // namespace detail

using namespace detail;

void Mnojka_Cifra(const TLongDigits& X, TLongDigits& Y, std::uint8_t D, std::uint16_t nX, std::uint16_t& nY, bool& Err)
{
    Err = false;
    Y.digits.fill(0);
    std::uint8_t carry = 0;
    // nX above 200, or a carry with no room above position 200, is the range error.
    for (std::int64_t k = 1; k <= nX; ++k) {
        const std::int64_t i = MaxLong + 1 - k;
        const auto p = checkedNarrow<std::uint8_t>(X[i] * D + carry);
        carry = static_cast<std::uint8_t>(p / 10);
        Y[i] = static_cast<std::uint8_t>(p % 10);
    }
    if (carry > 0) {
        nY = checkedNarrow<std::uint16_t>(nX + 1);
        Y[MaxLong + 1 - nY] = carry;
    } else {
        nY = nX;
    }
}

void Mnojka(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
            std::int64_t& nZ, bool& Err)
{
    Err = false;
    Z.digits.fill(0);
    if (!productFits(nX, nY)) {
        setFailed(Z, nZ, Err);
        return;
    }
    if (nX == 0) {
        // The schoolbook's first partial product is then empty, and adding it in is refused.
        TLongDigits sum;
        Summa_Long(Z, Long_Zero, sum, 0, 0, 0, nZ, Err);
        setFailed(Z, nZ, Err);
        return;
    }
    // The schoolbook's accumulator never gets shorter than nX + nY - 1, even for a product that needs fewer digits
    // (a zero factor); the value itself is the plain product.
    const auto product = limbs::multiply(toLimbs(X, nX), toLimbs(Y, nY));
    nZ = std::max(storeValue(product, Z), nX + nY - 1);
}

void LevoSdvig(const TLongDigits& X, TLongDigits& Y, std::int64_t Shift, std::int64_t nX, std::int64_t& nY, bool& Err)
{
    if (MaxLong - Shift <= nX) {
        fail(ShiftTooLongText, Y, nY, Err);
        return;
    }
    Obnul_Long(Y, nY, Err);
    // A count of places: a negative shift is the range error.
    requireFits<std::uint16_t>(Shift);
    for (std::int64_t i = MaxLong + 1 - nX; i <= MaxLong; ++i)
        Y[i - Shift] = X[i];
    nY = nX + Shift;
}

void Dividik(const TLongDigits& A, const TLongDigits& B, TLongDigits& Q, TLongDigits& Ost, std::int64_t nA,
             std::int64_t nB, std::int64_t& nQ, std::int64_t& nOst, bool& Err)
{
    Err = false;
    // Leading zeros typed into an operand do not count: 007 divides as 7.
    const std::int64_t divisorLength = significantDigits(B, nB);
    const bool zeroDividend = significantDigits(A, nA) == 0;
    if (divisorLength == 0) {
        ShowMessage(DivisionByZeroText);
        setFailed(Q, nQ, Err);
        setFailed(Ost, nOst, Err);
        return;
    }
    // Both operands gain the zeros that fill the divisor's top group: the quotient stays, the remainder gains them.
    const std::size_t zeros = decimal_words::zerosToFillTop(static_cast<std::size_t>(divisorLength));
    // The dividend, which the division turns into the remainder.
    decimal_words::DecimalNumber remainder = decimal_words::fromDigits(lowDigits(A, nA), zeros);
    decimal_words::DecimalNumber quotient;
    decimal_words::divideInPlace(remainder, decimal_words::fromDigits(lowDigits(B, nB), zeros), quotient);
    nQ = std::max<std::int64_t>(static_cast<std::int64_t>(decimal_words::toDigits(quotient, Q.digits)), 1);
    nOst = std::max<std::int64_t>(static_cast<std::int64_t>(decimal_words::toDigits(remainder, Ost.digits, zeros)), 1);
    // A zero dividend no longer than the divisor (a product with a zero factor) comes back as it is, length and all.
    if (zeroDividend && nA <= divisorLength)
        nOst = nA;
}

} // namespace longnum
