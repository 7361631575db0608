#include "cli/commands.h"

#include "cli/argument_limits.h"
#include "cli/limit_texts.h"

#include "longnum/shifproc.h"

#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

struct LongArgument {
    longnum::TLongDigits digits;
    std::int64_t length = 1;
};

void requireArgumentCount(const Args& args, std::size_t count, const char* synopsis)
{
    if (args.size() != count)
        throw UsageError(std::string("usage: rsadesk-cli ") + synopsis);
}

// Reads every argument as the window reads an edit; false when one is refused (its message has been shown).
// Too many digits are reported with the argument's name.
template <std::size_t Count>
bool readArguments(const Args& args, const std::string_view (&names)[Count], LongArgument (&values)[Count])
{
    for (std::size_t i = 0; i < Count; ++i) {
        bool err = false;
        namingRangeError(names[i], limit_texts::MoreDigits,
                         [&] { longnum::Vvod_Longi_Win(args[i], values[i].digits, values[i].length, err); });
        if (err)
            return false;
    }
    return true;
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

} // namespace

int runPowmod(const Args& args, Io io)
{
    requireArgumentCount(args, 3, "powmod X N M");
    LongArgument operands[3];
    if (!readArguments(args, {limit_texts::Base, limit_texts::Exponent, limit_texts::Modulus}, operands))
        return 1;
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

int runInverse(const Args& args, Io io)
{
    requireArgumentCount(args, 2, "inverse A M");
    LongArgument operands[2];
    if (!readArguments(args, {limit_texts::Coefficient, limit_texts::Modulus}, operands))
        return 1;
    const auto& [a, m] = operands;
    std::string verdict;
    const longnum::ScopedUiHooks hooks({longnum::currentUiHooks().showMessage,
                                        [&](std::string_view text) { verdict = text; }});
    LongArgument result;
    bool err = false;
    longnum::Reshenie(a.digits, m.digits, result.digits, a.length, m.length, result.length, err);
    if (err) {
        io.err << verdict << '\n';
        return 1;
    }
    return printResult(result.digits, result.length, io);
}

} // namespace cli
