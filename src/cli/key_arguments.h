#pragma once

// The keys of the commands that take them, from -R, -S and -X or from a key file: each a whole number
// (readIntegerArgument) within the limits of a key that brings every block back.

#include "cipher/block_key.h"
#include "cipher/key_file.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace cli {

// Key texts and where they came from: the arguments -R, -S and -X (no file; a refusal is an InputError, exit 2), or a
// key file, whose name and line a refusal gives (files::FileError, exit 1).
struct KeySource {
    cipher::KeyTexts texts;
    std::optional<std::filesystem::path> keyFile;
};

// The key options of a command as CLI11 reads them: -k ФАЙЛ, or -R with the exponents the command takes.
struct KeyOptions {
    std::optional<std::string> keyFile;
    std::optional<std::string> modulus;
    std::optional<std::string> publicExponent;
    std::optional<std::string> secretExponent;

    // Whether the line names a key; CLI11 has checked how its options go together.
    bool given() const { return keyFile || modulus; }
    // The key that the options name, once given(): the key file ("-" is the standard input, which none of the
    // command's `inputs` may be then; UsageError otherwise) or the numbers.
    KeySource source(std::initializer_list<std::string_view> inputs = {}) const;
    // The key file as one of the command's inputs, which no output may replace (outputTarget); empty for numbers.
    std::string_view inputFile() const { return keyFile ? std::string_view(*keyFile) : std::string_view(); }
};

// -S or -X with its help line. A required exponent and -R come together; an optional one only needs -R.
struct ExponentOption {
    cipher::KeyField field;
    const char* help;
    bool required = true;
};

enum class KeyFrom {
    FileOrNumbers, // -k ФАЙЛ or -R with the exponents, never both; the command says what a line without a key lacks
    Numbers,       // -R and the required exponents, which the line must give
};

// Binds the options to `options`: -k (for FileOrNumbers), -R and the exponents, in that order, with the checks
// CLI11 makes of how they go together.
void addKeyOptions(CLI::App& command, KeyOptions& options, KeyFrom from,
                   std::initializer_list<ExponentOption> exponents);

// R, and S or X: the key a cipher command runs with.
cipher::BlockKey readBlockKey(const KeySource& source, cipher::KeyField exponent);

// R, and each exponent whose text is not empty, back as plain decimal texts that the core's key reading takes.
cipher::KeyTexts readKeyTexts(const KeySource& source);

} // namespace cli
