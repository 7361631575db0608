// The drawing procedure as the README describes it, recomputed from SHA-256 alone.

#include "tasks/draw_stream.h"

#include "hashing/sha256.h"
#include "primes/primality.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using hashing::Sha256Digest;

std::string bigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string sized(const std::string& text) { return bigEndian32(static_cast<std::uint32_t>(text.size())) + text; }

Sha256Digest digestOf(const std::string& bytes) { return hashing::sha256(std::string_view(bytes)); }

std::string asText(const Sha256Digest& digest) { return {digest.begin(), digest.end()}; }

// The stream's bytes as the README defines them.
class ReadmeStream {
public:
    ReadmeStream(const Sha256Digest& seed, const std::string& label, std::uint32_t attempt)
        : m_prefix(asText(seed) + label + std::string(1, '\0') + bigEndian32(attempt))
    {
    }
    unsigned next()
    {
        if (m_used == m_bytes.size()) {
            m_bytes = asText(digestOf(m_prefix + bigEndian32(m_block++)));
            m_used = 0;
        }
        return static_cast<unsigned char>(m_bytes[m_used++]);
    }

private:
    std::string m_prefix;
    std::string m_bytes;
    std::size_t m_used = 0;
    std::uint32_t m_block = 0;
};

const std::string Word = "осень";
const std::string Student = "Иванов Иван";

} // namespace

TEST(DrawStream, TheSeedHashesTheDomainTheWordAndTheLine)
{
    const Sha256Digest expected = digestOf("rsadesk-tasks-1" + std::string(1, '\0') + sized(Word) + sized(Student));
    EXPECT_EQ(tasks::variantSeed(Word, Student), expected);
    EXPECT_NE(tasks::variantSeed(Word + Student, ""), tasks::variantSeed(Word, Student));
}

TEST(DrawStream, BoundsTakeTheirBitsByRejection)
{
    const Sha256Digest seed = tasks::variantSeed(Word, Student);
    for (const unsigned bound : {2u, 3u, 7u, 256u, 1000u, 65535u, 65536u, 70001u}) {
        tasks::DrawStream stream(seed, "tool/key", 3);
        ReadmeStream readme(seed, "tool/key", 3);
        unsigned bits = 0;
        while ((1u << bits) < bound)
            ++bits;
        for (int draw = 0; draw < 300; ++draw) {
            unsigned value = 0;
            do {
                value = 0;
                for (unsigned byte = 0; byte < (bits + 7) / 8; ++byte)
                    value = value << 8 | readme.next();
                value &= (1u << bits) - 1;
            } while (value >= bound);
            ASSERT_EQ(stream.below(bound), value) << "bound " << bound << ", draw " << draw;
        }
    }
}

TEST(DrawStream, ABoundOfOneTakesNoBytes)
{
    const Sha256Digest seed = tasks::variantSeed(Word, Student);
    tasks::DrawStream stream(seed, "hand/power", 0);
    tasks::DrawStream fresh(seed, "hand/power", 0);
    EXPECT_EQ(stream.below(1), 0);
    EXPECT_EQ(stream.below(1000), fresh.below(1000));
}

TEST(DrawStream, LabelsAndAttemptsGiveStreamsOfTheirOwn)
{
    const Sha256Digest seed = tasks::variantSeed(Word, Student);
    const mpz_class bound("1" + std::string(60, '0'));
    std::set<std::string> drawn;
    for (const char* label : {"tool/key", "tool/inverse", "hand/key"})
        for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
            tasks::DrawStream stream(seed, label, attempt);
            const mpz_class value = stream.below(bound);
            EXPECT_LT(value, bound);
            drawn.insert(value.get_str());
        }
    EXPECT_EQ(drawn.size(), 9u);
}

TEST(DrawStream, PrimesComeFromTheWholeRange)
{
    tasks::DrawStream stream(tasks::variantSeed(Word, Student), "hand/key", 0);
    std::set<std::uint64_t> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const std::uint64_t p = stream.primeBetween(11, 97);
        ASSERT_TRUE(primes::isPrime(static_cast<std::int64_t>(p)));
        ASSERT_GE(p, 11u);
        ASSERT_LE(p, 97u);
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 21u); // every prime from 11 to 97
}
