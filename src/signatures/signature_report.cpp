#include "signatures/signature_report.h"

#include "attacks/block_text.h"
#include "files/text_fill.h"
#include "signatures/signature_texts.h"
#include "wording/hex_bytes.h"
#include "wording/russian_numbers.h"
#include "wording/text_width.h"

#include <cmath>
#include <numbers>
#include <span>

namespace signatures {

namespace {

using files::fillIn;

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string keyNumbers(const cipher::BlockKey& key)
{
    return fillIn(texts::KeyNumbers, number(key.modulus), number(key.exponent));
}

void addFileLines(std::vector<std::string>& lines, const FileFacts& file)
{
    lines.push_back(fillIn(texts::FileLine, file.name, wording::countText(file.digest.size, wording::ByteNouns)));
    lines.push_back(fillIn(texts::Sha256Line, hashing::hexText(file.digest.digest)));
}

std::string hashLine(std::uint32_t h, std::uint64_t modulus)
{
    return fillIn(texts::HashLine, number(h), number(modulus));
}

std::string failedCheck(const Signature& signature, const Verification& verification)
{
    switch (verification.check) {
    case Check::ModulusDiffers:
        return fillIn(texts::ModulusDiffers, number(signature.modulus), number(verification.key.modulus));
    case Check::ExponentDiffers:
        return fillIn(texts::ExponentDiffers, number(signature.publicExponent), number(verification.key.exponent));
    case Check::FileKeyUnusable:
        return texts::FileKeyUnusable;
    case Check::SignatureTooLarge:
        return fillIn(texts::SignatureTooLarge, number(signature.value), number(verification.key.modulus));
    case Check::PowerDiffers:
        return fillIn(texts::PowerDiffers, number(verification.power.value_or(0)), number(verification.h.value_or(0)));
    case Check::Valid:
        break;
    }
    return {};
}

// Blanks and tabs that can be seen.
std::string marked(std::string_view invisible)
{
    std::string shown;
    for (const char c : invisible)
        shown += c == '\t' ? "→" : "·";
    return shown;
}

std::span<const std::uint8_t> bytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A line as the block table would show its bytes, its beginning only when it is long.
std::string shownLine(std::string_view line, attacks::TextEncoding encoding)
{
    const std::string shown = attacks::blockText(bytesOf(line), encoding);
    const std::string_view start = wording::leadingCharacters(shown, ShownLineLength);
    return start.size() == shown.size() ? shown : std::string(start) + texts::LineCut;
}

void addDifferingLines(std::vector<std::string>& lines, const TextVariants& variants, const Collision& collision)
{
    lines.emplace_back(texts::DifferingEnds);
    const attacks::TextEncoding encoding = attacks::guessEncoding(bytesOf(variants.text()));
    for (const TextVariants::VariedLine& line : variants.variedLines()) {
        const std::string first = variants.ending(collision.firstIndex, line);
        const std::string second = variants.ending(collision.secondIndex, line);
        if (first == second)
            continue;
        const std::string content = shownLine(variants.text().substr(line.begin, line.end - line.begin), encoding);
        for (const auto& [variant, ending] : {std::pair{"1", &first}, std::pair{"2", &second}})
            lines.push_back(fillIn(texts::DifferingLine, {number(line.number), variant, content + marked(*ending)}));
    }
}

} // namespace

std::vector<std::string> signReport(const FileFacts& file, const cipher::BlockKey& secretKey, const Signing& signing)
{
    std::vector<std::string> lines;
    addFileLines(lines, file);
    lines.push_back(hashLine(signing.h, secretKey.modulus));
    lines.push_back(fillIn(texts::SignatureValue, number(signing.s)));
    lines.push_back(signing.verifies() ? fillIn(texts::SignCheckHolds, number(signing.check))
                                       : fillIn(texts::SignCheckFails, number(signing.check), number(signing.h)));
    return lines;
}

std::string verdictLine(std::string_view fileName, const Signature& signature, const Verification& verification)
{
    if (verification.valid())
        return fillIn(texts::Valid, fileName);
    return fillIn(texts::Invalid, fileName, failedCheck(signature, verification));
}

std::vector<std::string> verifyReport(const FileFacts& file, std::string_view signatureName, const Signature& signature,
                                      bool keyFromSignature, const Verification& verification)
{
    std::vector<std::string> lines;
    addFileLines(lines, file);
    lines.push_back(fillIn(texts::SignatureFileLine, {signatureName, number(signature.modulus),
                                                      number(signature.publicExponent), number(signature.value)}));
    lines.push_back(keyFromSignature ? std::string(texts::KeyFromSignature)
                                     : fillIn(texts::VerifierKey, keyNumbers(verification.key)));
    if (verification.h)
        lines.push_back(hashLine(*verification.h, verification.key.modulus));
    if (verification.power)
        lines.push_back(fillIn(texts::PowerLine, number(*verification.power)));
    lines.push_back(verdictLine(file.name, signature, verification));
    return lines;
}

std::vector<std::string> forgeryReport(const cipher::BlockKey& publicKey, const BlockForgery& forgery)
{
    return {
        fillIn(texts::ForgeryKey, keyNumbers(publicKey)),
        fillIn(texts::ForgeryChosen, number(forgery.s)),
        fillIn(texts::ForgeryBlock, number(forgery.m)),
        fillIn(texts::ForgeryBytes, wording::hexBytes(forgery.bytes), attacks::blockText(forgery.bytes)),
        fillIn(texts::ForgeryCheck, number(forgery.m)),
    };
}

std::vector<std::string> collisionReport(const TextVariants& variants, const Collision& collision,
                                         std::uint64_t modulus, std::chrono::duration<double> elapsed)
{
    const auto expected = std::llround(std::sqrt(std::numbers::pi * static_cast<double>(modulus) / 2));
    std::vector<std::string> lines{
        fillIn(texts::CollisionTries, number(collision.tries), wording::durationText(elapsed)),
        fillIn(texts::CollisionExpected, std::to_string(expected)),
        fillIn(texts::VariantDigest, "1", hashing::hexText(collision.firstDigest)),
        fillIn(texts::VariantDigest, "2", hashing::hexText(collision.secondDigest)),
        fillIn(texts::CommonHash, number(collision.h), number(modulus)),
    };
    addDifferingLines(lines, variants, collision);
    lines.emplace_back(texts::OneSignsBoth);
    return lines;
}

std::vector<std::string> collisionSignatureLines(const Collision& collision, const cipher::BlockKey& secretKey,
                                                 std::uint64_t publicExponent)
{
    const Signing signing = signDigest(collision.firstDigest, secretKey, publicExponent);
    const Verification other = verifyDigest(collision.secondDigest, {secretKey.modulus, publicExponent, signing.s},
                                            cipher::BlockKey{secretKey.modulus, publicExponent});
    return {
        fillIn(texts::VariantSigned, number(signing.s)),
        other.valid() ? fillIn(texts::OtherVerifies, number(other.power.value_or(0)))
                      : fillIn(texts::OtherFails, number(other.power.value_or(0)), number(other.h.value_or(0))),
    };
}

} // namespace signatures
