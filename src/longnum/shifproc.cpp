#include "longnum/shifproc.h"

#include "longnum/decimal_limbs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace longnum {

namespace {

constexpr TLongDigits makeOne()
{
    TLongDigits one;
    one.digits[MaxLong - 1] = 1;
    return one;
}

constexpr std::string_view CopyTooLongText = "Ошибка: порядок числа >";
constexpr std::string_view BadCharacterText = "Ошибка в ";
constexpr std::string_view BadCharacterTail = "-й позиции числа";
constexpr std::string_view ShowTooLongText = "Ошибка - Pokaz: nX > MaxLong, nX = ";
constexpr std::string_view ConvertZeroText = "Preobr: XX = 0 ";
constexpr std::string_view SumTooLongText = "Summa_Long: допустимая длина числа ";
constexpr std::string_view SumTooLongMiddle = " превышена: ";
constexpr std::string_view SumEmptyText = "Summa_Long: MaxN <= 0 ";
constexpr std::string_view DifferenceLengthText = "Raznost2_Long: неверная длина числа ";
constexpr std::string_view ProductTooLongText = "Mnojka: Переполнение при умножении ( более ";
constexpr std::string_view ProductTooLongTail = " цифр";
constexpr std::string_view ShiftTooLongText = "LevoSdvig: переполнение ( число слишком велико)";
constexpr std::string_view DivisionByZeroText = "Dividik: деление на ноль";
constexpr std::string_view NegativeSolutionText = "Решение, ошибка: отрицат результат вычитания";
constexpr std::string_view SolvedText = "Решено ПРАВИЛЬНО";
constexpr std::string_view NoSolutionText = "Уравнение не имеет решения";

std::string withNumber(std::string_view text, std::int64_t number)
{
    return std::string(text) + std::to_string(number);
}

// The result every failing routine leaves behind.
void setFailed(TLongDigits& X, std::int64_t& nX, bool& Err)
{
    X = Long_One;
    nX = 1;
    Err = true;
}

void fail(std::string_view message, TLongDigits& X, std::int64_t& nX, bool& Err)
{
    ShowMessage(message);
    setFailed(X, nX, Err);
}

// The n low digits of X, most significant first. A length outside 0..200 is the range error of the digit index.
std::span<const std::uint8_t> lowDigits(const TLongDigits& X, std::int64_t n)
{
    if (n == 0)
        return {};
    static_cast<void>(X[MaxLong + 1 - n]);
    return {X.digits.data() + (MaxLong - n), static_cast<std::size_t>(n)};
}

std::span<std::uint8_t> lowDigits(TLongDigits& X, std::int64_t n)
{
    if (n == 0)
        return {};
    return {&X[MaxLong + 1 - n], static_cast<std::size_t>(n)};
}

// Number of significant digits among the n low digits of X (0 when they are all zero).
std::int64_t significantDigits(const TLongDigits& X, std::int64_t n)
{
    const auto digits = lowDigits(X, n);
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
    return digits.end() - first;
}

// The length a value keeps once typed leading zeros are dropped; a zero keeps the length it came with.
std::int64_t valueLength(const TLongDigits& X, std::int64_t n)
{
    const std::int64_t significant = significantDigits(X, n);
    return significant > 0 ? significant : n;
}

limbs::LimbNumber toLimbs(const TLongDigits& X, std::int64_t n) { return limbs::fromDigits(lowDigits(X, n)); }

std::int64_t digitCount(const limbs::LimbNumber& value)
{
    return static_cast<std::int64_t>(limbs::decimalLength(value));
}

// The length of a value written in digits: its significant digits, and 1 for zero.
std::int64_t normalisedLength(const limbs::LimbNumber& value) { return std::max<std::int64_t>(digitCount(value), 1); }

// Writes a value of at most 200 digits into the cleared X and returns its normalised length.
std::int64_t storeValue(const limbs::LimbNumber& value, TLongDigits& X)
{
    limbs::toDigits(value, X.digits);
    return normalisedLength(value);
}

struct LongValue {
    TLongDigits digits;
    std::int64_t length = 1;
};

// Modular power tables hold entries 0..100.
constexpr std::int64_t PowerTableTop = 100;

// An index outside 0..100 is the range error: both the index and its distance below the top are counts.
std::size_t powerTableSlot(std::int64_t index)
{
    checkedNarrow<std::uint8_t>(PowerTableTop - index);
    return checkedNarrow<std::uint8_t>(index);
}

__extension__ using ExponentWord = unsigned __int128;

// The bits of an exponent below 10^30; a longer one has at least 100 bits, which is all that matters about it.
struct ExponentBits {
    ExponentWord value = 0;
    std::int64_t count = 0;

