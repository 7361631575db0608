#pragma once

// Decimal long arithmetic: non-negative numbers of up to 200 decimal digits, one digit per byte,
// right-aligned (index 200 holds the units digit), each travelling with a separate signed length.

#include "longnum/range_error.h"
#include "longnum/ui_hooks.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace longnum {

inline constexpr std::int64_t MaxLong = 200;

struct TLongDigits {
    std::array<std::uint8_t, MaxLong> digits{};

    // Indexed 1..200; any other index raises RangeError.
    std::uint8_t& operator[](std::int64_t index)
    {
        requireIndex(index);
        return digits[static_cast<std::size_t>(index - 1)];
    }
    std::uint8_t operator[](std::int64_t index) const
    {
        requireIndex(index);
        return digits[static_cast<std::size_t>(index - 1)];
    }
    // The same check for an index that is checked but not used.
    static void requireIndex(std::int64_t index)
    {
        if (index < 1 || index > MaxLong)
            throw RangeError();
    }
    friend bool operator==(const TLongDigits&, const TLongDigits&) = default;
};

extern const TLongDigits Long_One;
extern const TLongDigits Long_Zero;

void Obnul_Long(TLongDigits& X, std::int64_t& nX, bool& Err);
void Kopia_Long(TLongDigits& Y, const TLongDigits& X, std::int64_t& nY, std::int64_t nX, bool& Err);
std::int64_t Sravn_Long(const TLongDigits& X, const TLongDigits& Y, std::int64_t nX, std::int64_t nY, bool& Err);
bool Nol_Long(const TLongDigits& X, std::int64_t nX);
void Vvod_Longi_Win(std::string_view Txt, TLongDigits& X, std::int64_t& nX, bool& Err);
void Pokaz(const TLongDigits& X, std::int64_t nX, std::string& Txt, bool& Err);
void Preobr(std::int64_t XX, TLongDigits& Y, std::int64_t& nY, bool& Err);

void Summa_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                std::int64_t Shift, std::int64_t& nZ, bool& Err);
void Raznost2_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                   std::int64_t& nZ, bool& Neg, bool& Err);

void Mnojka_Cifra(const TLongDigits& X, TLongDigits& Y, std::uint8_t D, std::uint16_t nX, std::uint16_t& nY, bool& Err);
void Mnojka(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
            std::int64_t& nZ, bool& Err);
void LevoSdvig(const TLongDigits& X, TLongDigits& Y, std::int64_t Shift, std::int64_t nX, std::int64_t& nY, bool& Err);

void Dividik(const TLongDigits& A, const TLongDigits& B, TLongDigits& Q, TLongDigits& Ost, std::int64_t nA,
             std::int64_t nB, std::int64_t& nQ, std::int64_t& nOst, bool& Err);

void Stepen_Mod(const TLongDigits& X, const TLongDigits& N, const TLongDigits& M, TLongDigits& Z, std::int64_t nX,
                std::int64_t nN, std::int64_t nM, std::int64_t& nZ, bool& Err);

// Err is False exactly when the check A·X mod M = 1 holds; the verdict goes out through ShowVerdict.
void Reshenie(const TLongDigits& A, const TLongDigits& M, TLongDigits& X, std::int64_t nA, std::int64_t nM,
              std::int64_t& nX, bool& Err);

} // namespace longnum
