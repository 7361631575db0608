#include "keys/key_check.h"

#include "cipher/block_bytes.h"
#include "cipher/block_cipher.h"
#include "files/text_fill.h"
#include "keys/key_texts.h"
#include "keys/key_weaknesses.h"
#include "longnum/int128.h"
#include "longnum/int_text.h"
#include "primes/modular_inverse.h"
#include "primes/smallest_divisor.h"
#include "wording/russian_numbers.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace keys {

namespace {

// Products of two signed 64-bit factors, exactly.
using longnum::Int128;

std::string toText(Int128 value)
{
    if (value < 0)
        return "-" + toText(-value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

std::string toText(std::int64_t value) { return longnum::int64ToText(value); }

Int128 greatestCommonDivisor(Int128 a, Int128 b)
{
    a = a < 0 ? -a : a;
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

std::string verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Holds:
        return texts::Holds;
    case Verdict::Fails:
        return texts::Fails;
    case Verdict::Unjudged:
        return texts::Unjudged;
    case Verdict::Warning:
        return texts::Warns;
    }
    return {};
}

bool allHold(const std::vector<Finding>& findings)
{
    return std::all_of(findings.begin(), findings.end(), [](const Finding& finding) { return finding.holds(); });
}

Finding found(Check check, Verdict verdict, std::string_view pattern, const std::string& first = {},
              const std::string& second = {})
{
    return {check, verdict, files::fillIn(pattern, first, second)};
}

Finding found(Check check, bool holds, std::string_view pattern, const std::string& first = {},
              const std::string& second = {})
{
    return found(check, holds ? Verdict::Holds : Verdict::Fails, pattern, first, second);
}

Finding factorFinding(Check check, std::string_view name, std::int64_t value)
{
    const std::string named = std::string(name) + " = " + toText(value);
    if (value < 2)
        return found(check, false, texts::FactorBelowTwo, named);
    const std::int64_t divisor = primes::smallestDivisor(value);
    if (divisor == value)
        return found(check, true, texts::FactorPrime, named);
    return found(check, false, texts::FactorComposite, named, toText(divisor));
}

Finding modulusFinding(Int128 r)
{
    if (r < static_cast<Int128>(cipher::SmallestModulus))
        return found(Check::ModulusRange, false, texts::ModulusTooSmall, toText(r));
    if (r > static_cast<Int128>(cipher::LargestModulus))
        return found(Check::ModulusRange, false, texts::ModulusTooLarge, toText(r));
    return found(Check::ModulusRange, true, texts::ModulusInRange, toText(r));
}

Finding exponentRangeFinding(std::int64_t s, Int128 phi)
{
    if (s <= 1)
        return found(Check::ExponentRange, false, texts::ExponentTooSmall, toText(s));
    if (s >= phi)
        return found(Check::ExponentRange, false, texts::ExponentTooLarge, toText(s), toText(phi));
    return found(Check::ExponentRange, true, texts::ExponentInRange, toText(s), toText(phi));
}

Finding coprimeFinding(std::int64_t s, Int128 phi)
{
    const Int128 divisor = greatestCommonDivisor(s, phi);
    if (divisor == 1)
        return found(Check::Coprime, true, texts::Coprime);
    // φ − 1 is coprime to φ, so below φ the search always ends with an S.
    for (Int128 next = std::max<Int128>(Int128{s} + 1, 2); next < phi; ++next)
        if (greatestCommonDivisor(next, phi) == 1)
            return found(Check::Coprime, false, texts::NotCoprime, toText(divisor), toText(next));
    return found(Check::Coprime, false, texts::NotCoprimeAbovePhi, toText(divisor), toText(phi));
}

// Without prime factors (P·Q's φ is (P−1)(Q−1) only for primes) only S <= 1 can be judged.
void addUnjudgedExponentFindings(std::vector<Finding>& findings, std::int64_t s)
{
    findings.push_back(found(Check::Phi, Verdict::Unjudged, texts::PhiNeedsPrimes));
    findings.push_back(s <= 1 ? found(Check::ExponentRange, false, texts::ExponentTooSmall, toText(s))
                              : found(Check::ExponentRange, Verdict::Unjudged, texts::ExponentUnjudged, toText(s)));
    findings.push_back(found(Check::Coprime, Verdict::Unjudged, texts::CoprimeUnjudged));
}

// Runs the 4 bytes of one block through a block loop of the file cipher.
std::array<std::uint8_t, 4> throughBlockLoop(std::array<std::uint8_t, 4> block, const cipher::BlockKey& key,
                                             bool encrypting)
{
    std::array<std::uint8_t, 4> result{};
    cipher::BlockBuffers buffers;
    buffers.OutputBytes = result;
    if (encrypting) {
        buffers.InputBytes = std::span(block).first(3);
        buffers.InputCount = 3;
        buffers.InputBlockCount = 1;
        cipher::encryptBlocks(buffers, key);
    } else {
        buffers.InputBytes = block;
        buffers.CipherCount = 4;
        buffers.CipherBlockCount = 1;
        cipher::decryptBlocks(buffers, key);
    }
    return result;
}

std::uint32_t blockValue(const std::array<std::uint8_t, 4>& block) { return cipher::readBlockValue(block.data(), 4); }

Finding roundTripFinding(const CheckedKey& key)
{
    const std::array<std::uint8_t, 4> plain{'A', 'B', 'C', 0};
    const auto cipherBlock = throughBlockLoop(plain, {key.r, key.s}, true);
    const auto back = throughBlockLoop(cipherBlock, {key.r, key.x}, false);
    if (back == plain)
        return found(Check::RoundTrip, true, texts::RoundTripHolds, std::to_string(blockValue(plain)),
                     std::to_string(blockValue(cipherBlock)));
    return found(Check::RoundTrip, false, texts::RoundTripFails, std::to_string(blockValue(cipherBlock)),
                 std::to_string(blockValue(back)));
}

// P = 2 leaves fewer than the unavoidable 9: only 0 and 1 modulo 2.
Finding fixedBlocksFinding(const CheckedKey& key)
{
    const std::uint64_t count = fixedBlockCount(key.p, key.q, key.s);
    const std::string line = files::fillIn(texts::FixedBlockCount, std::to_string(count));
    if (count < UnavoidableFixedBlocks)
        return {Check::FixedBlocks, Verdict::Holds, line};
    if (count == UnavoidableFixedBlocks)
        return {Check::FixedBlocks, Verdict::Holds, line + ". " + texts::FixedUnavoidable};
    return {Check::FixedBlocks, Verdict::Warning, line + ". " + texts::FixedAvoidable};
}

void addLessonFindings(KeyReport& report)
{
    const CheckedKey& key = *report.key;
    report.findings.push_back(fixedBlocksFinding(key));
    if (const auto steps = fermatStepCount(key.p, key.q); steps && *steps <= CloseFactorSteps)
        report.findings.push_back(found(Check::CloseFactors, Verdict::Warning, texts::CloseFactors,
                                        wording::countText(*steps, texts::StepNouns)));
    if (isSmallForWiener(key.r, key.x))
        report.findings.push_back(found(Check::SmallSecret, Verdict::Warning, texts::SmallSecret, std::to_string(key.x),
                                        wording::decimalText(wienerBound(key.r), 1)));
}

// The findings that need a valid P, Q and S: X, its check and the block round trip.
void addSecretExponentFindings(KeyReport& report, const KeyCandidate& candidate)
{
    CheckedKey key;
    key.p = static_cast<std::uint64_t>(candidate.p);
    key.q = static_cast<std::uint64_t>(candidate.q);
    key.r = key.p * key.q;
    key.phi = (key.p - 1) * (key.q - 1);
    key.s = static_cast<std::uint64_t>(candidate.s);
    key.x = *primes::inverseModulo(key.s, key.phi);
    report.findings.push_back(found(Check::SecretExponent, true, texts::SecretExponent, std::to_string(key.x)));

    const std::uint64_t product = static_cast<std::uint64_t>(static_cast<Int128>(key.s) * key.x % key.phi);
    report.findings.push_back(product == 1
                                  ? found(Check::Inverse, true, texts::InverseHolds)
                                  : found(Check::Inverse, false, texts::InverseFails, std::to_string(product)));
    report.findings.push_back(roundTripFinding(key));
    if (!allHold(report.findings))
        return;
    report.key = key;
    addLessonFindings(report);
}

} // namespace

cipher::KeyTexts CheckedKey::texts() const { return {std::to_string(r), std::to_string(s), std::to_string(x)}; }

KeyReport checkKey(const KeyCandidate& candidate)
{
    KeyReport report;
    auto& findings = report.findings;
    findings.push_back(factorFinding(Check::PPrime, "P", candidate.p));
    findings.push_back(factorFinding(Check::QPrime, "Q", candidate.q));
    const bool primeFactors = allHold(findings);
    findings.push_back(candidate.p != candidate.q ? found(Check::Distinct, true, texts::FactorsDistinct)
                                                  : found(Check::Distinct, false, texts::FactorsEqual));
    findings.push_back(modulusFinding(Int128{candidate.p} * candidate.q));
    if (!primeFactors) {
        addUnjudgedExponentFindings(findings, candidate.s);
        return report;
    }
    const Int128 phi = Int128{candidate.p - 1} * (candidate.q - 1);
    findings.push_back(found(Check::Phi, true, texts::Phi, toText(phi)));
    findings.push_back(exponentRangeFinding(candidate.s, phi));
    findings.push_back(coprimeFinding(candidate.s, phi));
    if (allHold(findings))
        addSecretExponentFindings(report, candidate);
    return report;
}

std::vector<std::string> checkLines(const KeyReport& report)
{
    std::vector<std::string> lines;
    for (const Finding& finding : report.findings) {
        lines.push_back(verdictText(finding.verdict) + finding.text);
    }
    return lines;
}

} // namespace keys
