#pragma once

// A file's signature as a course first shows it: h is the file's SHA-256 read as a number, big-endian (its first byte
// the most significant, as a hash is written), and reduced mod R; the signature is s = h^X mod R, and it verifies
// when s^S mod R = h. Cutting the hash to R, 32 bits, is what lets the forgeries beside this work: a real signature
// pads the whole hash to the modulus' length instead.

#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "files/input_file.h"
#include "hashing/sha256.h"

#include <cstdint>
#include <optional>

namespace signatures {

struct FileDigest {
    hashing::Sha256Digest digest{};
    std::uint64_t size = 0; // bytes read
};

// The SHA-256 of the file from where it stands to its end, read in pieces; keepGoing hears (bytes read, file size),
// and nothing comes back when it answers false.
std::optional<FileDigest> digestFile(files::InputFile& file, const attacks::KeepGoing& keepGoing = {});

// The digest as a big-endian number mod modulus (from 1 to 2^32 - 1).
std::uint32_t hashModulo(const hashing::Sha256Digest& digest, std::uint64_t modulus);

// What a signature file holds: the key it claims and the signature itself.
struct Signature {
    std::uint64_t modulus = 0;
    std::uint64_t publicExponent = 0;
    std::uint64_t value = 0; // s
    friend bool operator==(const Signature&, const Signature&) = default;
};

struct Signing {
    std::uint32_t h = 0;
    std::uint32_t s = 0;
    std::uint32_t check = 0; // s^S mod R: h again when S and X belong to one key
    bool verifies() const { return check == h; }
};

// s = h^X mod R with the secret key (R, X), checked with the public exponent S.
Signing signDigest(const hashing::Sha256Digest& digest, const cipher::BlockKey& secretKey,
                   std::uint64_t publicExponent);

// value^exponent mod modulus for a valid key.
std::uint32_t keyPower(const cipher::BlockKey& key, std::uint64_t value);

// The checks in the order they are made; the first that fails decides.
enum class Check {
    Valid,
    ModulusDiffers,    // the verifier's R is not the signature file's
    ExponentDiffers,   // nor its S
    FileKeyUnusable,   // without the verifier's key, the file's R and S are no key
    SignatureTooLarge, // s >= R
    PowerDiffers,      // s^S mod R != h
};

struct Verification {
    Check check = Check::Valid;
    cipher::BlockKey key;               // the key checked with: the verifier's or the file's
    std::optional<std::uint32_t> h;     // once that key is usable
    std::optional<std::uint32_t> power; // s^S mod R, once s < R
    bool valid() const { return check == Check::Valid; }
};

// With the verifier's public key (R, S), or with none: then the signature file's own, which says nothing of who signed.
Verification verifyDigest(const hashing::Sha256Digest& digest, const Signature& signature,
                          const std::optional<cipher::BlockKey>& verifierKey);

} // namespace signatures
