#include "tasks/variant.h"

#include "cipher/block_key.h"
#include "keys/key_check.h"
#include "primes/modular_inverse.h"
#include "tasks/draw_stream.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <utility>

namespace tasks {

namespace {

// Draws of an item that collide with earlier students' before the last one is kept: only a list larger than the
// level has keys or sentences for gets there.
constexpr std::uint32_t MaxAttempts = 1000;

constexpr std::string_view CodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t CodeLength = 6;

struct KindInfo {
    Kind kind;
    std::string_view name;
    const char* title;
};

constexpr std::array<KindInfo, 6> Kinds{{
    {Kind::Key, "key", texts::KeyTitle},
    {Kind::Inverse, "inverse", texts::InverseTitle},
    {Kind::Power, "power", texts::PowerTitle},
    {Kind::Encrypt, "encrypt", texts::EncryptTitle},
    {Kind::Decrypt, "decrypt", texts::DecryptTitle},
    {Kind::Break, "break", texts::BreakTitle},
}};

const KindInfo& info(Kind kind) { return Kinds[static_cast<std::size_t>(kind)]; }

// The ranges of a level.
struct LevelRanges {
    std::uint64_t smallestFactor;
    std::uint64_t largestFactor;
    std::uint64_t largestExponent; // of S; 0: up to φ - 1
    std::uint64_t smallestBlock;
    std::uint64_t largestBlock; // 0: up to R - 2
};

constexpr LevelRanges HandRanges{11, 97, 99, 2, 0};
// Every product of two such factors lies within the moduli of the file cipher: 4099 · 4111 > 2^24, 65521^2 < 2^32.
constexpr LevelRanges ToolRanges{4097, 65535, 0, 1, cipher::SmallestModulus - 1};

const LevelRanges& rangesOf(Level level) { return level == Level::Hand ? HandRanges : ToolRanges; }

mpz_class power10(unsigned long exponent)
{
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, exponent);
    return value;
}

mpz_class powerMod(const mpz_class& base, const mpz_class& exponent, const mpz_class& modulus)
{
    mpz_class result;
    mpz_powm(result.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), modulus.get_mpz_t());
    return result;
}

std::uint64_t powerMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus)
{
    return powerMod(mpz_class(base), mpz_class(exponent), mpz_class(modulus)).get_ui();
}

mpz_class coprimeBetween(DrawStream& draw, const mpz_class& low, const mpz_class& high, const mpz_class& modulus)
{
    for (;;) {
        mpz_class candidate = draw.between(low, high);
        if (gcd(candidate, modulus) == 1)
            return candidate;
    }
}

// P, then Q within [P/2, 2P] and other than P, then S coprime to φ, other than its own inverse (X = S would leave
// the task nothing to find) and moving some block.
KeyNumbers drawKey(DrawStream& draw, Level level)
{
    const LevelRanges& ranges = rangesOf(level);
    KeyNumbers key;
    key.p = draw.primeBetween(ranges.smallestFactor, ranges.largestFactor);
    const std::uint64_t qLow = std::max(ranges.smallestFactor, (key.p + 1) / 2);
    const std::uint64_t qHigh = std::min(ranges.largestFactor, 2 * key.p);
    do
        key.q = draw.primeBetween(qLow, qHigh);
    while (key.q == key.p);
    key.r = key.p * key.q;
    key.phi = (key.p - 1) * (key.q - 1);
    const std::uint64_t sHigh =
        ranges.largestExponent == 0 ? key.phi - 1 : std::min(ranges.largestExponent, key.phi - 1);
    // With S = 1 mod lcm(P − 1, Q − 1) every block stays itself, and no block task could be drawn.
    const std::uint64_t everyBlockFixed = std::lcm(key.p - 1, key.q - 1);
    do {
        key.s = coprimeBetween(draw, 3, mpz_class(sHigh), mpz_class(key.phi)).get_ui();
        key.x = *primes::inverseModulo(key.s, key.phi);
    } while (key.x == key.s || (key.s - 1) % everyBlockFixed == 0);
    if (level == Level::Tool
        && !keys::checkKey(
                {static_cast<std::int64_t>(key.p), static_cast<std::int64_t>(key.q), static_cast<std::int64_t>(key.s)})
                .key)
        throw std::logic_error("drawKey: a key of the level Tool fails the key check");
    return key;
}

// M of 2 or 3 digits (Hand) or of 30 to 60 (Tool).
mpz_class drawModulus(DrawStream& draw, Level level)
{
    if (level == Level::Hand)
        return draw.between(20, 999);
    const unsigned long digits = draw.integerBetween(30, 60);
    return draw.between(power10(digits - 1), power10(digits) - 1);
}

// A below M of at least 2 or 30 digits, coprime to M.
InverseNumbers drawInverse(DrawStream& draw, Level level)
{
    InverseNumbers inverse;
    inverse.m = drawModulus(draw, level);
    inverse.a = coprimeBetween(draw, level == Level::Hand ? mpz_class(10) : power10(29), inverse.m - 1, inverse.m);
    mpz_invert(inverse.x.get_mpz_t(), inverse.a.get_mpz_t(), inverse.m.get_mpz_t());
    return inverse;
}

