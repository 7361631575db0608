#pragma once

// The keys of the commands that take them, from -R, -S and -X or from a key file: each a whole number
// (readIntegerArgument) within the limits of a key that brings every block back.

#include "cipher/block_key.h"
#include "cipher/key_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace cli {

// Key texts and where they came from: the arguments -R, -S and -X (no file; a refusal is an InputError, exit 2), or a
// key file, whose name and line a refusal gives (files::FileError, exit 1).
struct KeySource {
    cipher::KeyTexts texts;
    std::optional<std::filesystem::path> keyFile;
};

// R, and S or X: the key a cipher command runs with.
cipher::BlockKey readBlockKey(const KeySource& source, cipher::KeyField exponent);

// R, and each exponent whose text is not empty, back as plain decimal texts that the core's key reading takes.
cipher::KeyTexts readKeyTexts(const KeySource& source);

} // namespace cli
