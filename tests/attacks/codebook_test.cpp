#include "attacks/codebook.h"
#include "attacks/codebook_attack.h"
#include "cipher/block_cipher.h"
#include "cipher/block_power.h"

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/text_fill.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

namespace {

using attacks::Codebook;
using testing_support::Bytes;
using testing_support::RsaKey;
using testing_support::ScratchDir;

// A modulus just above 2^24 (the fewest low bits per bucket) and the largest
// product of two 16-bit primes.
const RsaKey SmallModulusKey{{4099ull * 4111, 65537}, {4099ull * 4111, 0}};

// The table of a key from the key maker, built once for the suite: it takes a
// second.
class CodebookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::mt19937_64 random(testing_support::testSeed(12002));
        s_key = testing_support::randomRsaKey(random);
        s_book = std::make_unique<Codebook>(*Codebook::build(s_key.encrypt));
    }
    static void TearDownTestSuite() { s_book.reset(); }

    static RsaKey s_key;
    static std::unique_ptr<Codebook> s_book;
};

RsaKey CodebookTest::s_key;
std::unique_ptr<Codebook> CodebookTest::s_book;

void expectBlocksComeBack(const Codebook& book, const cipher::BlockKey& key, std::mt19937_64& random)
{
    const cipher::BlockPower encrypt(key.modulus, key.exponent);
    std::vector<std::uint32_t> blocks{0, 1, 2, 0xFFFFFE, 0xFFFFFF};
    for (int i = 0; i < 20000; ++i)
        blocks.push_back(static_cast<std::uint32_t>(random() & 0xFFFFFF));
    for (const std::uint32_t block : blocks)
        ASSERT_EQ(book.plainBlock(encrypt(block)), block) << "R = " << key.modulus << ", S = " << key.exponent;
}

TEST_F(CodebookTest, EveryBlockComesBack)
{
    std::mt19937_64 random(testing_support::testSeed(12003));
    expectBlocksComeBack(*s_book, s_key.encrypt, random);
    EXPECT_LE(s_book->memoryBytes(), std::size_t{129} << 20);
}

TEST_F(CodebookTest, CipherBlocksOfNoPlaintextBlockAreUnknown)
{
    const cipher::BlockPower decrypt(s_key.decrypt.modulus, s_key.decrypt.exponent);
    int unknown = 0;
    for (std::uint32_t c = 12345; unknown < 50; c += 7919) {
        if (decrypt(c) > 0xFFFFFF) {
            EXPECT_FALSE(s_book->plainBlock(c)) << c;
            ++unknown;
        }
    }
    EXPECT_FALSE(s_book->plainBlock(static_cast<std::uint32_t>(s_key.encrypt.modulus)));
    EXPECT_FALSE(s_book->plainBlock(0xFFFFFFFFu));
}

// The memory of the attack's table.
std::size_t expectAttackMatchesSecret(const RsaKey& key, std::mt19937_64& random, std::size_t size,
                                      std::uint32_t filler)
{
    const ScratchDir dir;
    Bytes plain = testing_support::randomBytes(random, size);
    for (std::uint8_t& byte : plain)
        byte = static_cast<std::uint8_t>(byte | 1); // no zero byte, so the whole file comes back
    testing_support::writeBytes(dir / "plain", plain);
    testing_support::encryptFileForTest(dir / "plain", dir / "cipher", key.encrypt,
                                        testing_support::scriptedFiller(filler, 0x5A));

    const std::optional<attacks::CodebookAttackReport> report =
        attacks::runCodebookAttack(key.encrypt, dir / "cipher", dir / "attacked");
    EXPECT_TRUE(report);
    if (!report)
        return 0;
    EXPECT_EQ(report->decryption.blockCount, static_cast<std::int64_t>((size + 2) / 3));
    EXPECT_EQ(report->decryption.unknownBlocks, 0);
    EXPECT_EQ(report->matchesSecretKey, true);
    const Bytes attacked = testing_support::readBytes(dir / "attacked");
    EXPECT_EQ(attacked, testing_support::decryptFileForTest(dir / "cipher", dir / "decrypted", key.decrypt));
    EXPECT_EQ(attacked, plain);
    return report->tableBytes;
}

TEST(CodebookAttack, WritesWhatTheSecretExponentWrites)
{
    const std::uint64_t seed = testing_support::testSeed(12004);
    std::mt19937_64 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int keys = testing_support::soakRequested() ? 8 : 1;
    for (int i = 0; i < keys; ++i) {
        const std::size_t tableBytes =
            expectAttackMatchesSecret(testing_support::randomRsaKey(random), random, 3000 + random() % 3000,
                                      static_cast<std::uint32_t>(random() % 4));
        EXPECT_LE(tableBytes, std::size_t{1} << 20) << "a small file needs only its own cipher blocks";
    }
}

// Beyond 2^22 blocks (16 MiB) the file's own table would outgrow the whole one.
TEST(CodebookAttack, LargeFileUsesTheWholeTable)
{
    const std::uint64_t seed = testing_support::testSeed(12007);
    std::mt19937_64 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::size_t tableBytes =
        expectAttackMatchesSecret(testing_support::randomRsaKey(random), random, 3 * ((std::size_t{1} << 22) + 1), 2);
    EXPECT_GE(tableBytes, std::size_t{128} << 20);
    EXPECT_LE(tableBytes, std::size_t{129} << 20);
}

