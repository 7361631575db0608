// Signing and verifying a file: h and s against GMP, every check of the verification, the signature file, and the
// forgery on a block without a hash.

#include "signatures/forgery.h"
#include "signatures/signature.h"
#include "signatures/signature_file.h"
#include "signatures/signature_report.h"

#include "cipher/block_bytes.h"
#include "files/file_error.h"
#include "support/cipher_test_support.h"
#include "support/gmp_oracle.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using signatures::Check;
using signatures::Signature;
using testing_support::Bytes;
using testing_support::ScratchDir;

// R = 65521 · 65519, S = 65537, X = 1475213633.
const cipher::BlockKey Public{4292870399u, 65537};
const cipher::BlockKey Secret{4292870399u, 1475213633};

// The digest as a big-endian number mod R, and its power, by GMP.
std::uint64_t gmpHash(const hashing::Sha256Digest& digest, std::uint64_t modulus)
{
    mpz_class number;
    mpz_import(number.get_mpz_t(), digest.size(), 1, 1, 1, 0, digest.data());
    mpz_class h = number % mpz_class(std::to_string(modulus));
    return std::stoull(h.get_str());
}

hashing::Sha256Digest digestOf(const Bytes& bytes) { return hashing::sha256(std::span(bytes.data(), bytes.size())); }

TEST(Signature, SignThenVerifyOnManyKeysAgreesWithGmp)
{
    const std::uint64_t seed = testing_support::testSeed(23001);
    std::mt19937_64 random(seed);
    for (int round = 0; round < 300; ++round) {
        const testing_support::RsaKey key = testing_support::randomRsaKey(random);
        const Bytes file = testing_support::randomBytes(random, random() % 200);
        const hashing::Sha256Digest digest = digestOf(file);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", R = " + std::to_string(key.encrypt.modulus));

        const signatures::Signing signing = signatures::signDigest(digest, key.decrypt, key.encrypt.exponent);
        EXPECT_EQ(signing.h, gmpHash(digest, key.encrypt.modulus));
        EXPECT_EQ(signing.s, testing_support::gmpPowMod(signing.h, key.decrypt.exponent, key.decrypt.modulus));
        EXPECT_TRUE(signing.verifies());

        const Signature signature{key.encrypt.modulus, key.encrypt.exponent, signing.s};
        for (const std::optional<cipher::BlockKey>& verifier :
             {std::optional(key.encrypt), std::optional<cipher::BlockKey>()}) {
            const signatures::Verification verification = signatures::verifyDigest(digest, signature, verifier);
            EXPECT_EQ(verification.check, Check::Valid);
            EXPECT_EQ(verification.power, signing.h);
        }
    }
}

TEST(Signature, OneChangedByteOfTheFileOrOfSFails)
{
    std::mt19937_64 random(testing_support::testSeed(23002));
    Bytes file = testing_support::randomBytes(random, 5000);
    const signatures::Signing signing = signatures::signDigest(digestOf(file), Secret, Public.exponent);
    const Signature signature{Public.modulus, Public.exponent, signing.s};
    ASSERT_TRUE(signatures::verifyDigest(digestOf(file), signature, Public).valid());

    for (const std::size_t at : {std::size_t{0}, std::size_t{2500}, file.size() - 1}) {
        Bytes changed = file;
        changed[at] ^= 0x01;
        const signatures::Verification verification = signatures::verifyDigest(digestOf(changed), signature, Public);
        EXPECT_EQ(verification.check, Check::PowerDiffers) << at;
        EXPECT_NE(verification.h, signing.h);
    }
    for (const std::uint64_t s : {std::uint64_t{signing.s} ^ 1, std::uint64_t{signing.s} ^ 0x10000})
        EXPECT_EQ(signatures::verifyDigest(digestOf(file), {Public.modulus, Public.exponent, s}, Public).check,
                  Check::PowerDiffers)
            << s;
}

