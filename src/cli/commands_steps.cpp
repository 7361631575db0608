#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/limit_texts.h"

#include "steps/euclid_steps.h"
#include "steps/number_input.h"
#include "steps/power_steps.h"
#include "steps/steps_texts.h"
#include "steps/table_writers.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

// Every argument read as the window reads an edit; nothing when one is refused (its message has been shown).
// Too many digits are reported with the argument's name.
template <std::size_t Count>
std::optional<std::array<mpz_class, Count>> readNumbers(const std::array<std::string, Count>& texts,
                                                        const std::array<std::string_view, Count>& names)
{
    std::array<mpz_class, Count> numbers;
    for (std::size_t i = 0; i < Count; ++i) {
        std::optional<mpz_class> number =
            namingRangeError(names[i], limit_texts::MoreDigits, [&] { return steps::readNumber(texts[i]); });
        if (!number)
            return std::nullopt;
        numbers[i] = std::move(*number);
    }
    return numbers;
}

void printTable(const steps::StepTable& table, bool csv, Io io)
{
    io.out << (csv ? steps::toCsv(table) : steps::toPlainText(table));
}

} // namespace

int runStepsInverse(const std::string& A, const std::string& M, bool csv, Io io)
{
    const auto numbers = readNumbers<2>({A, M}, {limit_texts::Coefficient, limit_texts::Modulus});
    if (!numbers)
        return 1;
    const steps::EuclidSteps table((*numbers)[0], (*numbers)[1]);
    printTable(table, csv, io);
    if (table.outcome() == steps::EuclidOutcome::Solved)
        return 0;
    if (csv) // the plain table says it in its last line
        io.err << steps::texts::NoSolution << '\n';
    return 1;
}

int runStepsPowmod(const std::string& X, const std::string& N, const std::string& M, bool csv, Io io)
{
    // Read in the power dialog's order: X, M, N.
    const auto numbers =
        readNumbers<3>({X, M, N}, {limit_texts::Base, limit_texts::Modulus, limit_texts::Exponent});
    if (!numbers)
        return 1;
    printTable(steps::PowerSteps((*numbers)[0], (*numbers)[2], (*numbers)[1]), csv, io);
    return 0;
}

int runSteps(const Args& args, Io io)
{
    Args operands;
    bool csv = false;
    for (const std::string& arg : args) {
        if (arg == "--csv")
            csv = true;
        else
            operands.push_back(arg);
    }
    if (operands.size() == 3 && operands[0] == "inverse")
        return runStepsInverse(operands[1], operands[2], csv, io);
    if (operands.size() == 4 && operands[0] == "powmod")
        return runStepsPowmod(operands[1], operands[2], operands[3], csv, io);
    throw UsageError("usage: rsadesk-cli steps inverse A M [--csv] | steps powmod X N M [--csv]");
}

} // namespace cli
