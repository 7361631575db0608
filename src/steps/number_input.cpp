#include "steps/number_input.h"

#include "longnum/longnum_texts.h"
#include "longnum/range_error.h"
#include "longnum/shifproc.h"
#include "longnum/ui_hooks.h"
#include "steps/step_table.h"

namespace steps {

std::optional<mpz_class> readNumber(std::string_view text)
{
    longnum::TLongDigits digits;
    std::int64_t length = 0;
    bool Err = false;
    longnum::Vvod_Longi_Win(text, digits, length, Err);
    std::string decimal;
    if (!Err)
        longnum::Pokaz(digits, length, decimal, Err);
    if (Err)
        return std::nullopt;
    return mpz_class(decimal, 10);
}

mpz_class readNamedNumber(std::string_view name, std::string_view text)
{
    std::string message;
    std::optional<mpz_class> number;
    {
        // The reader's message comes back with the field's name before it.
        const longnum::ScopedUiHooks capture(
            {[&message](std::string_view shown) { message = shown; }, longnum::currentUiHooks().showVerdict});
        try {
            number = readNumber(text);
        } catch (const longnum::RangeError&) {
            throw InputError(namedRefusal(name, longnum::texts::MoreDigits));
        }
    }
    if (!number)
        throw InputError(namedRefusal(name, message));
    return *number;
}

std::string namedRefusal(std::string_view name, std::string_view reason)
{
    return std::string(name) + ": " + std::string(reason);
}

} // namespace steps
