#include "steps/power_steps.h"

#include "steps/steps_texts.h"

#include <array>
#include <utility>

namespace steps {

namespace {

constexpr std::size_t groupSize = 10; // as the power dialog shows its result

enum ColumnIndex : std::size_t { StepIndex, BitIndex, OperationIndex, ValueIndex };

constexpr std::array<Column, 4> powerColumns{{
    {texts::StepColumn, true},
    {texts::BitColumn, true},
    {texts::OperationColumn, false},
    {texts::ValueColumn, true},
}};

} // namespace

PowerSteps::PowerSteps(mpz_class X, mpz_class N, mpz_class M)
    : m_X(std::move(X)), m_N(std::move(N)), m_M(std::move(M)), m_binaryN(m_N.get_str(2))
{
    if (m_M <= 0)
        throw InputError(std::string(texts::ZeroModulus));
    m_rows.reserve(m_binaryN.size());
    mpz_class value = 1;
    for (const char digit : m_binaryN) {
        const bool bit = digit == '1';
        value = value * value % m_M;
        if (bit)
            value = value * m_X % m_M;
        m_rows.push_back({bit, value});
    }
}

std::string_view PowerSteps::title() const { return texts::PowerTitle; }

std::vector<std::string> PowerSteps::preamble() const
{
    return {namedNumber(texts::IsX, m_X, groupSize), namedNumber(texts::IsN, m_N, groupSize),
            namedNumber(texts::IsM, m_M, groupSize), std::string(texts::BinaryExponent) + m_binaryN};
}

std::span<const Column> PowerSteps::columns() const { return powerColumns; }

std::string PowerSteps::cell(std::size_t row, std::size_t column, Digits digits) const
{
    const PowerRow& step = m_rows.at(row);
    switch (column) {
    case StepIndex:
        return std::to_string(row + 1);
    case BitIndex:
        return step.bit ? "1" : "0";
    case OperationIndex:
        return std::string(step.bit ? texts::SquareAndMultiply : texts::Square);
    case ValueIndex:
        return numberText(step.value, groupSize, digits);
    default:
        throw std::out_of_range("PowerSteps::cell: no such column");
    }
}

std::vector<std::string> PowerSteps::conclusion() const { return {namedNumber(texts::PowerIs, result(), groupSize)}; }

std::vector<std::string> PowerSteps::inputs() const
{
    return {namedNumber(texts::IsX, m_X, groupSize, Digits::Bare),
            namedNumber(texts::IsN, m_N, groupSize, Digits::Bare),
            namedNumber(texts::IsM, m_M, groupSize, Digits::Bare)};
}

std::string PowerSteps::answer() const { return namedNumber(texts::PowerIs, result(), groupSize, Digits::Bare); }

} // namespace steps