// Each check in its turn, and the verdict that names the file and the check.
TEST(Signature, VerificationSaysWhichCheckFailed)
{
    const hashing::Sha256Digest digest = hashing::sha256("Договор: 100 рублей\n");
    const signatures::Signing signing = signatures::signDigest(digest, Secret, Public.exponent);
    const std::string R = std::to_string(Public.modulus);
    struct Row {
        const char* label;
        Signature signature;
        std::optional<cipher::BlockKey> verifier;
        Check check;
        std::string verdict;
    };
    const Row rows[] = {
        {"valid", {Public.modulus, 65537, signing.s}, Public, Check::Valid, "Подпись файла «d.txt» верна"},
        {"another R",
         {100160063, 65537, signing.s},
         Public,
         Check::ModulusDiffers,
         "Подпись файла «d.txt» неверна: R в файле подписи (100160063) не тот, что у ключа (" + R + ")"},
        {"another S",
         {Public.modulus, 3, signing.s},
         Public,
         Check::ExponentDiffers,
         "Подпись файла «d.txt» неверна: S в файле подписи (3) не тот, что у ключа (65537)"},
        {"the file's R is no key modulus",
         {16777215, 65537, 5},
         std::nullopt,
         Check::FileKeyUnusable,
         "Подпись файла «d.txt» неверна: R и S в файле подписи — не ключ: нужны $FFFFFF < R ≤ $FFFFFFFF и S ≥ 1"},
        {"the file's S is 0", {Public.modulus, 0, signing.s}, std::nullopt, Check::FileKeyUnusable, ""},
        {"s = R",
         {Public.modulus, 65537, Public.modulus},
         Public,
         Check::SignatureTooLarge,
         "Подпись файла «d.txt» неверна: s = " + R + " не меньше R = " + R + ", а подпись — остаток по модулю R"},
        {"another s", {Public.modulus, 65537, 12345}, std::nullopt, Check::PowerDiffers, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const signatures::Verification verification = signatures::verifyDigest(digest, row.signature, row.verifier);
        EXPECT_EQ(verification.check, row.check);
        EXPECT_EQ(verification.h.has_value(), row.check != Check::FileKeyUnusable);
        if (!row.verdict.empty()) {
            EXPECT_EQ(signatures::verdictLine("d.txt", row.signature, verification), row.verdict);
        }
    }
    const signatures::Verification wrong = signatures::verifyDigest(digest, rows[6].signature, std::nullopt);
    EXPECT_EQ(signatures::verdictLine("d.txt", rows[6].signature, wrong),
              "Подпись файла «d.txt» неверна: s^S mod R = "
                  + std::to_string(testing_support::gmpPowMod(12345, 65537, Public.modulus))
                  + ", а h = " + std::to_string(signing.h) + " — файл изменён или подписан другим ключом");
}

TEST(Signature, ReportsShowTheNumbers)
{
    const signatures::FileFacts file{"d.txt", {hashing::sha256("abc"), 3}};
    const signatures::Signing signing = signatures::signDigest(file.digest.digest, Secret, Public.exponent);
    const std::string h = std::to_string(gmpHash(file.digest.digest, Public.modulus));
    const std::vector<std::string> signed_ = signatures::signReport(file, Secret, signing);
    EXPECT_EQ(signed_, (std::vector<std::string>{
                           "Файл «d.txt»: 3 байта",
                           "SHA-256: ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                           "h = SHA-256 mod R = " + h + " (R = 4292870399)",
                           "s = h^X mod R = " + std::to_string(signing.s),
                           "Проверка открытым ключом: s^S mod R = " + h + " = h",
                       }));
    const signatures::Signing unpaired = signatures::signDigest(file.digest.digest, Secret, 3);
    EXPECT_EQ(signatures::signReport(file, Secret, unpaired).back(),
              "Проверка открытым ключом: s^S mod R = " + std::to_string(unpaired.check) + " ≠ h = " + h
                  + " — S и X не из одного ключа, такую подпись никто не проверит");

    const Signature signature{Public.modulus, Public.exponent, signing.s};
    const std::vector<std::string> fromFile = signatures::verifyReport(
        file, "d.sig", signature, true, signatures::verifyDigest(file.digest.digest, signature, std::nullopt));
    ASSERT_EQ(fromFile.size(), 7u);
    EXPECT_EQ(fromFile[2], "Файл подписи «d.sig»: R = 4292870399, S = 65537, s = " + std::to_string(signing.s));
    EXPECT_TRUE(fromFile[3].starts_with("Ключ (R, S) взят из самого файла подписи")) << fromFile[3];
    EXPECT_EQ(fromFile[5], "s^S mod R = " + h);
    EXPECT_EQ(fromFile[6], "Подпись файла «d.txt» верна");
    EXPECT_EQ(signatures::verifyReport(file, "d.sig", signature, false,
                                       signatures::verifyDigest(file.digest.digest, signature, Public))[3],
              "Ключ проверяющего: R = 4292870399, S = 65537");
}

TEST(Signature, DigestOfAFileIsTheDigestOfItsBytesAndStopsWhenAsked)
{
    const ScratchDir dir;
    std::mt19937_64 random(testing_support::testSeed(23003));
    const Bytes bytes = testing_support::randomBytes(random, (5 << 20) / 2);
    testing_support::writeBytes(dir / "big", bytes);
    testing_support::writeBytes(dir / "empty", {});
    std::int64_t lastDone = -1;
    files::InputFile big(dir / "big");
    const auto digest = signatures::digestFile(big, [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, static_cast<std::int64_t>(bytes.size()));
        lastDone = done;
        return true;
    });
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->digest, digestOf(bytes));
    EXPECT_EQ(digest->size, bytes.size());
    EXPECT_EQ(lastDone, static_cast<std::int64_t>(bytes.size()));

    files::InputFile empty(dir / "empty");
    EXPECT_EQ(signatures::digestFile(empty)->digest, hashing::sha256(std::string_view{}));
    files::InputFile again(dir / "big");
    EXPECT_FALSE(signatures::digestFile(again, [](std::int64_t done, std::int64_t) { return done == 0; }));
}

