#include "longnum/decimal_limbs.h"

#include <algorithm>

namespace longnum::limbs {

namespace {

using Wide = std::uint64_t;

Limb groupValue(const std::uint8_t* first, std::size_t count)
{
    Limb value = 0;
    for (std::size_t t = 0; t < count; ++t)
        value = value * 10 + first[t];
    return value;
}

std::size_t decimalWidth(Limb value)
{
    std::size_t width = 0;
    for (; value != 0; value /= 10)
        ++width;
    return width;
}

// Multiplies limb[0..size) by factor in place and returns the carry out of the top.
Limb scale(Limb* limb, std::size_t size, Limb factor)
{
    Wide carry = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const Wide t = Wide{limb[i]} * factor + carry;
        limb[i] = static_cast<Limb>(t % Base);
        carry = t / Base;
    }
    return static_cast<Limb>(carry);
}

// floor(t / d) for t below 2 * d * Base, from a floating-point estimate that is off by at most one, corrected; the
// remainder goes to rest. Spares a hardware division per quotient group.
struct SmallDivisor {
    explicit SmallDivisor(Wide value) : d(value), inverse(1.0 / static_cast<double>(value)) {}

    Wide quotient(Wide t, Wide& rest) const
    {
        Wide q = static_cast<Wide>(static_cast<double>(t) * inverse);
        auto r = static_cast<std::int64_t>(t - q * d);
        if (r < 0) {
            --q;
            r += static_cast<std::int64_t>(d);
        } else if (r >= static_cast<std::int64_t>(d)) {
            ++q;
            r -= static_cast<std::int64_t>(d);
        }
        rest = static_cast<Wide>(r);
        return q;
    }

    Wide d;
    double inverse;
};

// Divides limb[0..size) by a one-group divisor in place and returns the remainder.
Limb divideBySmall(Limb* limb, std::size_t size, Limb divisor)
{
    const SmallDivisor by(divisor);
    Wide rest = 0;
    for (std::size_t i = size; i-- > 0;)
        limb[i] = static_cast<Limb>(by.quotient(rest * Base + limb[i], rest));
    return static_cast<Limb>(rest);
}

// Settles column sums into groups below Base; the value must fit the width.
void settleCarries(Wide* column, std::size_t width)
{
    Wide carry = 0;
    for (std::size_t k = 0; k < width; ++k) {
        const Wide t = column[k] + carry;
        column[k] = t % Base;
        carry = t / Base;
    }
}

// u[0..n] -= q * v[0..n), where u[n] is the group above; returns false when the result went negative, in which case
// v has been added back once (the caller lowers q by one).
bool subtractMultiple(Limb* u, const Limb* v, std::size_t n, Wide q)
{
    constexpr auto SignedBase = static_cast<std::int64_t>(Base);
    // The products split into groups independently of each other; only the small amount owed to the next group runs
    // from step to step: the high group of the product plus a borrow of 0 to 2 (q is below Base).
    std::int64_t owed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Wide p = q * v[i];
        const auto high = static_cast<std::int64_t>(p / Base);
        const auto low = static_cast<std::int64_t>(p % Base);
        const std::int64_t t = static_cast<std::int64_t>(u[i]) - low - owed;
        const std::int64_t borrow = std::int64_t{t < 0} + std::int64_t{t < -SignedBase};
        u[i] = static_cast<Limb>(t + borrow * SignedBase);
        owed = high + borrow;
    }
    const std::int64_t top = static_cast<std::int64_t>(u[n]) - owed;
    if (top >= 0) {
        u[n] = static_cast<Limb>(top);
        return true;
    }
    Limb addCarry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Limb s = u[i] + v[i] + addCarry;
        addCarry = s >= Base ? 1 : 0;
        u[i] = s - addCarry * Base;
    }
    // The carry out of the add-back cancels the negative top exactly.
    u[n] = static_cast<Limb>(top + addCarry);
    return false;
}

// a·b as groups below Base in column[0..width), width = na + nb. A product of two groups is below 10^18, so sixteen
// of them add up within 64 bits: carries are settled after every sixteen rows and at the end instead of at every step.
std::size_t productColumns(const Limb* a, std::size_t na, const Limb* b, std::size_t nb, Wide* column)
{
    constexpr std::size_t RowsPerSettle = 16;
    const std::size_t width = na + nb;
    std::fill_n(column, width, Wide{0});
    for (std::size_t i = 0; i < na; ++i) {
        const Wide factor = a[i];
        Wide* row = column + i;
        for (std::size_t j = 0; j < nb; ++j)
            row[j] += factor * b[j];
        if ((i + 1) % RowsPerSettle == 0)
            settleCarries(column, width);
    }
    settleCarries(column, width);
    return width;
}