    bool isSet(std::int64_t bit) const { return ((value >> bit) & 1U) != 0; }
};

ExponentBits readExponent(const TLongDigits& N, std::int64_t nN)
{
    constexpr std::int64_t ExactDigits = 30;
    const std::int64_t significant = significantDigits(N, nN);
    ExponentBits bits;
    if (significant > ExactDigits) {
        bits.count = PowerTableTop;
        return bits;
    }
    for (const std::uint8_t digit : lowDigits(N, significant))
        bits.value = bits.value * 10 + digit;
    for (ExponentWord rest = bits.value; rest != 0; rest >>= 1)
        ++bits.count;
    return bits;
}

// Mnojka's limits: the size check with its message, then its 16-bit counts (a multiplier of length 0 or a negative
// length is the range error). False when the size check refuses.
bool productFits(std::int64_t nX, std::int64_t nY)
{
    if (nX + nY + 1 >= MaxLong) {
        ShowMessage(withNumber(ProductTooLongText, MaxLong) + std::string(ProductTooLongTail));
        return false;
    }
    checkedNarrow<std::uint16_t>(nY - 1);
    checkedNarrow<std::uint16_t>(nX);
    return true;
}

// A value on nine-digit groups with the length that the digit routines would give it.
struct Residue {
    limbs::LimbNumber value;
    std::int64_t length = 1;
};

Residue residueOf(const TLongDigits& X, std::int64_t n) { return {toLimbs(X, n), n}; }

// The modulus of a modular power: its length and, unless it is zero, its reducer.
struct Modulus {
    Modulus(const TLongDigits& M, std::int64_t nM) : length(nM)
    {
        const limbs::LimbNumber value = toLimbs(M, nM);
        if (value.size != 0)
            reducer.emplace(value);
    }

