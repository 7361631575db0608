#include "attacks/block_inspector.h"
#include "cipher/block_cipher.h"

#include "files/file_error.h"
#include "support/cipher_test_support.h"
#include "support/recording_hooks.h"
#include "wording/hex_bytes.h"
#include "wording/text_width.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using attacks::BlockColumn;
using attacks::BlockInspector;
using attacks::BlockRow;
using attacks::InspectedFile;
using testing_support::Bytes;
using testing_support::ScratchDir;

const cipher::BlockKey Encrypt{65521ull * 65519, 65537};
const cipher::BlockKey Decrypt{65521ull * 65519, 1475213633};

attacks::BlockMap powerMap(const cipher::BlockKey& key)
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
            EXPECT_EQ(attacks::staysItself(row), c == m);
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

// Under this key 0, 1 and 65520 are the blocks below 2^24 that stay themselves; the zero-padded last block is 0.
TEST(BlockInspector, BlocksThatStayThemselvesAreMarkedInBothKindsOfFile)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "plain", Bytes{'A', 'B', 'C', 0xF0, 0xFF, 0x00, 0x01, 0, 0, 'D', 'E', 'F', 0, 0});
    testing_support::encryptFileForTest(dir / "plain", dir / "cipher", Encrypt, testing_support::scriptedFiller(2, 7));
    const std::vector<std::string> marks = {"", "c = m", "c = m", "", "c = m"};
    for (const BlockInspector& inspector : {BlockInspector(dir / "plain", InspectedFile::Plain, powerMap(Encrypt)),
                                            BlockInspector(dir / "cipher", InspectedFile::Cipher, powerMap(Decrypt))}) {
        std::vector<std::string> shown;
        for (const BlockRow& row : allRows(inspector)) {
            shown.push_back(attacks::cell(row, BlockColumn::StaysItself));
            EXPECT_EQ(attacks::staysItself(row), row.plainValue == row.cipherValue) << row.index;
        }
        EXPECT_EQ(shown, marks);
    }
    // A cipher block that no codebook holds has no plaintext to equal.
    BlockRow unknown;
    EXPECT_FALSE(attacks::staysItself(unknown));
    EXPECT_EQ(attacks::cell(unknown, BlockColumn::StaysItself), "");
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
    testing_support::writeBytes(dir / "empty", Bytes{});
    EXPECT_EQ(BlockInspector(dir / "empty", InspectedFile::Plain, powerMap(Encrypt)).blockCount(), 0);
    // A cipher file shorter than one block is refused, as decryption refuses it.
    for (const std::size_t size : {0u, 1u, 3u}) {
        testing_support::writeBytes(dir / "short", Bytes(size, 7));
        try {
            BlockInspector(dir / "short", InspectedFile::Cipher, powerMap(Decrypt));
            ADD_FAILURE() << "a cipher file of " << size << " bytes was inspected";
        } catch (const files::FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Файл «" + (dir / "short").string() + "» короче 4 байт: в нём нет ни одного шифрованного блока");
        }
    }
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

// The cells both front ends show, the columns' titles, and widths that hold every cell.
TEST(BlockInspector, CellsAsTheFrontEndsShowThem)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "plain", Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G'});
    const BlockInspector plain(dir / "plain", InspectedFile::Plain, powerMap(Encrypt));
    const std::vector<BlockRow> rows = plain.rows(0, 3);
    const std::uint64_t c = testing_support::plainPowMod(0x434241, Encrypt.exponent, Encrypt.modulus);
    struct Case {
        std::size_t row;
        BlockColumn column;
        std::string text;
    };
    const Case cases[] = {
        {0, BlockColumn::Index, "0"},
        {2, BlockColumn::Offset, "6"},
        {0, BlockColumn::PlainBytes, "41 42 43"},
        {0, BlockColumn::Text, "ABC"},
        {0, BlockColumn::PlainValue, "4407873"},
        {0, BlockColumn::CipherValue, std::to_string(c)},
        {0, BlockColumn::StaysItself, ""},
        {0, BlockColumn::CipherBytes, wording::hexBytes(rows[0].cipherBytes)},
        {0, BlockColumn::Filler, ""},
        {2, BlockColumn::PlainBytes, "47 00 00"},
        {2, BlockColumn::Text, "G.."},
        {2, BlockColumn::Filler, "дополнение нулями: 2"},
    };
    for (const Case& check : cases)
        EXPECT_EQ(attacks::cell(rows[check.row], check.column), check.text)
            << "row " << check.row << ", column " << static_cast<int>(check.column);
    EXPECT_EQ(wording::hexBytes(Bytes{0x41, 0x00, 0x7F, 0xD0}), "41 00 7F D0");

    BlockRow unknown;
    unknown.index = 12;
    unknown.offset = 48;
    unknown.cipherValue = 0xFFFFFFFF;
    unknown.cipherBytes = {0xFF, 0xFF, 0xFF, 0xFF};
    unknown.filler = {0x99, 0x0A};
    EXPECT_EQ(attacks::cell(unknown, BlockColumn::PlainValue), "нет в словаре");
    EXPECT_EQ(attacks::cell(unknown, BlockColumn::PlainBytes), "");
    EXPECT_EQ(attacks::cell(unknown, BlockColumn::Text), "");
    EXPECT_EQ(attacks::cell(unknown, BlockColumn::Filler), "случайный хвост файла: 99 0A");

    std::vector<std::string> titles;
    for (const attacks::BlockColumnTitle& column : attacks::blockColumns())
        titles.emplace_back(column.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Блок", "Смещение", "Байты текста", "Текст", "m", "c", "Неизменен",
                                                "Байты шифра", "Заполнитель"}));

    // Cipher files with every filler, read with a wrong X too: no cell is wider than its column says.
    std::mt19937_64 random(testing_support::testSeed(12011));
    for (const std::uint32_t fillerCount : {0u, 3u}) {
        testing_support::writeBytes(dir / "random", testing_support::randomBytes(random, 3 * 400 + 1));
        testing_support::encryptFileForTest(dir / "random", dir / "cipher", Encrypt,
                                            testing_support::scriptedFiller(fillerCount, 0xAB));
        for (const BlockInspector& inspector :
             {BlockInspector(dir / "random", InspectedFile::Plain, powerMap(Encrypt)),
              BlockInspector(dir / "cipher", InspectedFile::Cipher, powerMap({Decrypt.modulus, 3}))})
            for (const BlockRow& row : allRows(inspector))
                for (std::size_t column = 0; column < attacks::BlockColumnCount; ++column)
                    EXPECT_LE(wording::displayWidth(attacks::cell(row, static_cast<BlockColumn>(column))),
                              inspector.cellWidth(static_cast<BlockColumn>(column)))
                        << "row " << row.index << ", column " << column;
    }
}

