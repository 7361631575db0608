#include "cli/argument_limits.h"

#include "cli/limit_texts.h"
#include "longnum/int_text.h"
#include "longnum/shifproc.h"
#include "longnum/ui_hooks.h"

namespace cli {

std::int64_t readIntegerArgument(std::string_view argument, std::string_view text, std::int64_t min, std::int64_t max)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(text);
    if (parsed.errorPos != 0 && !parsed.outOfRange)
        throw InputError(steps::namedRefusal(argument, longnum::notAnIntegerMessage(text)));
    // A number beyond 64 bits lies beyond either limit, on the side of its sign.
    const bool below = parsed.outOfRange ? text.find('-') != std::string_view::npos : parsed.value < min;
    if (below)
        throw InputError(steps::namedRefusal(argument, limit_texts::Below + longnum::int64ToText(min)));
    if (parsed.outOfRange || parsed.value > max)
        throw InputError(steps::namedRefusal(argument, limit_texts::Above + longnum::int64ToText(max)));
    return parsed.value;
}

std::string readLongArgument(std::string_view argument, std::string_view text)
{
    longnum::TLongDigits digits;
    std::int64_t length = 0;
    bool err = false;
    {
        // The reader's own message is the window's; the command line says it in its own words below.
        const longnum::ScopedUiHooks silent({{}, longnum::currentUiHooks().showVerdict});
        namingRangeError(argument, limit_texts::MoreDigits,
                         [&] { longnum::Vvod_Longi_Win(text, digits, length, err); });
    }
    if (!err)
        return std::string(text);
    return longnum::int64ToText(readIntegerArgument(argument, text, 0));
}

} // namespace cli
