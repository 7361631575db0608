#include "cli/commands.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/block_streams.h"
#include "cipher/key_file.h"
#include "cli/cli_texts.h"
#include "cli/file_arguments.h"
#include "cli/key_arguments.h"
#include "cli/progress_bar.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

namespace cli {

namespace {

enum class Direction { Encrypt, Decrypt };

struct CipherOptions {
    KeyOptions key;
    std::string input;
    std::string output;
};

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
    if (!options.key.given())
        throw UsageError(texts::KeyMissing + std::string(encrypting ? "-S" : "-X"));
    const cipher::BlockKey key =
        readBlockKey(options.key.source({options.input}), encrypting ? cipher::KeyField::S : cipher::KeyField::X);
    // A FIFO or a device has nothing to replace as a whole: it gets the bytes as they come.
    const files::OutputTarget output =
        outputTarget(options.output, {.throughStreams = true}, {options.input, options.key.inputFile()});
    TerminalProgress progress(io);
    withInput(options.input, [&](files::InputFile& file) {
        if (file.isStream())
            runWholeStream(file, output, key, direction, progress);
        else if (encrypting)
            cipher::encryptFilePieces(file, output, key, cipher::clockSeededRandom(), pieceProgress(progress));
        else
            cipher::decryptFilePieces(file, output, key, pieceProgress(progress));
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
    addKeyOptions(command, options->key, KeyFrom::FileOrNumbers,
                  {encrypting ? ExponentOption{cipher::KeyField::S, texts::PublicKeyOption}
                              : ExponentOption{cipher::KeyField::X, texts::SecretKeyOption}});
    command.add_option("IN", options->input, encrypting ? texts::PlainInput : texts::CipherInput)
        ->required()
        ->type_name("");
    command.add_option("OUT", options->output, encrypting ? texts::CipherOutput : texts::PlainOutput)
        ->required()
        ->type_name("");
}

} // namespace

void addCipherCommands(CommandSet& commands)
{
    addCipherCommand(commands, Direction::Encrypt);
    addCipherCommand(commands, Direction::Decrypt);
}

} // namespace cli
