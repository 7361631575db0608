#pragma once

// Two texts with one signature, for a hash cut to R: h takes at most R < 2^32 values, so among about 2^16 variants
// of one text that look the same two share their h (the birthday bound), and a signature of one is a signature of
// the other. The variants differ in blanks and tabs at the ends of the text's last lines.

#include "attacks/work_control.h"
#include "files/input_file.h"
#include "hashing/sha256.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace signatures {

inline constexpr std::uint64_t MaxCollisionTextSize = 1 << 20;

// A text file for the collision search, whole. Throws files::FileError when it is larger than MaxCollisionTextSize.
std::string readCollisionText(files::InputFile& file);

// The variants of a text: the ends of its last lines (up to 20 of them, as many as keep the varied part within a few
// KiB) get 20 invisible characters in all, each a bit of the variant's number: a blank for 0, a tab for 1. A line
// ends before its CR, LF or CR LF; a last line without one ends at the end of the text.
class TextVariants {
public:
    static constexpr int Bits = 20;
    static constexpr std::uint32_t Count = std::uint32_t{1} << Bits;

    explicit TextVariants(std::string text);

    struct VariedLine {
        std::size_t number; // 1-based
        std::size_t begin;  // where the line starts in the text
        std::size_t end;    // where the characters go: before the line's CR or LF
        int firstBit;       // of the variant's number
        int width;          // characters added
    };
    // The lines that get the characters, first to last.
    std::span<const VariedLine> variedLines() const { return m_varied; }
    // The characters that line gets in variant `index`.
    std::string ending(std::uint32_t index, const VariedLine& line) const;

    std::string variant(std::uint32_t index) const;
    // What every variant starts with, and what follows it in variant `index` (into `rest`, replacing its contents).
    std::string_view commonBeginning() const;
    void restOf(std::uint32_t index, std::string& rest) const;

    std::string_view text() const { return m_text; }

private:
    std::string m_text;
    std::vector<VariedLine> m_varied;
};

struct Collision {
    std::uint32_t firstIndex = 0;
    std::uint32_t secondIndex = 0;
    std::string first; // the texts of the two variants
    std::string second;
    hashing::Sha256Digest firstDigest{};
    hashing::Sha256Digest secondDigest{};
    std::uint32_t h = 0;     // their common SHA-256 mod R
    std::uint64_t tries = 0; // variants hashed, the second one included
};

// Hashes the variants in the order of their numbers until one's h mod `modulus` (from 1 to 2^32 - 1) was seen
// before: the same input finds the same pair. keepGoing hears (variants hashed, TextVariants::Count); nothing comes
// back when it answers false. Among 2^20 variants two collide but with a vanishing chance; if none does, throws
// std::runtime_error (texts::NoCollision).
std::optional<Collision> findCollision(const TextVariants& variants, std::uint64_t modulus,
                                       const attacks::KeepGoing& keepGoing = {});

} // namespace signatures
