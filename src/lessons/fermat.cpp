#include "lessons/fermat.h"

#include "files/text_fill.h"
#include "lessons/lesson_texts.h"
#include "primes/primality.h"
#include "primes/square_root.h"
#include "steps/steps_texts.h"
#include "wording/russian_numbers.h"

#include <array>
#include <stdexcept>

namespace lessons {

namespace {

// The first steps the table shows; after them only the last one.
constexpr std::uint64_t ShownSteps = 20;
// Steps between two looks at keepGoing: a few milliseconds.
constexpr std::uint64_t StepsPerCheck = std::uint64_t{1} << 22;

constexpr std::array<steps::Column, 4> fermatColumns{{
    {steps::texts::StepColumn, true},
    {texts::FermatA, true},
    {texts::FermatDifference, true},
    {texts::FermatIsSquare, false},
}};

} // namespace

FermatSearch::FermatSearch() : LessonTable(texts::FermatTitle, fermatColumns) {}

std::unique_ptr<FermatSearch> FermatSearch::run(std::uint64_t r, const attacks::KeepGoing& keepGoing)
{
    if (r < 2 || r > 0xFFFFFFFFu)
        throw std::invalid_argument("FermatSearch: R out of range");
    const wording::Stopwatch watch;
    std::unique_ptr<FermatSearch> table(new FermatSearch);
    table->addPreamble(files::fillIn(texts::FermatStart, grouped(r), grouped(primes::ceilSquareRoot(r))));
    table->addInput("R", r);
    if (r % 4 != 2 && !table->search(r, keepGoing))
        return nullptr;
    table->conclude(r);
    table->addConclusion(wording::effortLine(groupedCount(table->m_steps, texts::StepNouns), watch.elapsed()));
    return table;
}

// For an odd R the search ends at the latest at a = (R + 1)/2 (R = 1·R), for R divisible by 4 at a = R/4 + 1.
bool FermatSearch::search(std::uint64_t r, const attacks::KeepGoing& keepGoing)
{
    const std::uint64_t first = primes::ceilSquareRoot(r);
    const std::uint64_t last = r % 2 == 1 ? (r + 1) / 2 : r / 4 + 1;
    std::uint64_t a = first;
    std::uint64_t difference = a * a - r;
    std::uint64_t b = 0;
    for (;; ++a) {
        ++m_steps;
        const bool square = primes::isSquare(difference, b);
        if (square && m_steps > ShownSteps + 1)
            addRow({"…", "", "", ""});
        if (square || m_steps <= ShownSteps)
            addRow({m_steps, a, difference, square ? Cell(texts::SquareOf, b) : Cell(texts::NoSquare)});
        if (square)
            break;
        difference += 2 * a + 1;
        if (m_steps % StepsPerCheck == 0 && keepGoing
            && !keepGoing(static_cast<std::int64_t>(m_steps), static_cast<std::int64_t>(last - first + 1)))
            return false;
    }
    m_p = a - b;
    m_q = a + b;
    const auto prime = [](std::uint64_t n) { return primes::isPrime(static_cast<std::int64_t>(n)); };
    if (m_p <= 1)
        m_outcome = Outcome::OnlyTrivial;
    else
        m_outcome = m_p != m_q && prime(m_p) && prime(m_q) ? Outcome::Factored : Outcome::NotTwoPrimes;
    return true;
}

void FermatSearch::conclude(std::uint64_t r)
{
    switch (m_outcome) {
    case Outcome::Factored:
        addConclusion(files::fillIn(texts::FermatFactors, grouped(m_p), grouped(m_q)));
        addConclusion(texts::FermatCloseness);
        setAnswer(bareNumber("P", m_p) + "  " + bareNumber("Q", m_q));
        break;
    case Outcome::NotTwoPrimes:
        addConclusion(files::fillIn(texts::FermatFactors, grouped(m_p), grouped(m_q)));
        addConclusion(texts::FermatNotTwoPrimes);
        setAnswer(conclusion().back());
        break;
    case Outcome::OnlyTrivial:
        addConclusion(texts::FermatPrime);
        setAnswer(texts::FermatPrime);
        break;
    case Outcome::NoDifferenceOfSquares:
        addConclusion(files::fillIn(texts::FermatNoSquares, grouped(r), grouped(r / 2)));
        setAnswer(conclusion().back());
        break;
    }
}

} // namespace lessons