template <class Group>
std::size_t trimmedSize(const Group* group, std::size_t size)
{
    while (size > 0 && group[size - 1] == 0)
        --size;
    return size;
}

bool notBelow(const Limb* a, std::size_t na, const LimbNumber& b)
{
    if (na != b.size)
        return na > b.size;
    for (std::size_t i = na; i-- > 0;)
        if (a[i] != b.limb[i])
            return a[i] > b.limb[i];
    return true;
}

// a[0..na) -= b, for a not below b; returns the new size.
std::size_t subtractInPlace(Limb* a, std::size_t na, const LimbNumber& b)
{
    Limb borrow = 0;
    for (std::size_t i = 0; i < na; ++i) {
        const Limb taken = (i < b.size ? b.limb[i] : 0) + borrow;
        borrow = a[i] < taken ? 1 : 0;
        a[i] = a[i] + borrow * Base - taken;
    }
    return trimmedSize(a, na);
}

// The top groups of a number of n >= 2 groups as a floating-point value, scaled alike for equal n.
double leadingValue(const LimbNumber& x, std::size_t n)
{
    double value = static_cast<double>(x.limb[n - 1]) * Base + x.limb[n - 2];
    if (n >= 3)
        value = value * Base + x.limb[n - 3];
    return value;
}

// Division of numbers of the same n >= 2 groups, whose quotient is one group: a floating-point estimate kept just
// below the exact ratio is the quotient or one less, so one multiply-subtract and at most one subtraction settle it,
// with no scaling of the operands.
void divideSameLength(const LimbNumber& dividend, const LimbNumber& divisor, LimbNumber& quotient,
                      LimbNumber& remainder)
{
    const std::size_t n = divisor.size;
    constexpr double BelowExact = 1.0 - 1e-12;
    Wide q = static_cast<Wide>(leadingValue(dividend, n) / leadingValue(divisor, n) * BelowExact);
    std::array<Limb, MaxLimbs + 1> u;
    std::copy_n(dividend.limb.begin(), n, u.begin());
    u[n] = 0;
    subtractMultiple(u.data(), divisor.limb.data(), n, q);
    std::size_t size = trimmedSize(u.data(), n);
    if (notBelow(u.data(), size, divisor)) {
        size = subtractInPlace(u.data(), size, divisor);
        ++q;
    }
    quotient.limb[0] = static_cast<Limb>(q);
    quotient.size = q != 0 ? 1 : 0;
    std::copy_n(u.begin(), size, remainder.limb.begin());
    remainder.size = size;
}

} // namespace

LimbNumber fromDigits(std::span<const std::uint8_t> digits)
{
    LimbNumber value;
    std::size_t rest = digits.size();
    std::size_t count = 0;
    for (; rest >= DigitsPerLimb; rest -= DigitsPerLimb)
        value.limb[count++] = groupValue(digits.data() + rest - DigitsPerLimb, DigitsPerLimb);
    if (rest > 0)
        value.limb[count++] = groupValue(digits.data(), rest);
    value.size = trimmedSize(value.limb.data(), count);
    return value;
}

std::size_t decimalLength(const LimbNumber& value)
{
    if (value.size == 0)
        return 0;
    return (value.size - 1) * DigitsPerLimb + decimalWidth(value.limb[value.size - 1]);
}

void toDigits(const LimbNumber& value, std::span<std::uint8_t> out)
{
    std::uint8_t* position = out.data() + out.size();
    for (std::size_t i = 0; i < value.size; ++i) {
        Limb group = value.limb[i];
        const std::size_t width = i + 1 < value.size ? DigitsPerLimb : decimalWidth(group);
        for (std::size_t t = 0; t < width; ++t) {
            *--position = static_cast<std::uint8_t>(group % 10);
            group /= 10;
        }
    }
}

LimbNumber multiply(const LimbNumber& a, const LimbNumber& b)
{
    std::array<Wide, 2 * MaxLimbs> column;
    const std::size_t width = productColumns(a.limb.data(), a.size, b.limb.data(), b.size, column.data());
    LimbNumber result;
    result.size = std::min(trimmedSize(column.data(), width), MaxLimbs);
    for (std::size_t k = 0; k < result.size; ++k)
        result.limb[k] = static_cast<Limb>(column[k]);
    return result;
}

