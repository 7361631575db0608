#pragma once

// How the bytes of a plaintext block are shown as text, in the block table and in the report of repeated blocks.
//
// A block's text holds the characters that begin in it, so that the text column read from top to bottom reads as
// the file does. In UTF-8 a character may run on into the next block (a Cyrillic letter takes two bytes of a
// block's three): it is shown whole in the block where it begins, and the bytes that end it show nothing in the
// block that holds them. In Windows-1251 (as the help text is written) every byte is a character of its own. A byte
// that is no readable character shows as '.': a control character, a zero of the padding, a byte that is no part of
// a valid character, and the part of a character cut off by the edge of a block whose neighbour is not known (a
// block shown alone, the end of the file).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace attacks {

enum class TextEncoding { Utf8, Windows1251 };

// The encoding of a plaintext, from a sample of its start: UTF-8 unless a byte of 0x80 or more is no part of a
// valid UTF-8 character (one cut off by the end of the sample counts as valid); Windows-1251 then.
TextEncoding guessEncoding(std::span<const std::uint8_t> sample);

// Enough plaintext blocks from the start of a file to tell its encoding.
inline constexpr std::size_t EncodingSampleBlocks = std::size_t{1} << 14;

// The text of `block`, UTF-8; `before` and `after` are the blocks around it, empty where none is known.
std::string blockText(std::span<const std::uint8_t> before, std::span<const std::uint8_t> block,
                      std::span<const std::uint8_t> after, TextEncoding encoding);
// The same for a block shown alone.
std::string blockText(std::span<const std::uint8_t> block, TextEncoding encoding = TextEncoding::Utf8);

} // namespace attacks
