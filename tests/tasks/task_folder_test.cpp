// The folder a teacher gets: its files, the cipher files that decrypt to the texts, the same bytes run after run.

#include "answer_rows.h"
#include "support/task_test_support.h"

#include "files/file_error.h"
#include "hashing/sha256.h"
#include "support/scratch_files.h"
#include "tasks/task_folder.h"
#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::folderDigests;
using testing_support::GoldenStudents;
using testing_support::GoldenWord;
using Paths = std::vector<std::filesystem::path>;

const tasks::FolderDocuments Documents{"%PDF tasks", "%PDF answers"};

} // namespace

TEST(TaskFolder, EveryFileAndTheCipherFilesDecryptToTheTexts)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {});
    testing_support::ScratchDir dir;
    const std::filesystem::path folder = dir / "lab 1";
    EXPECT_EQ(tasks::existingFolderFiles(set, folder), Paths{});
    tasks::writeTaskFolder(set, folder, Documents);

    const Paths names = tasks::folderFiles(set);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(tasks::existingFolderFiles(set, folder), names);
    EXPECT_EQ(testing_support::readText(folder / "tasks.pdf"), Documents.tasksPdf);
    EXPECT_EQ(testing_support::readText(folder / "answers.pdf"), Documents.answersPdf);
    const std::string csv = testing_support::readText(folder / "answers.csv");
    EXPECT_EQ(csv, tasks::answersCsv(set));
    int breaks = 0;
    for (const testing_support::AnswerRow& row : testing_support::answerRows(csv)) {
        if (row.kind != "break")
            continue;
        const auto file = testing_support::readBytes(folder / row.given.at("file"));
        EXPECT_EQ(testing_support::wrongAnswer(row, file), "") << row.student;
        ++breaks;
    }
    EXPECT_EQ(breaks, 3);
}

TEST(TaskFolder, TheSameBytesRunAfterRun)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {});
    testing_support::ScratchDir dir;
    tasks::writeTaskFolder(set, dir / "a", Documents);
    tasks::writeTaskFolder(tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {}), dir / "b",
                           Documents);
    const auto digests = folderDigests(dir / "a");
    EXPECT_EQ(digests, folderDigests(dir / "b"));
    // The cipher file of the first student, filler included, pinned like the answer key.
    const std::string first = set.variants.front().breaking->fileName;
    EXPECT_EQ(digests.at(first), "5ee1967534514b3665533045e51a3ff3688a7e1351b6a9f1b73f9d4573da10e5") << first;
}

TEST(TaskFolder, WithoutBreakNoCipherFiles)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Hand, {});
    EXPECT_EQ(tasks::folderFiles(set), (Paths{"answers.csv", "answers.pdf", "tasks.pdf"}));
    testing_support::ScratchDir dir;
    testing_support::writeText(dir / "answers.csv", "old");
    EXPECT_EQ(tasks::existingFolderFiles(set, dir.path()), Paths{"answers.csv"});
    tasks::writeTaskFolder(set, dir.path(), Documents);
    EXPECT_FALSE(std::filesystem::exists(dir / "files"));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"answers.csv", "answers.pdf", "tasks.pdf"}));
}

// A large class: the question names a few files and counts the rest, so that it fits on the screen.
TEST(TaskFolder, TheReplaceQuestionCountsWhatItDoesNotName)
{
    const Paths six{"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(tasks::replaceQuestion("lab", six),
              "В папке «lab» уже есть файлы заданий: a, b, c, d, e, f. Заменить их?");
    Paths many = six;
    for (int i = 0; i < 2998; ++i)
        many.emplace_back("files/" + std::to_string(i) + ".rsa");
    EXPECT_EQ(tasks::replaceQuestion("lab", many),
              "В папке «lab» уже есть файлы заданий: a, b, c, d, e, f и ещё 2998 файлов. Заменить их?");
    EXPECT_EQ(tasks::replaceQuestion("lab", Paths(many.begin(), many.begin() + 7)),
              "В папке «lab» уже есть файлы заданий: a, b, c, d, e, f и ещё 1 файл. Заменить их?");
}

// A name that stands for a file is said to be no folder, the folder's own name or its files/; a file in the middle of
// the path is the system's "not a folder" of a part.
TEST(TaskFolder, AFileWhereAFolderGoesIsNamed)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {});
    testing_support::ScratchDir dir;
    testing_support::writeText(dir / "notes.txt", "mine");
    std::filesystem::create_directories(dir / "lab");
    testing_support::writeText(dir / "lab" / "files", "mine");
    const std::string notes = (dir / "notes.txt").string();
    const std::string files = (dir / "lab" / "files").string();
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {notes, "«" + notes + "» — не папка"},
        {dir / "lab", "«" + files + "» — не папка"},
        {dir / "notes.txt" / "lab", "Не удалось создать папку «" + notes + "/lab»: часть пути не является папкой"},
    };
    for (const auto& [folder, message] : cases) {
        try {
            tasks::writeTaskFolder(set, folder, Documents);
            ADD_FAILURE() << folder;
        } catch (const files::FileError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_EQ(testing_support::readText(dir / "notes.txt"), "mine");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"lab", "notes.txt"}));
}
