#include "keys/key_check.h"

#include "support/cipher_test_support.h"
#include "support/recording_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using keys::Check;

struct CandidateRow {
    const char* label;
    keys::KeyCandidate candidate;
    std::set<Check> failing;
    std::set<Check> unjudged;
    std::map<Check, std::string> lines; // the lines that matter for the row, word for word
};

// What a P or Q that is not prime leaves unknown.
const std::set<Check> withoutPhi = {Check::Phi, Check::ExponentRange, Check::Coprime};
const std::string PhiNeedsPrimes = "φ = (P−1)·(Q−1) не считается: формула верна только для простых P и Q";

const std::string ModulusPrefix = "R = P·Q = ";
const std::string TooSmallReason = " — мало: нужно R > $FFFFFF (16777215), чтобы любой блок из 3 байт был меньше R";
const std::string TooLargeReason =
    " — велико: нужно R ≤ $FFFFFFFF (4294967295), чтобы шифрованный блок помещался в 4 байта";
const std::string InRangeReason = " — в пределах $FFFFFF (16777215) < R ≤ $FFFFFFFF (4294967295)";

const std::vector<CandidateRow> candidateRows = {
    {"a good key",
     {10007, 10009, 65537},
     {},
     {},
     {{Check::PPrime, "P = 10007 — простое"},
      {Check::QPrime, "Q = 10009 — простое"},
      {Check::Distinct, "P ≠ Q"},
      {Check::ModulusRange, ModulusPrefix + "100160063" + InRangeReason},
      {Check::Phi, "φ = (P−1)·(Q−1) = 100140048"},
      {Check::ExponentRange, "1 < S = 65537 < φ = 100140048"},
      {Check::Coprime, "НОД(S, φ) = 1"},
      {Check::SecretExponent, "X = 35910881 — секретный ключ, решение S·X = 1 (mod φ)"},
      {Check::Inverse, "Проверка: S·X mod φ = 1"}}},
    {"composite P: its smallest divisor, and (P−1)·(Q−1) is no φ",
     {10001, 10009, 65537},
     {Check::PPrime},
     withoutPhi,
     {{Check::PPrime, "P = 10001 — не простое: делится на 73"},
      {Check::Phi, PhiNeedsPrimes},
      {Check::ExponentRange, "S = 65537: S < φ не проверить без φ"},
      {Check::Coprime, "НОД(S, φ) не проверить без φ"}}},
    {"composite Q, a product of two large primes",
     {10007, 4611685975477714963, 65537},
     {Check::QPrime, Check::ModulusRange},
     withoutPhi,
     {{Check::QPrime, "Q = 4611685975477714963 — не простое: делится на 2147483629"},
      {Check::ModulusRange, ModulusPrefix + "46149141556605493634741" + TooLargeReason}}},
    {"composite P with S = 1: S is too small whatever φ is",
     {10001, 10009, 1},
     {Check::PPrime, Check::ExponentRange},
     {Check::Phi, Check::Coprime},
     {{Check::ExponentRange, "S = 1 — мало: нужно 1 < S < φ"}}},
    {"P below 2",
     {1, 10009, 65537},
     {Check::PPrime, Check::ModulusRange},
     withoutPhi,
     {{Check::PPrime, "P = 1 — не простое: простые числа начинаются с 2"}, {Check::Phi, PhiNeedsPrimes}}},
    {"negative Q",
     {10007, -10009, 65537},
     {Check::QPrime, Check::ModulusRange},
     withoutPhi,
     {{Check::QPrime, "Q = -10009 — не простое: простые числа начинаются с 2"},
      {Check::ModulusRange, ModulusPrefix + "-100160063" + TooSmallReason}}},
    {"P = Q",
     {10007, 10007, 65537},
     {Check::Distinct},
     {},
     {{Check::Distinct, "P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня"}}},
    {"R just below the lower bound",
     {4093, 4099, 65537},
     {Check::ModulusRange},
     {},
     {{Check::ModulusRange, ModulusPrefix + "16777207" + TooSmallReason}}},
    {"R at $FFFFFF",
     {4095, 4097, 65537},
     {Check::PPrime, Check::QPrime, Check::ModulusRange},
     withoutPhi,
     {{Check::ModulusRange, ModulusPrefix + "16777215" + TooSmallReason}}},
    {"R = $FFFFFF + 1 is allowed",
     {2, 8388608, 65537},
     {Check::QPrime},
     withoutPhi,
     {{Check::PPrime, "P = 2 — простое"}, {Check::ModulusRange, ModulusPrefix + "16777216" + InRangeReason}}},
    {"the smallest good R",
     {1549, 10831, 65537},
     {},
     {},
     {{Check::ModulusRange, ModulusPrefix + "16777219" + InRangeReason}}},
    {"the largest good R",
     {2, 2147483647, 65537},
     {},
     {},
     {{Check::ModulusRange, ModulusPrefix + "4294967294" + InRangeReason},
      {Check::SecretExponent, "X = 1431677609 — секретный ключ, решение S·X = 1 (mod φ)"}}},
    // The window's caption says R < $FFFFFFFF, but every cipher value below R = $FFFFFFFF still fits in 4 bytes.
    {"R = $FFFFFFFF is allowed",
     {65535, 65537, 65537},
     {Check::PPrime},
     withoutPhi,
     {{Check::ModulusRange, ModulusPrefix + "4294967295" + InRangeReason}}},
    {"R just above $FFFFFFFF",
     {641, 6700417, 65537},
     {Check::ModulusRange},
     {},
     {{Check::ModulusRange, ModulusPrefix + "4294967297" + TooLargeReason}}},
    {"R = 2^32",
     {65536, 65536, 65537},
     {Check::PPrime, Check::QPrime, Check::Distinct, Check::ModulusRange},
     withoutPhi,
     {{Check::PPrime, "P = 65536 — не простое: делится на 2"}}},
    {"S = 1",
     {10007, 10009, 1},
     {Check::ExponentRange},
     {},
     {{Check::ExponentRange, "S = 1 — мало: нужно 1 < S < φ"}, {Check::Coprime, "НОД(S, φ) = 1"}}},
    {"S = φ: every S that fits lies below φ",
     {10007, 10009, 100140048},
     {Check::ExponentRange, Check::Coprime},
     {},
     {{Check::ExponentRange, "S = 100140048 — велико: нужно S < φ = 100140048"},
      {Check::Coprime, "НОД(S, φ) = 100140048: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; "
                       "S должно быть меньше φ = 100140048"}}},
    {"S above φ, sharing a factor with it",
     {10007, 10009, 100140050},
     {Check::ExponentRange, Check::Coprime},
     {},
     {{Check::Coprime, "НОД(S, φ) = 2: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; "
                       "S должно быть меньше φ = 100140048"}}},
    {"S above φ and coprime to it",
     {10007, 10009, 100140049},
     {Check::ExponentRange},
     {},
     {{Check::Coprime, "НОД(S, φ) = 1"}}},
    {"S = φ - 1", {10007, 10009, 100140047}, {}, {}, {{Check::ExponentRange, "1 < S = 100140047 < φ = 100140048"}}},
    {"S sharing a factor with φ: the next S that fits",
     {10007, 10009, 65535},
     {Check::Coprime},
     {},
     {{Check::Coprime, "НОД(S, φ) = 3: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; "
                       "ближайшее подходящее S = 65537"}}},
    {"even S",
     {10007, 10009, 4},
     {Check::Coprime},
     {},
     {{Check::Coprime, "НОД(S, φ) = 4: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; "
                       "ближайшее подходящее S = 5"}}},
};

