#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/file_arguments.h"
#include "cli/key_arguments.h"
#include "cli/lesson_command_texts.h"
#include "cli/progress_bar.h"

#include "cipher/key_file.h"
#include "gui/paint/gui_application_scope.h"
#include "gui/paint/picture_files.h"
#include "keys/prime_pair.h"
#include "lessons/block_products.h"
#include "lessons/fermat.h"
#include "lessons/fixed_blocks.h"
#include "lessons/picture_cipher.h"
#include "lessons/wiener.h"
#include "steps/table_writers.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

namespace {

// The progress of a lesson's long work on the terminal's bar; the work always goes on.
attacks::KeepGoing barFor(TerminalProgress& progress, std::string_view label)
{
    return [show = progress.phase(label)](std::int64_t done, std::int64_t total) {
        if (show)
            show(done, total);
        return true;
    };
}

struct PublicKeyArguments {
    KeyOptions options;
    std::string first;
    std::string second;

    cipher::BlockKey key() const { return readBlockKey(options.source(), cipher::KeyField::S); }
};

// "attack NAME -R R -S S" and what follows them in the synopsis.
CLI::App& addPublicKeyAttack(CommandSet& commands, CLI::App& attack, const std::string& name, const std::string& more,
                             const char* summary, PublicKeyArguments& arguments, RunFn run)
{
    CLI::App& command = commands.add(attack, name, "attack " + name + " -R R -S S" + more, summary, std::move(run));
    addKeyOptions(command, arguments.options, KeyFrom::Numbers, {{cipher::KeyField::S, texts::PublicKeyOption}});
    return command;
}

int runFermat(const std::string& modulus, Io io)
{
    const auto r = static_cast<std::uint64_t>(readIntegerArgument(texts::ModulusOption, modulus, 2, 0xFFFFFFFF));
    TerminalProgress progress(io);
    const auto table = lessons::FermatSearch::run(r, barFor(progress, lesson_texts::StepsPhase));
    io.out << steps::toPlainText(*table);
    return table->outcome() == lessons::FermatSearch::Outcome::Factored ? 0 : 1;
}

int runWiener(const PublicKeyArguments& arguments, Io io)
{
    const cipher::BlockKey key = arguments.key();
    const auto table = lessons::WienerAttack::run(key.modulus, key.exponent);
    io.out << steps::toPlainText(*table);
    return table->secret() ? 0 : 1;
}

int runFixed(const PublicKeyArguments& arguments, Io io)
{
    const cipher::BlockKey key = arguments.key();
    TerminalProgress progress(io);
    const auto table = lessons::FixedBlocks::find(key, barFor(progress, texts::BlocksPhase));
    io.out << steps::toPlainText(*table);
    return table->count() > 0 ? 0 : 1;
}

int runMultiply(const PublicKeyArguments& arguments, Io io)
{
    const cipher::BlockKey key = arguments.key();
    const auto below = static_cast<std::int64_t>(key.modulus - 1);
    const auto m1 =
        static_cast<std::uint64_t>(readIntegerArgument(lesson_texts::BlockM1Name, arguments.first, 0, below));
    const auto m2 =
        static_cast<std::uint64_t>(readIntegerArgument(lesson_texts::BlockM2Name, arguments.second, 0, below));
    const auto table = lessons::BlockProducts::show(key, m1, m2);
    io.out << steps::toPlainText(*table);
    return 0;
}

struct PictureArguments {
    KeyOptions key;
    bool randomByte = false;
    std::string input;
    std::string output;
};

int runPicture(const PictureArguments& arguments, Io io)
{
    if (!arguments.key.given())
        throw UsageError(lesson_texts::PictureUsage);
    const cipher::BlockKey key = readBlockKey(arguments.key.source({arguments.input}), cipher::KeyField::S);
    const files::OutputTarget output = outputTarget(arguments.output, {}, {arguments.input, arguments.key.inputFile()});
    const paint::GuiApplicationScope application;
    const lessons::RgbPicture picture =
        withInput(arguments.input, [](files::InputFile& file) { return paint::readPicture(file); });
    TerminalProgress progress(io);
    const auto encrypted = lessons::encryptPicture(
        picture, key, arguments.randomByte ? lessons::PictureBlocks::RandomByte : lessons::PictureBlocks::Pixels,
        keys::systemRandomBits(), barFor(progress, texts::BlocksPhase));
    paint::writePng(paint::pictureImage(encrypted->picture), output);
    printLines(reportStream(io, {output}), encrypted->report);
    return 0;
}

void addPictureCommand(CommandSet& commands)
{
    auto arguments = std::make_shared<PictureArguments>();
    CLI::App& picture =
        commands.add("picture", "picture (-k ФАЙЛ | -R R -S S) [--random] IN OUT.png", lesson_texts::PictureSummary,
                     [arguments](Io io) { return runPicture(*arguments, io); });
    addKeyOptions(picture, arguments->key, KeyFrom::FileOrNumbers, {{cipher::KeyField::S, texts::PublicKeyOption}});
    picture.add_flag("--random", arguments->randomByte, lesson_texts::RandomFlag);
    picture.add_option("IN", arguments->input, lesson_texts::PictureInput)->required()->type_name("");
    picture.add_option("OUT", arguments->output, lesson_texts::PictureOutput)->required()->type_name("");
}

} // namespace

void addLessonAttacks(CommandSet& commands, CLI::App& attack)
{
    auto fermat = std::make_shared<std::string>();
    CLI::App& fermatCommand = commands.add(attack, "fermat", "attack fermat R", lesson_texts::FermatSummary,
                                           [fermat](Io io) { return runFermat(*fermat, io); });
    fermatCommand.add_option("R", *fermat, texts::ModulusOption)->required()->type_name("");

    auto wiener = std::make_shared<PublicKeyArguments>();
    addPublicKeyAttack(commands, attack, "wiener", "", lesson_texts::WienerSummary, *wiener,
                       [wiener](Io io) { return runWiener(*wiener, io); });

    auto fixed = std::make_shared<PublicKeyArguments>();
    addPublicKeyAttack(commands, attack, "fixed", "", lesson_texts::FixedSummary, *fixed,
                       [fixed](Io io) { return runFixed(*fixed, io); });

    auto multiply = std::make_shared<PublicKeyArguments>();
    CLI::App& multiplyCommand =
        addPublicKeyAttack(commands, attack, "multiply", " M1 M2", lesson_texts::MultiplySummary, *multiply,
                           [multiply](Io io) { return runMultiply(*multiply, io); });
    addNumber(multiplyCommand, "M1", multiply->first, lesson_texts::BlockM1);
    addNumber(multiplyCommand, "M2", multiply->second, lesson_texts::BlockM2);
}

void addLessonCommands(CommandSet& commands) { addPictureCommand(commands); }

} // namespace cli
