#include "steps/euclid_steps.h"

#include "longnum/longnum_texts.h"
#include "steps/steps_texts.h"

#include <array>
#include <utility>

namespace steps {

namespace {

constexpr std::size_t groupSize = 3; // as the equation dialog shows X

enum ColumnIndex : std::size_t { StepIndex, QuotientIndex, RemainderIndex, CoefficientIndex };

constexpr std::array<Column, 4> euclidColumns{{
    {texts::StepColumn, true},
    {texts::QuotientColumn, true},
    {texts::RemainderColumn, true},
    {texts::CoefficientColumn, true},
}};

// The non-negative residue, whatever the sign of value.
mpz_class residue(const mpz_class& value, const mpz_class& M)
{
    mpz_class r;
    mpz_fdiv_r(r.get_mpz_t(), value.get_mpz_t(), M.get_mpz_t());
    return r;
}

std::string numberCell(const mpz_class& value, Digits digits) { return numberText(value, groupSize, digits); }

} // namespace

EuclidSteps::EuclidSteps(mpz_class A, mpz_class M) : m_A(std::move(A)), m_M(std::move(M))
{
    if (m_M <= 0)
        throw InputError(std::string(texts::ZeroModulus));
    m_rows.push_back({false, 0, m_M, 0});
    m_rows.push_back({false, 0, residue(m_A, m_M), 1});
    while (m_rows.back().remainder != 0) {
        EuclidRow& current = m_rows.back();
        const EuclidRow& previous = m_rows[m_rows.size() - 2];
        current.hasQuotient = true;
        current.quotient = previous.remainder / current.remainder;
        EuclidRow next{false, 0, previous.remainder - current.quotient * current.remainder,
                       previous.coefficient - current.quotient * current.coefficient};
        m_rows.push_back(std::move(next));
    }
    const EuclidRow& last = m_rows[m_rows.size() - 2];
    m_gcd = last.remainder;
    m_X = residue(last.coefficient, m_M);
    m_check = residue(m_A * m_X, m_M);
    if (m_gcd != 1)
        m_outcome = EuclidOutcome::NotCoprime;
    else
        m_outcome = m_M == 1 ? EuclidOutcome::ModulusOne : EuclidOutcome::Solved;
}

std::string_view EuclidSteps::title() const { return texts::EuclidTitle; }

std::vector<std::string> EuclidSteps::preamble() const
{
    return {namedNumber(texts::IsA, m_A, groupSize), namedNumber(texts::IsM, m_M, groupSize)};
}

std::span<const Column> EuclidSteps::columns() const { return euclidColumns; }

std::string EuclidSteps::cell(std::size_t row, std::size_t column, Digits digits) const
{
    const EuclidRow& step = m_rows.at(row);
    switch (column) {
    case StepIndex:
        return std::to_string(row);
    case QuotientIndex:
        return step.hasQuotient ? numberCell(step.quotient, digits) : std::string();
    case RemainderIndex:
        return numberCell(step.remainder, digits);
    case CoefficientIndex:
        return numberCell(step.coefficient, digits);
    default:
        throw std::out_of_range("EuclidSteps::cell: no such column");
    }
}

std::vector<std::string> EuclidSteps::conclusion() const
{
    const std::string gcdLine = namedNumber(texts::GcdIs, m_gcd, groupSize);
    switch (m_outcome) {
    case EuclidOutcome::Solved: {
        const mpz_class& x = m_rows[m_rows.size() - 2].coefficient;
        return {gcdLine,
                std::string(texts::IsX) + numberCell(x, Digits::Grouped) + std::string(texts::Mod)
                    + numberCell(m_M, Digits::Grouped) + std::string(texts::Equals) + numberCell(m_X, Digits::Grouped),
                namedNumber(texts::CheckIs, m_check, groupSize)};
    }
    case EuclidOutcome::NotCoprime:
        return {gcdLine + std::string(texts::NotOne), std::string(longnum::texts::NoSolution)};
    case EuclidOutcome::ModulusOne:
        return {gcdLine, std::string(texts::ModulusOneRemainder), std::string(longnum::texts::NoSolution)};
    }
    return {};
}

std::vector<std::string> EuclidSteps::inputs() const
{
    return {namedNumber(texts::IsA, m_A, groupSize, Digits::Bare),
            namedNumber(texts::IsM, m_M, groupSize, Digits::Bare)};
}

std::string EuclidSteps::answer() const
{
    return m_outcome == EuclidOutcome::Solved ? namedNumber(texts::IsX, m_X, groupSize, Digits::Bare)
                                              : std::string(longnum::texts::NoSolution);
}

} // namespace steps
