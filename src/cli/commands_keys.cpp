#include "cli/commands.h"

#include "cipher/key_file.h"
#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/file_arguments.h"
#include "cli/lesson_command_texts.h"
#include "cli/limit_texts.h"
#include "files/text_fill.h"
#include "keys/key_check.h"
#include "keys/key_draw.h"
#include "keys/key_texts.h"
#include "keys/prime_pair.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace cli {

namespace {

struct KeygenOptions {
    std::optional<std::string> p;
    std::optional<std::string> q;
    std::optional<std::string> s;
    std::optional<std::string> keyFile;
    std::optional<std::string> bits;
    std::optional<std::string> seed;
    bool smallSecret = false;
};

std::int64_t numberOption(const std::optional<std::string>& text, std::string_view name, std::int64_t fallback)
{
    return text ? readIntegerArgument(name, *text) : fallback;
}

std::optional<std::uint64_t> seedOption(const KeygenOptions& options)
{
    if (!options.seed)
        return std::nullopt;
    return static_cast<std::uint64_t>(readIntegerArgument(lesson_texts::Seed, *options.seed, 0));
}

// P and Q as given, or drawn for S (for a small X with --small-x).
std::optional<keys::KeyCandidate> keyCandidate(const KeygenOptions& options, Io io)
{
    const std::int64_t s = numberOption(options.s, texts::PublicKeyOption, keys::UsualPublicExponent);
    // CLI11 has checked that -P and -Q come together, and never with the options of a draw.
    if (options.p)
        return keys::KeyCandidate{numberOption(options.p, limit_texts::PrimeP, 0),
                                  numberOption(options.q, limit_texts::PrimeQ, 0), s};
    const auto bits =
        static_cast<int>(options.bits ? readIntegerArgument(lesson_texts::ModulusBits, *options.bits,
                                                            keys::SmallestModulusBits, keys::LargestModulusBits)
                                      : keys::LargestModulusBits);
    const auto candidate = keys::drawKey({s, bits, options.smallSecret}, keys::drawSource(seedOption(options)));
    if (!candidate)
        io.err << files::fillIn(keys::texts::NoPairForExponent, std::to_string(s)) << '\n';
    return candidate;
}

void printFindings(const keys::KeyReport& report, keys::Verdict verdict, std::ostream& out)
{
    for (const keys::Finding& finding : report.findings)
        if (finding.verdict == verdict)
            out << finding.text << '\n';
}

int runKeygen(const KeygenOptions& options, Io io)
{
    const auto candidate = keyCandidate(options, io);
    if (!candidate)
        return 1;
    const keys::KeyReport report = keys::checkKey(*candidate);
    if (!report.key) {
        // The conditions that cannot be judged follow from a failing one, which says why.
        printFindings(report, keys::Verdict::Fails, io.err);
        return 1;
    }
    const keys::CheckedKey& key = *report.key;
    const cipher::KeyTexts lines = key.texts();
    // An existing key file may hold the only copy of the secret exponent for files already encrypted.
    if (options.keyFile) {
        cipher::writeKeyFile(outputTarget(*options.keyFile, {.mayReplace = false}, {}), lines);
    } else {
        io.out << lines.r << '\n' << lines.s << '\n' << lines.x << '\n';
    }
    io.err << "P = " << key.p << "\nQ = " << key.q << "\nφ = " << key.phi << '\n';
    // A warning tells what a lesson's attack does to the key; the key is still made.
    printFindings(report, keys::Verdict::Warning, io.err);
    return 0;
}

} // namespace

void addKeyCommands(CommandSet& commands)
{
    auto options = std::make_shared<KeygenOptions>();
    CLI::App& keygen = commands.add("keygen", "keygen [-P P -Q Q | [--bits B] [--seed N] [--small-x]] [-S S] [-o ФАЙЛ]",
                                    texts::KeygenSummary, [options](Io io) { return runKeygen(*options, io); });
    CLI::Option* p = keygen.add_option("-P", options->p, limit_texts::PrimeP)->type_name(texts::Number);
    CLI::Option* q = keygen.add_option("-Q", options->q, texts::KeygenQ)->type_name(texts::Number);
    p->needs(q);
    q->needs(p);
    CLI::Option* s = keygen.add_option("-S", options->s, texts::KeygenS)->type_name(texts::Number);
    CLI::Option* bits = keygen.add_option("--bits", options->bits, lesson_texts::KeygenBits)->type_name(texts::Number);
    CLI::Option* seed = keygen.add_option("--seed", options->seed, lesson_texts::KeygenSeed)->type_name(texts::Number);
    CLI::Option* smallSecret = keygen.add_flag("--small-x", options->smallSecret, lesson_texts::KeygenSmallSecret);
    p->excludes(bits)->excludes(seed)->excludes(smallSecret);
    smallSecret->excludes(s);
    keygen.add_option("-o", options->keyFile, texts::KeygenOutput)->type_name(texts::File);
}

} // namespace cli