void divide(const LimbNumber& dividend, const LimbNumber& divisor, LimbNumber& quotient, LimbNumber& remainder)
{
    const std::size_t n = divisor.size;
    if (dividend.size < n) {
        remainder = dividend;
        quotient.size = 0;
        return;
    }
    if (n == 1) {
        quotient = dividend;
        remainder.limb[0] = divideBySmall(quotient.limb.data(), quotient.size, divisor.limb[0]);
        remainder.size = trimmedSize(remainder.limb.data(), 1);
        quotient.size = trimmedSize(quotient.limb.data(), quotient.size);
        return;
    }
    if (dividend.size == n) {
        divideSameLength(dividend, divisor, quotient, remainder);
        return;
    }
    // Knuth's algorithm D: scale so that the divisor's top group is at least Base / 2, which makes each
    // estimated quotient group at most two too large.
    const Limb factor = Base / (divisor.limb[n - 1] + 1);
    // Only the groups in use are written and read.
    std::array<Limb, MaxLimbs + 1> u;
    std::array<Limb, MaxLimbs> v;
    std::copy_n(dividend.limb.begin(), dividend.size, u.begin());
    std::copy_n(divisor.limb.begin(), n, v.begin());
    u[dividend.size] = scale(u.data(), dividend.size, factor);
    scale(v.data(), n, factor);

    const Wide top = v[n - 1];
    const Wide next = v[n - 2];
    const SmallDivisor byTop(top);
    for (std::size_t j = dividend.size - n + 1; j-- > 0;) {
        Wide r = 0;
        Wide q = byTop.quotient(Wide{u[j + n]} * Base + u[j + n - 1], r);
        while (q >= Base || q * next > r * Base + u[j + n - 2]) {
            --q;
            r += top;
            if (r >= Base)
                break;
        }
        if (!subtractMultiple(u.data() + j, v.data(), n, q))
            --q;
        quotient.limb[j] = static_cast<Limb>(q);
    }
    quotient.size = trimmedSize(quotient.limb.data(), dividend.size - n + 1);
    divideBySmall(u.data(), n, factor);
    std::copy_n(u.begin(), n, remainder.limb.begin());
    remainder.size = trimmedSize(remainder.limb.data(), n);
}

Reducer::Reducer(const LimbNumber& modulus) : m_modulus(modulus), m_barrett(2 * modulus.size < MaxLimbs)
{
    if (!m_barrett)
        return;
    LimbNumber power;
    power.size = 2 * modulus.size + 1;
    std::fill_n(power.limb.begin(), power.size, Limb{0});
    power.limb[power.size - 1] = 1;
    LimbNumber rest;
    divide(power, modulus, m_reciprocal, rest);
}

LimbNumber Reducer::remainder(const LimbNumber& value) const
{
    const std::size_t k = m_modulus.size;
    LimbNumber result;
    if (!m_barrett || value.size > 2 * k) {
        LimbNumber quotient;
        divide(value, m_modulus, quotient, result);
        return result;
    }
    if (value.size < k) {
        return value;
    }
    // q = floor(floor(value / Base^(k-1)) · reciprocal / Base^(k+1)) is at most two below value div modulus, so
    // value - q · modulus is below three moduli and below Base^(k+1): it is computed in the low k + 1 groups.
    std::array<Wide, 2 * MaxLimbs> column;
    const std::size_t estimateWidth = productColumns(value.limb.data() + (k - 1), value.size - (k - 1),
                                                     m_reciprocal.limb.data(), m_reciprocal.size, column.data());
    std::array<Limb, MaxLimbs + 1> estimate{};
    std::size_t estimateSize = 0;
    for (std::size_t i = k + 1; i < estimateWidth; ++i)
        estimate[estimateSize++] = static_cast<Limb>(column[i]);
    const std::size_t productWidth = productColumns(estimate.data(), trimmedSize(estimate.data(), estimateSize),
                                                    m_modulus.limb.data(), k, column.data());
    const std::size_t low = k + 1;
    Limb borrow = 0;
    for (std::size_t i = 0; i < low; ++i) {
        const Limb taken = (i < productWidth ? static_cast<Limb>(column[i]) : 0) + borrow;
        const Limb own = i < value.size ? value.limb[i] : 0;
        borrow = own < taken ? 1 : 0;
        result.limb[i] = own + borrow * Base - taken;
    }
    result.size = trimmedSize(result.limb.data(), low);
    while (notBelow(result.limb.data(), result.size, m_modulus))
        result.size = subtractInPlace(result.limb.data(), result.size, m_modulus);
    return result;
}

} // namespace longnum::limbs
