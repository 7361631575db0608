#include "cli/commands.h"

#include "attacks/factoring.h"
#include "cipher/block_key.h"
#include "cipher/key_file.h"
#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/file_arguments.h"
#include "cli/key_arguments.h"
#include "cli/signature_texts.h"
#include "files/atomic_file_writer.h"
#include "files/file_error.h"
#include "files/text_fill.h"
#include "signatures/collision.h"
#include "signatures/signature.h"
#include "signatures/signature_file.h"
#include "signatures/signature_report.h"
#include "signatures/signature_texts.h"
#include "wording/russian_numbers.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

namespace {

using files::fillIn;
namespace own = signature_texts;

signatures::FileFacts fileFacts(const std::string& name)
{
    return withInput(name, [](files::InputFile& file) {
        return signatures::FileFacts{file.path().string(), *signatures::digestFile(file)};
    });
}

struct SignOptions {
    KeyOptions key;
    std::string input;
    std::optional<std::string> output;
    bool force = false;
};

struct SigningKey {
    cipher::BlockKey secret;
    std::uint64_t publicExponent = 0;
};

// S = X^-1 mod φ(R): R has at most 32 bits and factors at once.
std::uint64_t foundPublicExponent(const cipher::BlockKey& secret, Io io)
{
    const std::optional<std::uint64_t> exponent =
        attacks::recoverSecretExponent(attacks::factorModulus(secret.modulus), secret.exponent);
    if (!exponent)
        throw std::runtime_error(own::NoExponent);
    io.err << fillIn(own::ExponentFound, std::to_string(*exponent)) << '\n';
    return *exponent;
}

// CLI11 has checked that -R and -X come together, -S only with them, and none of them with -k.
SigningKey signingKey(const SignOptions& options, Io io)
{
    if (!options.key.given())
        throw UsageError(texts::KeyMissing + std::string("-X"));
    const KeySource source = options.key.source({options.input});
    const cipher::BlockKey secret = readBlockKey(source, cipher::KeyField::X);
    const bool publicExponentGiven = source.keyFile || options.key.publicExponent;
    return {secret,
            publicExponentGiven ? readBlockKey(source, cipher::KeyField::S).exponent : foundPublicExponent(secret, io)};
}

void refuseExistingSignature(const std::string& output)
{
    std::error_code error;
    if (output != StandardStream && std::filesystem::exists(std::filesystem::symlink_status(output, error)))
        throw files::FileError(fillIn(own::SignatureExists, output));
}

int runSign(const SignOptions& options, Io io)
{
    if (options.input == StandardStream && !options.output)
        throw UsageError(own::SignatureNameNeeded);
    const SigningKey key = signingKey(options, io);
    const std::string output = options.output.value_or(signatures::usualSignaturePath(options.input).string());
    // Without --force the writer refuses an existing name too, should one appear meanwhile.
    const files::OutputTarget target = outputTarget(output, {.mayReplace = options.force, .throughStreams = true},
                                                    {options.input, options.key.inputFile()});
    if (!options.force)
        refuseExistingSignature(output);

    const signatures::FileFacts file = fileFacts(options.input);
    const signatures::Signing signing = signatures::signDigest(file.digest.digest, key.secret, key.publicExponent);
    std::ostream& report = reportStream(io, {target});
    printLines(report, signatures::signReport(file, key.secret, signing));
    if (!signing.verifies()) {
        io.err << signatures::texts::SignatureNotWritten << '\n';
        return 1;
    }
    signatures::writeSignatureFile(target, {key.secret.modulus, key.publicExponent, signing.s});
    report << fillIn(signatures::texts::SignatureWritten, target.path.string()) << '\n';
    return 0;
}

void addSignCommand(CommandSet& commands)
{
    auto options = std::make_shared<SignOptions>();
    CLI::App& sign =
        commands.add("sign", own::SignSynopsis, own::SignSummary, [options](Io io) { return runSign(*options, io); });
    addKeyOptions(sign, options->key, KeyFrom::FileOrNumbers,
                  {{cipher::KeyField::X, texts::SecretKeyOption}, {cipher::KeyField::S, own::SignExponent, false}});
    sign.add_option("IN", options->input, own::SignedFile)->required()->type_name("");
    sign.add_option("-o", options->output, own::SignOutput)->type_name(texts::File);
    sign.add_flag("--force", options->force, own::ForceFlag);
}

struct VerifyOptions {
    KeyOptions key;
    std::string input;
    std::string signature;
};

// The verifier's key; none: the signature file's own.
std::optional<cipher::BlockKey> verifierKey(const VerifyOptions& options)
{
    if (!options.key.given())
        return std::nullopt;
    return readBlockKey(options.key.source({options.input, options.signature}), cipher::KeyField::S);
}

int runVerify(const VerifyOptions& options, Io io)
{
    if (options.input == StandardStream && options.signature == StandardStream)
        throw UsageError(own::BothFromStdin);
    const std::optional<cipher::BlockKey> key = verifierKey(options);
    std::string signatureName;
    const signatures::Signature signature = withInput(options.signature, [&](files::InputFile& file) {
        signatureName = file.path().string();
        return signatures::readSignatureFile(file);
    });
    const signatures::FileFacts file = fileFacts(options.input);
    const signatures::Verification verification = signatures::verifyDigest(file.digest.digest, signature, key);
    printLines(io.out, signatures::verifyReport(file, signatureName, signature, !key, verification));
    return verification.valid() ? 0 : 1;
}

void addVerifyCommand(CommandSet& commands)
{
    auto options = std::make_shared<VerifyOptions>();
    CLI::App& verify = commands.add("verify", own::VerifySynopsis, own::VerifySummary,
                                    [options](Io io) { return runVerify(*options, io); });
    addKeyOptions(verify, options->key, KeyFrom::FileOrNumbers, {{cipher::KeyField::S, texts::PublicKeyOption}});
    verify.add_option("IN", options->input, own::VerifiedFile)->required()->type_name("");
    verify.add_option("ПОДПИСЬ", options->signature, own::SignatureFile)->required()->type_name("");
}

struct CollideOptions {
    std::string modulus;
    std::string input;
    std::string first;
    std::string second;
};

// Two names of one file would keep only the variant written last.
void refuseOneFileTwice(const files::OutputTarget& first, const files::OutputTarget& second)
{
    const bool same = first.isStandardOutput || second.isStandardOutput
                          ? first.isStandardOutput && second.isStandardOutput
                          : files::sameFile(first.path, second.path);
    if (same)
        throw UsageError(own::SameVariantFiles);
}

int runCollide(const CollideOptions& options, Io io)
{
    const auto modulus = static_cast<std::uint64_t>(
        readIntegerArgument(texts::ModulusOption, options.modulus, cipher::SmallestModulus, cipher::LargestModulus));
    const files::OutputTarget first = outputTarget(options.first, {.throughStreams = true}, {options.input});
    const files::OutputTarget second = outputTarget(options.second, {.throughStreams = true}, {options.input});
    refuseOneFileTwice(first, second);

    const signatures::TextVariants variants(withInput(options.input, signatures::readCollisionText));
    const wording::Stopwatch watch;
    const std::optional<signatures::Collision> collision = signatures::findCollision(variants, modulus);
    const std::chrono::duration<double> elapsed = watch.elapsed();
    files::writeTextFile(first, collision->first);
    // A symbolic link that led nowhere may lead to the first variant now.
    refuseOneFileTwice(first, second);
    files::writeTextFile(second, collision->second);
    std::ostream& report = reportStream(io, {first, second});
    printLines(report, signatures::collisionReport(variants, *collision, modulus, elapsed));
    report << fillIn(signatures::texts::VariantsWritten, first.path.string(), second.path.string()) << '\n';
    return 0;
}

} // namespace

void addSignatureCommands(CommandSet& commands)
{
    addSignCommand(commands);
    addVerifyCommand(commands);
}

void addCollideCommand(CommandSet& commands, CLI::App& attack)
{
    auto options = std::make_shared<CollideOptions>();
    CLI::App& collide = commands.add(attack, "collide", own::CollideSynopsis, own::CollideSummary,
                                     [options](Io io) { return runCollide(*options, io); });
    collide.add_option("-R", options->modulus, texts::ModulusOption)->required()->type_name(texts::Number);
    collide.add_option("FILE", options->input, own::CollideText)->required()->type_name("");
    collide.add_option("OUT1", options->first, own::FirstVariant)->required()->type_name("");
    collide.add_option("OUT2", options->second, own::SecondVariant)->required()->type_name("");
}

} // namespace cli
