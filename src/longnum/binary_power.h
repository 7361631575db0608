#pragma once

// Internal to the long arithmetic: the modular power on 64-bit words. An odd modulus takes Montgomery products; an
// even one, 2^k·m, the power modulo m and the power modulo 2^k joined by the Chinese remainder theorem. Both run a
// sliding window over the exponent's bits.

#include "longnum/binary_words.h"
#include "longnum/int128.h"

namespace longnum::words {

// base^exponent mod modulus for a modulus of 1 to MaxModulusWords words, base of at most MaxModulusWords words and
// exponent of at least 1.
WordNumber powerModulo(const WordNumber& base, UInt128 exponent, const WordNumber& modulus);

} // namespace longnum::words
