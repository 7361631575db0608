#pragma once

// Small text files read whole (the key file, the signature file, a text, a list of a class), and their lines, read
// leniently: whatever wrote them.

#include "files/input_file.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The whole file, a plain file or a stream. Throws FileError when it cannot be read, with `tooLarge` (the file for
// %1) when it holds more than maxSize bytes (also when it grew to that while it was read), and with
// texts::ChangedWhileRead when it ended before the size it had when its reading began.
std::string readWholeFile(InputFile& file, std::uint64_t maxSize, std::string_view tooLarge);

// The lines of a text, at most `wanted` of them: a line ends at CR, LF or CR LF, a last line without an ending counts,
// and a text that ends with a line end has no empty line after it.
std::vector<std::string_view> splitLines(std::string_view text,
                                         std::size_t wanted = std::numeric_limits<std::size_t>::max());

// How large such a file may be, and what is said when it is not what it should be: `tooLarge` with the file for %1,
// `tooShort` with the file for %1 and the number of lines it has for %2.
struct LineFileRules {
    std::uint64_t maxSize;
    std::string_view tooLarge;
    std::string_view tooShort;
};

// The first `count` lines of the file (splitLines); a NUL byte ends the text, and each line loses its leading and
// trailing blanks and control characters (codes up to 32). Throws FileError when the file cannot be read, is larger
// than the rules allow or has fewer lines.
std::vector<std::string> readLeadingLines(InputFile& file, std::size_t count, const LineFileRules& rules);

} // namespace files
