// Variants for a class: distinct keys, blocks and messages, every answer right by GMP, the levels' ranges, and a
// variant that depends on nothing but the word and the student line (and, for a colliding item, the earlier lines).

#include "answer_rows.h"
#include "support/task_test_support.h"

#include "keys/key_check.h"
#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

using tasks::Kind;
using tasks::Level;
using testing_support::answerRows;
using testing_support::classOf;
using testing_support::wrongAnswer;

std::size_t distinctCount(const std::vector<std::string>& values)
{
    return std::set<std::string>(values.begin(), values.end()).size();
}

std::size_t digits(const mpz_class& value) { return value.get_str().size(); }

void expectBalanced(const tasks::KeyNumbers& key, std::uint64_t below)
{
    EXPECT_NE(key.p, key.q);
    EXPECT_NE(key.p, 2u);
    EXPECT_LE(std::max(key.p, key.q), 2 * std::min(key.p, key.q));
    EXPECT_LT(std::max(key.p, key.q), below);
}

void expectToolKey(const tasks::KeyNumbers& key)
{
    expectBalanced(key, 65536);
    const keys::KeyReport report = keys::checkKey(
        {static_cast<std::int64_t>(key.p), static_cast<std::int64_t>(key.q), static_cast<std::int64_t>(key.s)});
    ASSERT_TRUE(report.key);
    EXPECT_EQ(report.key->x, key.x);
}

// Every answer of the set recomputed on GMP, and the values that must be distinct among its students.
struct Distinct {
    std::vector<std::string> moduli, blockModuli, codes, plainBlocks, cipherBlocks, texts;
};

Distinct checkEveryAnswer(const tasks::TaskSet& set)
{
    Distinct distinct;
    for (const testing_support::AnswerRow& row : answerRows(tasks::answersCsv(set))) {
        EXPECT_EQ(wrongAnswer(row), "") << row.student << ", task " << row.task << " (" << row.kind << ")";
        if (row.kind == "key" || row.kind == "break")
            distinct.moduli.push_back(row.kind == "key" ? row.answer.at("R") : row.given.at("R"));
        if (row.kind == "encrypt") {
            distinct.plainBlocks.push_back(row.given.at("m"));
            distinct.blockModuli.push_back(row.given.at("R"));
        }
        if (row.kind == "decrypt")
            distinct.cipherBlocks.push_back(row.given.at("c"));
        if (row.kind == "break")
            distinct.texts.push_back(row.answer.at("text"));
    }
    for (const tasks::Variant& variant : set.variants)
        distinct.codes.push_back(variant.code);
    return distinct;
}

// The identities an item must not share with an earlier student's: R, A and M, X, N and M, the variant code.
std::vector<std::string> identities(const tasks::Variant& variant)
{
    return {std::to_string(variant.key.r), variant.inverse.a.get_str() + '/' + variant.inverse.m.get_str(),
            variant.power.x.get_str() + '/' + variant.power.n.get_str() + '/' + variant.power.m.get_str(),
            variant.code};
}

} // namespace

TEST(Variants, SixtyStudentsWithTheProgram)
{
    const tasks::TaskSet set = tasks::makeTaskSet("весна-2026", classOf(60), Level::Tool, {});
    ASSERT_EQ(set.variants.size(), 60u);
    const Distinct distinct = checkEveryAnswer(set);
    EXPECT_EQ(distinctCount(distinct.moduli), 120u); // the own keys and the break keys together
    EXPECT_EQ(distinctCount(distinct.blockModuli), 60u);
    EXPECT_EQ(distinctCount(distinct.codes), 60u);
    EXPECT_EQ(distinctCount(distinct.plainBlocks), 60u);
    EXPECT_EQ(distinctCount(distinct.cipherBlocks), 60u);
    EXPECT_EQ(distinctCount(distinct.texts), 60u);
    for (const tasks::Variant& variant : set.variants) {
        expectToolKey(variant.key);
        expectToolKey(variant.blockKey);
        expectToolKey(variant.breaking.value().key);
        EXPECT_NE(variant.blockKey.r, variant.key.r); // the block tasks do not print the key task's answers
        for (const mpz_class* value : {&variant.inverse.a, &variant.inverse.m, &variant.power.m}) {
            EXPECT_GE(digits(*value), 30u);
            EXPECT_LE(digits(*value), 60u);
        }
        EXPECT_LE(mpz_sizeinbase(variant.power.n.get_mpz_t(), 2), 99u);
        EXPECT_LT(variant.encrypt.m, 1u << 24);
        EXPECT_NE(variant.encrypt.m, variant.decrypt.m);
        EXPECT_EQ(variant.code.size(), 6u);
    }
}

