#include "lessons/fixed_blocks.h"

#include "attacks/block_text.h"
#include "attacks/codebook.h"
#include "attacks/factoring.h"
#include "attacks/parallel_chunks.h"
#include "cipher/block_bytes.h"
#include "cipher/block_power.h"
#include "files/text_fill.h"
#include "keys/key_weaknesses.h"
#include "lessons/lesson_texts.h"
#include "wording/hex_bytes.h"

#include <array>
#include <numeric>

namespace lessons {

namespace {

constexpr std::size_t ChunkBlocks = std::size_t{1} << 16;

constexpr std::array<steps::Column, 5> fixedColumns{{
    {texts::FixedNumber, true},
    {texts::FixedBlock, true},
    {texts::FixedBytes, false},
    {texts::FixedText, false},
    {texts::FixedPower, true},
}};

} // namespace

FixedBlocks::FixedBlocks() : LessonTable(texts::FixedTitle, fixedColumns) {}

std::unique_ptr<FixedBlocks> FixedBlocks::find(const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing)
{
    const wording::Stopwatch watch;
    std::unique_ptr<FixedBlocks> table(new FixedBlocks);
    table->addInput("R", key.modulus);
    table->addInput("S", key.exponent);
    const attacks::ModulusFactors factors = attacks::factorModulus(key.modulus);
    if (!factors.twoDistinctPrimes) {
        table->addConclusion(files::fillIn(texts::NotTwoPrimes, grouped(key.modulus), texts::NoFactors));
        table->setAnswer(table->conclusion().back());
        return table;
    }
    table->addPreamble(
        files::fillIn(texts::FixedKey, grouped(factors.p) + " · " + grouped(factors.q), grouped(key.exponent)));
    table->addPreamble(files::fillIn(texts::FixedGcds, grouped(std::gcd(key.exponent - 1, factors.p - 1)),
                                     grouped(std::gcd(key.exponent - 1, factors.q - 1))));
    if (!table->scan(key, keepGoing))
        return nullptr;
    table->m_count = keys::fixedBlockCount(factors.p, factors.q, key.exponent);
    table->addConclusion(files::fillIn(texts::FixedCount, grouped(table->m_count)));
    table->setAnswer(std::to_string(table->m_count));
    if (table->m_count == keys::UnavoidableFixedBlocks)
        table->addConclusion(texts::FixedUnavoidable);
    else if (table->m_count > keys::UnavoidableFixedBlocks)
        table->addConclusion(texts::FixedAvoidable);
    table->addConclusion(files::fillIn(texts::FixedBelow, grouped(table->m_below), grouped(table->m_shown.size())));
    table->addConclusion(wording::effortLine(texts::FixedWork, watch.elapsed()));
    return table;
}

// Every block below 2^24 raised to S, a chunk per thread; each chunk keeps the first of its own fixed blocks, so that
// the smallest ones overall are among them.
bool FixedBlocks::scan(const cipher::BlockKey& key, const attacks::KeepGoing& keepGoing)
{
    const cipher::BlockPower power(key.modulus, key.exponent);
    struct ChunkFinds {
        std::uint64_t count = 0;
        std::vector<std::uint32_t> first;
    };
    std::vector<ChunkFinds> finds(attacks::PlainBlockCount / ChunkBlocks);
    const bool done = attacks::runChunksInParallel(
        attacks::PlainBlockCount, ChunkBlocks,
        [&](std::size_t first, std::size_t count) {
            std::vector<std::uint32_t> values(count);
            std::iota(values.begin(), values.end(), static_cast<std::uint32_t>(first));
            power.apply(values);
            ChunkFinds& found = finds[first / ChunkBlocks];
            for (std::size_t i = 0; i < count; ++i) {
                if (values[i] != first + i)
                    continue;
                ++found.count;
                if (found.first.size() < ShownBlocks)
                    found.first.push_back(values[i]);
            }
        },
        keepGoing);
    if (!done)
        return false;
    for (const ChunkFinds& found : finds) {
        m_below += found.count;
        for (const std::uint32_t block : found.first)
            if (m_shown.size() < ShownBlocks)
                m_shown.push_back(block);
    }
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        std::array<std::uint8_t, 3> bytes{};
        cipher::writeBlockValue(bytes.data(), bytes.size(), m_shown[i]);
        addRow({i + 1, m_shown[i], wording::hexBytes(bytes), attacks::blockText(bytes), power(m_shown[i])});
    }
    return true;
}

} // namespace lessons
