#include "tasks/draw_stream.h"

#include "primes/primality.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace tasks {

namespace {

constexpr std::string_view Domain = "rsadesk-tasks-1";

std::array<std::uint8_t, 4> bigEndian(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

void addSized(hashing::Sha256& hash, std::string_view text)
{
    hash.update(bigEndian(static_cast<std::uint32_t>(text.size())));
    hash.update(text);
}

constexpr std::array<std::uint8_t, 1> Separator{0};

} // namespace

hashing::Sha256Digest variantSeed(std::string_view word, std::string_view student)
{
    hashing::Sha256 hash;
    hash.update(Domain);
    hash.update(Separator);
    addSized(hash, word);
    addSized(hash, student);
    return hash.finish();
}

DrawStream::DrawStream(const hashing::Sha256Digest& seed, std::string_view label, std::uint32_t attempt)
    : m_seed(seed), m_label(label), m_attempt(attempt), m_used(m_block.size())
{
}

std::uint8_t DrawStream::nextByte()
{
    if (m_used == m_block.size()) {
        hashing::Sha256 hash;
        hash.update(m_seed);
        hash.update(m_label);
        hash.update(Separator);
        hash.update(bigEndian(m_attempt));
        hash.update(bigEndian(m_blockIndex++));
        m_block = hash.finish();
        m_used = 0;
    }
    return m_block[m_used++];
}

mpz_class DrawStream::below(const mpz_class& bound)
{
    if (bound < 1)
        throw std::invalid_argument("DrawStream::below: the bound must be at least 1");
    if (bound == 1)
        return 0;
    const mpz_class largest = bound - 1;
    const std::size_t bits = mpz_sizeinbase(largest.get_mpz_t(), 2);
    std::vector<std::uint8_t> bytes((bits + 7) / 8);
    for (;;) {
        for (std::uint8_t& byte : bytes)
            byte = nextByte();
        mpz_class value;
        mpz_import(value.get_mpz_t(), bytes.size(), 1, 1, 1, 0, bytes.data());
        mpz_fdiv_r_2exp(value.get_mpz_t(), value.get_mpz_t(), bits);
        if (value < bound)
            return value;
    }
}

mpz_class DrawStream::between(const mpz_class& low, const mpz_class& high)
{
    if (high < low)
        throw std::invalid_argument("DrawStream::between: an empty range");
    return low + below(high - low + 1);
}

std::uint64_t DrawStream::integerBetween(std::uint64_t low, std::uint64_t high)
{
    const mpz_class drawn = between(mpz_class(low), mpz_class(high));
    return drawn.get_ui();
}

std::uint64_t DrawStream::primeBetween(std::uint64_t low, std::uint64_t high)
{
    for (;;)
        if (const std::uint64_t candidate = integerBetween(low, high);
            primes::isPrime(static_cast<std::int64_t>(candidate)))
            return candidate;
}

} // namespace tasks
