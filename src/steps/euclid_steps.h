#pragma once

// The extended Euclidean algorithm for A·X = 1 (mod M), step by step: r(0) = M, r(1) = A mod M, x(0) = 0,
// x(1) = 1, r(i+1) = r(i-1) - q(i)·r(i), x(i+1) = x(i-1) - q(i)·x(i), until the remainder is 0. Every row keeps
// x(i)·A = r(i) (mod M), so the last nonzero remainder is the greatest common divisor and, when it is 1, its x
// taken mod M is X.

#include "steps/step_table.h"

#include <vector>

namespace steps {

struct EuclidRow {
    bool hasQuotient = false; // no quotient on row 0 and on the row whose remainder is 0
    mpz_class quotient;       // q(i) = r(i-1) div r(i)
    mpz_class remainder;      // r(i)
    mpz_class coefficient;    // x(i)
};

enum class EuclidOutcome {
    Solved,
    NotCoprime,
    ModulusOne, // the greatest common divisor is 1, but every remainder mod 1 is 0
};

class EuclidSteps final : public StepTable {
public:
    // A >= 0; M = 0 throws InputError.
    EuclidSteps(mpz_class A, mpz_class M);

    const std::vector<EuclidRow>& rows() const { return m_rows; }
    const mpz_class& gcd() const { return m_gcd; }
    EuclidOutcome outcome() const { return m_outcome; }
    // x of the last nonzero remainder, mod M; the solution when the outcome is Solved.
    const mpz_class& X() const { return m_X; }
    // A·X mod M, computed anew from A and X.
    const mpz_class& check() const { return m_check; }

    std::string_view title() const override;
    std::vector<std::string> preamble() const override;
    std::span<const Column> columns() const override;
    std::size_t rowCount() const override { return m_rows.size(); }
    std::string cell(std::size_t row, std::size_t column, Digits digits) const override;
    std::vector<std::string> conclusion() const override;
    std::vector<std::string> inputs() const override;
    std::string answer() const override;

private:
    mpz_class m_A;
    mpz_class m_M;
    std::vector<EuclidRow> m_rows;
    mpz_class m_gcd;
    EuclidOutcome m_outcome = EuclidOutcome::NotCoprime;
    mpz_class m_X;
    mpz_class m_check;
};

} // namespace steps
