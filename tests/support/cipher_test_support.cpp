#include "support/cipher_test_support.h"

#include "cipher/block_cipher.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace testing_support {

namespace {

bool isPrimeByTrialDivision(std::uint64_t n)
{
    if (n < 2)
        return false;
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

std::uint64_t randomPrime(std::mt19937_64& random, std::uint64_t excluded)
{
    std::uniform_int_distribution<std::uint64_t> draw(4097, 65535);
    for (;;)
        if (const std::uint64_t n = draw(random); n != excluded && isPrimeByTrialDivision(n))
            return n;
}

// a^-1 mod m for coprime a and m, by the extended Euclidean algorithm.
std::uint64_t inverseMod(std::uint64_t a, std::uint64_t m)
{
    std::int64_t oldR = static_cast<std::int64_t>(a), r = static_cast<std::int64_t>(m);
    std::int64_t oldS = 1, s = 0;
    while (r != 0) {
        const std::int64_t q = oldR / r;
        oldR = std::exchange(r, oldR - q * r);
        oldS = std::exchange(s, oldS - q * s);
    }
    const auto modulus = static_cast<std::int64_t>(m);
    return static_cast<std::uint64_t>((oldS % modulus + modulus) % modulus);
}

} // namespace

RsaKey randomRsaKey(std::mt19937_64& random)
{
    const std::uint64_t p = randomPrime(random, 0);
    const std::uint64_t q = randomPrime(random, p);
    const std::uint64_t phi = (p - 1) * (q - 1);
    std::uniform_int_distribution<std::uint64_t> draw(3, phi - 1);
    std::uint64_t s = random() % 2 == 0 ? 65537 : draw(random);
    while (std::gcd(s, phi) != 1)
        s = draw(random);
    return {{p * q, s}, {p * q, inverseMod(s, phi)}};
}

cipher::RandomBelow scriptedFiller(std::uint32_t count, std::uint32_t byte)
{
    return [count, byte](std::uint32_t bound) { return bound == 4 ? count : byte; };
}

Bytes encryptFileForTest(const std::filesystem::path& plain, const std::filesystem::path& cipherFile,
                         const cipher::BlockKey& key, const cipher::RandomBelow& filler)
{
    cipher::BlockBuffers buffers;
    cipher::loadPlainFile(buffers, plain);
    cipher::encryptBlocks(buffers, key);
    cipher::writeCipherFile(buffers, cipherFile, filler);
    return readBytes(cipherFile);
}

Bytes decryptFileForTest(const std::filesystem::path& cipherFile, const std::filesystem::path& decrypted,
                         const cipher::BlockKey& key)
{
    cipher::BlockBuffers buffers;
    cipher::loadCipherFile(buffers, cipherFile);
    cipher::decryptBlocks(buffers, key);
    cipher::writeDecryptedFile(buffers, decrypted);
    return readBytes(decrypted);
}

} // namespace testing_support
