#pragma once

// Internal to the long arithmetic: Euclid's algorithm on 64-bit words for the congruence solver, taking the
// quotients of the leading bits while they are sure to be Euclid's own (Lehmer's method), so that the step count and
// the cofactor are exactly those of dividing step by step.

#include "longnum/binary_words.h"

namespace longnum::words {

struct EuclidSteps {
    WordNumber cofactor;
    std::size_t count = 0;
};

// Euclid's divisions on (a, b), b not zero, until a remainder is zero (a first quotient of 0 when a is below b
// counts). The cofactor starts as the pair (t', t) = (0, 1), every quotient q makes it (t, q·t + t'), and the final
// t' is returned: built from every quotient but the last.
EuclidSteps euclid(const WordNumber& a, const WordNumber& b);

} // namespace longnum::words
