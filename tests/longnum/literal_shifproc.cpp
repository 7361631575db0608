#include "literal_shifproc.h"

#include <string>
#include <vector>

using longnum::checkedNarrow;
using longnum::Long_One;
using longnum::TLongDigits;

namespace literal {

namespace {
void failWith(const std::string& message, TLongDigits& Z, std::int64_t& nZ, bool& Err)
{
    longnum::ShowMessage(message);
    Z = Long_One;
    nZ = 1;
    Err = true;
}
} // namespace

void Summa_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                std::int64_t Shift, std::int64_t& nZ, bool& Err)
{
    Err = false;
    if (nX >= 200 || nY >= 200) {
        failWith("Summa_Long: допустимая длина числа 200 превышена: " + std::to_string(nX) + "  " + std::to_string(nY),
                 Z, nZ, Err);
        return;
    }
    for (std::int64_t i = 1; i <= 200; ++i)
        Z[i] = 0;
    std::uint16_t MaxN = 0;
    if (nY + Shift < nX)
        MaxN = checkedNarrow<std::uint16_t>(nX);
    else
        MaxN = checkedNarrow<std::uint16_t>(nY + Shift);
    if (MaxN == 0) {
        failWith("Summa_Long: MaxN <= 0 ", Z, nZ, Err);
        return;
    }
    int carry = 0;
    for (std::int64_t k = 1; k <= MaxN; ++k) {
        const std::int64_t i = 201 - k;
        int s = X[i] + carry;
        if (k > Shift)
            s = s + Y[i + Shift];
        if (s > 9) {
            Z[i] = static_cast<std::uint8_t>(s - 10);
            carry = 1;
        } else {
            Z[i] = static_cast<std::uint8_t>(s);
            carry = 0;
        }
    }
    if (carry == 1) {
        nZ = MaxN + 1;
        Z[201 - nZ] = 1;
    } else {
        nZ = MaxN;
    }
}

void Mnojka_Cifra(const TLongDigits& X, TLongDigits& Y, std::uint8_t D, std::uint16_t nX, std::uint16_t& nY, bool& Err)
{
    Err = false;
    for (std::int64_t i = 1; i <= 200; ++i)
        Y[i] = 0;
    std::uint8_t carry = 0;
    for (std::int64_t k = 1; k <= nX; ++k) {
        const std::int64_t i = 201 - k;
        const auto p = checkedNarrow<std::uint8_t>(X[i] * D + carry);
        if (p > 9) {
            carry = static_cast<std::uint8_t>(p / 10);
            Y[i] = static_cast<std::uint8_t>(p % 10);
        } else {
            carry = 0;
            Y[i] = p;
        }
    }
    if (carry > 0) {
        nY = checkedNarrow<std::uint16_t>(nX + 1);
        Y[201 - nY] = carry;
    } else {
        nY = nX;
    }
}

void Mnojka(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
            std::int64_t& nZ, bool& Err)
{
    Err = false;
    if (nX + nY + 1 >= 200) {
        failWith("Mnojka: Переполнение при умножении ( более 200 цифр", Z, nZ, Err);
        return;
    }
    for (std::int64_t i = 1; i <= 200; ++i)
        Z[i] = 0;
    TLongDigits P;
    TLongDigits W;
    std::uint16_t nP = 0;
    const auto last = checkedNarrow<std::uint16_t>(nY - 1);
    for (std::uint16_t j = 0; j <= last; ++j) {
        literal::Mnojka_Cifra(X, P, Y[200 - j], checkedNarrow<std::uint16_t>(nX), nP, Err);
        if (j == 0)
            nZ = nP;
        if (!Err)
            literal::Summa_Long(Z, P, W, nZ, nP, j, nZ, Err);
        if (Err) {
            Z = Long_One;
            nZ = 1;
            Err = true;
            return;
        }
        Z = W;
    }
}

namespace {
std::int64_t valueLength(const TLongDigits& X, std::int64_t n)
{
    for (std::int64_t i = 201 - n; i <= 200; ++i)
        if (X[i] != 0)
            return 201 - i;
    return n;
}

struct Number {
    TLongDigits digits;
    std::int64_t length = 1;
};

bool multiplyModulo(const Number& a, const Number& b, const TLongDigits& M, std::int64_t nM, Number& result)
{
    bool err = false;
    Number product;
    longnum::Mnojka(a.digits, b.digits, product.digits, a.length, b.length, product.length, err);
    if (err)
        return false;
    Number quotient;
    longnum::Dividik(product.digits, M, quotient.digits, result.digits, product.length, nM, quotient.length,
                     result.length, err);
    return !err;
}
} // namespace

void Stepen_Mod(const TLongDigits& X, const TLongDigits& N, const TLongDigits& M, TLongDigits& Z, std::int64_t nX,
                std::int64_t nN, std::int64_t nM, std::int64_t& nZ, bool& Err)
{
    Err = false;
    nX = valueLength(X, nX);
    nN = valueLength(N, nN);
    nM = valueLength(M, nM);
    std::uint64_t exponent = 0;
    for (std::int64_t i = 201 - nN; i <= 200; ++i)
        exponent = exponent * 10 + N[i];
    Number quotient;
    if (exponent == 0) {
        longnum::Dividik(Long_One, M, quotient.digits, Z, 1, nM, quotient.length, nZ, Err);
        return;
    }
    std::vector<Number> squares{Number{}, Number{X, nX}};
    for (std::uint64_t power = 1; power <= exponent && power != 0; power *= 2) {
        Number square;
        if (!multiplyModulo(squares.back(), squares.back(), M, nM, square)) {
            Z = Long_One;
            nZ = 1;
            Err = true;
            return;
        }
        squares.push_back(square);
    }
    Number product{Long_One, 1};
    for (std::size_t bit = 0; bit + 2 < squares.size(); ++bit) {
        if (((exponent >> bit) & 1U) != 0 && !multiplyModulo(Number(product), squares[bit + 1], M, nM, product)) {
            Z = Long_One;
            nZ = 1;
            Err = true;
            return;
        }
    }
    Z = product.digits;
    nZ = product.length;
}

} // namespace literal