TEST(Variants, SixtyStudentsByHand)
{
    const tasks::TaskSet set = tasks::makeTaskSet("весна-2026", classOf(60), Level::Hand, {});
    EXPECT_EQ(set.kinds, (std::vector{Kind::Key, Kind::Inverse, Kind::Power, Kind::Encrypt, Kind::Decrypt}));
    const Distinct distinct = checkEveryAnswer(set);
    EXPECT_EQ(distinctCount(distinct.moduli), 60u);
    EXPECT_EQ(distinctCount(distinct.blockModuli), 60u);
    EXPECT_EQ(distinctCount(distinct.plainBlocks), 60u);
    EXPECT_EQ(distinctCount(distinct.cipherBlocks), 60u);
    for (const tasks::Variant& variant : set.variants) {
        expectBalanced(variant.key, 100);
        expectBalanced(variant.blockKey, 100);
        EXPECT_NE(variant.blockKey.r, variant.key.r);
        for (const tasks::KeyNumbers* key : {&variant.key, &variant.blockKey}) {
            EXPECT_LT(key->s, 100u);
            EXPECT_NE(key->x, key->s); // S its own inverse would leave nothing to find
        }
        EXPECT_FALSE(variant.breaking);
        for (const mpz_class* value : {&variant.inverse.a, &variant.inverse.m, &variant.power.m}) {
            EXPECT_GE(digits(*value), 2u);
            EXPECT_LE(digits(*value), 3u);
        }
        EXPECT_LT(variant.power.n, 100);
        EXPECT_LT(variant.encrypt.m, variant.blockKey.r);
        EXPECT_NE(variant.encrypt.c, variant.encrypt.m); // a block the key leaves alone is no task
        EXPECT_NE(variant.decrypt.c, variant.decrypt.m);
    }
}

TEST(Variants, AVariantDependsOnTheWordAndTheLine)
{
    const std::vector<std::string> students = classOf(5);
    const std::string first = tasks::answersCsv(tasks::makeTaskSet("слово", students, Level::Tool, {}));
    EXPECT_EQ(tasks::answersCsv(tasks::makeTaskSet("  слово\t", students, Level::Tool, {})), first);
    EXPECT_NE(tasks::answersCsv(tasks::makeTaskSet("слово2", students, Level::Tool, {})), first);

    std::vector<std::string> longer = students;
    longer.emplace_back("Новенький");
    const std::string withMore = tasks::answersCsv(tasks::makeTaskSet("слово", longer, Level::Tool, {}));
    EXPECT_TRUE(withMore.starts_with(first));

    // The kinds chosen change no number of the others.
    const tasks::TaskSet some = tasks::makeTaskSet("слово", students, Level::Tool, {Kind::Break, Kind::Power});
    const tasks::TaskSet all = tasks::makeTaskSet("слово", students, Level::Tool, {});
    EXPECT_EQ(some.kinds, (std::vector{Kind::Power, Kind::Break}));
    for (std::size_t i = 0; i < students.size(); ++i) {
        const auto someItems = tasks::taskItems(some, some.variants[i]);
        const auto allItems = tasks::taskItems(all, all.variants[i]);
        EXPECT_EQ(tasks::joinedValues(someItems[0].given), tasks::joinedValues(allItems[2].given));
        EXPECT_EQ(someItems[1].number, 2);
        EXPECT_EQ(tasks::joinedValues(someItems[1].answer), tasks::joinedValues(allItems[5].answer));
    }
}

// By hand there are only 113 keys, so in a class of 60 many a key collides: only the later student draws again, and
// only the colliding item.
TEST(Variants, OnlyACollidingItemDependsOnTheEarlierStudents)
{
    const std::vector<std::string> students = classOf(60);
    const tasks::TaskSet set = tasks::makeTaskSet("весна-2026", students, Level::Hand, {});
    std::vector<std::set<std::string>> earlier(4);
    int redrawnKeys = 0;
    for (std::size_t i = 0; i < students.size(); ++i) {
        const tasks::Variant alone = tasks::makeTaskSet("весна-2026", {students[i]}, Level::Hand, {}).variants.front();
        const std::vector<std::string> own = identities(alone);
        const std::vector<std::string> inList = identities(set.variants[i]);
        for (std::size_t item = 0; item < own.size(); ++item) {
            if (inList[item] != own[item]) {
                EXPECT_TRUE(earlier[item].contains(own[item])) << students[i] << ", item " << item;
            }
            earlier[item].insert(inList[item]);
        }
        if (inList[0] != own[0])
            ++redrawnKeys;
        else
            EXPECT_EQ(set.variants[i].key.s, alone.key.s);
    }
    EXPECT_GT(redrawnKeys, 0);
}

TEST(Variants, TheWordMustNotBeBlankAndBreakNeedsTheProgram)
{
    EXPECT_THROW(tasks::makeTaskSet(" \t", classOf(2), Level::Tool, {}), tasks::TaskError);
    EXPECT_THROW(tasks::makeTaskSet("слово", classOf(2), Level::Hand, {Kind::Break}), std::invalid_argument);
}

TEST(Variants, StoppingGivesNoSet)
{
    int calls = 0;
    const auto stopped =
        tasks::makeTaskSet("слово", classOf(10), Level::Tool, {}, [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, 10);
            EXPECT_EQ(done, calls++);
            return done < 3;
        });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(calls, 4);
}

// A key whose S moves no block (S = 1 mod lcm(P − 1, Q − 1), e.g. P = 11, Q = 13, S = 61) would leave the block
// tasks nothing to draw; by hand, where there are few keys, classes met one often.
TEST(Variants, EveryKeyByHandMovesSomeBlock)
{
    EXPECT_EQ(tasks::makeTaskSet("s", {"Студент 3"}, Level::Hand, {}).variants.size(), 1u);
    for (int word = 0; word < 40; ++word) {
        const tasks::TaskSet set = tasks::makeTaskSet("слово " + std::to_string(word), classOf(30), Level::Hand, {});
        for (const tasks::Variant& variant : set.variants)
            for (const tasks::KeyNumbers* key : {&variant.key, &variant.blockKey}) {
                EXPECT_NE((key->s - 1) % std::lcm(key->p - 1, key->q - 1), 0u) << key->p << ' ' << key->q;
                EXPECT_NE(key->x, key->s);
            }
    }
}