TEST(SignatureFile, IsThreeCrLfLinesReadAsLenientlyAsTheKeyFile)
{
    const ScratchDir dir;
    const Signature signature{4292870399u, 65537, 123};
    signatures::writeSignatureFile(dir / "a.sig", signature);
    EXPECT_EQ(testing_support::readText(dir / "a.sig"), "4292870399\r\n65537\r\n123\r\n");
    files::InputFile written(dir / "a.sig");
    EXPECT_EQ(signatures::readSignatureFile(written), signature);

    testing_support::writeText(dir / "b.sig", " 4292870399 \n\t65537\n123\nmore\n");
    files::InputFile lenient(dir / "b.sig");
    EXPECT_EQ(signatures::readSignatureFile(lenient), signature);
    EXPECT_EQ(signatures::usualSignaturePath("dir/notes.txt"), "dir/notes.txt.sig");
}

TEST(SignatureFile, RefusesWhatHoldsNoThreeNumbers)
{
    const ScratchDir dir;
    const std::string name = (dir / "x.sig").string();
    const struct {
        std::string contents;
        std::string message;
    } rows[] = {
        {"4292870399\r\n65537\r\n",
         "В файле подписи «" + name + "» должно быть три строки (R, S, s), а в нём строк: 2"},
        {"", "В файле подписи «" + name + "» должно быть три строки (R, S, s), а в нём строк: 0"},
        {"4292870399\r\n65537\r\nabc\r\n",
         "строка 3 файла подписи «" + name + "»: «abc» не является целым неотрицательным числом"},
        {"-5\r\n65537\r\n1\r\n",
         "строка 1 файла подписи «" + name + "»: «-5» не является целым неотрицательным числом"},
        {std::string(64 * 1024 + 1, '1'), "Файл «" + name + "» больше 64 КиБ: это не файл подписи"},
    };
    for (const auto& row : rows) {
        testing_support::writeText(dir / "x.sig", row.contents);
        files::InputFile file(dir / "x.sig");
        try {
            signatures::readSignatureFile(file);
            ADD_FAILURE() << row.message;
        } catch (const files::FileError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

TEST(Forgery, AnySignatureVerifiesForTheBlockItMakes)
{
    std::mt19937_64 random(testing_support::testSeed(23004));
    for (int round = 0; round < 100; ++round) {
        const cipher::BlockKey key = testing_support::randomRsaKey(random).encrypt;
        const std::uint64_t s = random() % key.modulus;
        const signatures::BlockForgery forgery = signatures::forgeBlockSignature(key, s);
        EXPECT_EQ(forgery.s, s);
        EXPECT_EQ(forgery.m, testing_support::gmpPowMod(s, key.exponent, key.modulus));
        EXPECT_EQ(cipher::readBlockValue(forgery.bytes.data(), forgery.bytes.size()), forgery.m);
    }
    EXPECT_THROW(signatures::forgeBlockSignature(Public, Public.modulus), std::invalid_argument);

    const signatures::BlockForgery forgery = signatures::forgeBlockSignature(Public, 2);
    const std::vector<std::string> lines = signatures::forgeryReport(Public, forgery);
    EXPECT_EQ(lines.front(), "Открытый ключ: R = 4292870399, S = 65537; секретный ключ X не нужен");
    EXPECT_EQ(lines[2], "Блок, который она подписывает: m = s^S mod R = " + std::to_string(forgery.m));
    EXPECT_TRUE(lines[3].starts_with("Байты блока m (младший первым): ")) << lines[3];
}

} // namespace
