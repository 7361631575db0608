#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/limit_texts.h"

#include "longnum/shifproc.h"

#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

struct LongArgument {
    longnum::TLongDigits digits;
    std::int64_t length = 1;
};

template <std::size_t Count>
using NumberTexts = std::array<std::string, Count>;

// Reads every argument as the window reads an edit, after the command line's own check of it (readLongArgument).
template <std::size_t Count>
void readArguments(const NumberTexts<Count>& args, const std::string_view (&names)[Count],
                   LongArgument (&values)[Count])
{
    for (std::size_t i = 0; i < Count; ++i) {
        bool err = false; // the checked text is one the reader takes
        longnum::Vvod_Longi_Win(readLongArgument(names[i], args[i]), values[i].digits, values[i].length, err);
    }
}

int printResult(const longnum::TLongDigits& digits, std::int64_t length, Io io)
{
    std::string text;
    bool err = false;
    longnum::Pokaz(digits, length, text, err);
    if (err)
        return 1;
    io.out << text << '\n';
    return 0;
}

int runPowmod(const NumberTexts<3>& args, Io io)
{
    LongArgument operands[3];
    readArguments(args, {limit_texts::Base, limit_texts::Exponent, limit_texts::Modulus}, operands);
    const auto& [x, n, m] = operands;
    LongArgument result;
    bool err = false;
    // The power tables hold the exponent's bits; nothing else of the power meets a range limit.
    namingRangeError(limit_texts::Exponent, limit_texts::MoreExponentBits, [&] {
        longnum::Stepen_Mod(x.digits, n.digits, m.digits, result.digits, x.length, n.length, m.length, result.length,
                            err);
    });
    return err ? 1 : printResult(result.digits, result.length, io);
}

int runInverse(const NumberTexts<2>& args, Io io)
{
    LongArgument operands[2];
    readArguments(args, {limit_texts::Coefficient, limit_texts::Modulus}, operands);
    const auto& [a, m] = operands;
    std::string verdict;
    const longnum::ScopedUiHooks hooks(
        {longnum::currentUiHooks().showMessage, [&](std::string_view text) { verdict = text; }});
    LongArgument result;
    bool err = false;
    longnum::Reshenie(a.digits, m.digits, result.digits, a.length, m.length, result.length, err);
    if (err) {
        io.err << verdict << '\n';
        return 1;
    }
    return printResult(result.digits, result.length, io);
}

} // namespace

void addArithCommands(CommandSet& commands)
{
    auto powmod = std::make_shared<NumberTexts<3>>();
    CLI::App& powmodCommand = commands.add("powmod", "powmod X N M", texts::PowmodSummary,
                                           [powmod](Io io) { return runPowmod(*powmod, io); });
    addNumber(powmodCommand, "X", (*powmod)[0], texts::PowmodX);
    addNumber(powmodCommand, "N", (*powmod)[1], texts::PowmodN);
    addNumber(powmodCommand, "M", (*powmod)[2], texts::PowmodM);

    auto inverse = std::make_shared<NumberTexts<2>>();
    CLI::App& inverseCommand = commands.add("inverse", "inverse A M", texts::InverseSummary,
                                            [inverse](Io io) { return runInverse(*inverse, io); });
    addNumber(inverseCommand, "A", (*inverse)[0], texts::InverseA);
    addNumber(inverseCommand, "M", (*inverse)[1], texts::InverseM);
}

} // namespace cli
