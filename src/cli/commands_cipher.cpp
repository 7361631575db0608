#include "cli/commands.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/key_file.h"
#include "longnum/shifproc.h"
#include "primes/primality.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace cli {

namespace {

// The options a command takes (flag -> value) and its plain arguments.
struct ParsedArgs {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> operands;

    std::optional<std::string> option(std::string_view flag) const
    {
        for (const auto& [name, value] : options)
            if (name == flag)
                return value;
        return std::nullopt;
    }
};

ParsedArgs parseArgs(const Args& args, std::string_view command, std::initializer_list<std::string_view> flags)
{
    ParsedArgs parsed;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (operandsOnly || arg.size() < 2 || arg.front() != '-') {
            parsed.operands.push_back(arg);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (std::find(flags.begin(), flags.end(), arg) == flags.end()) {
            throw UsageError(std::string(command) + ": unknown option " + arg);
        } else if (i + 1 == args.size()) {
            throw UsageError(std::string(command) + ": " + arg + " needs a value");
        } else if (parsed.option(arg)) {
            throw UsageError(std::string(command) + ": " + arg + " given twice");
        } else {
            parsed.options.emplace_back(arg, args[++i]);
        }
    }
    return parsed;
}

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

    cipher::KeyTexts texts;
    if (keyFile)
        texts = cipher::readKeyFile(*keyFile);
    else
        texts = {*modulus, encrypting ? *exponent : "", encrypting ? "" : *exponent};
    const std::optional<cipher::BlockKey> key =
        encrypting ? cipher::readEncryptKey(texts.r, texts.s) : cipher::readDecryptKey(texts.r, texts.x);
    if (!key)
        return 1;

    const std::string& input = parsed.operands[0];
    const std::string& output = parsed.operands[1];
    cipher::BlockBuffers buffers;
    TerminalProgress progress(io);
    if (encrypting) {
        cipher::loadPlainFile(buffers, input);
        cipher::encryptBlocks(buffers, *key, progress.phase("blocks "));
        cipher::writeCipherFile(buffers, output, cipher::clockSeededRandom(), progress.phase("writing"));
    } else {
        cipher::loadCipherFile(buffers, input);
        cipher::decryptBlocks(buffers, *key, progress.phase("blocks "));
        cipher::writeDecryptedFile(buffers, output, progress.phase("writing"));
    }
    return 0;
}

// Both factors between 4097 and 65535, so that $FFFFFF < P·Q <= $FFFFFFFF whatever they are.
constexpr std::int64_t SmallestFactor = 4097;
constexpr std::int64_t LargestFactor = 65535;
constexpr std::int64_t UsualPublicExponent = 65537;

std::int64_t randomPrime(std::random_device& random, std::int64_t excluded)
{
    std::uniform_int_distribution<std::int64_t> draw(SmallestFactor, LargestFactor);
    for (;;)
        if (const std::int64_t candidate = draw(random); candidate != excluded && primes::isPrime(candidate))
            return candidate;
}

std::int64_t publicExponent(std::random_device& random, std::int64_t phi)
{
    if (std::gcd(UsualPublicExponent, phi) == 1)
        return UsualPublicExponent;
    std::uniform_int_distribution<std::int64_t> draw(3, phi - 1);
    for (;;)
        if (const std::int64_t candidate = draw(random); std::gcd(candidate, phi) == 1)
            return candidate;
}

longnum::TLongDigits toLong(std::int64_t value, std::int64_t& length)
{
    longnum::TLongDigits digits;
    bool err = false;
    longnum::Preobr(value, digits, length, err);
    if (err)
        throw std::runtime_error("keygen: cannot convert " + std::to_string(value));
    return digits;
}

// X with S·X = 1 (mod phi), from the congruence solver.
std::string secretExponent(std::int64_t s, std::int64_t phi)
{
    std::int64_t nS = 0;
    std::int64_t nPhi = 0;
    const longnum::TLongDigits longS = toLong(s, nS);
    const longnum::TLongDigits longPhi = toLong(phi, nPhi);
    longnum::TLongDigits x;
    std::int64_t nX = 0;
    bool err = false;
    longnum::Reshenie(longS, longPhi, x, nS, nPhi, nX, err);
    std::string text;
    if (!err)
        longnum::Pokaz(x, nX, text, err);
    if (err)
        throw std::runtime_error("keygen: no secret exponent for S = " + std::to_string(s));
    return text;
}

} // namespace

int runEncrypt(const Args& args, Io io) { return runCipherCommand(args, io, Direction::Encrypt); }

int runDecrypt(const Args& args, Io io) { return runCipherCommand(args, io, Direction::Decrypt); }

int runKeygen(const Args& args, Io io)
{
    const ParsedArgs parsed = parseArgs(args, "keygen", {"-o"});
    if (!parsed.operands.empty())
        throw UsageError("keygen: unexpected argument " + parsed.operands.front());

    std::random_device random;
    const std::int64_t p = randomPrime(random, 0);
    const std::int64_t q = randomPrime(random, p);
    const std::int64_t phi = (p - 1) * (q - 1);
    const std::int64_t s = publicExponent(random, phi);
    const cipher::KeyTexts keys{std::to_string(p * q), std::to_string(s), secretExponent(s, phi)};

    if (const auto path = parsed.option("-o")) {
        // An existing key file may hold the only copy of the secret exponent for files already encrypted.
        if (std::filesystem::exists(*path))
            throw std::runtime_error("keygen: " + *path + " already exists; remove it or choose another name");
        cipher::writeKeyFile(*path, keys);
    }
    else
        io.out << keys.r << '\n' << keys.s << '\n' << keys.x << '\n';
    io.err << "P = " << p << "\nQ = " << q << '\n';
    return 0;
}

} // namespace cli
