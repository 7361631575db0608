#include "cli/cli.h"

#include "cli/argument_limits.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/russian_help.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "longnum/ui_hooks.h"
#include "version.h"

#include <cerrno>
#include <exception>
#include <memory>
#include <ostream>

namespace cli {

namespace {

void addHelpCommand(CommandSet& commands, const CLI::App& app)
{
    auto names = std::make_shared<std::vector<std::string>>();
    CLI::App& help = commands.add("help", texts::HelpSynopsis, texts::HelpSummary, [&app, names](Io io) {
        const CLI::App* command = &app;
        for (const std::string& name : *names) {
            const auto named = command->get_subcommands([&](const CLI::App* sub) { return sub->get_name() == name; });
            if (named.empty())
                throw UsageError(texts::UnknownCommand + name);
            command = named.front();
        }
        io.out << (command == &app ? programHelp(app) : command->help(texts::Program));
        return 0;
    });
    help.add_option("КОМАНДА", *names, texts::HelpCommand)->type_name("");
}

// The options and subcommands of the program; the formatter and the hooks are set first, as subcommands copy them.
void setUp(CLI::App& app, CommandSet& commands, const std::shared_ptr<RussianFormatter>& formatter)
{
    app.formatter(formatter);
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) { return russianFailure(*failed, error); });
    app.option_defaults()->group(texts::OptionsGroup);
    app.set_help_flag("-h,--help", texts::HelpFlag);
    app.set_version_flag("--version", std::string(texts::Program) + ' ' + rsadesk::Version, texts::VersionFlag);
    app.require_subcommand(1);
    formatter->setSynopsis(app, texts::MainSynopsis);
    addArithCommands(commands);
    addPrimeCommands(commands);
    addCipherCommands(commands);
    addKeyCommands(commands);
    addStepCommands(commands);
    addAttackCommands(commands);
    addSignatureCommands(commands);
    addLessonCommands(commands);
    addTaskCommands(commands);
    addHelpCommand(commands, app);
}

// The command the line names, run; returns its exit status.
int runCommand(const std::vector<std::string>& args, Io io)
{
    // Every message of the arithmetic reaches the user as the window would show it, one per line.
    longnum::ScopedUiHooks hooks({[&](std::string_view text) { io.err << text << '\n'; }, {}});
    const auto formatter = std::make_shared<RussianFormatter>();
    CLI::App app(texts::Description, texts::Program);
    CommandSet commands(app, *formatter);
    setUp(app, commands, formatter);
    try {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& error) {
        return app.exit(error, io.out, io.err) == 0 ? 0 : 2;
    }
    try {
        return (*commands.selected())(io);
    } catch (const UsageError& error) {
        io.err << usageReport(app, error.what());
        return 2;
    } catch (const InputError& error) {
        io.err << texts::Program << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        io.err << texts::Program << ": " << error.what() << '\n';
        return 1;
    }
}

// Output that never reached its reader fails the command, whichever printed it: a key, a result, the help.
int deliverOutput(int status, const Io& io)
{
    if (io.out.flush())
        return status;
    const int error = io.outError != nullptr ? *io.outError : 0;
    const files::FileError lost =
        files::systemError(files::texts::CannotWrite, files::texts::StandardOutput, error != 0 ? error : EIO);
    io.err << texts::Program << ": " << lost.what() << '\n';
    return status == 0 ? 1 : status;
}

} // namespace

int runCli(const std::vector<std::string>& args, Io io) { return deliverOutput(runCommand(args, io), io); }

} // namespace cli
