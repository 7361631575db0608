#include "cli/key_arguments.h"

#include "cli/argument_limits.h"
#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/file_arguments.h"
#include "cli/limit_texts.h"
#include "files/file_error.h"
#include "files/text_fill.h"
#include "longnum/int_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace cli {

namespace {

struct KeyLine {
    const std::string* text;
    const char* name;
    const char* number; // its line in a key file
};

KeyLine keyLine(const cipher::KeyTexts& texts, cipher::KeyField field)
{
    switch (field) {
    case cipher::KeyField::R:
        return {&texts.r, texts::ModulusOption, "1"};
    case cipher::KeyField::S:
        return {&texts.s, texts::PublicKeyOption, "2"};
    case cipher::KeyField::X:
        break;
    }
    return {&texts.x, texts::SecretKeyOption, "3"};
}

std::uint64_t readKeyNumber(const KeySource& source, cipher::KeyField field)
{
    const KeyLine line = keyLine(source.texts, field);
    const bool modulus = field == cipher::KeyField::R;
    const std::int64_t min = modulus ? cipher::SmallestModulus : 1;
    const std::int64_t max = modulus ? cipher::LargestModulus : std::numeric_limits<std::int64_t>::max();
    if (!source.keyFile)
        return static_cast<std::uint64_t>(readIntegerArgument(line.name, *line.text, min, max));
    try {
        const std::string name =
            files::fillIn(limit_texts::NamedLine,
                          files::fillIn(limit_texts::KeyFileLine, line.number, source.keyFile->string()), line.name);
        return static_cast<std::uint64_t>(readIntegerArgument(name, *line.text, min, max));
    } catch (const InputError& error) {
        // A file that holds no key is no mistake in the command line.
        throw files::FileError(error.what());
    }
}

} // namespace

KeySource KeyOptions::source(std::initializer_list<std::string_view> inputs) const
{
    if (!keyFile)
        return {{modulus.value_or(""), publicExponent.value_or(""), secretExponent.value_or("")}, {}};
    if (*keyFile == StandardStream && std::ranges::find(inputs, StandardStream) != inputs.end())
        throw UsageError(texts::KeyAndInputFromStdin);
    return withInput(*keyFile, [](files::InputFile& file) {
        return KeySource{cipher::readKeyFile(file), file.path()};
    });
}

void addKeyOptions(CLI::App& command, KeyOptions& options, KeyFrom from,
                   std::initializer_list<ExponentOption> exponents)
{
    CLI::Option* keyFile = from == KeyFrom::FileOrNumbers
                               ? command.add_option("-k", options.keyFile, texts::KeyFileOption)->type_name(texts::File)
                               : nullptr;
    CLI::Option* modulus = command.add_option("-R", options.modulus, texts::ModulusOption)->type_name(texts::Number);
    if (keyFile)
        keyFile->excludes(modulus);
    else
        modulus->required();
    for (const ExponentOption& exponent : exponents) {
        const bool publicKey = exponent.field == cipher::KeyField::S;
        CLI::Option* option =
            command
                .add_option(publicKey ? "-S" : "-X", publicKey ? options.publicExponent : options.secretExponent,
                            exponent.help)
                ->type_name(texts::Number);
        if (keyFile)
            keyFile->excludes(option);
        if (exponent.required && !keyFile) {
            option->required();
            continue;
        }
        option->needs(modulus);
        if (exponent.required)
            modulus->needs(option);
    }
}

cipher::BlockKey readBlockKey(const KeySource& source, cipher::KeyField exponent)
{
    const std::uint64_t modulus = readKeyNumber(source, cipher::KeyField::R);
    return {modulus, readKeyNumber(source, exponent)};
}

cipher::KeyTexts readKeyTexts(const KeySource& source)
{
    const auto text = [&](cipher::KeyField field) {
        const std::string& given = *keyLine(source.texts, field).text;
        return field != cipher::KeyField::R && given.empty()
                   ? std::string()
                   : longnum::int64ToText(static_cast<std::int64_t>(readKeyNumber(source, field)));
    };
    return {text(cipher::KeyField::R), text(cipher::KeyField::S), text(cipher::KeyField::X)};
}

} // namespace cli
