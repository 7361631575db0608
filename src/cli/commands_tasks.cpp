#include "cli/commands.h"

#include "cli/cli_texts.h"
#include "cli/tasks_texts.h"
#include "files/text_fill.h"
#include "gui/paint/gui_application_scope.h"
#include "gui/paint/task_sheets.h"
#include "tasks/marking.h"
#include "tasks/student_list.h"
#include "tasks/task_folder.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"
#include "tasks/variant.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

namespace {

using files::fillIn;

struct TaskOptions {
    std::string seed;
    std::string students;
    std::string level = std::string(tasks::levelName(tasks::Level::Tool));
    std::optional<std::string> kinds;
};

struct MakeOptions : TaskOptions {
    std::string folder;
    bool replace = false;
};

struct CheckOptions : TaskOptions {
    std::string answers;
};

tasks::Level levelOf(const TaskOptions& options)
{
    const std::optional<tasks::Level> level = tasks::levelNamed(options.level);
    if (!level)
        throw UsageError(fillIn(tasks_texts::WrongLevel, options.level));
    return *level;
}

// The kinds named in "key,inverse,...", each of them one the level has.
std::vector<tasks::Kind> kindsOf(const TaskOptions& options, tasks::Level level)
{
    std::vector<tasks::Kind> kinds;
    if (!options.kinds)
        return kinds;
    std::string_view list = *options.kinds;
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        const std::string_view name = tasks::trimBlanks(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
        const std::optional<tasks::Kind> kind = tasks::kindNamed(name);
        if (!kind)
            throw UsageError(fillIn(tasks_texts::WrongKind, name));
        if (!tasks::kindFitsLevel(*kind, level))
            throw UsageError(tasks_texts::BreakByHand);
        kinds.push_back(*kind);
    }
    if (kinds.empty())
        throw UsageError(fillIn(tasks_texts::WrongKind, *options.kinds));
    return kinds;
}

tasks::TaskSet taskSet(const TaskOptions& options)
{
    const tasks::Level level = levelOf(options);
    const std::vector<tasks::Kind> kinds = kindsOf(options, level);
    if (tasks::trimBlanks(options.seed).empty())
        throw UsageError(tasks::texts::EmptyWord);
    return tasks::makeTaskSet(options.seed, tasks::loadStudentList(options.students), level, kinds);
}

int runMake(const MakeOptions& options, Io io)
{
    const tasks::TaskSet set = taskSet(options);
    tasks::refuseInputsInFolder(set, options.folder, {options.students});
    const std::vector<std::filesystem::path> existing = tasks::existingFolderFiles(set, options.folder);
    if (!existing.empty() && !options.replace)
        throw std::runtime_error(tasks::existingFilesText(options.folder, existing, tasks_texts::ReplaceFileHint,
                                                          tasks_texts::ReplaceFilesHint));
    const paint::GuiApplicationScope application;
    tasks::writeTaskFolder(set, options.folder, *paint::taskDocuments(set));
    io.out << tasks::folderMadeText(set, options.folder) << '\n';
    return 0;
}

int runCheck(const CheckOptions& options, Io io)
{
    const tasks::TaskSet set = taskSet(options);
    const tasks::Marking marking = tasks::markAnswerFile(set, options.answers);
    io.out << tasks::marksCsv(marking);
    for (const std::string& note : marking.notes)
        io.err << note << '\n';
    return 0;
}

void addCommonOptions(CLI::App& command, TaskOptions& options)
{
    command.add_option("--seed", options.seed, tasks_texts::SeedOption)->required()->type_name(tasks_texts::Word);
    command.add_option("--students", options.students, tasks_texts::StudentsOption)->required()->type_name(texts::File);
    command.add_option("--level", options.level, tasks_texts::LevelOption)->type_name("hand|tool");
    command.add_option("--kinds", options.kinds, tasks_texts::KindsOption)->type_name("key,inverse,...");
}

} // namespace

void addTaskCommands(CommandSet& commands)
{
    CLI::App& group = commands.addGroup("tasks", tasks_texts::TasksSynopsis, tasks_texts::TasksSummary);

    auto make = std::make_shared<MakeOptions>();
    CLI::App& makeCommand = commands.add(group, "make", tasks_texts::MakeSynopsis, tasks_texts::MakeSummary,
                                         [make](Io io) { return runMake(*make, io); });
    addCommonOptions(makeCommand, *make);
    makeCommand.add_option("--out", make->folder, tasks_texts::OutOption)->required()->type_name(tasks_texts::Folder);
    makeCommand.add_flag("--replace", make->replace, tasks_texts::ReplaceOption);

    auto check = std::make_shared<CheckOptions>();
    CLI::App& checkCommand = commands.add(group, "check", tasks_texts::CheckSynopsis, tasks_texts::CheckSummary,
                                          [check](Io io) { return runCheck(*check, io); });
    addCommonOptions(checkCommand, *check);
    checkCommand.add_option("ANSWERS.csv", check->answers, tasks_texts::AnswersArgument)->required()->type_name("");
}

} // namespace cli
