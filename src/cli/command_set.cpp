#include "cli/commands.h"

#include "cli/cli_texts.h"
#include "cli/russian_help.h"

namespace cli {

namespace {

CLI::App& addSubcommand(CLI::App& parent, const std::string& name, const std::string& summary)
{
    CLI::App& command = *parent.add_subcommand(name, summary);
    command.group(texts::CommandsGroup);
    // A subcommand's help flag is copied from its parent's before the option defaults are.
    command.get_help_ptr()->group(texts::OptionsGroup);
    return command;
}

} // namespace

CLI::App& CommandSet::add(const std::string& name, const std::string& synopsis, const std::string& summary, RunFn run)
{
    return add(m_app, name, synopsis, summary, std::move(run));
}

CLI::App& CommandSet::addGroup(const std::string& name, const std::string& synopsis, const std::string& summary)
{
    CLI::App& group = addSubcommand(m_app, name, summary);
    group.require_subcommand(1);
    m_formatter.setSynopsis(group, synopsis);
    return group;
}

CLI::App& CommandSet::add(CLI::App& group, const std::string& name, const std::string& synopsis,
                          const std::string& summary, RunFn run)
{
    CLI::App& command = addSubcommand(group, name, summary);
    m_formatter.setSynopsis(command, synopsis);
    m_runs.emplace(&command, std::move(run));
    return command;
}

const RunFn* CommandSet::selected() const
{
    const auto found = m_runs.find(&innermostCommand(m_app));
    return found != m_runs.end() ? &found->second : nullptr;
}

const CLI::App& innermostCommand(const CLI::App& app)
{
    const CLI::App* command = &app;
    while (!command->get_subcommands().empty())
        command = command->get_subcommands().front();
    return *command;
}

void addNumber(CLI::App& command, const char* name, std::string& value, const char* help)
{
    command.add_option(name, value, help)->required()->type_name("");
}

} // namespace cli
