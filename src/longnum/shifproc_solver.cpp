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

// Operand lengths up to which no step of the solver can exceed a limit of the digit routines, so that its steps are
// plain integer arithmetic.
constexpr std::int64_t ExactSolverLengths = MaxLong - 2;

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

// The same steps through the digit routines, for operands too long for the exact form: a step that fails shows its
// message and leaves 1, and the steps go on.
EuclidSteps euclidOnDigits(const LongValue& M, const LongValue& A)
{
    bool err = false;
    LongValue quotient{Long_Zero, 1};
    LongValue previous{Long_One, 1};
    LongValue remainder{Long_One, 1};
    LongValue dividend = M;
    LongValue divisor = A;
    EuclidSteps steps;
    steps.numerator = {Long_Zero, 1};
    LongValue& numerator = steps.numerator;
    while (!Nol_Long(remainder.digits, remainder.length)) {
        LongValue product;
        Mnojka(quotient.digits, numerator.digits, product.digits, quotient.length, numerator.length, product.length,
               err);
        LongValue next;
        Summa_Long(product.digits, previous.digits, next.digits, product.length, previous.length, 0, next.length,
                   err);
        next.length = std::max<std::int64_t>(significantDigits(next.digits, next.length), 1);
        previous = numerator;
        numerator = next;
        ++steps.count;
        Dividik(dividend.digits, divisor.digits, quotient.digits, remainder.digits, dividend.length, divisor.length,
                quotient.length, remainder.length, err);
        dividend = divisor;
        divisor = remainder;
    }
    return steps;
}

// The check of the congruence solver, A·X mod M = 1, with A reduced modulo M first so that the product stays within
// Mnojka's limit for every M of up to 99 digits. A check that cannot be computed is a failed check.
bool solvesCongruence(const LongValue& A, const LongValue& M, const LongValue& X)
{
    const Modulus modulus(M.digits, M.length);
    Residue reduced;
    reduced.value = modulus.reducer->remainder(toLimbs(A.digits, A.length));
    reduced.length = normalisedLength(reduced.value);
    Residue rest;
    return multiplyModulo(residueOf(X.digits, X.length), reduced, modulus, rest) && rest.length == 1
           && rest.value.size == 1 && rest.value.limb[0] == 1;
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
    const EuclidSteps steps = start.length + modulus.length <= ExactSolverLengths ? euclidOnGroups(modulus, start)
                                                                                  : euclidOnDigits(modulus, start);
    // A·t is 1 modulo M after an odd number of steps and -1 after an even number (for coprime A and M).
    bool err = false;
    if (steps.count % 2 == 1) {
        Kopia_Long(X, steps.numerator.digits, nX, steps.numerator.length, err);
    } else {
        bool negative = false;
        Raznost2_Long(M, steps.numerator.digits, X, modulus.length, steps.numerator.length, nX, negative, err);
        if (negative)
            ShowMessage(NegativeSolutionText);
    }
    Err = !solvesCongruence(coefficient, modulus, LongValue{X, nX});
    ShowVerdict(Err ? NoSolutionText : SolvedText);
}

} // namespace longnum
