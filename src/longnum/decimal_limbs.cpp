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

std::size_t trimmedSize(const Limb* limb, std::size_t size)
{
    while (size > 0 && limb[size - 1] == 0)
        --size;
    return size;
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

// Divides limb[0..size) by a one-group divisor in place and returns the remainder.
Limb divideBySmall(Limb* limb, std::size_t size, Limb divisor)
{
    Wide rest = 0;
    for (std::size_t i = size; i-- > 0;) {
        const Wide t = rest * Base + limb[i];
        limb[i] = static_cast<Limb>(t / divisor);
        rest = t % divisor;
    }
    return static_cast<Limb>(rest);
}

// u[0..n] -= q * v[0..n), where u[n] is the group above; returns false when the result went negative, in which case
// v has been added back once (the caller lowers q by one).
bool subtractMultiple(Limb* u, const Limb* v, std::size_t n, Wide q)
{
    Wide carry = 0;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Wide p = q * v[i] + carry;
        carry = p / Base;
        std::int64_t t = static_cast<std::int64_t>(u[i]) - static_cast<std::int64_t>(p % Base) - borrow;
        borrow = t < 0 ? 1 : 0;
        u[i] = static_cast<Limb>(t + borrow * static_cast<std::int64_t>(Base));
    }
    const std::int64_t top = static_cast<std::int64_t>(u[n]) - static_cast<std::int64_t>(carry) - borrow;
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

std::size_t toDigits(const LimbNumber& value, std::span<std::uint8_t> out)
{
    const std::size_t length = decimalLength(value);
    std::uint8_t* position = out.data() + out.size();
    for (std::size_t i = 0; i < value.size; ++i) {
        Limb group = value.limb[i];
        const std::size_t width = i + 1 < value.size ? DigitsPerLimb : decimalWidth(group);
        for (std::size_t t = 0; t < width; ++t) {
            *--position = static_cast<std::uint8_t>(group % 10);
            group /= 10;
        }
    }
    return length;
}

LimbNumber multiply(const LimbNumber& a, const LimbNumber& b)
{
    std::array<Limb, 2 * MaxLimbs> product{};
    for (std::size_t i = 0; i < a.size; ++i) {
        Wide carry = 0;
        const Wide factor = a.limb[i];
        for (std::size_t j = 0; j < b.size; ++j) {
            const Wide t = factor * b.limb[j] + product[i + j] + carry;
            product[i + j] = static_cast<Limb>(t % Base);
            carry = t / Base;
        }
        product[i + b.size] = static_cast<Limb>(carry);
    }
    LimbNumber result;
    result.size = std::min(trimmedSize(product.data(), a.size + b.size), MaxLimbs);
    std::copy_n(product.begin(), result.size, result.limb.begin());
    return result;
}

void divide(const LimbNumber& dividend, const LimbNumber& divisor, LimbNumber& quotient, LimbNumber& remainder)
{
    quotient = LimbNumber{};
    remainder = LimbNumber{};
    const std::size_t n = divisor.size;
    if (dividend.size < n) {
        remainder = dividend;
        return;
    }
    if (n == 1) {
        quotient = dividend;
        remainder.limb[0] = divideBySmall(quotient.limb.data(), quotient.size, divisor.limb[0]);
        remainder.size = trimmedSize(remainder.limb.data(), 1);
        quotient.size = trimmedSize(quotient.limb.data(), quotient.size);
        return;
    }
    // Knuth's algorithm D: scale so that the divisor's top group is at least Base / 2, which makes each
    // estimated quotient group at most two too large.
    const Limb factor = Base / (divisor.limb[n - 1] + 1);
    std::array<Limb, MaxLimbs + 1> u{};
    std::array<Limb, MaxLimbs> v{};
    std::copy_n(dividend.limb.begin(), dividend.size, u.begin());
    std::copy_n(divisor.limb.begin(), n, v.begin());
    u[dividend.size] = scale(u.data(), dividend.size, factor);
    scale(v.data(), n, factor);

    const Wide top = v[n - 1];
    const Wide next = v[n - 2];
    for (std::size_t j = dividend.size - n + 1; j-- > 0;) {
        const Wide head = Wide{u[j + n]} * Base + u[j + n - 1];
        Wide q = head / top;
        Wide r = head % top;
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

} // namespace longnum::limbs
