#include "signatures/collision.h"

#include "files/text_fill.h"
#include "files/text_lines.h"
#include "signatures/signature.h"
#include "signatures/signature_texts.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace signatures {

namespace {

// The varied part is hashed once per variant: it stays within this, however long the last lines are.
constexpr std::size_t MaxVariedPart = 4096;
constexpr std::size_t MaxVariedLines = TextVariants::Bits;
// How often the search asks whether to go on.
constexpr std::uint32_t TriesBetweenQuestions = 4096;

struct LineSpan {
    std::size_t begin;
    std::size_t end; // before the line's CR or LF
};

// Where the lines of the text begin and end; an empty text is one empty line.
std::vector<LineSpan> lineSpans(std::string_view text)
{
    std::vector<LineSpan> spans;
    for (const std::string_view line : files::splitLines(text)) {
        const auto begin = static_cast<std::size_t>(line.data() - text.data());
        spans.push_back({begin, begin + line.size()});
    }
    if (spans.empty())
        spans.push_back({0, 0});
    return spans;
}

} // namespace

std::string readCollisionText(files::InputFile& file)
{
    return files::readWholeFile(file, MaxCollisionTextSize, texts::TextTooLarge);
}

TextVariants::TextVariants(std::string text) : m_text(std::move(text))
{
    const std::vector<LineSpan> lines = lineSpans(m_text);
    std::size_t count = 1;
    while (count < std::min(lines.size(), MaxVariedLines)
           && m_text.size() - lines[lines.size() - count - 1].end <= MaxVariedPart)
        ++count;
    const int width = Bits / static_cast<int>(count);
    const int wider = Bits % static_cast<int>(count);
    int bit = 0;
    for (std::size_t line = lines.size() - count; line < lines.size(); ++line) {
        const int added = width + (static_cast<int>(m_varied.size()) < wider ? 1 : 0);
        m_varied.push_back({line + 1, lines[line].begin, lines[line].end, bit, added});
        bit += added;
    }
}

std::string TextVariants::ending(std::uint32_t index, const VariedLine& line) const
{
    std::string characters;
    for (int k = 0; k < line.width; ++k)
        characters += (index >> (line.firstBit + k)) & 1 ? '\t' : ' ';
    return characters;
}

std::string_view TextVariants::commonBeginning() const
{
    return std::string_view(m_text).substr(0, m_varied.front().end);
}

void TextVariants::restOf(std::uint32_t index, std::string& rest) const
{
    rest.clear();
    std::size_t at = m_varied.front().end;
    for (const VariedLine& line : m_varied) {
        rest.append(m_text, at, line.end - at);
        rest += ending(index, line);
        at = line.end;
    }
    rest.append(m_text, at);
}

std::string TextVariants::variant(std::uint32_t index) const
{
    std::string rest;
    restOf(index, rest);
    return std::string(commonBeginning()) + rest;
}

std::optional<Collision> findCollision(const TextVariants& variants, std::uint64_t modulus,
                                       const attacks::KeepGoing& keepGoing)
{
    hashing::Sha256 beginning;
    beginning.update(variants.commonBeginning());
    const auto digestOf = [&beginning, &variants](std::uint32_t index, std::string& rest) {
        variants.restOf(index, rest);
        return beginning.digestWith(rest);
    };

    std::unordered_map<std::uint32_t, std::uint32_t> seen; // h -> the first variant that had it
    seen.reserve(std::size_t{1} << 18);
    std::string rest;
    for (std::uint32_t index = 0; index < TextVariants::Count; ++index) {
        if (index % TriesBetweenQuestions == 0 && keepGoing && !keepGoing(index, TextVariants::Count))
            return std::nullopt;
        const hashing::Sha256Digest digest = digestOf(index, rest);
        const std::uint32_t h = hashModulo(digest, modulus);
        const auto [earlier, isNew] = seen.try_emplace(h, index);
        if (isNew)
            continue;
        Collision collision;
        collision.firstIndex = earlier->second;
        collision.secondIndex = index;
        collision.first = variants.variant(collision.firstIndex);
        collision.second = variants.variant(index);
        collision.firstDigest = digestOf(collision.firstIndex, rest);
        collision.secondDigest = digest;
        collision.h = h;
        collision.tries = std::uint64_t{index} + 1;
        return collision;
    }
    throw std::runtime_error(files::fillIn(texts::NoCollision, std::to_string(TextVariants::Count)));
}

} // namespace signatures