    std::int64_t length;
    std::optional<limbs::Reducer> reducer;
};

// result := a·b mod m exactly as Mnojka followed by the remainder of Dividik leave it: a zero product keeps the places
// of its factors and comes back unchanged from the division when it is no longer than m. False when Mnojka's size
// check or a zero m refuses (its message has been shown).
bool multiplyModulo(const Residue& a, const Residue& b, const Modulus& m, Residue& result)
{
    if (!productFits(a.length, b.length))
        return false;
    if (!m.reducer) {
        ShowMessage(DivisionByZeroText);
        return false;
    }
    const limbs::LimbNumber product = limbs::multiply(a.value, b.value);
    const std::int64_t productLength = std::max(digitCount(product), a.length + b.length - 1);
    if (product.size == 0) {
        result = {product, productLength <= m.length ? productLength : 1};
        return true;
    }
    result.value = m.reducer->remainder(product);
    result.length = normalisedLength(result.value);
    return true;
}

void storeResidue(const Residue& residue, TLongDigits& Z, std::int64_t& nZ)
{
    Z.digits.fill(0);
    limbs::toDigits(residue.value, Z.digits);
    nZ = residue.length;
}

// For A above M, Euclid's first two steps, (M, A) and (A, M), lead to (M, A mod M) with the numerators as at the
// start and the step count's parity unchanged; starting there keeps the long quotient A div M out of the products.
// A multiple of M stays as it is, so that its candidate X is the one of the full steps.
void reduceAboveModulus(LongValue& A, const LongValue& M)
{
    bool err = false;
    if (Sravn_Long(A.digits, M.digits, A.length, M.length, err) != 1)
        return;
    LongValue quotient;
    LongValue rest;
    Dividik(A.digits, M.digits, quotient.digits, rest.digits, A.length, M.length, quotient.length, rest.length, err);
    if (!Nol_Long(rest.digits, rest.length))
        A = rest;
}

struct EuclidSteps {
    LongValue numerator; // built from every quotient but the last
    std::int64_t count = 0;
};

// Operand lengths up to which no step of the solver can exceed a limit of the digit routines, so that its steps are
// plain integer arithmetic.
constexpr std::int64_t ExactSolverLengths = MaxLong - 2;

// Euclid's steps on (M, A) with the numerators t := q·t + u, as plain integers.
EuclidSteps euclidOnGroups(const LongValue& M, const LongValue& A)
{
    limbs::LimbNumber one;
    one.limb[0] = 1;
    one.size = 1;
    limbs::LimbNumber quotient;
    limbs::LimbNumber numerator;
    limbs::LimbNumber previous = one;
    limbs::LimbNumber remainder = one;
    limbs::LimbNumber dividend = toLimbs(M.digits, M.length);
    limbs::LimbNumber divisor = toLimbs(A.digits, A.length);
    EuclidSteps steps;
    while (remainder.size != 0) {
        const limbs::LimbNumber next = limbs::add(limbs::multiply(quotient, numerator), previous);
        previous = numerator;
        numerator = next;
        ++steps.count;
        limbs::divide(dividend, divisor, quotient, remainder);
        dividend = divisor;
        divisor = remainder;
    }
    steps.numerator.length = storeValue(numerator, steps.numerator.digits);
    return steps;
}

// The same steps through the digit routines, for operands too long for the exact form: a step that fails shows its
// message and leaves 1, and the steps go on.
EuclidSteps euclidOnDigits(const LongValue& M, const LongValue& A)
{
    bool err = false;
    LongValue quotient{Long_Zero, 1};
    LongValue previous{Long_One, 1};
    LongValue remainder{Long_One, 1};
    LongValue dividend = M;
    LongValue divisor = A;
    EuclidSteps steps;
    steps.numerator = {Long_Zero, 1};
    LongValue& numerator = steps.numerator;
    while (!Nol_Long(remainder.digits, remainder.length)) {
        LongValue product;
        Mnojka(quotient.digits, numerator.digits, product.digits, quotient.length, numerator.length, product.length,
               err);
        LongValue next;
        Summa_Long(product.digits, previous.digits, next.digits, product.length, previous.length, 0, next.length,
                   err);
        next.length = std::max<std::int64_t>(significantDigits(next.digits, next.length), 1);
        previous = numerator;
        numerator = next;
        ++steps.count;
        Dividik(dividend.digits, divisor.digits, quotient.digits, remainder.digits, dividend.length, divisor.length,
                quotient.length, remainder.length, err);
        dividend = divisor;
        divisor = remainder;
    }
    return steps;
}

// The check of the congruence solver, A·X mod M = 1, with A reduced modulo M first so that the product stays within
// Mnojka's limit for every M of up to 99 digits. A check that cannot be computed is a failed check.
bool solvesCongruence(const LongValue& A, const LongValue& M, const LongValue& X)
{
    const Modulus modulus(M.digits, M.length);
    Residue reduced;
    reduced.value = modulus.reducer->remainder(toLimbs(A.digits, A.length));
    reduced.length = normalisedLength(reduced.value);
    Residue rest;
    return multiplyModulo(residueOf(X.digits, X.length), reduced, modulus, rest) && rest.length == 1
           && rest.value.size == 1 && rest.value.limb[0] == 1;
}

} // namespace

const TLongDigits Long_One = makeOne();
const TLongDigits Long_Zero{};

void Obnul_Long(TLongDigits& X, std::int64_t& nX, bool& Err)
{
    Err = false;
    X.digits.fill(0);
    nX = 1;
}

