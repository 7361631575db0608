#include "lessons/wiener.h"

#include "files/text_fill.h"
#include "keys/key_weaknesses.h"
#include "lessons/lesson_texts.h"
#include "longnum/int128.h"
#include "primes/modular_inverse.h"
#include "primes/square_root.h"
#include "wording/russian_numbers.h"

#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace lessons {

namespace {

using longnum::UInt128;

constexpr std::array<steps::Column, 6> wienerColumns{{
    {texts::ConvergentIndex, true},
    {texts::PartialQuotient, true},
    {texts::ConvergentK, true},
    {texts::ConvergentD, true},
    {texts::PhiCandidate, true},
    {texts::ConvergentCheck, false},
}};

// The partial quotients of numerator/denominator, the first one possibly 0.
std::vector<std::uint64_t> continuedFraction(std::uint64_t numerator, std::uint64_t denominator)
{
    std::vector<std::uint64_t> quotients;
    while (denominator != 0) {
        quotients.push_back(numerator / denominator);
        numerator = std::exchange(denominator, numerator % denominator);
    }
    return quotients;
}

std::string fractionText(const std::vector<std::uint64_t>& quotients)
{
    std::string text = "[";
    for (std::size_t i = 0; i < quotients.size(); ++i)
        text += (i == 0 ? "" : i == 1 ? "; " : ", ") + std::to_string(quotients[i]);
    return text + "]";
}

std::string boundText(std::uint64_t r) { return wording::decimalText(keys::wienerBound(r), 1); }

// What one convergent k/d gives: the φ it suggests, if it suggests one, and the factors when that φ is right.
struct ConvergentTrial {
    std::optional<std::uint64_t> phi;
    std::uint64_t p = 0; // 0: no key
    std::uint64_t q = 0;
    Cell check = "";
};

ConvergentTrial refused(const char* check, std::optional<std::uint64_t> phi = std::nullopt)
{
    ConvergentTrial trial;
    trial.phi = phi;
    trial.check = check;
    return trial;
}

ConvergentTrial tryConvergent(std::uint64_t r, std::uint64_t s, std::uint64_t k, std::uint64_t d)
{
    if (k == 0)
        return refused(texts::ZeroK);
    const UInt128 product = UInt128{s} * d - 1;
    if (product % k != 0)
        return refused(texts::NotDivisible);
    if (product / k >= r)
        return refused(texts::PhiTooLarge);
    const auto phi = static_cast<std::uint64_t>(product / k);
    const std::uint64_t sum = r - phi + 1; // P + Q, if φ is right; below 2^32, so its square fits
    std::uint64_t root = 0;
    if (sum * sum < 4 * r || !primes::isSquare(sum * sum - 4 * r, root) || (sum - root) % 2 != 0
        || (sum - root) / 2 < 2)
        return refused(texts::NoSquareDiscriminant, phi);
    const std::uint64_t p = (sum - root) / 2;
    const std::uint64_t q = (sum + root) / 2;
    return {phi, p, q, Cell(texts::KeyFound, p, q)};
}

} // namespace

WienerAttack::WienerAttack() : LessonTable(texts::WienerTitle, wienerColumns) {}

std::unique_ptr<WienerAttack> WienerAttack::run(std::uint64_t r, std::uint64_t s)
{
    if (r < 2 || r > 0xFFFFFFFFu || s < 1 || s > 0x7FFFFFFFFFFFFFFFu)
        throw std::invalid_argument("WienerAttack: R or S out of range");
    const wording::Stopwatch watch;
    std::unique_ptr<WienerAttack> table(new WienerAttack);
    table->addPreamble(files::fillIn(texts::WienerKey, grouped(r), grouped(s)));
    table->addInput("R", r);
    table->addInput("S", s);
    table->addPreamble(files::fillIn(texts::WienerFraction, fractionText(continuedFraction(s, r))));
    table->addPreamble(files::fillIn(texts::WienerIdea, boundText(r)));
    table->tryConvergents(r, s);
    table->conclude(r);
    table->addConclusion(wording::effortLine(groupedCount(table->rowCount(), texts::ConvergentNouns), watch.elapsed()));
    return table;
}

// Convergents k/d of S/R: k(i) = a(i)·k(i−1) + k(i−2), d likewise; they never exceed S and R.
void WienerAttack::tryConvergents(std::uint64_t r, std::uint64_t s)
{
    const std::vector<std::uint64_t> quotients = continuedFraction(s, r);
    std::uint64_t k = 1, previousK = 0;
    std::uint64_t d = 0, previousD = 1;
    for (std::size_t i = 0; i < quotients.size() && !m_secret; ++i) {
        const std::uint64_t a = quotients[i];
        previousK = std::exchange(k, a * k + previousK);
        previousD = std::exchange(d, a * d + previousD);
        ConvergentTrial trial = tryConvergent(r, s, k, d);
        addRow(
            {static_cast<std::uint64_t>(i), a, k, d, trial.phi ? Cell(*trial.phi) : Cell(""), std::move(trial.check)});
        if (trial.p != 0) {
            m_secret = d;
            m_p = trial.p;
            m_q = trial.q;
            m_phi = *trial.phi;
        }
    }
}

void WienerAttack::conclude(std::uint64_t r)
{
    if (!m_secret) {
        addConclusion(files::fillIn(texts::WienerNotApplicable, boundText(r)));
        setAnswer(conclusion().back());
        return;
    }
    addConclusion(files::fillIn(texts::WienerFound, grouped(*m_secret)));
    setAnswer(bareNumber("X", *m_secret));
    addConclusion(files::fillIn(texts::WienerFactors, {grouped(m_p), grouped(m_q), grouped(m_phi)}));
    addConclusion(files::fillIn(keys::isSmallForWiener(r, *m_secret) ? texts::WienerSmall : texts::WienerNotSoSmall,
                                grouped(*m_secret), boundText(r)));
}

} // namespace lessons
