#include "cli/commands.h"
#include "cli/keygen_texts.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/block_streams.h"
#include "cipher/key_file.h"
#include "cli/cli_texts.h"
#include "cli/progress_bar.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "keys/key_check.h"
#include "keys/key_texts.h"
#include "keys/prime_pair.h"
#include "longnum/int_text.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

// "-" names the standard input or the standard output.
constexpr std::string_view StandardStream = "-";

// Runs `use` on the input file of that name, or on the standard input.
template <class Use>
auto withInput(const std::string& name, Use use)
{
    if (name == StandardStream) {
        files::InputFile input = files::InputFile::standardInput();
        return use(input);
    }
    files::InputFile input(name);
    return use(input);
}

files::OutputTarget outputTarget(const std::string& name, files::WriteOptions options)
{
    if (name == StandardStream)
        return files::OutputTarget::standardOutput();
    return {name, options};
}

enum class Direction { Encrypt, Decrypt };

struct CipherOptions {
    std::optional<std::string> keyFile;
    std::optional<std::string> modulus;
    std::optional<std::string> exponent;
    std::string input;
    std::string output;
};

cipher::KeyTexts keyTexts(const CipherOptions& options, Direction direction)
{
    const bool encrypting = direction == Direction::Encrypt;
    if (options.keyFile) {
        if (*options.keyFile == StandardStream && options.input == StandardStream)
            throw UsageError(texts::KeyAndInputFromStdin);
        return withInput(*options.keyFile, [](files::InputFile& file) { return cipher::readKeyFile(file); });
    }
    // CLI11 has checked that -R and the exponent come together and never with -k.
    if (!options.modulus)
        throw UsageError(texts::KeyMissing + std::string(encrypting ? "-S" : "-X"));
    return {*options.modulus, encrypting ? *options.exponent : "", encrypting ? "" : *options.exponent};
}

cipher::PieceProgress pieceProgress(TerminalProgress& progress)
{
    return {progress.phase(texts::BlocksPhase), progress.phase(texts::WritingPhase)};
}

// A stream has no size beforehand: it is read whole, as far as the memory holds it, and then goes the window's road.
void runWholeStream(files::InputFile& input, const files::OutputTarget& output, const cipher::BlockKey& key,
                    Direction direction, TerminalProgress& progress)
{
    cipher::BlockBuffers buffers;
    if (direction == Direction::Encrypt) {
        cipher::loadPlainFile(buffers, input);
        cipher::encryptBlocks(buffers, key, progress.phase(texts::BlocksPhase));
        cipher::writeCipherFile(buffers, output, cipher::clockSeededRandom(), progress.phase(texts::WritingPhase));
    } else {
        cipher::loadCipherFile(buffers, input);
        cipher::decryptBlocks(buffers, key, progress.phase(texts::BlocksPhase));
        cipher::writeDecryptedFile(buffers, output, progress.phase(texts::WritingPhase));
    }
}

int runCipherCommand(const CipherOptions& options, Io io, Direction direction)
{
    const bool encrypting = direction == Direction::Encrypt;
    const cipher::KeyTexts keys = keyTexts(options, direction);
    if (options.input != StandardStream && options.output != StandardStream)
        files::refuseOutputOverInput(options.input, options.output);
    const std::optional<cipher::BlockKey> key =
        encrypting ? cipher::readEncryptKey(keys.r, keys.s) : cipher::readDecryptKey(keys.r, keys.x);
    if (!key)
        return 1;

    // A FIFO or a device has nothing to replace as a whole: it gets the bytes as they come.
    const files::OutputTarget output = outputTarget(options.output, {.throughStreams = true});
    TerminalProgress progress(io);
    withInput(options.input, [&](files::InputFile& file) {
        if (file.isStream())
            runWholeStream(file, output, *key, direction, progress);
        else if (encrypting)
            cipher::encryptFilePieces(file, output, *key, cipher::clockSeededRandom(), pieceProgress(progress));
        else
            cipher::decryptFilePieces(file, output, *key, pieceProgress(progress));
    });
    return 0;
}

