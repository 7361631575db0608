#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/limit_texts.h"

#include "longnum/longnum_texts.h"
#include "steps/euclid_steps.h"
#include "steps/number_input.h"
#include "steps/power_steps.h"
#include "steps/steps_texts.h"
#include "steps/table_writers.h"

#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

// Every argument read as the window reads an edit, after the command line's own check of it (readLongArgument).
template <std::size_t Count>
std::array<mpz_class, Count> readNumbers(const std::array<std::string, Count>& texts,
                                         const std::array<std::string_view, Count>& names)
{
    std::array<mpz_class, Count> numbers;
    for (std::size_t i = 0; i < Count; ++i)
        numbers[i] = steps::readNumber(readLongArgument(names[i], texts[i])).value();
    return numbers;
}

void printTable(const steps::StepTable& table, bool csv, Io io)
{
    io.out << (csv ? steps::toCsv(table) : steps::toPlainText(table));
}

struct StepArguments {
    std::array<std::string, 3> numbers;
    std::shared_ptr<bool> csv;
};

int runStepsInverse(const StepArguments& arguments, Io io)
{
    const auto numbers =
        readNumbers<2>({arguments.numbers[0], arguments.numbers[1]}, {limit_texts::Coefficient, limit_texts::Modulus});
    const steps::EuclidSteps table(numbers[0], numbers[1]);
    printTable(table, *arguments.csv, io);
    if (table.outcome() == steps::EuclidOutcome::Solved)
        return 0;
    if (*arguments.csv) // the plain table says it in its last line
        io.err << longnum::texts::NoSolution << '\n';
    return 1;
}

int runStepsPowmod(const StepArguments& arguments, Io io)
{
    const auto& [x, n, m] = arguments.numbers;
    // Read in the power dialog's order: X, M, N.
    const auto numbers = readNumbers<3>({x, m, n}, {limit_texts::Base, limit_texts::Modulus, limit_texts::Exponent});
    printTable(steps::PowerSteps(numbers[0], numbers[2], numbers[1]), *arguments.csv, io);
    return 0;
}

} // namespace

void addStepCommands(CommandSet& commands)
{
    CLI::App& steps = commands.addGroup("steps", "steps (inverse A M | powmod X N M) [--csv]", texts::StepsSummary);
    // --csv may come before the table's name as well as after it.
    auto csv = std::make_shared<bool>(false);
    steps.add_flag("--csv", *csv, texts::CsvFlag);

    auto inverse = std::make_shared<StepArguments>(StepArguments{{}, csv});
    CLI::App& inverseCommand = commands.add(steps, "inverse", "steps inverse A M [--csv]", texts::StepsInverseSummary,
                                            [inverse](Io io) { return runStepsInverse(*inverse, io); });
    addNumber(inverseCommand, "A", inverse->numbers[0], texts::InverseA);
    addNumber(inverseCommand, "M", inverse->numbers[1], texts::InverseM);
    inverseCommand.add_flag("--csv", *csv, texts::CsvFlag);

    auto powmod = std::make_shared<StepArguments>(StepArguments{{}, csv});
    CLI::App& powmodCommand = commands.add(steps, "powmod", "steps powmod X N M [--csv]", texts::StepsPowmodSummary,
                                           [powmod](Io io) { return runStepsPowmod(*powmod, io); });
    addNumber(powmodCommand, "X", powmod->numbers[0], texts::PowmodX);
    addNumber(powmodCommand, "N", powmod->numbers[1], texts::PowmodN);
    addNumber(powmodCommand, "M", powmod->numbers[2], texts::PowmodM);
    powmodCommand.add_flag("--csv", *csv, texts::CsvFlag);
}

} // namespace cli
