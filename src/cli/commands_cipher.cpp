#include "cli/commands.h"
#include "cli/keygen_texts.h"
#include "cli/parsed_args.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/file_io.h"
#include "cipher/block_key.h"
#include "cipher/cipher_texts.h"
#include "cipher/key_file.h"
#include "keys/key_check.h"
#include "keys/key_texts.h"
#include "keys/prime_pair.h"
#include "longnum/int_text.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace cli {

namespace {

// Draws a bar on a terminal's stderr for each loop of a command; ends its line when the command ends.
class TerminalProgress {
public:
    explicit TerminalProgress(Io io) : m_io(io) {}
    ~TerminalProgress()
    {
        if (m_drawn)
            m_io.err << '\n' << std::flush;
    }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    cipher::ProgressFn phase(std::string_view label)
    {
        if (!m_io.errIsTerminal)
            return {};
        return [this, label](std::int64_t position, std::int64_t maximum) { draw(label, position, maximum); };
    }

private:
    void draw(std::string_view label, std::int64_t position, std::int64_t maximum)
    {
        constexpr int Width = 40;
        const std::int64_t percent = maximum > 0 ? position * 100 / maximum : 100;
        const auto filled = static_cast<std::size_t>(percent * Width / 100);
        m_io.err << '\r' << label << " [" << std::string(filled, '#') << std::string(Width - filled, '.') << "] "
                 << percent << "%" << std::flush;
        m_drawn = true;
    }

    Io m_io;
    bool m_drawn = false;
};

// "-" names the standard input or the standard output.
constexpr std::string_view StandardStream = "-";

// Runs `use` on the input file of that name, or on the standard input.
template <class Use>
auto withInput(const std::string& name, Use use)
{
    if (name == StandardStream) {
        cipher::InputFile input = cipher::InputFile::standardInput();
        return use(input);
    }
    cipher::InputFile input(name);
    return use(input);
}

cipher::OutputTarget outputTarget(const std::string& name, cipher::WriteOptions options)
{
    if (name == StandardStream)
        return cipher::OutputTarget::standardOutput();
    return {name, options};
}

enum class Direction { Encrypt, Decrypt };

int runCipherCommand(const Args& args, Io io, Direction direction)
{
    const bool encrypting = direction == Direction::Encrypt;
    const std::string_view command = encrypting ? "encrypt" : "decrypt";
    const std::string exponentFlag = encrypting ? "-S" : "-X";
    const ParsedArgs parsed = parseArgs(args, command, {"-k", "-R", exponentFlag});
    if (parsed.operands.size() != 2)
        throw UsageError(std::string(command) + ": give the input file and the output file");
    const auto keyFile = parsed.option("-k");
    const auto modulus = parsed.option("-R");
    const auto exponent = parsed.option(exponentFlag);
    if (keyFile ? (modulus || exponent) : !(modulus && exponent))
        throw UsageError(std::string(command) + ": give either -k KEYFILE or both -R and " + exponentFlag);

    const std::string& input = parsed.operands[0];
    if (keyFile == StandardStream && input == StandardStream)
        throw UsageError(std::string(command) + ": the key file and the input cannot both be the standard input");
    if (input != StandardStream && parsed.operands[1] != StandardStream)
        cipher::refuseOutputOverInput(input, parsed.operands[1]);

    cipher::KeyTexts texts;
    if (keyFile)
        texts = withInput(*keyFile, [](cipher::InputFile& file) { return cipher::readKeyFile(file); });
    else
        texts = {*modulus, encrypting ? *exponent : "", encrypting ? "" : *exponent};
    const std::optional<cipher::BlockKey> key =
        encrypting ? cipher::readEncryptKey(texts.r, texts.s) : cipher::readDecryptKey(texts.r, texts.x);
    if (!key)
        return 1;

    // A FIFO or a device has nothing to replace as a whole: it gets the bytes as they come.
    const cipher::OutputTarget output = outputTarget(parsed.operands[1], {.throughStreams = true});
    cipher::BlockBuffers buffers;
    TerminalProgress progress(io);
    if (encrypting) {
        withInput(input, [&](cipher::InputFile& file) { cipher::loadPlainFile(buffers, file); });
        cipher::encryptBlocks(buffers, *key, progress.phase("blocks "));
        cipher::writeCipherFile(buffers, output, cipher::clockSeededRandom(), progress.phase("writing"));
    } else {
        withInput(input, [&](cipher::InputFile& file) { cipher::loadCipherFile(buffers, file); });
        cipher::decryptBlocks(buffers, *key, progress.phase("blocks "));
        cipher::writeDecryptedFile(buffers, output, progress.phase("writing"));
    }
    return 0;
}

std::int64_t numberOption(const ParsedArgs& parsed, std::string_view flag, std::int64_t fallback)
{
    const auto text = parsed.option(flag);
    if (!text)
        return fallback;
    const longnum::Int64Parse number = longnum::parseInt64Text(*text);
    if (number.errorPos != 0)
        throw UsageError(cipher::texts::fillIn(keygen_texts::NotAnInteger, flag, *text));
    return number.value;
}

// P and Q as given, or drawn for S from the system's random source.
std::optional<keys::KeyCandidate> keyCandidate(const ParsedArgs& parsed, Io io)
{
    const std::int64_t s = numberOption(parsed, "-S", keys::UsualPublicExponent);
    if (parsed.option("-P").has_value() != parsed.option("-Q").has_value())
        throw UsageError(std::string(keygen_texts::HalfPair));
    if (parsed.option("-P"))
        return keys::KeyCandidate{numberOption(parsed, "-P", 0), numberOption(parsed, "-Q", 0), s};
    const auto pair = keys::drawPrimePair(s, keys::systemRandomBits());
    if (!pair) {
        io.err << cipher::texts::fillIn(keys::texts::NoPairForExponent, std::to_string(s)) << '\n';
        return std::nullopt;
    }
    return keys::KeyCandidate{pair->p, pair->q, s};
}

} // namespace

int runEncrypt(const Args& args, Io io) { return runCipherCommand(args, io, Direction::Encrypt); }

int runDecrypt(const Args& args, Io io) { return runCipherCommand(args, io, Direction::Decrypt); }

int runKeygen(const Args& args, Io io)
{
    const ParsedArgs parsed = parseArgs(args, "keygen", {"-P", "-Q", "-S", "-o"});
    if (!parsed.operands.empty())
        throw UsageError(cipher::texts::fillIn(keygen_texts::UnexpectedArgument, parsed.operands.front()));
    const auto candidate = keyCandidate(parsed, io);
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
    if (const auto path = parsed.option("-o")) {
        cipher::writeKeyFile(outputTarget(*path, {.mayReplace = false}), lines);
    } else {
        io.out << lines.r << '\n' << lines.s << '\n' << lines.x << '\n';
    }
    io.err << "P = " << key.p << "\nQ = " << key.q << "\nφ = " << key.phi << '\n';
    return 0;
}

} // namespace cli
