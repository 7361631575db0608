#include "attacks/block_inspector.h"
#include "cipher/block_cipher.h"

#include "cipher_test_support.h"
#include "files/file_error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using attacks::BlockInspector;
using attacks::BlockRow;
using attacks::InspectedFile;
using testing_support::Bytes;
using testing_support::ScratchDir;

const cipher::BlockKey Encrypt{65521ull * 65519, 65537};
const cipher::BlockKey Decrypt{65521ull * 65519, 1475213633};

BlockInspector::BlockMap powerMap(const cipher::BlockKey& key)
{
    return [key](std::uint32_t value) -> std::optional<std::uint32_t> {
        return static_cast<std::uint32_t>(testing_support::plainPowMod(value, key.exponent, key.modulus));
    };
}

std::vector<BlockRow> allRows(const BlockInspector& inspector) { return inspector.rows(0, inspector.blockCount()); }

TEST(BlockInspector, PlaintextRowsAgreeWithBlocksComputedHere)
{
    std::mt19937_64 random(testing_support::testSeed(12008));
    for (const std::size_t size : {1u, 2u, 3u, 299u, 300u, 301u}) {
        const ScratchDir dir;
        const Bytes plain = testing_support::randomBytes(random, size);
        testing_support::writeBytes(dir / "plain", plain);
        const BlockInspector inspector(dir / "plain", InspectedFile::Plain, powerMap(Encrypt));
        ASSERT_EQ(inspector.blockCount(), static_cast<std::int64_t>((size + 2) / 3));
        for (const BlockRow& row : allRows(inspector)) {
            SCOPED_TRACE("size " + std::to_string(size) + ", block " + std::to_string(row.index));
            const std::size_t offset = 3 * static_cast<std::size_t>(row.index);
            std::uint32_t m = 0;
            for (std::size_t byte = 0; byte < 3; ++byte)
                if (offset + byte < size)
                    m |= std::uint32_t{plain[offset + byte]} << (8 * byte);
            const auto c =
                static_cast<std::uint32_t>(testing_support::plainPowMod(m, Encrypt.exponent, Encrypt.modulus));
            EXPECT_EQ(row.offset, offset);
            EXPECT_EQ(row.plainValue, m);
            EXPECT_EQ(row.plainBytes,
                      (std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(m >> 8),
                                                   static_cast<std::uint8_t>(m >> 16)}));
            EXPECT_EQ(row.cipherValue, c);
            EXPECT_EQ(row.cipherBytes[0] | row.cipherBytes[1] << 8 | row.cipherBytes[2] << 16
                          | std::uint32_t{row.cipherBytes[3]} << 24,
                      c);
            const bool last = row.index == inspector.blockCount() - 1;
            EXPECT_EQ(row.filler.size(), last ? (3 - size % 3) % 3 : 0);
            EXPECT_EQ(row.fillerIsPadding, last && size % 3 != 0);
        }
    }
}

TEST(BlockInspector, CipherRowsDecryptToThePlaintextAndShowTheFillerOnTheLastBlockOnly)
{
    std::mt19937_64 random(testing_support::testSeed(12009));
    for (const std::uint32_t fillerCount : {0u, 1u, 3u}) {
        const ScratchDir dir;
        const Bytes plain = testing_support::randomBytes(random, 3 * 40 + 2);
        testing_support::writeBytes(dir / "plain", plain);
        const Bytes cipherBytes = testing_support::encryptFileForTest(
            dir / "plain", dir / "cipher", Encrypt, testing_support::scriptedFiller(fillerCount, 0xC3));

        const BlockInspector inspector(dir / "cipher", InspectedFile::Cipher, powerMap(Decrypt));
        ASSERT_EQ(inspector.blockCount(), 41);
        const std::vector<BlockRow> rows = allRows(inspector);
        for (const BlockRow& row : rows) {
            const auto i = static_cast<std::size_t>(row.index);
            EXPECT_EQ(row.offset, 4 * i);
            EXPECT_TRUE(std::equal(row.cipherBytes.begin(), row.cipherBytes.end(), cipherBytes.begin() + 4 * i));
            for (std::size_t byte = 0; byte < 3; ++byte)
                EXPECT_EQ(row.plainBytes[byte], 3 * i + byte < plain.size() ? plain[3 * i + byte] : 0) << i;
            EXPECT_FALSE(row.fillerIsPadding);
            if (row.index != 40) {
                EXPECT_TRUE(row.filler.empty()) << i;
            }
        }
        EXPECT_EQ(rows.back().filler, Bytes(fillerCount, 0xC3));
    }
}

TEST(BlockInspector, RowsAreClippedToTheFileAndReadFromAnyPlace)
{
    const ScratchDir dir;
    Bytes plain(3000);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i / 3);
    testing_support::writeBytes(dir / "plain", plain);
    const BlockInspector inspector(dir / "plain", InspectedFile::Plain, powerMap(Encrypt));
    EXPECT_EQ(inspector.rows(995, 10).size(), 5u);
    EXPECT_EQ(inspector.rows(995, 10).front().plainBytes, (std::array<std::uint8_t, 3>{227, 227, 227}));
    EXPECT_TRUE(inspector.rows(1000, 5).empty());
    EXPECT_TRUE(inspector.rows(1001, 5).empty());
    EXPECT_TRUE(inspector.rows(-3, 0).empty());
    EXPECT_EQ(inspector.rows(500, 1).front().plainBytes, (std::array<std::uint8_t, 3>{244, 244, 244}));
    EXPECT_EQ(inspector.rows(0, 1).front().index, 0);
}

TEST(BlockInspector, ShortAndMissingFiles)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "short", Bytes{1, 2, 3});
    EXPECT_EQ(BlockInspector(dir / "short", InspectedFile::Cipher, powerMap(Decrypt)).blockCount(), 0);
    testing_support::writeBytes(dir / "empty", Bytes{});
    EXPECT_EQ(BlockInspector(dir / "empty", InspectedFile::Plain, powerMap(Encrypt)).blockCount(), 0);
    EXPECT_THROW(BlockInspector(dir / "missing", InspectedFile::Plain, powerMap(Encrypt)), files::FileError);
    // A FIFO is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    try {
        BlockInspector(dir / "fifo", InspectedFile::Cipher, powerMap(Decrypt));
        ADD_FAILURE() << "a FIFO was inspected";
    } catch (const files::FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Не удалось открыть файл «" + (dir / "fifo").string()
                                                 + "»: это не обычный файл, а канал, устройство или сокет");
    }
}

TEST(BlockInspector, HexAndPrintableText)
{
    const Bytes bytes{0x41, 0x00, 0x7F, 0xD0, 0x20, 0x7E};
    EXPECT_EQ(attacks::hexBytes(bytes), "41 00 7F D0 20 7E");
    EXPECT_EQ(attacks::printableText(bytes), "A... ~");
    EXPECT_EQ(attacks::hexBytes(Bytes{}), "");
}

} // namespace
