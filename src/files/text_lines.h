#pragma once

// The small text files of a few lines (the key file, the signature file), read leniently: whatever wrote the lines.

#include "files/input_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// How large such a file may be, and what is said when it is not what it should be: `tooLarge` with the file for %1,
// `tooShort` with the file for %1 and the number of lines it has for %2.
struct LineFileRules {
    std::uint64_t maxSize;
    std::string_view tooLarge;
    std::string_view tooShort;
};

// The first `count` lines of the file. A line ends at CR, LF or CR LF, a last line without an ending counts, a NUL
// byte ends the text; each line loses its leading and trailing blanks and control characters (codes up to 32). Throws
// FileError when the file cannot be read, is larger than the rules allow or has fewer lines.
std::vector<std::string> readLeadingLines(InputFile& file, std::size_t count, const LineFileRules& rules);

} // namespace files