// X in [2, M - 1], N in [10, 99] (Hand) or [2^64, 2^99 - 1] (Tool).
PowerNumbers drawPower(DrawStream& draw, Level level)
{
    PowerNumbers power;
    power.m = drawModulus(draw, level);
    power.x = draw.between(2, power.m - 1);
    if (level == Level::Hand) {
        power.n = draw.between(10, 99);
    } else {
        mpz_class low;
        mpz_class high;
        mpz_ui_pow_ui(low.get_mpz_t(), 2, 64);
        mpz_ui_pow_ui(high.get_mpz_t(), 2, 99);
        power.n = draw.between(low, high - 1);
    }
    power.y = powerMod(power.x, power.n, power.m);
    return power;
}

// A block m from [2, R - 2] (Hand) or [1, 2^24 - 1] (Tool) and c = m^S mod R, drawn again while m is `other` or
// the key leaves it as it is (c = m: a task with nothing to find).
BlockNumbers drawBlock(DrawStream& draw, Level level, const KeyNumbers& key, std::uint64_t other)
{
    const LevelRanges& ranges = rangesOf(level);
    const std::uint64_t high = ranges.largestBlock == 0 ? key.r - 2 : ranges.largestBlock;
    BlockNumbers block;
    do {
        block.m = draw.integerBetween(ranges.smallestBlock, high);
        block.c = powerMod(block.m, key.s, key.r);
    } while (block.m == other || block.c == block.m);
    return block;
}

std::string drawCode(DrawStream& draw)
{
    std::string code;
    for (std::size_t i = 0; i < CodeLength; ++i)
        code += CodeAlphabet[draw.integerBetween(0, CodeAlphabet.size() - 1)];
    return code;
}

std::string numberKey(std::string_view what, const mpz_class& value) { return std::string(what) + value.get_str(); }

// What the earlier students of the list have drawn, by the identities of their items.
class ListDraws {
public:
    explicit ListDraws(Level level) : m_level(level) {}

    // The item drawn with attempt 0, 1, ... until none of its identities is taken (or the attempts run out); its
    // identities are then taken. The label of an item of the level is "<level name>/<item>".
    template <class Item>
    Item distinct(const hashing::Sha256Digest& seed, std::string_view item,
                  const std::function<Item(DrawStream&)>& draw,
                  const std::function<std::vector<std::string>(const Item&)>& identities)
    {
        const std::string label = std::string(levelName(m_level)) + '/' + std::string(item);
        return distinctLabelled(seed, label, draw, identities);
    }

    // The same for an item that every level draws alike.
    template <class Item>
    Item distinctLabelled(const hashing::Sha256Digest& seed, const std::string& label,
                          const std::function<Item(DrawStream&)>& draw,
                          const std::function<std::vector<std::string>(const Item&)>& identities)
    {
        Item drawn;
        std::vector<std::string> taken;
        for (std::uint32_t attempt = 0; attempt < MaxAttempts; ++attempt) {
            DrawStream stream(seed, label, attempt);
            drawn = draw(stream);
            taken = identities(drawn);
            if (std::none_of(taken.begin(), taken.end(), [&](const std::string& id) { return m_taken.contains(id); }))
                break;
        }
        m_taken.insert(taken.begin(), taken.end());
        return drawn;
    }

    Level level() const { return m_level; }

private:
    Level m_level;
    std::set<std::string> m_taken;
};

// A key of the list's level under `item`; no two keys of the list, of any item, share R.
KeyNumbers distinctKey(ListDraws& draws, const hashing::Sha256Digest& seed, std::string_view item)
{
    const Level level = draws.level();
    return draws.distinct<KeyNumbers>(
        seed, item, [level](DrawStream& draw) { return drawKey(draw, level); },
        [](const KeyNumbers& key) { return std::vector{numberKey("R:", key.r)}; });
}

// The key of the block tasks: no two students share it, and it is not the student's own task key. It has a pool of
// its own, so that the few keys there are by hand still go round a class twice.
KeyNumbers distinctBlockKey(ListDraws& draws, const hashing::Sha256Digest& seed, const KeyNumbers& taskKey)
{
    const Level level = draws.level();
    return draws.distinct<KeyNumbers>(
        seed, "block-key",
        [level, &taskKey](DrawStream& draw) {
            KeyNumbers key;
            do
                key = drawKey(draw, level);
            while (key.r == taskKey.r);
            return key;
        },
        [](const KeyNumbers& key) { return std::vector{numberKey("block R:", key.r)}; });
}

