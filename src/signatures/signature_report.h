#pragma once

// What the window and the command line show of a signature, a verification and the two forgeries: finished lines,
// numbers in plain decimal.

#include "cipher/block_key.h"
#include "signatures/collision.h"
#include "signatures/forgery.h"
#include "signatures/signature.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace signatures {

struct FileFacts {
    std::string name; // as the user gave it
    FileDigest digest;
};

// The file, its size and its SHA-256; h with R; s; and the check with S.
std::vector<std::string> signReport(const FileFacts& file, const cipher::BlockKey& secretKey, const Signing& signing);

// The file, the signature file's numbers, whose key was used (the file's own: texts::KeyFromSignature), h, s^S mod R
// as far as the checks came, and last the verdict, which names the file and the check that failed.
std::vector<std::string> verifyReport(const FileFacts& file, std::string_view signatureName, const Signature& signature,
                                      bool keyFromSignature, const Verification& verification);
std::string verdictLine(std::string_view fileName, const Signature& signature, const Verification& verification);

std::vector<std::string> forgeryReport(const cipher::BlockKey& publicKey, const BlockForgery& forgery);

// The characters of a differing line that the report shows at most; a longer line shows its beginning.
inline constexpr std::size_t ShownLineLength = 80;

// The tries and their time, the two digests, the common h and the lines whose ends differ, marked visibly. A line's
// own characters show as the block table shows them (attacks::blockText), an unreadable byte as '.', so that no
// control character of the text reaches a terminal.
std::vector<std::string> collisionReport(const TextVariants& variants, const Collision& collision,
                                         std::uint64_t modulus, std::chrono::duration<double> elapsed);
// A signature of the first variant with the secret key (R, X), and its check on the second with S.
std::vector<std::string> collisionSignatureLines(const Collision& collision, const cipher::BlockKey& secretKey,
                                                 std::uint64_t publicExponent);

} // namespace signatures
