#pragma once

// Straight transcriptions of the documented schoolbook procedures, digit by digit, kept as an oracle for the fast
// routines on odd inputs (lengths that count leading zeros, zero operands, error paths).

#include "longnum/shifproc.h"

#include <cstdint>

namespace literal {

void Summa_Long(const longnum::TLongDigits& X, const longnum::TLongDigits& Y, longnum::TLongDigits& Z, std::int64_t nX,
                std::int64_t nY, std::int64_t Shift, std::int64_t& nZ, bool& Err);
void Mnojka_Cifra(const longnum::TLongDigits& X, longnum::TLongDigits& Y, std::uint8_t D, std::uint16_t nX,
                  std::uint16_t& nY, bool& Err);
void Mnojka(const longnum::TLongDigits& X, const longnum::TLongDigits& Y, longnum::TLongDigits& Z, std::int64_t nX,
            std::int64_t nY, std::int64_t& nZ, bool& Err);

// The documented squaring, bit and multiply passes over longnum's own Mnojka and Dividik, on the operands' values
// (typed leading zeros dropped from non-zero operands), with N below 2^63 and N = 0 giving 1 mod M.
void Stepen_Mod(const longnum::TLongDigits& X, const longnum::TLongDigits& N, const longnum::TLongDigits& M,
                longnum::TLongDigits& Z, std::int64_t nX, std::int64_t nN, std::int64_t nM, std::int64_t& nZ,
                bool& Err);

} // namespace literal