BreakNumbers drawBreak(ListDraws& draws, const hashing::Sha256Digest& seed, const std::string& code)
{
    BreakNumbers breaking;
    breaking.key = distinctKey(draws, seed, "break-key");
    constexpr std::size_t SentenceCount = std::size(texts::BreakSentences);
    breaking.sentence = draws.distinct<std::size_t>(
        seed, "break-text", [](DrawStream& draw) { return draw.integerBetween(0, SentenceCount - 1); },
        [](const std::size_t& sentence) { return std::vector{numberKey("text:", sentence)}; });
    breaking.text = texts::BreakSentences[breaking.sentence];
    breaking.fileName = "files/" + code + ".rsa";
    return breaking;
}

Variant drawVariant(ListDraws& draws, std::string_view word, const std::string& student)
{
    const Level level = draws.level();
    Variant variant;
    variant.student = student;
    variant.seed = variantSeed(word, student);
    const hashing::Sha256Digest& seed = variant.seed;
    variant.code = draws.distinctLabelled<std::string>(
        seed, "code", drawCode, [](const std::string& code) { return std::vector{"code:" + code}; });
    variant.key = distinctKey(draws, seed, "key");
    variant.inverse = draws.distinct<InverseNumbers>(
        seed, "inverse", [level](DrawStream& draw) { return drawInverse(draw, level); },
        [](const InverseNumbers& inverse) {
            return std::vector{"inverse:" + inverse.a.get_str() + '/' + inverse.m.get_str()};
        });
    variant.power = draws.distinct<PowerNumbers>(
        seed, "power", [level](DrawStream& draw) { return drawPower(draw, level); },
        [](const PowerNumbers& power) {
            return std::vector{"power:" + power.x.get_str() + '/' + power.n.get_str() + '/' + power.m.get_str()};
        });
    variant.blockKey = distinctBlockKey(draws, seed, variant.key);
    const KeyNumbers& key = variant.blockKey;
    variant.encrypt = draws.distinct<BlockNumbers>(
        seed, "encrypt", [level, &key](DrawStream& draw) { return drawBlock(draw, level, key, 0); },
        [](const BlockNumbers& block) { return std::vector{numberKey("m:", block.m)}; });
    const std::uint64_t encrypted = variant.encrypt.m;
    variant.decrypt = draws.distinct<BlockNumbers>(
        seed, "decrypt", [level, &key, encrypted](DrawStream& draw) { return drawBlock(draw, level, key, encrypted); },
        [](const BlockNumbers& block) { return std::vector{numberKey("c:", block.c)}; });
    if (level == Level::Tool)
        variant.breaking = drawBreak(draws, seed, variant.code);
    return variant;
}

std::vector<Kind> chosenKinds(Level level, std::vector<Kind> kinds)
{
    if (kinds.empty())
        return kindsOf(level);
    for (const Kind kind : kinds)
        if (!kindFitsLevel(kind, level))
            throw std::invalid_argument("makeTaskSet: a kind the level does not have");
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

} // namespace

std::string_view kindName(Kind kind) { return info(kind).name; }

std::optional<Kind> kindNamed(std::string_view name)
{
    for (const KindInfo& kind : Kinds)
        if (kind.name == name)
            return kind.kind;
    return std::nullopt;
}

std::string_view levelName(Level level) { return level == Level::Hand ? "hand" : "tool"; }

std::optional<Level> levelNamed(std::string_view name)
{
    for (const Level level : {Level::Hand, Level::Tool})
        if (levelName(level) == name)
            return level;
    return std::nullopt;
}

std::string_view levelTitle(Level level) { return level == Level::Hand ? texts::LevelHand : texts::LevelTool; }

std::string_view kindTitle(Kind kind) { return info(kind).title; }

bool kindFitsLevel(Kind kind, Level level) { return kind != Kind::Break || level == Level::Tool; }

std::vector<Kind> kindsOf(Level level)
{
    std::vector<Kind> kinds;
    std::copy_if(AllKinds.begin(), AllKinds.end(), std::back_inserter(kinds),
                 [level](Kind kind) { return kindFitsLevel(kind, level); });
    return kinds;
}

std::optional<TaskSet> makeTaskSet(std::string_view word, const std::vector<std::string>& students, Level level,
                                   std::vector<Kind> kinds, const attacks::KeepGoing& keepGoing)
{
    const std::string_view trimmed = trimBlanks(word);
    if (trimmed.empty())
        throw TaskError(texts::EmptyWord);
    TaskSet set{level, chosenKinds(level, std::move(kinds)), {}};
    ListDraws draws(level);
    const auto total = static_cast<std::int64_t>(students.size());
    for (const std::string& student : students) {
        if (keepGoing && !keepGoing(static_cast<std::int64_t>(set.variants.size()), total))
            return std::nullopt;
        set.variants.push_back(drawVariant(draws, trimmed, student));
    }
    return set;
}

TaskSet makeTaskSet(std::string_view word, const std::vector<std::string>& students, Level level,
                    std::vector<Kind> kinds)
{
    return *makeTaskSet(word, students, level, std::move(kinds), attacks::KeepGoing{});
}

} // namespace tasks
