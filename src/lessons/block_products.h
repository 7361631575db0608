#pragma once

// The cipher is multiplicative: c(m1)·c(m2) = c(m1·m2) (mod R). Hence blinding: to learn the block m1 of a cipher
// block c1, ask the owner of X to decrypt c' = c1·r^S instead; the answer is m1·r, and r⁻¹ takes r off again. The
// owner never sees c1.

#include "cipher/block_key.h"
#include "lessons/lesson_table.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace lessons {

class BlockProducts final : public LessonTable {
public:
    // A valid key (cipher::isValidKey) and two blocks below R (std::invalid_argument otherwise). The owner's X comes
    // from factoring R; without it, or when m2 has no inverse modulo R, the table shows the products alone.
    static std::unique_ptr<BlockProducts> show(const cipher::BlockKey& key, std::uint64_t m1, std::uint64_t m2);

    // c1·c2 mod R, which is also (m1·m2)^S mod R.
    std::uint64_t cipherProduct() const { return m_cipherProduct; }
    // m1 found again through the owner's answer to the blinded block; nothing without the owner or without r⁻¹.
    std::optional<std::uint64_t> unblinded() const { return m_unblinded; }

private:
    BlockProducts();
    void blind(const cipher::BlockKey& key, std::uint64_t secret, std::uint64_t c1, std::uint64_t c2, std::uint64_t m2);

    std::uint64_t m_cipherProduct = 0;
    std::optional<std::uint64_t> m_unblinded;
    std::uint64_t m_powers = 0;
    std::uint64_t m_products = 0;
};

} // namespace lessons