void addCipherCommand(CommandSet& commands, Direction direction)
{
    const bool encrypting = direction == Direction::Encrypt;
    auto options = std::make_shared<CipherOptions>();
    CLI::App& command =
        commands.add(encrypting ? "encrypt" : "decrypt",
                     encrypting ? "encrypt (-k ФАЙЛ | -R R -S S) IN OUT" : "decrypt (-k ФАЙЛ | -R R -X X) IN OUT",
                     encrypting ? texts::EncryptSummary : texts::DecryptSummary,
                     [options, direction](Io io) { return runCipherCommand(*options, io, direction); });
    CLI::Option* keyFile = command.add_option("-k", options->keyFile, texts::KeyFileOption)->type_name(texts::File);
    CLI::Option* modulus = command.add_option("-R", options->modulus, texts::ModulusOption)->type_name(texts::Number);
    CLI::Option* exponent = command
                                .add_option(encrypting ? "-S" : "-X", options->exponent,
                                            encrypting ? texts::PublicKeyOption : texts::SecretKeyOption)
                                ->type_name(texts::Number);
    keyFile->excludes(modulus)->excludes(exponent);
    modulus->needs(exponent);
    exponent->needs(modulus);
    command.add_option("IN", options->input, encrypting ? texts::PlainInput : texts::CipherInput)
        ->required()
        ->type_name("");
    command.add_option("OUT", options->output, encrypting ? texts::CipherOutput : texts::PlainOutput)
        ->required()
        ->type_name("");
}

struct KeygenOptions {
    std::optional<std::string> p;
    std::optional<std::string> q;
    std::optional<std::string> s;
    std::optional<std::string> keyFile;
};

std::int64_t numberOption(const std::optional<std::string>& text, std::string_view flag, std::int64_t fallback)
{
    if (!text)
        return fallback;
    const longnum::Int64Parse number = longnum::parseInt64Text(*text);
    if (number.errorPos != 0)
        throw UsageError(files::fillIn(keygen_texts::NotAnInteger, flag, *text));
    return number.value;
}

// P and Q as given, or drawn for S from the system's random source.
std::optional<keys::KeyCandidate> keyCandidate(const KeygenOptions& options, Io io)
{
    const std::int64_t s = numberOption(options.s, "-S", keys::UsualPublicExponent);
    // CLI11 has checked that -P and -Q come together.
    if (options.p)
        return keys::KeyCandidate{numberOption(options.p, "-P", 0), numberOption(options.q, "-Q", 0), s};
    const auto pair = keys::drawPrimePair(s, keys::systemRandomBits());
    if (!pair) {
        io.err << files::fillIn(keys::texts::NoPairForExponent, std::to_string(s)) << '\n';
        return std::nullopt;
    }
    return keys::KeyCandidate{pair->p, pair->q, s};
}

int runKeygen(const KeygenOptions& options, Io io)
{
    const auto candidate = keyCandidate(options, io);
    if (!candidate)
        return 1;
    const keys::KeyReport report = keys::checkKey(*candidate);
    if (!report.key) {
        for (const keys::Finding& finding : report.findings)
            if (!finding.holds)
                io.err << finding.text << '\n';
        return 1;
    }
    const keys::CheckedKey& key = *report.key;
    const cipher::KeyTexts lines = key.texts();
    // An existing key file may hold the only copy of the secret exponent for files already encrypted.
    if (options.keyFile) {
        cipher::writeKeyFile(outputTarget(*options.keyFile, {.mayReplace = false}), lines);
    } else {
        io.out << lines.r << '\n' << lines.s << '\n' << lines.x << '\n';
    }
    io.err << "P = " << key.p << "\nQ = " << key.q << "\nφ = " << key.phi << '\n';
    return 0;
}

} // namespace

void addCipherCommands(CommandSet& commands)
{
    addCipherCommand(commands, Direction::Encrypt);
    addCipherCommand(commands, Direction::Decrypt);

    auto options = std::make_shared<KeygenOptions>();
    CLI::App& keygen = commands.add("keygen", "keygen [-P P -Q Q] [-S S] [-o ФАЙЛ]", texts::KeygenSummary,
                                    [options](Io io) { return runKeygen(*options, io); });
    CLI::Option* p = keygen.add_option("-P", options->p, texts::KeygenP)->type_name(texts::Number);
    CLI::Option* q = keygen.add_option("-Q", options->q, texts::KeygenQ)->type_name(texts::Number);
    p->needs(q);
    q->needs(p);
    keygen.add_option("-S", options->s, texts::KeygenS)->type_name(texts::Number);
    keygen.add_option("-o", options->keyFile, texts::KeygenOutput)->type_name(texts::File);
}

} // namespace cli
