#pragma once

// X^N mod M by left-to-right binary exponentiation, step by step: starting from 1, each bit of N from the
// highest squares the value and, for a set bit, multiplies it by X, all mod M.

#include "steps/step_table.h"

#include <string>
#include <vector>

namespace steps {

struct PowerRow {
    bool bit = false;
    mpz_class value; // after the step, mod M
};

class PowerSteps final : public StepTable {
public:
    // X >= 0 and N >= 0 (N = 0 has the single bit 0 and gives 1 mod M); M = 0 throws InputError.
    PowerSteps(mpz_class X, mpz_class N, mpz_class M);

    const std::string& binaryExponent() const { return m_binaryN; }
    const std::vector<PowerRow>& rows() const { return m_rows; }
    const mpz_class& result() const { return m_rows.back().value; }

    std::string_view title() const override;
    std::vector<std::string> preamble() const override;
    std::span<const Column> columns() const override;
    std::size_t rowCount() const override { return m_rows.size(); }
    std::string cell(std::size_t row, std::size_t column, Digits digits) const override;
    std::vector<std::string> conclusion() const override;
    std::vector<std::string> inputs() const override;
    std::string answer() const override;

private:
    mpz_class m_X;
    mpz_class m_N;
    mpz_class m_M;
    std::string m_binaryN;
    std::vector<PowerRow> m_rows;
};

} // namespace steps
