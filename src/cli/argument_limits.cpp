#include "cli/argument_limits.h"

#include "cli/limit_texts.h"
#include "longnum/int_text.h"

#include <limits>

namespace cli {

std::string limitMessage(std::string_view argument, std::string_view limit)
{
    return std::string(argument) + ": " + std::string(limit);
}

std::int64_t readInt64Argument(std::string_view argument, std::string_view text)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(text);
    if (parsed.errorPos == 0)
        return parsed.value;
    if (!parsed.outOfRange)
        throw InputError(limitMessage(argument, longnum::notAnIntegerMessage(text)));
    using Limits = std::numeric_limits<std::int64_t>;
    const bool negative = text.find('-') != std::string_view::npos;
    const std::string limit = negative ? std::string(limit_texts::Below) + longnum::int64ToText(Limits::min())
                                       : std::string(limit_texts::Above) + longnum::int64ToText(Limits::max());
    throw InputError(limitMessage(argument, limit));
}

} // namespace cli
