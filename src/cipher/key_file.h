#pragma once
#include "files/atomic_file_writer.h"
#include "files/input_file.h"

// The key file: three text lines R, S, X, each ending in CR LF. It holds the secret exponent, so it is always
// written with owner-only permissions (0600).

#include <cstdint>
#include <filesystem>
#include <string>

namespace cipher {

struct KeyTexts {
    std::string r;
    std::string s;
    std::string x;
    friend bool operator==(const KeyTexts&, const KeyTexts&) = default;
};

// The largest file readKeyFile accepts.
inline constexpr std::uint64_t MaxKeyFileSize = 64 * 1024;

// Writes the three texts as typed, each followed by CR LF, as a whole (files::AtomicFileWriter), with owner-only
// permissions whatever the target's options say. Throws files::FileError.
void writeKeyFile(const files::OutputTarget& target, const KeyTexts& keys);

// Reads the first three lines of a key file. A line ends at CR, LF or CR LF, a last line without an ending counts,
// a NUL byte ends the text; each line loses its leading and trailing blanks and control characters (codes up to
// 32). Throws files::FileError when the file cannot be read, is larger than MaxKeyFileSize (texts::KeyFileTooLarge) or
// has fewer than three lines (texts::KeyFileTooShort, with the count), so a caller changes either all edits or none.
KeyTexts readKeyFile(files::InputFile& file);
KeyTexts readKeyFile(const std::filesystem::path& path);

} // namespace cipher
