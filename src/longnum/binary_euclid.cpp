#include "longnum/binary_euclid.h"

#include "longnum/word_digits.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace longnum::words {

namespace {

using SignedWord = std::int64_t;

// p·s + q·t; the result has at most MaxWords - 1 words.
WordNumber sum(Word p, const WordNumber& s, Word q, const WordNumber& t)
{
    WordNumber result;
    const std::size_t n = std::max(s.size, t.size);
    Word carryS = 0;
    Word carryT = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const UInt128 first = UInt128{p} * s.word[i] + carryS;
        const UInt128 second = UInt128{q} * t.word[i] + static_cast<Word>(first) + carryT;
        carryS = high(first);
        carryT = high(second);
        result.word[i] = static_cast<Word>(second);
    }
    const UInt128 top = UInt128{carryS} + carryT;
    result.word[n] = static_cast<Word>(top);
    result.word[n + 1] = high(top);
    result.size = trimmedSize(result.word.data(), n + 2);
    return result;
}

// p·s - q·t for a result that is not negative and no longer than s or t.
WordNumber difference(Word p, const WordNumber& s, Word q, const WordNumber& t)
{
    WordNumber result;
    const std::size_t n = std::max(s.size, t.size);
    Word carryS = 0;
    Word carryT = 0;
    Word borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const UInt128 first = UInt128{p} * s.word[i] + carryS;
        const UInt128 second = UInt128{q} * t.word[i] + carryT;
        carryS = high(first);
        carryT = high(second);
        const auto minuend = static_cast<Word>(first);
        const auto subtrahend = static_cast<Word>(second);
        const Word d = minuend - subtrahend;
        const Word nextBorrow = (minuend < subtrahend) | (d < borrow);
        result.word[i] = d - borrow;
        borrow = nextBorrow;
    }
    result.size = trimmedSize(result.word.data(), n);
    return result;
}

// The cofactor pair after a run of Euclid's steps: (t', t) := (u·t' + v·t, w·t' + z·t), the product of the steps'
// matrices [[0, 1], [1, q]], whose entries are not negative.
struct StepMatrix {
    Word u = 1;
    Word v = 0;
    Word w = 0;
    Word z = 1;
};

void apply(const StepMatrix& m, WordNumber& previous, WordNumber& current)
{
    const WordNumber next = sum(m.w, previous, m.z, current);
    previous = sum(m.u, previous, m.v, current);
    current = next;
}

// The same steps on remainders, signed as Knuth writes them: (a, b) := (A·a + B·b, C·a + D·b).
struct SignedSteps {
    SignedWord a = 1;
    SignedWord b = 0;
    SignedWord c = 0;
    SignedWord d = 1;
    std::size_t count = 0;
};

constexpr std::size_t LeadingBits = 62;

// The bits of value from shift upwards, as many as fit below 2^LeadingBits for the longer of the pair.
SignedWord leadingBits(const WordNumber& value, std::size_t shift)
{
    const std::size_t index = shift / 64;
    const std::size_t offset = shift % 64;
    Word bits = index < value.size ? value.word[index] >> offset : 0;
    if (offset != 0 && index + 1 < value.size)
        bits |= value.word[index + 1] << (64 - offset);
    return static_cast<SignedWord>(bits & ((Word{1} << LeadingBits) - 1));
}

// Knuth's algorithm L: Euclid's steps on the leading bits of a and b (a at least b, of two words or more), taken
// while the quotient is the same at both ends of the range those bits stand for, so it is Euclid's own.
SignedSteps leadingSteps(const WordNumber& a, const WordNumber& b)
{
    const std::size_t bits = 64 * a.size - static_cast<std::size_t>(std::countl_zero(a.word[a.size - 1]));
    const std::size_t shift = bits - LeadingBits;
    SignedWord x = leadingBits(a, shift);
    SignedWord y = leadingBits(b, shift);
    SignedSteps steps;
    for (;;) {
        const SignedWord lowNumerator = x + steps.a;
        const SignedWord lowDenominator = y + steps.c;
        const SignedWord highNumerator = x + steps.b;
        const SignedWord highDenominator = y + steps.d;
        if (lowNumerator < 0 || highNumerator < 0 || lowDenominator <= 0 || highDenominator <= 0)
            break;
        // Most quotients are 1; the other end is checked by a product, a division being slow.
        SignedWord q = 0;
        if (lowNumerator >= lowDenominator)
            q = lowNumerator - lowDenominator < lowDenominator ? 1 : lowNumerator / lowDenominator;
        SignedWord multiple = 0;
        if (__builtin_mul_overflow(q, highDenominator, &multiple))
            break;
        if (highNumerator < multiple || highNumerator - multiple >= highDenominator)
            break;
        steps.a = std::exchange(steps.c, steps.a - q * steps.c);
        steps.b = std::exchange(steps.d, steps.b - q * steps.d);
        x = std::exchange(y, x - q * y);
        ++steps.count;
    }
    return steps;
}

