// The collision of the hash cut to R: the variants of a text, and two of them with one h and one signature.

#include "signatures/collision.h"
#include "signatures/signature.h"
#include "signatures/signature_report.h"

#include "support/scratch_files.h"

#include "files/file_error.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using signatures::TextVariants;

const std::string Contract = "Договор займа\n"
                             "Иванов И. И. получил от Петрова П. П. 100 рублей\n"
                             "и вернёт их до 1 июня.\n"
                             "Подписи сторон:\n";

// The text without blanks and tabs at the ends of its lines.
std::string withoutTrailingBlanks(const std::string& text)
{
    std::string result;
    std::string pending;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            pending += c;
            continue;
        }
        if (c != '\r' && c != '\n')
            result += pending;
        pending.clear();
        result += c;
    }
    return result;
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::uint64_t gmpHash(const std::string& text, std::uint64_t modulus)
{
    const hashing::Sha256Digest digest = hashing::sha256(text);
    mpz_class number;
    mpz_import(number.get_mpz_t(), digest.size(), 1, 1, 1, 0, digest.data());
    return mpz_class(number % mpz_class(std::to_string(modulus))).get_ui();
}

TEST(TextVariants, AddTwentyInvisibleCharactersToTheLastLines)
{
    struct Row {
        const char* label;
        std::string text;
        std::size_t variedLines;
        std::size_t firstVaried;
    };
    const Row rows[] = {
        {"empty", "", 1, 1},
        {"one line without an end", "abc", 1, 1},
        {"four lines", Contract, 4, 1},
        {"CR LF and a last line without an end", "a\r\nb\r\nc", 3, 1},
        {"thirty lines", std::string(30, '\n'), 20, 11},
        {"long last lines", "head\n" + std::string(5000, 'x') + "\n" + std::string(3000, 'y') + "\n", 2, 2},
        {"a long last line", "head\n" + std::string(5000, 'x'), 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const TextVariants variants(row.text);
        ASSERT_EQ(variants.variedLines().size(), row.variedLines);
        EXPECT_EQ(variants.variedLines().front().number, row.firstVaried);
        int width = 0;
        for (const TextVariants::VariedLine& line : variants.variedLines())
            width += line.width;
        EXPECT_EQ(width, TextVariants::Bits);
        for (const std::uint32_t index : {0u, 1u, 0x5A5A5u, TextVariants::Count - 1}) {
            const std::string variant = variants.variant(index);
            EXPECT_EQ(variant.size(), row.text.size() + TextVariants::Bits);
            EXPECT_EQ(withoutTrailingBlanks(variant), withoutTrailingBlanks(row.text));
            std::string rest;
            variants.restOf(index, rest);
            EXPECT_EQ(std::string(variants.commonBeginning()) + rest, variant);
        }
    }
}

TEST(TextVariants, EveryNumberGivesAnotherText)
{
    const TextVariants variants(Contract);
    std::set<std::string> seen;
    for (std::uint32_t index = 0; index < 4096; ++index)
        seen.insert(variants.variant(index * 257 % TextVariants::Count));
    EXPECT_EQ(seen.size(), 4096u);
    EXPECT_EQ(variants.variant(0), "Договор займа     \n"
                                   "Иванов И. И. получил от Петрова П. П. 100 рублей     \n"
                                   "и вернёт их до 1 июня.     \n"
                                   "Подписи сторон:     \n");
    EXPECT_EQ(variants.variant(1).substr(0, variants.variant(1).find('\n')), "Договор займа\t    ");
}

TEST(Collision, TwoVariantsShareHAndASignatureButNotTheirSha256)
{
    // R = 65521 · 65519 with its keys; the largest R; a key modulus near the smallest.
    const struct {
        cipher::BlockKey secret;
        std::uint64_t publicExponent;
    } keys[] = {
        {{4292870399u, 1475213633}, 65537},
        {{4294967295u, 1}, 1},
        {{100160063, 35910881}, 65537},
    };
    for (const auto& key : keys) {
        const std::uint64_t R = key.secret.modulus;
        SCOPED_TRACE("R = " + std::to_string(R));
        const TextVariants variants(Contract);
        std::int64_t lastAsked = -1;
        const auto collision = signatures::findCollision(variants, R, [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, TextVariants::Count);
            lastAsked = done;
            return true;
        });
        ASSERT_TRUE(collision);
        EXPECT_NE(collision->first, collision->second);
        EXPECT_EQ(withoutTrailingBlanks(collision->first), Contract);
        EXPECT_EQ(withoutTrailingBlanks(collision->second), Contract);
        EXPECT_EQ(collision->firstDigest, hashing::sha256(collision->first));
        EXPECT_EQ(collision->secondDigest, hashing::sha256(collision->second));
        EXPECT_NE(collision->firstDigest, collision->secondDigest);
        EXPECT_EQ(gmpHash(collision->first, R), collision->h);
        EXPECT_EQ(gmpHash(collision->second, R), collision->h);
        EXPECT_LT(collision->firstIndex, collision->secondIndex);
        EXPECT_EQ(collision->tries, collision->secondIndex + 1u);
        EXPECT_LT(collision->tries, TextVariants::Count / 2) << "the birthday bound is about 2^16";
        EXPECT_GE(lastAsked, 0);

        const signatures::Signing first =
            signatures::signDigest(collision->firstDigest, key.secret, key.publicExponent);
        const cipher::BlockKey publicKey{R, key.publicExponent};
        EXPECT_TRUE(
            signatures::verifyDigest(collision->secondDigest, {R, key.publicExponent, first.s}, publicKey).valid());
        EXPECT_EQ(signatures::collisionSignatureLines(*collision, key.secret, key.publicExponent).back(),
                  "Проверка варианта 2 той же подписью: s^S mod R = " + std::to_string(collision->h)
                      + " = h — подпись верна");

        const auto again = signatures::findCollision(variants, R);
        EXPECT_EQ(again->firstIndex, collision->firstIndex);
        EXPECT_EQ(again->secondIndex, collision->secondIndex);
    }
}