TEST(CodebookAttack, ModulusJustAboveTheLargestBlock)
{
    std::mt19937_64 random(testing_support::testSeed(12005));
    const Codebook book = *Codebook::build(SmallModulusKey.encrypt);
    expectBlocksComeBack(book, SmallModulusKey.encrypt, random);
}

// A block that no plaintext block encrypts to (a wrong key, a damaged file) leaves the output as it was.
TEST(CodebookAttack, BlocksOutsideTheCodebookLeaveTheOutputAsItWas)
{
    std::mt19937_64 random(testing_support::testSeed(12006));
    const RsaKey key = testing_support::randomRsaKey(random);
    const ScratchDir dir;
    testing_support::writeBytes(dir / "plain", Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'});
    Bytes cipherBytes = testing_support::encryptFileForTest(dir / "plain", dir / "cipher", key.encrypt,
                                                            testing_support::scriptedFiller(0, 0x5A));
    std::fill_n(cipherBytes.begin() + 4, 4, 0xFF); // 0xFFFFFFFF >= R: no block encrypts to it
    testing_support::writeBytes(dir / "cipher", cipherBytes);
    testing_support::writeText(dir / "attacked", "old");

    const auto report = attacks::runCodebookAttack(key.encrypt, dir / "cipher", dir / "attacked");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->decryption.unknownBlocks, 1);
    EXPECT_FALSE(report->written);
    EXPECT_FALSE(report->matchesSecretKey);
    EXPECT_FALSE(attacks::succeeded(*report));
    EXPECT_EQ(testing_support::readText(dir / "attacked"), "old");
    const std::vector<std::string> lines = attacks::reportLines(*report);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Словарь: все 16 777 216 блоков зашифрованы ключом (R, S) за ")) << lines[0];
    EXPECT_EQ(lines[1], "Блоков, которых нет в словаре (файл повреждён или ключ не тот): 1 из 3");
    EXPECT_EQ(lines[2], "Расшифрованный файл не записан: без этих блоков он был бы неверным");
}

TEST(CodebookAttack, ReportOfADecryptedFile)
{
    std::mt19937_64 random(testing_support::testSeed(12014));
    const RsaKey key = testing_support::randomRsaKey(random);
    const ScratchDir dir;
    testing_support::writeText(dir / "plain", "abcdefg");
    testing_support::encryptFileForTest(dir / "plain", dir / "cipher", key.encrypt,
                                        testing_support::scriptedFiller(1, 0x5A));
    const auto report = attacks::runCodebookAttack(key.encrypt, dir / "cipher", dir / "attacked");
    ASSERT_TRUE(report);
    EXPECT_TRUE(attacks::succeeded(*report));
    const std::vector<std::string> lines = attacks::reportLines(*report);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with(", в памяти 1 МиБ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Файл расшифрован поиском в словаре, без X и без разложения R: 3 блока за "))
        << lines[1];
    EXPECT_EQ(lines[2], "Результат совпадает байт в байт с расшифровкой секретным ключом X");
    EXPECT_EQ(testing_support::readText(dir / "attacked"), "abcdefg");
}

// The output may not be the input, by its name, a hard link or a symbolic link.
TEST(CodebookAttack, RefusesToWriteOverItsInput)
{
    const ScratchDir dir;
    const cipher::BlockKey key{65521ull * 65519, 65537};
    testing_support::writeText(dir / "plain", "abc");
    const Bytes cipherBytes =
        testing_support::encryptFileForTest(dir / "plain", dir / "cipher", key, testing_support::scriptedFiller(0, 0));
    std::filesystem::create_hard_link(dir / "cipher", dir / "hard");
    std::filesystem::create_symlink(dir / "cipher", dir / "soft");
    for (const char* output : {"cipher", "hard", "soft"}) {
        try {
            attacks::runCodebookAttack(key, dir / "cipher", dir / output);
            ADD_FAILURE() << output << " was written";
        } catch (const files::FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      files::fillIn(files::texts::OutputIsInput, (dir / "cipher").string(), (dir / output).string()));
        }
    }
    EXPECT_EQ(testing_support::readBytes(dir / "cipher"), cipherBytes);
}

TEST(CodebookAttack, StoppedBuildGivesNothingAndWritesNothing)
{
    const ScratchDir dir;
    testing_support::writeBytes(dir / "cipher", Bytes(8, 1));
    int calls = 0;
    const auto report = attacks::runCodebookAttack(SmallModulusKey.encrypt, dir / "cipher", dir / "attacked",
                                                   [&](std::int64_t done, std::int64_t total) {
                                                       EXPECT_LE(done, total);
                                                       return ++calls < 1;
                                                   });
    EXPECT_FALSE(report);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"cipher"});
}

TEST(CodebookAttack, RefusesKeysThatCannotBringBlocksBack)
{
    EXPECT_THROW(Codebook::build({0xFFFFFF, 65537}), std::invalid_argument);
    EXPECT_THROW(Codebook::build({4099ull * 4111, 0}), std::invalid_argument);
}

} // namespace