Word magnitude(SignedWord value) { return value < 0 ? 0 - static_cast<Word>(value) : static_cast<Word>(value); }

// The signs of A, B and of C, D alternate with the step count, so each new remainder is a difference of magnitudes,
// and the cofactors take the magnitudes themselves.
void apply(const SignedSteps& steps, WordNumber& a, WordNumber& b, WordNumber& previous, WordNumber& current)
{
    const Word ma = magnitude(steps.a);
    const Word mb = magnitude(steps.b);
    const Word mc = magnitude(steps.c);
    const Word md = magnitude(steps.d);
    WordNumber nextA;
    WordNumber nextB;
    if (steps.count % 2 == 0) {
        nextA = difference(ma, a, mb, b);
        nextB = difference(md, b, mc, a);
    } else {
        nextA = difference(mb, b, ma, a);
        nextB = difference(mc, a, md, b);
    }
    a = nextA;
    b = nextB;
    apply(StepMatrix{ma, mb, mc, md}, previous, current);
}

// One long division step: (a, b) := (b, a mod b) and (t', t) := (t, q·t + t').
void divisionStep(WordNumber& a, WordNumber& b, WordNumber& previous, WordNumber& current)
{
    WordNumber quotient;
    WordNumber remainder;
    divide(a, b, quotient, remainder);
    WordNumber next = previous;
    for (std::size_t i = 0; i < quotient.size; ++i) {
        WordNumber shifted;
        std::copy_n(current.word.begin(), current.size, shifted.word.begin() + static_cast<std::ptrdiff_t>(i));
        shifted.size = current.size + i;
        next = sum(1, next, quotient.word[i], shifted);
    }
    previous = std::exchange(current, next);
    a = std::exchange(b, remainder);
}

// Euclid's steps on single words, the quotients gathered into a matrix that is applied to the cofactors whenever
// another step would not fit it.
void finishOnWords(Word a, Word b, WordNumber& previous, WordNumber& current, std::size_t& count)
{
    StepMatrix m;
    while (b != 0) {
        const Word q = a / b;
        a = std::exchange(b, a - q * b);
        ++count;
        const UInt128 w = UInt128{q} * m.w + m.u;
        const UInt128 z = UInt128{q} * m.z + m.v;
        if (high(w) != 0 || high(z) != 0) {
            apply(m, previous, current);
            m = StepMatrix{0, 1, 1, q};
            continue;
        }
        m = StepMatrix{m.w, m.z, static_cast<Word>(w), static_cast<Word>(z)};
    }
    apply(m, previous, current);
}

} // namespace

EuclidSteps euclid(const WordNumber& dividend, const WordNumber& divisor)
{
    WordNumber a = dividend;
    WordNumber b = divisor;
    WordNumber previous;
    WordNumber current;
    current.word[0] = 1;
    current.size = 1;
    std::size_t count = 0;
    if (compare(a, b) < 0) {
        // Euclid's first quotient is 0: it swaps the pair.
        std::swap(a, b);
        std::swap(previous, current);
        count = 1;
    }
    while (b.size != 0) {
        if (a.size <= 1) {
            finishOnWords(a.word[0], b.word[0], previous, current, count);
            break;
        }
        const SignedSteps steps = leadingSteps(a, b);
        if (steps.count == 0) {
            divisionStep(a, b, previous, current);
            ++count;
            continue;
        }
        apply(steps, a, b, previous, current);
        count += steps.count;
    }
    return {previous, count};
}

} // namespace longnum::words