TEST(Collision, StopsWhenAskedAndReportsTheDifferingLines)
{
    const TextVariants variants("один\nдва\n");
    EXPECT_FALSE(
        signatures::findCollision(variants, 4292870399u, [](std::int64_t done, std::int64_t) { return done < 8192; }));

    const auto collision = signatures::findCollision(variants, 4292870399u);
    ASSERT_TRUE(collision);
    const std::vector<std::string> lines =
        signatures::collisionReport(variants, *collision, 4292870399u, std::chrono::milliseconds(42));
    EXPECT_EQ(lines[0], "Перебрано вариантов текста: " + std::to_string(collision->tries) + " за 42,000 мс");
    EXPECT_EQ(lines[1], "По парадоксу дней рождения ожидалось около √(π·R/2) ≈ 82117");
    EXPECT_EQ(lines[4], "h = SHA-256 mod R у обоих вариантов = " + std::to_string(collision->h) + " (R = 4292870399)");
    EXPECT_EQ(lines[5], "Варианты различаются невидимыми знаками в концах строк (· — пробел, → — табуляция):");
    // Each line that differs, as each variant has it, with its ten invisible characters marked.
    ASSERT_GE(lines.size(), 9u);
    ASSERT_EQ((lines.size() - 7) % 2, 0u);
    for (std::size_t at = 6; at + 1 < lines.size(); at += 2) {
        const std::string line = lines[at].substr(0, lines[at].find(','));
        EXPECT_TRUE(line == "строка 1" || line == "строка 2") << lines[at];
        EXPECT_TRUE(lines[at].starts_with(line + ", вариант 1: «")) << lines[at];
        EXPECT_TRUE(lines[at + 1].starts_with(line + ", вариант 2: «")) << lines[at + 1];
        EXPECT_NE(lines[at], lines[at + 1]);
        for (const std::string& shown : {lines[at], lines[at + 1]})
            EXPECT_EQ(occurrences(shown, "·") + occurrences(shown, "→"), 10u) << shown;
    }
    EXPECT_EQ(lines.back(), "Подпись одного варианта верна и для другого: их h совпадают");
}

// The report reaches a terminal: a line's control characters and escape sequences show as the block table shows
// them, and a long line only its beginning.
TEST(Collision, TheDifferingLinesShowNoControlCharacters)
{
    std::string cyrillic;
    for (int letter = 0; letter < 200; ++letter)
        cyrillic += "ж";
    const TextVariants variants("hello\033]0;PWNED\007\033[31mred\n" + cyrillic + "\n");
    const auto collision = signatures::findCollision(variants, 16777259u);
    ASSERT_TRUE(collision);
    const std::vector<std::string> lines =
        signatures::collisionReport(variants, *collision, 16777259u, std::chrono::milliseconds(1));
    std::string shortened;
    for (std::size_t letter = 0; letter < signatures::ShownLineLength; ++letter)
        shortened += "ж";
    const std::map<std::string, std::string> shown{{"строка 1", "hello.]0;PWNED..[31mred"},
                                                   {"строка 2", shortened + "…"}};
    int differing = 0;
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) << line;
        const std::size_t comma = line.find(',');
        const auto expected = shown.find(line.substr(0, comma));
        if (comma == std::string::npos || expected == shown.end())
            continue;
        // The line as shown, then only its marked ending.
        const std::size_t start = line.find("«") + std::string_view("«").size();
        EXPECT_EQ(line.substr(start, expected->second.size()), expected->second) << line;
        std::string ending = line.substr(start + expected->second.size());
        for (const std::string_view mark : {"·", "→"})
            for (std::size_t at = ending.find(mark); at != std::string::npos; at = ending.find(mark))
                ending.erase(at, mark.size());
        EXPECT_EQ(ending, "»") << line;
        ++differing;
    }
    EXPECT_GE(differing, 2);
}

TEST(Collision, ReadsAShortTextOnly)
{
    const testing_support::ScratchDir dir;
    testing_support::writeText(dir / "short", Contract);
    files::InputFile file(dir / "short");
    EXPECT_EQ(signatures::readCollisionText(file), Contract);
    testing_support::writeText(dir / "long", std::string(signatures::MaxCollisionTextSize + 1, 'a'));
    files::InputFile longFile(dir / "long");
    EXPECT_THROW(signatures::readCollisionText(longFile), files::FileError);
}

} // namespace
