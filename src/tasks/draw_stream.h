#pragma once

// Where every number of a variant comes from: SHA-256 of the course word and the student line, and a drawing
// procedure of this module's own, so that a variant stays the same on every machine and in every later version.
// The README ("How a variant is derived") describes it exactly; a change here changes every answer key.

#include "hashing/sha256.h"

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tasks {

// SHA-256 of "rsadesk-tasks-1", a zero byte, the word's length (4 bytes, most significant first) and bytes, and the
// student line's length and bytes.
hashing::Sha256Digest variantSeed(std::string_view word, std::string_view student);

// The bytes of one draw of one item: block j is SHA-256 of the seed, the label, a zero byte, the attempt and j
// (4 bytes each, most significant first), for j = 0, 1, 2, ...; the bytes are taken in order.
class DrawStream {
public:
    DrawStream(const hashing::Sha256Digest& seed, std::string_view label, std::uint32_t attempt);

    // Uniform in [0, bound), bound >= 1, by rejection: with k the bit length of bound - 1, ceil(k / 8) bytes read as
    // a number (most significant first) less all but its lowest k bits, until one lies below bound. Bound 1 reads
    // no bytes.
    mpz_class below(const mpz_class& bound);
    // low + below(high - low + 1).
    mpz_class between(const mpz_class& low, const mpz_class& high);
    std::uint64_t integerBetween(std::uint64_t low, std::uint64_t high);
    // integerBetween(low, high) again and again until the number is prime; the range must hold a prime.
    std::uint64_t primeBetween(std::uint64_t low, std::uint64_t high);

private:
    std::uint8_t nextByte();

    hashing::Sha256Digest m_seed;
    std::string m_label;
    std::uint32_t m_attempt;
    std::uint32_t m_blockIndex = 0;
    hashing::Sha256Digest m_block{};
    std::size_t m_used; // bytes of m_block already taken
};

} // namespace tasks
