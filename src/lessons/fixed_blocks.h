#pragma once

// Blocks that the cipher leaves as they are: m^S = m (mod R). By the Chinese remainder theorem there are
// (1 + НОД(S − 1, P − 1))·(1 + НОД(S − 1, Q − 1)) of them; at least 9 (0, 1 and −1 modulo each prime for an odd S),
// more when S − 1 shares a larger divisor with P − 1 or Q − 1.

#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "lessons/lesson_table.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lessons {

class FixedBlocks final : public LessonTable {
public:
    static constexpr std::size_t ShownBlocks = 100;

    // The count and the 3-byte blocks (below 2^24) that stay themselves under the public key, found by raising
    // all 2^24 of them with the file cipher's kernel on all cores; the first ShownBlocks are listed. A key whose R
    // is not a product of two distinct primes gets no count: its table says so. Nothing when keepGoing stopped it.
    static std::unique_ptr<FixedBlocks> find(const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing = {});

    // 0 when R is not a product of two distinct primes.
    std::uint64_t count() const { return m_count; }
    // How many 3-byte blocks stay themselves; shown() holds the smallest ShownBlocks of them.
    std::uint64_t countBelowBlockLimit() const { return m_below; }
    const std::vector<std::uint32_t>& shown() const { return m_shown; }

private:
    FixedBlocks();
    bool scan(const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing);

    std::uint64_t m_count = 0;
    std::uint64_t m_below = 0;
    std::vector<std::uint32_t> m_shown;
};

} // namespace lessons
