#include "longnum/shifproc.h"

#include "longnum/shifproc_detail.h"

#include <algorithm>

namespace longnum {

using namespace detail;

namespace {

constexpr std::string_view NegativeSolutionText = "Решение, ошибка: отрицат результат вычитания";
constexpr std::string_view SolvedText = "Решено ПРАВИЛЬНО";
constexpr std::string_view NoSolutionText = "Уравнение не имеет решения";

struct LongValue {
    TLongDigits digits;
    std::int64_t length = 1;
};

// For A above M, Euclid's first two steps, (M, A) and (A, M), lead to (M, A mod M) with the numerators as at the
// start and the step count's parity unchanged; starting there keeps the long quotient A div M out of the products.
// A multiple of M stays as it is, so that its candidate X is the one of the full steps.
void reduceAboveModulus(LongValue& A, const LongValue& M)
{
    bool err = false;
    if (Sravn_Long(A.digits, M.digits, A.length, M.length, err) != 1)
        return;
    LongValue quotient;
    LongValue rest;
    Dividik(A.digits, M.digits, quotient.digits, rest.digits, A.length, M.length, quotient.length, rest.length, err);
    if (!Nol_Long(rest.digits, rest.length))
        A = rest;
}

struct EuclidSteps {
    LongValue numerator; // built from every quotient but the last
    std::int64_t count = 0;
};

// Euclid's steps on (M, A) with the numerators t := q·t + u, as plain integers.
EuclidSteps euclidOnGroups(const LongValue& M, const LongValue& A)
{
    limbs::LimbNumber one;
    one.limb[0] = 1;
    one.size = 1;
    limbs::LimbNumber quotient;
    limbs::LimbNumber numerator;
    limbs::LimbNumber previous = one;
    limbs::LimbNumber remainder = one;
    limbs::LimbNumber dividend = toLimbs(M.digits, M.length);
    limbs::LimbNumber divisor = toLimbs(A.digits, A.length);
    EuclidSteps steps;
    while (remainder.size != 0) {
        const limbs::LimbNumber next = limbs::add(limbs::multiply(quotient, numerator), previous);
        previous = numerator;
        numerator = next;
        ++steps.count;
        limbs::divide(dividend, divisor, quotient, remainder);
        dividend = divisor;
        divisor = remainder;
    }
    steps.numerator.length = storeValue(numerator, steps.numerator.digits);
    return steps;
}

// The check of the congruence solver, A·X mod M = 1, on the exact product: it needs up to 400 digits, so it is
// reduced as it is formed rather than left to Mnojka's limit of 200.
bool solvesCongruence(const LongValue& A, const LongValue& M, const LongValue& X)
{
    const limbs::LimbNumber modulus = toLimbs(M.digits, M.length);
    limbs::LimbNumber quotient;
    limbs::LimbNumber reduced;
    limbs::divide(toLimbs(A.digits, A.length), modulus, quotient, reduced);
    const limbs::LimbNumber rest = limbs::multiplyModulo(reduced, toLimbs(X.digits, X.length), modulus);
    return rest.size == 1 && rest.limb[0] == 1;
}

} // namespace

void Reshenie(const TLongDigits& A, const TLongDigits& M, TLongDigits& X, std::int64_t nA, std::int64_t nM,
              std::int64_t& nX, bool& Err)
{
    Err = false;
    const LongValue coefficient{A, significantDigits(A, nA)};
    const LongValue modulus{M, significantDigits(M, nM)};
    if (coefficient.length == 0 || modulus.length == 0) {
        ShowMessage(DivisionByZeroText);
        setFailed(X, nX, Err);
        ShowVerdict(NoSolutionText);
        return;
    }
    LongValue start = coefficient;
    reduceAboveModulus(start, modulus);
    const EuclidSteps steps = euclidOnGroups(modulus, start);
    // A·t is 1 modulo M after an odd number of steps and -1 after an even number (for coprime A and M). M - t is
    // taken exactly: Raznost2_Long refuses an M of 200 digits.
    bool err = false;
    if (steps.count % 2 == 1) {
        Kopia_Long(X, steps.numerator.digits, nX, steps.numerator.length, err);
    } else if (Sravn_Long(modulus.digits, steps.numerator.digits, modulus.length, steps.numerator.length, err) == -1) {
        ShowMessage(NegativeSolutionText);
        setFailed(X, nX, err);
    } else {
        X.digits.fill(0);
        nX = storeValue(limbs::subtract(toLimbs(modulus.digits, modulus.length),
                                        toLimbs(steps.numerator.digits, steps.numerator.length)),
                        X);
    }
    Err = !solvesCongruence(coefficient, modulus, LongValue{X, nX});
    ShowVerdict(Err ? NoSolutionText : SolvedText);
}

} // namespace longnum