TEST(KeyCheck, EveryFindingOfEveryCandidate)
{
    for (const CandidateRow& row : candidateRows) {
        SCOPED_TRACE(row.label);
        testing_support::RecordingHooks hooks;
        const keys::KeyReport report = keys::checkKey(row.candidate);

        std::set<Check> failing;
        std::set<Check> unjudged;
        std::map<Check, std::string> lines;
        for (const keys::Finding& finding : report.findings) {
            EXPECT_TRUE(lines.emplace(finding.check, finding.text).second) << finding.text;
            if (finding.verdict == keys::Verdict::Fails)
                failing.insert(finding.check);
            if (finding.verdict == keys::Verdict::Unjudged)
                unjudged.insert(finding.check);
        }
        EXPECT_EQ(failing, row.failing);
        EXPECT_EQ(unjudged, row.unjudged);
        for (const auto& [check, line] : row.lines)
            EXPECT_EQ(lines[check], line);

        // Every check up to gcd(S, φ) speaks; X and its proofs, and the lessons' lines, only for a key without a fault.
        const bool good = row.failing.empty() && row.unjudged.empty();
        const auto checks = std::ranges::count_if(
            report.findings, [](const keys::Finding& finding) { return finding.check <= Check::RoundTrip; });
        EXPECT_EQ(checks, good ? 10 : 7);
        EXPECT_EQ(report.findings.size() > 10, good);
        EXPECT_EQ(report.key.has_value(), good);
        EXPECT_TRUE(hooks.messages.empty());
        EXPECT_TRUE(hooks.verdicts.empty());
    }
}

