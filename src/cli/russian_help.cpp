#include "cli/russian_help.h"

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "files/text_fill.h"
#include "wording/text_width.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

namespace cli {

namespace {

// CLI11's English messages are read by plain matching: a regular expression recurses once per character and
// overflows the stack on a long argument list.
struct Sides {
    std::string_view before;
    std::string_view after;
};

// The message on either side of the first `mark`; nothing when it has none.
std::optional<Sides> splitAt(std::string_view message, std::string_view mark)
{
    const std::size_t at = message.find(mark);
    if (at == std::string_view::npos)
        return std::nullopt;
    return Sides{message.substr(0, at), message.substr(at + mark.size())};
}

bool isName(std::string_view text) { return !text.empty() && text.find_first_of(" \t\n") == std::string_view::npos; }

// "NAME: REST" with REST starting with `rest`: NAME, else empty.
std::string nameBefore(std::string_view message, std::string_view rest)
{
    const auto sides = splitAt(message, ": ");
    return sides && isName(sides->before) && sides->after.starts_with(rest) ? std::string(sides->before)
                                                                            : std::string();
}

// "A MARK B" with A and B names: both filled into `pattern`; nothing when the message has another form.
std::optional<std::string> fillInPair(std::string_view pattern, std::string_view message, std::string_view mark)
{
    const auto sides = splitAt(message, mark);
    if (!sides || !isName(sides->before) || !isName(sides->after))
        return std::nullopt;
    return files::fillIn(pattern, sides->before, sides->after);
}

// A negative number is an argument, not an option.
bool looksLikeOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

std::string unmatchedArgument(const CLI::App& app)
{
    const std::vector<std::string> left = innermostCommand(app).remaining();
    if (left.empty())
        return texts::NoCommand;
    return (looksLikeOption(left.front()) ? texts::UnknownOption : texts::UnknownCommand) + left.front();
}

// CLI11 joins the extras last first.
std::string extraArguments(const std::string& joined)
{
    std::vector<std::string> extras;
    std::istringstream words(joined);
    for (std::string word; words >> word;)
        extras.push_back(std::move(word));
    std::reverse(extras.begin(), extras.end());
    const auto option = std::find_if(extras.begin(), extras.end(), looksLikeOption);
    if (option != extras.end())
        return texts::UnknownOption + *option;
    std::string list;
    for (const std::string& extra : extras)
        list += (list.empty() ? "" : " ") + extra;
    return (extras.size() == 1 ? texts::ExtraArgument : texts::ExtraArguments) + list;
}

// Every kind of refusal the commands' options can meet; CLI11's English text of any other follows the mark.
std::string translate(const CLI::App& app, const CLI::Error& error)
{
    const std::string_view message = error.what();
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        if (message == "A subcommand is required")
            return unmatchedArgument(app);
        constexpr std::string_view Required = " is required";
        const bool named = message.ends_with(Required);
        return texts::MissingArgument + std::string(named ? message.substr(0, message.size() - Required.size()) : "");
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        const auto sides = splitAt(message, "not expected: ");
        return extraArguments(std::string(sides ? sides->after : ""));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // "NAME: 1 required TYPE missing", "NAME: At Most 1 required but received 2"
        if (const std::string name = nameBefore(message, ""); !name.empty() && message.ends_with(" missing"))
            return files::fillIn(texts::MissingValue, name);
        if (const std::string name = nameBefore(message, "At Most 1 required"); !name.empty())
            return files::fillIn(texts::RepeatedOption, name);
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr)
        if (const auto text = fillInPair(texts::Excludes, message, " excludes "))
            return *text;
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr)
        if (const auto text = fillInPair(texts::Requires, message, " requires "))
            return *text;
    constexpr std::string_view NotConverted = "Could not convert: "; // "Could not convert: NAME = VALUES"
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && message.starts_with(NotConverted))
        if (const auto sides = splitAt(message.substr(NotConverted.size()), " = "); sides && isName(sides->before))
            return files::fillIn(texts::NotConverted, sides->before);
    return texts::OtherUsageError + std::string(message);
}

} // namespace

RussianFormatter::RussianFormatter()
{
    for (const auto& [key, value] : texts::FormatterLabels)
        label(key, value);
    column_width(30);
}

void RussianFormatter::setSynopsis(const CLI::App& app, std::string synopsis)
{
    m_synopses[&app] = std::move(synopsis);
}

std::string RussianFormatter::synopsis(const CLI::App& app) const
{
    const auto found = m_synopses.find(&app);
    return found != m_synopses.end() ? found->second : app.get_name();
}

std::string RussianFormatter::usageLine(const CLI::App& app) const
{
    return std::string(texts::Program) + ' ' + synopsis(app);
}

std::string RussianFormatter::make_usage(const CLI::App* app, std::string) const
{
    return get_label("Usage") + ": " + usageLine(*app) + '\n';
}

std::string RussianFormatter::make_subcommand(const CLI::App* sub) const
{
    return "  " + synopsis(*sub) + "\n      " + sub->get_description() + '\n';
}

// The value's name only: the synopsis shows which options go together, and CLI11 would list them in no fixed order.
std::string RussianFormatter::make_option_opts(const CLI::Option* option) const
{
    const std::string value = option->get_type_size() != 0 ? option->get_type_name() : std::string();
    return value.empty() ? value : ' ' + value;
}

std::string RussianFormatter::make_option(const CLI::Option* option, bool positional) const
{
    const std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
    const std::size_t width = wording::displayWidth(name);
    const std::string gap =
        width < column_width_ ? std::string(column_width_ - width, ' ') : '\n' + std::string(column_width_, ' ');
    return name + gap + make_option_desc(option) + '\n';
}

std::string programHelp(const CLI::App& app)
{
    return app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
}

std::string russianFailure(const CLI::App& app, const CLI::Error& error)
{
    return usageReport(app, translate(app, error));
}

std::string usageReport(const CLI::App& app, const std::string& message)
{
    std::string report = std::string(texts::Program) + ": " + message + '\n';
    const CLI::App& selected = innermostCommand(app);
    if (&selected == &app)
        return report + programHelp(app);
    const auto& formatter = dynamic_cast<const RussianFormatter&>(*app.get_formatter());
    std::string path = selected.get_name();
    for (const CLI::App* parent = selected.get_parent(); parent != &app; parent = parent->get_parent())
        path = parent->get_name() + ' ' + path;
    return report + formatter.make_usage(&selected, {}) + texts::UsageSee + path + '\n';
}

} // namespace cli
