#include "steps/number_input.h"

#include "longnum/shifproc.h"

#include <string>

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

} // namespace steps