TEST(BlockInspector, TheKeysChooseHowBlocksGetTheirOtherHalf)
{
    using Way = attacks::BlockMapChoice::Way;
    struct Case {
        cipher::KeyTexts keys;
        InspectedFile kind;
        Way way;
        std::uint64_t exponent;
    };
    const Case cases[] = {
        {{"4292870399", "65537", "1475213633"}, InspectedFile::Plain, Way::EncryptWithS, 65537},
        {{"4292870399", "65537", "1475213633"}, InspectedFile::Cipher, Way::DecryptWithX, 1475213633},
        {{"4292870399", "65537", ""}, InspectedFile::Cipher, Way::Codebook, 65537},
    };
    for (const Case& c : cases) {
        const auto choice = attacks::chooseBlockMap(c.keys, c.kind);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->way, c.way);
        EXPECT_EQ(choice->key.modulus, 4292870399u);
        EXPECT_EQ(choice->key.exponent, c.exponent);
    }
    // A refused key shows its message and gives no choice.
    testing_support::RecordingHooks hooks;
    EXPECT_FALSE(attacks::chooseBlockMap({"4292870399", "", "1475213633"}, InspectedFile::Plain));
    EXPECT_EQ(hooks.messages, std::vector<std::string>{"Неправильное в позиции 1 число в окошке S"});
}

// The codebook decrypts a cipher file as X does, and the inspector says how long the codebook took.
TEST(BlockInspector, OpensACipherFileThroughTheCodebook)
{
    const ScratchDir dir;
    const std::string text = "Привет, мир! Это учебный RSA.";
    testing_support::writeText(dir / "plain", text);
    testing_support::encryptFileForTest(dir / "plain", dir / "cipher", Encrypt, testing_support::scriptedFiller(2, 1));
    const auto withCodebook =
        BlockInspector::open(dir / "cipher", InspectedFile::Cipher, {attacks::BlockMapChoice::Way::Codebook, Encrypt});
    ASSERT_TRUE(withCodebook);
    EXPECT_TRUE(withCodebook->codebookTime());
    const BlockInspector withX(dir / "cipher", InspectedFile::Cipher, powerMap(Decrypt));
    EXPECT_FALSE(withX.codebookTime());
    std::string shown;
    for (const BlockRow& row : allRows(*withCodebook))
        shown += row.text;
    EXPECT_EQ(shown, text + std::string((3 - text.size() % 3) % 3, '.'));
    EXPECT_EQ(withCodebook->encoding(), attacks::TextEncoding::Utf8);
    const auto stopped =
        BlockInspector::open(dir / "cipher", InspectedFile::Cipher, {attacks::BlockMapChoice::Way::Codebook, Encrypt},
                             [](std::int64_t, std::int64_t) { return false; });
    EXPECT_FALSE(stopped);
    EXPECT_THROW(BlockInspector::open(dir / "missing", InspectedFile::Cipher,
                                      {attacks::BlockMapChoice::Way::Codebook, Encrypt},
                                      [](std::int64_t, std::int64_t) -> bool { throw std::logic_error("built"); }),
                 files::FileError);
}

// The text column, read from top to bottom, reads as the file does, in UTF-8 and in Windows-1251 alike, whichever
// rows are asked for.
TEST(BlockInspector, TheTextColumnReadsAsTheFile)
{
    const ScratchDir dir;
    const std::string utf8 = "Шифр «RSA» — 3 блока; ёж 🙂 end";
    const std::string windows1251 = "\xD8\xE8\xF4\xF0 \xAB\xB8\xE6\xBB"; // "Шифр «ёж»"
    for (const auto& [content, encoding, expected] :
         {std::tuple{utf8, attacks::TextEncoding::Utf8, utf8},
          {windows1251, attacks::TextEncoding::Windows1251, std::string("Шифр «ёж»")}}) {
        testing_support::writeText(dir / "plain", content);
        const BlockInspector inspector(dir / "plain", InspectedFile::Plain, powerMap(Encrypt));
        EXPECT_EQ(inspector.encoding(), encoding);
        std::string wholeRows;
        for (const BlockRow& row : allRows(inspector))
            wholeRows += row.text;
        std::string rowByRow;
        for (std::int64_t i = 0; i < inspector.blockCount(); ++i)
            rowByRow += inspector.rows(i, 1).front().text;
        const std::string padding(content.size() % 3 == 0 ? 0 : 3 - content.size() % 3, '.');
        EXPECT_EQ(wholeRows, expected + padding);
        EXPECT_EQ(rowByRow, expected + padding);
    }
}

} // namespace