TEST(KeyCheck, AGoodKeyComesWithItsProofs)
{
    for (const CandidateRow& row : candidateRows) {
        if (!row.failing.empty() || !row.unjudged.empty())
            continue;
        SCOPED_TRACE(row.label);
        const keys::KeyReport report = keys::checkKey(row.candidate);
        ASSERT_TRUE(report.key);
        const keys::CheckedKey& key = *report.key;
        EXPECT_EQ(key.r, key.p * key.q);
        EXPECT_EQ(key.phi, (key.p - 1) * (key.q - 1));
        EXPECT_EQ(key.s * key.x % key.phi, 1u);
        EXPECT_LT(key.x, key.phi); // both below 2^32, so the product above stays within 64 bits
        // "ABC" as one block, least significant byte first, through the plain power both ways.
        const std::uint64_t block = 'A' | 'B' << 8 | 'C' << 16;
        const std::uint64_t cipherValue = testing_support::plainPowMod(block, key.s, key.r);
        EXPECT_EQ(report.findings[9].text, "Блок «ABC» = " + std::to_string(block) + " → шифр "
                                               + std::to_string(cipherValue) + " → снова «ABC»");
        EXPECT_EQ(key.texts(), (cipher::KeyTexts{std::to_string(key.r), std::to_string(key.s), std::to_string(key.x)}));
    }
}

// The lines as the key wizard lists them, verdict first, for keys as a student types them.
TEST(KeyCheck, LinesOfTypedKeys)
{
    struct Row {
        const char* label;
        keys::KeyCandidate candidate;
        std::vector<std::string> lines;
    };
    const std::string goodPrimes[] = {"да  P = 10007 — простое", "да  Q = 10009 — простое", "да  P ≠ Q",
                                      "да  " + ModulusPrefix + "100160063" + InRangeReason,
                                      "да  φ = (P−1)·(Q−1) = 100140048"};
    const auto withGoodPrimes = [&](std::initializer_list<std::string> rest) {
        std::vector<std::string> lines(std::begin(goodPrimes), std::end(goodPrimes));
        lines.insert(lines.end(), rest);
        return lines;
    };
    const std::vector<Row> rows = {
        {"a good key",
         {10007, 10009, 65537},
         withGoodPrimes(
             {"да  1 < S = 65537 < φ = 100140048", "да  НОД(S, φ) = 1",
              "да  X = 35910881 — секретный ключ, решение S·X = 1 (mod φ)", "да  Проверка: S·X mod φ = 1",
              "да  Блок «ABC» = 4407873 → шифр 69890284 → снова «ABC»",
              "!   Блоков, которые шифр оставляет неизменными (m^S = m mod R): 27. Это больше неизбежных 9: у S − 1 "
              "с P − 1 или с Q − 1 общий делитель больше 2, такое S лучше сменить",
              "!   P и Q слишком близки: метод Ферма раскладывает R за 1 шаг, возьмите P и Q подальше друг "
              "от друга"})},
        {"composite P: no line about φ or S says yes",
         {10001, 10009, 65537},
         {"НЕТ P = 10001 — не простое: делится на 73", "да  Q = 10009 — простое", "да  P ≠ Q",
          "да  " + ModulusPrefix + "100100009" + InRangeReason, "?   " + PhiNeedsPrimes,
          "?   S = 65537: S < φ не проверить без φ", "?   НОД(S, φ) не проверить без φ"}},
        {"S = φ",
         {10007, 10009, 100140048},
         withGoodPrimes({"НЕТ S = 100140048 — велико: нужно S < φ = 100140048",
                         "НЕТ НОД(S, φ) = 100140048: S и φ должны быть взаимно простыми, иначе секретного ключа X "
                         "нет; S должно быть меньше φ = 100140048"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(keys::checkLines(keys::checkKey(row.candidate)), row.lines);
    }
}

} // namespace
