#include "literal_shifproc.h"

#include <string>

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
        failWith("Summa_Long: допустимая длина числа 200 превышена: " + std::to_string(nX) + "  "
                     + std::to_string(nY),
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

void Mnojka_Cifra(const TLongDigits& X, TLongDigits& Y, std::uint8_t D, std::uint16_t nX, std::uint16_t& nY,
                  bool& Err)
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

} // namespace literal
