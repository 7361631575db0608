#include "signatures/signature.h"

#include "cipher/block_power.h"

#include <vector>

namespace signatures {

namespace {

constexpr std::size_t PieceSize = 1 << 20;

Check keyCheck(const Signature& signature, const std::optional<cipher::BlockKey>& verifierKey)
{
    if (!verifierKey)
        return cipher::isValidKey({signature.modulus, signature.publicExponent}) ? Check::Valid
                                                                                 : Check::FileKeyUnusable;
    if (signature.modulus != verifierKey->modulus)
        return Check::ModulusDiffers;
    if (signature.publicExponent != verifierKey->exponent)
        return Check::ExponentDiffers;
    return Check::Valid;
}

} // namespace

std::optional<FileDigest> digestFile(files::InputFile& file, const attacks::KeepGoing& keepGoing)
{
    hashing::Sha256 hash;
    std::vector<std::uint8_t> piece(PieceSize);
    const auto total = static_cast<std::int64_t>(file.size());
    std::uint64_t done = 0;
    for (;;) {
        if (keepGoing && !keepGoing(static_cast<std::int64_t>(done), total))
            return std::nullopt;
        const std::size_t got = file.readInto(piece);
        if (got == 0)
            break;
        hash.update(std::span(piece.data(), got));
        done += got;
    }
    return FileDigest{hash.finish(), done};
}

std::uint32_t hashModulo(const hashing::Sha256Digest& digest, std::uint64_t modulus)
{
    // Horner's rule on bytes: below 2^32 times 256 plus a byte, every step fits 64 bits.
    std::uint64_t h = 0;
    for (const std::uint8_t byte : digest)
        h = (h * 256 + byte) % modulus;
    return static_cast<std::uint32_t>(h);
}

std::uint32_t keyPower(const cipher::BlockKey& key, std::uint64_t value)
{
    const cipher::BlockPower power(key.modulus, key.exponent);
    return power(static_cast<std::uint32_t>(value % key.modulus));
}

Signing signDigest(const hashing::Sha256Digest& digest, const cipher::BlockKey& secretKey, std::uint64_t publicExponent)
{
    Signing signing;
    signing.h = hashModulo(digest, secretKey.modulus);
    signing.s = keyPower(secretKey, signing.h);
    signing.check = keyPower({secretKey.modulus, publicExponent}, signing.s);
    return signing;
}

Verification verifyDigest(const hashing::Sha256Digest& digest, const Signature& signature,
                          const std::optional<cipher::BlockKey>& verifierKey)
{
    Verification verification;
    verification.key = verifierKey.value_or(cipher::BlockKey{signature.modulus, signature.publicExponent});
    verification.check = keyCheck(signature, verifierKey);
    if (verification.check == Check::FileKeyUnusable)
        return verification;
    verification.h = hashModulo(digest, verification.key.modulus);
    if (verification.check != Check::Valid)
        return verification;
    if (signature.value >= verification.key.modulus) {
        verification.check = Check::SignatureTooLarge;
        return verification;
    }
    verification.power = keyPower(verification.key, signature.value);
    if (*verification.power != *verification.h)
        verification.check = Check::PowerDiffers;
    return verification;
}

} // namespace signatures
