#pragma once

#include <CLI/CLI.hpp>

#include <map>
#include <string>

namespace cli {

// CLI11's help in Russian, with each command listed by its synopsis.
class RussianFormatter : public CLI::Formatter {
public:
    RussianFormatter();

    void setSynopsis(const CLI::App& app, std::string synopsis);
    // "rsadesk-cli powmod X N M" for a command, "rsadesk-cli КОМАНДА ..." for the program.
    std::string usageLine(const CLI::App& app) const;

    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option(const CLI::Option* option, bool positional) const override;

private:
    std::string synopsis(const CLI::App& app) const;

    std::map<const CLI::App*, std::string> m_synopses;
};

// The program's help, whichever command the line named.
std::string programHelp(const CLI::App& app);

// CLI11's failure hook: the refusal in Russian, then how the command (or the program) is used.
std::string russianFailure(const CLI::App& app, const CLI::Error& error);

// A refusal in the same form: "rsadesk-cli: MESSAGE", then the usage of the command the line named.
std::string usageReport(const CLI::App& app, const std::string& message);

} // namespace cli
