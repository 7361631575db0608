#include "longnum/shifproc.h"

#include "longnum/binary_euclid.h"
#include "longnum/longnum_texts.h"
#include "longnum/shifproc_detail.h"

#include <algorithm>

namespace longnum {

using namespace detail;

namespace {

words::WordNumber wordsOf(const TLongDigits& X, std::int64_t n) { return words::fromDigits(lowDigits(X, n)); }

// For A above M, Euclid's first two steps, (M, A) and (A, M), lead to (M, A mod M) with the numerators as at the
// start and the step count's parity unchanged; starting there keeps the long quotient A div M out of the products.
// A multiple of M stays as it is, so that its candidate X is the one of the full steps.
words::WordNumber reducedBelowModulus(const words::WordNumber& a, const words::WordNumber& m)
{
    words::WordNumber quotient;
    words::WordNumber rest;
    words::divide(a, m, quotient, rest);
    return quotient.size != 0 && rest.size != 0 ? rest : a;
}

// The check of the congruence solver, A·X mod M = 1, on the exact product: it needs up to 400 digits, so it is
// reduced as it is formed rather than left to Mnojka's limit of 200.
bool solvesCongruence(const words::WordNumber& a, const words::WordNumber& m, const words::WordNumber& x)
{
    words::WordNumber quotient;
    words::WordNumber reduced;
    words::divide(a, m, quotient, reduced);
    const words::WordNumber rest = words::multiplyModulo(reduced, x, m);
    return rest.size == 1 && rest.word[0] == 1;
}

// Writes a value into the cleared X with its normalised length.
void store(const words::WordNumber& value, TLongDigits& X, std::int64_t& nX)
{
    X.digits.fill(0);
    nX = std::max<std::int64_t>(static_cast<std::int64_t>(words::toDigits(value, X.digits)), 1);
}

} // namespace

void Reshenie(const TLongDigits& A, const TLongDigits& M, TLongDigits& X, std::int64_t nA, std::int64_t nM,
              std::int64_t& nX, bool& Err)
{
    Err = false;
    const words::WordNumber a = wordsOf(A, nA);
    const words::WordNumber m = wordsOf(M, nM);
    if (a.size == 0 || m.size == 0) {
        ShowMessage(DivisionByZeroText);
        setFailed(X, nX, Err);
        ShowVerdict(texts::NoSolution);
        return;
    }
    // Euclid's steps on (M, A) with the numerators t := q·t + u: the numerator is built from every quotient but the
    // last. A·t is 1 modulo M after an odd number of steps and -1 after an even number (for coprime A and M).
    const words::EuclidSteps steps = words::euclid(m, reducedBelowModulus(a, m));
    words::WordNumber x = steps.cofactor;
    if (steps.count % 2 == 0 && words::compare(m, x) < 0) {
        ShowMessage(texts::NegativeSolution);
        bool err = false;
        setFailed(X, nX, err);
        x = wordsOf(X, nX);
    } else {
        // M - t is taken exactly: Raznost2_Long refuses an M of 200 digits.
        if (steps.count % 2 == 0)
            x = words::subtract(m, x);
        store(x, X, nX);
    }
    Err = !solvesCongruence(a, m, x);
    ShowVerdict(Err ? texts::NoSolution : texts::Solved);
}

} // namespace longnum
