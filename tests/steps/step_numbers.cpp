#include "step_numbers.h"

#include "longnum/shifproc.h"
#include "support/recording_hooks.h"

namespace testing_support {

namespace {

struct Long {
    longnum::TLongDigits digits;
    std::int64_t length = 0;
};

Long read(const std::string& text)
{
    Long number;
    bool Err = false;
    longnum::Vvod_Longi_Win(text, number.digits, number.length, Err);
    if (Err)
        throw std::invalid_argument("not a number: " + text);
    return number;
}

mpz_class value(const Long& number)
{
    std::string text;
    bool Err = false;
    longnum::Pokaz(number.digits, number.length, text, Err);
    return mpz_class(text, 10);
}

} // namespace

RandomNumbers::RandomNumbers(std::uint64_t seed) : m_random(gmp_randinit_default) { m_random.seed(seed); }

mpz_class RandomNumbers::withDigits(std::size_t digits)
{
    if (digits == 1)
        return m_random.get_z_range(10);
    mpz_class low;
    mpz_ui_pow_ui(low.get_mpz_t(), 10, digits - 1);
    return low + m_random.get_z_range(9 * low);
}

std::size_t RandomNumbers::between(std::size_t low, std::size_t high)
{
    const mpz_class offset = m_random.get_z_range(static_cast<unsigned long>(high - low + 1));
    return low + offset.get_ui();
}

std::optional<mpz_class> reshenie(const std::string& A, const std::string& M)
{
    const RecordingHooks quiet;
    const Long a = read(A);
    const Long m = read(M);
    Long x;
    bool Err = false;
    longnum::Reshenie(a.digits, m.digits, x.digits, a.length, m.length, x.length, Err);
    return Err ? std::nullopt : std::optional(value(x));
}

std::optional<mpz_class> stepenMod(const std::string& X, const std::string& N, const std::string& M)
{
    const RecordingHooks quiet;
    const Long x = read(X);
    const Long n = read(N);
    const Long m = read(M);
    Long z;
    bool Err = false;
    longnum::Stepen_Mod(x.digits, n.digits, m.digits, z.digits, x.length, n.length, m.length, z.length, Err);
    return Err ? std::nullopt : std::optional(value(z));
}

} // namespace testing_support
