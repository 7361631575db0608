#include "cipher/block_cipher.h"
#include "cipher/block_files.h"

#include "support/cipher_test_support.h"
#include "support/recording_hooks.h"

#include <gtest/gtest.h>

namespace {

using cipher::BlockBuffers;
using testing_support::Bytes;
using testing_support::ScratchDir;

// A plaintext with zero bytes inside and, now and then, whole zero blocks; it never ends in a zero byte.
Bytes randomPlaintext(std::mt19937_64& random, std::size_t size)
{
    Bytes bytes = testing_support::randomBytes(random, size);
    for (std::size_t i = 0; i < size; ++i)
        if (random() % 8 == 0)
            bytes[i] = 0;
    if (size >= 9 && random() % 2 == 0)
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(3 * (random() % (size / 3 - 1))), 3, 0);
    if (size > 0 && bytes.back() == 0)
        bytes.back() = 1;
    return bytes;
}

struct Files {
    std::filesystem::path plain, cipher, decrypted;
};

Bytes encryptFile(const Files& files, const cipher::BlockKey& key, std::uint32_t fillerCount)
{
    return testing_support::encryptFileForTest(files.plain, files.cipher, key,
                                               testing_support::scriptedFiller(fillerCount, 0xAB));
}

Bytes decryptFile(const Files& files, const cipher::BlockKey& key)
{
    return testing_support::decryptFileForTest(files.cipher, files.decrypted, key);
}

// Each cipher block is the plain power of its 3-byte block, least significant byte first.
Bytes referenceCipher(const Bytes& plain, const cipher::BlockKey& key, std::uint32_t fillerCount)
{
    Bytes padded = plain;
    padded.resize((plain.size() + 2) / 3 * 3, 0);
    Bytes expected;
    for (std::size_t i = 0; i < padded.size(); i += 3) {
        const std::uint64_t block = padded[i] | padded[i + 1] << 8 | padded[i + 2] << 16;
        const std::uint64_t value = testing_support::plainPowMod(block, key.exponent, key.modulus);
        for (int byte = 0; byte < 4; ++byte)
            expected.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
    expected.insert(expected.end(), fillerCount, 0xAB);
    return expected;
}

// Every size from 1 to a few thousand bytes (so every size mod 3 and, with the filler, every cipher size mod 4),
// then a few large ones that the loops share among threads.
TEST(RoundTrip, EveryFileComesBackAndTheLayoutIsExact)
{
    const std::uint64_t seed = testing_support::testSeed(1234);
    std::mt19937_64 random(seed);
    const ScratchDir dir;
    const Files files{dir / "plain", dir / "cipher", dir / "decrypted"};
    const testing_support::RecordingHooks hooks;
    std::vector<std::size_t> sizes;
    for (std::size_t size = 1; size <= 3000; ++size)
        sizes.push_back(size);
    for (const std::size_t size : {200'000u, 1'000'003u, 3'000'001u})
        sizes.push_back(size);

    testing_support::RsaKey key = testing_support::randomRsaKey(random);
    for (const std::size_t size : sizes) {
        if (size % 100 == 0)
            key = testing_support::randomRsaKey(random);
        const auto fillerCount = static_cast<std::uint32_t>(size % 4);
        const Bytes plain = randomPlaintext(random, size);
        testing_support::writeBytes(files.plain, plain);
        ASSERT_EQ(encryptFile(files, key.encrypt, fillerCount), referenceCipher(plain, key.encrypt, fillerCount))
            << "size " << size << ", R = " << key.encrypt.modulus << ", S = " << key.encrypt.exponent << " (seed "
            << seed << ")";
        ASSERT_EQ(decryptFile(files, key.decrypt), plain)
            << "size " << size << ", R = " << key.decrypt.modulus << ", X = " << key.decrypt.exponent << " (seed "
            << seed << ")";
    }
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(RoundTrip, TrailingZeroBytesOfTheLastBlockAreTakenForPadding)
{
    std::mt19937_64 random(testing_support::testSeed(5));
    const testing_support::RsaKey key = testing_support::randomRsaKey(random);
    const ScratchDir dir;
    const Files files{dir / "plain", dir / "cipher", dir / "decrypted"};
    struct Row {
        Bytes plain;
        Bytes back;
    };
    for (const Row& row : {Row{{0, 0, 0}, {0}}, Row{{7, 0}, {7}}, Row{{7, 0, 0}, {7}}, Row{{7, 0, 0, 0}, {7, 0, 0, 0}},
                           Row{{7, 7, 0}, {7, 7}}, Row{{0}, {0}}}) {
        testing_support::writeBytes(files.plain, row.plain);
        encryptFile(files, key.encrypt, 3);
        EXPECT_EQ(decryptFile(files, key.decrypt), row.back);
    }
}

TEST(RoundTrip, WrongKeyGivesOtherBytesOfTheSameLength)
{
    std::mt19937_64 random(testing_support::testSeed(99));
    const testing_support::RsaKey key = testing_support::randomRsaKey(random);
    testing_support::RsaKey other = testing_support::randomRsaKey(random);
    other.decrypt.modulus = key.decrypt.modulus;
    const ScratchDir dir;
    const Files files{dir / "plain", dir / "cipher", dir / "decrypted"};
    Bytes plain = testing_support::randomBytes(random, 3000);
    plain.back() = 1;
    testing_support::writeBytes(files.plain, plain);
    encryptFile(files, key.encrypt, 2);
    const Bytes wrong = decryptFile(files, other.decrypt);
    EXPECT_NE(wrong, plain);
    EXPECT_GE(wrong.size(), plain.size() - 2);
    EXPECT_LE(wrong.size(), plain.size());
}

TEST(RoundTrip, InvalidKeysAreRefusedBeforeAnythingChanges)
{
    Bytes input{1, 2, 3};
    Bytes output{9, 9, 9, 9};
    BlockBuffers buffers{input, output, 3, 1, 0, 0, {}};
    EXPECT_THROW(cipher::encryptBlocks(buffers, {0xFFFFFF, 3}), std::invalid_argument);
    EXPECT_THROW(cipher::encryptBlocks(buffers, {0x1000001, 0}), std::invalid_argument);
    EXPECT_EQ(output, Bytes({9, 9, 9, 9}));
}

} // namespace