void Kopia_Long(TLongDigits& Y, const TLongDigits& X, std::int64_t& nY, std::int64_t nX, bool& Err)
{
    nY = nX;
    Err = false;
    if (nX > MaxLong) {
        fail(withNumber(CopyTooLongText, MaxLong), Y, nY, Err);
        return;
    }
    // Digits of X above nX stay out of Y; a length of 0 or less copies nothing.
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(nX, 0));
    const auto keep = Y.digits.end() - static_cast<std::ptrdiff_t>(count);
    if (&Y != &X)
        std::copy(X.digits.end() - static_cast<std::ptrdiff_t>(count), X.digits.end(), keep);
    std::fill(Y.digits.begin(), keep, std::uint8_t{0});
}

std::int64_t Sravn_Long(const TLongDigits& X, const TLongDigits& Y, std::int64_t nX, std::int64_t nY, bool& Err)
{
    Err = false;
    // Lengths decide before digits: 007 (length 3) compares greater than 8 (length 1).
    if (nX != nY)
        return nX > nY ? 1 : -1;
    const auto x = lowDigits(X, nX);
    const auto y = lowDigits(Y, nY);
    const auto order = std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

bool Nol_Long(const TLongDigits& X, std::int64_t nX)
{
    // Only the length-1 zero counts: 00 (length 2) and the empty number are not zero here.
    return nX == 1 && X.digits[MaxLong - 1] == 0;
}

void Vvod_Longi_Win(std::string_view Txt, TLongDigits& X, std::int64_t& nX, bool& Err)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(Txt.begin(), Txt.end(), isBlank);
    const auto last = std::find_if_not(Txt.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    const std::string_view text(first, last);
    Err = false;
    const auto bad = std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
    if (bad != text.end()) {
        const auto position = bad - text.begin() + 1;
        fail(withNumber(BadCharacterText, position) + std::string(BadCharacterTail), X, nX, Err);
        return;
    }
    X.digits.fill(0);
    const auto n = static_cast<std::int64_t>(text.size());
    // More than 200 digits: the first one has no index, which is the range error; nX is not written.
    std::ranges::transform(text, lowDigits(X, n).begin(), [](char c) { return static_cast<std::uint8_t>(c - '0'); });
    nX = n == 0 ? 1 : n;
}

void Pokaz(const TLongDigits& X, std::int64_t nX, std::string& Txt, bool& Err)
{
    Err = false;
    if (nX > MaxLong) {
        ShowMessage(withNumber(ShowTooLongText, nX));
        Txt = "111";
        Err = true;
        return;
    }
    Txt.clear();
    for (const std::uint8_t digit : lowDigits(X, nX))
        Txt += static_cast<char>('0' + digit);
}

void Preobr(std::int64_t XX, TLongDigits& Y, std::int64_t& nY, bool& Err)
{
    Err = false;
    if (XX == 0) {
        fail(ConvertZeroText, Y, nY, Err);
        return;
    }
    Y.digits.fill(0);
    nY = 1;
    auto value = checkedNarrow<std::uint32_t>(XX);
    std::int64_t length = 0;
    for (std::uint32_t rest = value; rest != 0; rest /= 10)
        ++length;
    nY = length;
    for (std::int64_t i = 1; i <= length; ++i) {
        Y[MaxLong + 1 - i] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
}

void Summa_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                std::int64_t Shift, std::int64_t& nZ, bool& Err)
{
    Err = false;
    if (nX >= MaxLong || nY >= MaxLong) {
        fail(withNumber(SumTooLongText, MaxLong) + withNumber(SumTooLongMiddle, nX) + withNumber("  ", nY), Z, nZ,
             Err);
        return;
    }
    Z.digits.fill(0);
    const auto MaxN = checkedNarrow<std::uint16_t>(nY + Shift < nX ? nX : nY + Shift);
    if (MaxN == 0) {
        fail(SumEmptyText, Z, nZ, Err);
        return;
    }
    // Positions past index 1 (MaxN above 200, or a carry out of position 200) are the range error.
    int carry = 0;
    for (std::int64_t k = 1; k <= MaxN; ++k) {
        const std::int64_t i = MaxLong + 1 - k;
        int s = X[i] + carry;
        if (k > Shift)
            s += Y[i + Shift];
        carry = s > 9 ? 1 : 0;
        Z[i] = static_cast<std::uint8_t>(s - 10 * carry);
    }
    nZ = MaxN + carry;
    if (carry == 1)
        Z[MaxLong + 1 - nZ] = 1;
}

void Raznost2_Long(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
                   std::int64_t& nZ, bool& Neg, bool& Err)
{
    Err = false;
    Neg = false;
    if (nX < 1 || nX >= MaxLong || nY < 1 || nY >= MaxLong) {
        fail(withNumber(DifferenceLengthText, nX) + withNumber("  ", nY), Z, nZ, Err);
        return;
    }
    const std::int64_t order = Sravn_Long(X, Y, nX, nY, Err);
    if (order == -1) {
        // Not an error: the caller reads Neg.
        Neg = true;
        Z = Long_One;
        nZ = 1;
        return;
    }
    Z.digits.fill(0);
    if (order == 0) {
        nZ = 1;
        return;
    }
    const auto x = lowDigits(X, nX);
    const auto y = lowDigits(Y, nX);
    const auto z = lowDigits(Z, nX);
    int borrow = 0;
    // A borrow left after the top position is dropped (only a length counting leading zeros leaves one).
    for (std::size_t p = x.size(); p-- > 0;) {
        int t = x[p] - borrow - y[p];
        borrow = t < 0 ? 1 : 0;
        z[p] = static_cast<std::uint8_t>(t + 10 * borrow);
    }
    // No floor at 1: a difference of equal values whose lengths differ ends with length 0.
    const auto firstNonZero = std::find_if(z.begin(), z.end(), [](std::uint8_t d) { return d != 0; });
    nZ = z.end() - firstNonZero;
}

void Mnojka_Cifra(const TLongDigits& X, TLongDigits& Y, std::uint8_t D, std::uint16_t nX, std::uint16_t& nY,
                  bool& Err)
{
    Err = false;
    Y.digits.fill(0);
    std::uint8_t carry = 0;
    // nX above 200, or a carry with no room above position 200, is the range error.
    for (std::int64_t k = 1; k <= nX; ++k) {
        const std::int64_t i = MaxLong + 1 - k;
        const auto p = checkedNarrow<std::uint8_t>(X[i] * D + carry);
        carry = static_cast<std::uint8_t>(p / 10);
        Y[i] = static_cast<std::uint8_t>(p % 10);
    }
    if (carry > 0) {
        nY = checkedNarrow<std::uint16_t>(nX + 1);
        Y[MaxLong + 1 - nY] = carry;
    } else {
        nY = nX;
    }
}

void Mnojka(const TLongDigits& X, const TLongDigits& Y, TLongDigits& Z, std::int64_t nX, std::int64_t nY,
            std::int64_t& nZ, bool& Err)
{
    Err = false;
    Z.digits.fill(0);
    if (!productFits(nX, nY)) {
        setFailed(Z, nZ, Err);
        return;
    }
    if (nX == 0) {
        // The schoolbook's first partial product is then empty, and adding it in is refused.
        TLongDigits sum;
        Summa_Long(Z, Long_Zero, sum, 0, 0, 0, nZ, Err);
        setFailed(Z, nZ, Err);
        return;
    }
    // The schoolbook's accumulator never gets shorter than nX + nY - 1, even for a product that needs fewer digits
    // (a zero factor); the value itself is the plain product.
    const auto product = limbs::multiply(toLimbs(X, nX), toLimbs(Y, nY));
    nZ = std::max(storeValue(product, Z), nX + nY - 1);
}

void LevoSdvig(const TLongDigits& X, TLongDigits& Y, std::int64_t Shift, std::int64_t nX, std::int64_t& nY,
               bool& Err)
{
    if (MaxLong - Shift <= nX) {
        fail(ShiftTooLongText, Y, nY, Err);
        return;
    }
    Obnul_Long(Y, nY, Err);
    // A count of places: a negative shift is the range error.
    checkedNarrow<std::uint16_t>(Shift);
    for (std::int64_t i = MaxLong + 1 - nX; i <= MaxLong; ++i)
        Y[i - Shift] = X[i];
    nY = nX + Shift;
}

void Dividik(const TLongDigits& A, const TLongDigits& B, TLongDigits& Q, TLongDigits& Ost, std::int64_t nA,
             std::int64_t nB, std::int64_t& nQ, std::int64_t& nOst, bool& Err)
{
    Err = false;
    // Leading zeros typed into an operand do not count: 007 divides as 7.
    const std::int64_t divisorLength = significantDigits(B, nB);
    const bool zeroDividend = significantDigits(A, nA) == 0;
    if (divisorLength == 0) {
        ShowMessage(DivisionByZeroText);
        setFailed(Q, nQ, Err);
        setFailed(Ost, nOst, Err);
        return;
    }
    limbs::LimbNumber quotient;
    limbs::LimbNumber remainder;
    limbs::divide(toLimbs(A, nA), toLimbs(B, nB), quotient, remainder);
    Q.digits.fill(0);
    Ost.digits.fill(0);
    nQ = storeValue(quotient, Q);
    nOst = storeValue(remainder, Ost);
    // A zero dividend no longer than the divisor (a product with a zero factor) comes back as it is, length and all.
    if (zeroDividend && nA <= divisorLength)
        nOst = nA;
}

void Stepen_Mod(const TLongDigits& X, const TLongDigits& N, const TLongDigits& M, TLongDigits& Z, std::int64_t nX,
                std::int64_t nN, std::int64_t nM, std::int64_t& nZ, bool& Err)
{
    Err = false;
    // Typed leading zeros do not count: every operand works as its value.
    const Residue base = residueOf(X, valueLength(X, nX));
    const ExponentBits exponent = readExponent(N, nN);
    nM = valueLength(M, nM);
    if (exponent.count == 0) {
        TLongDigits quotient;
        std::int64_t nQuotient = 0;
        Dividik(Long_One, M, quotient, Z, 1, nM, nQuotient, nZ, Err);
        return;
    }
    const Modulus modulus(M, nM);
    // All squarings come first: their failures, and the range error of a 100th square, take precedence.
    std::array<Residue, PowerTableTop + 1> squares;
    squares[1] = base;
    Residue square = base;
    for (std::int64_t k = 1; k <= exponent.count; ++k) {
        if (!multiplyModulo(square, square, modulus, square)) {
            setFailed(Z, nZ, Err);
            return;
        }
        squares[powerTableSlot(k + 1)] = square;
    }
    Residue product = residueOf(Long_One, 1);
    for (std::int64_t i = 0; i < exponent.count; ++i) {
        if (exponent.isSet(i) && !multiplyModulo(product, squares[powerTableSlot(i + 1)], modulus, product)) {
            setFailed(Z, nZ, Err);
            return;
        }
    }
    storeResidue(product, Z, nZ);
}

void Reshenie(const TLongDigits& A, const TLongDigits& M, TLongDigits& X, std::int64_t nA, std::int64_t nM,
              std::int64_t& nX, bool& Err)
{
    Err = false;
    const LongValue coefficient{A, significantDigits(A, nA)};
    const LongValue modulus{M, significantDigits(M, nM)};
    if (coefficient.length == 0 || modulus.length == 0) {
        ShowMessage(DivisionByZeroText);
        setFailed(X, nX, Err);
        ShowVerdict(NoSolutionText);
        return;
    }
    LongValue start = coefficient;
    reduceAboveModulus(start, modulus);
    const EuclidSteps steps = start.length + modulus.length <= ExactSolverLengths ? euclidOnGroups(modulus, start)
                                                                                  : euclidOnDigits(modulus, start);
    // A·t is 1 modulo M after an odd number of steps and -1 after an even number (for coprime A and M).
    bool err = false;
    if (steps.count % 2 == 1) {
        Kopia_Long(X, steps.numerator.digits, nX, steps.numerator.length, err);
    } else {
        bool negative = false;
        Raznost2_Long(M, steps.numerator.digits, X, modulus.length, steps.numerator.length, nX, negative, err);
        if (negative)
            ShowMessage(NegativeSolutionText);
    }
    Err = !solvesCongruence(coefficient, modulus, LongValue{X, nX});
    ShowVerdict(Err ? NoSolutionText : SolvedText);
}

} // namespace longnum
