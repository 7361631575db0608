#include "support/lesson_test_support.h"

#include "keys/seeded_bits.h"

#include <stdexcept>

namespace testing_support {

keys::CheckedKey drawnKey(std::uint64_t seed, int modulusBits)
{
    const auto pair = keys::drawPrimePair(keys::UsualPublicExponent, keys::seededRandomBits(seed), modulusBits);
    const keys::KeyReport report = keys::checkKey({pair.value().p, pair->q, keys::UsualPublicExponent});
    if (!report.key)
        throw std::logic_error("a drawn key failed its check");
    return *report.key;
}

std::uint64_t numberCell(const steps::StepTable& table, std::size_t row, std::size_t column)
{
    return std::stoull(table.cell(row, column, steps::Digits::Bare));
}

std::string textCell(const steps::StepTable& table, std::size_t row, std::size_t column)
{
    return table.cell(row, column, steps::Digits::Bare);
}

std::vector<std::string> conclusionLines(const steps::StepTable& table)
{
    std::vector<std::string> lines = table.conclusion();
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

} // namespace testing_support
