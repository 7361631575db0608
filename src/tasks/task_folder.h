#pragma once

// The folder a teacher gets: tasks.pdf, answers.pdf, answers.csv and, for the break tasks, files/<code>.rsa. The
// PDFs are painted outside the core and handed in as bytes; every file goes in through the safe writer.

#include "tasks/variant.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

inline constexpr char TasksPdfName[] = "tasks.pdf";
inline constexpr char AnswersPdfName[] = "answers.pdf";
inline constexpr char AnswersCsvName[] = "answers.csv";

// The painted sheets (sheets.h).
struct FolderDocuments {
    std::string tasksPdf;
    std::string answersPdf;
};

// Every file the set puts in a folder, relative to it, in the order they are written.
std::vector<std::filesystem::path> folderFiles(const TaskSet& set);

// Those of them that the folder has already.
std::vector<std::filesystem::path> existingFolderFiles(const TaskSet& set, const std::filesystem::path& folder);

// Refuses, by throwing files::FileError (files::refuseOutputOverInput), a folder where one of the set's files would
// be written over one of `inputs` (the student list) under any name: no permission to replace files covers it.
void refuseInputsInFolder(const TaskSet& set, const std::filesystem::path& folder,
                          const std::vector<std::filesystem::path>& inputs);

// "В папке «<folder>» уже есть файл заданий: tasks.pdf." and then afterOne, or "… есть файлы заданий: tasks.pdf,
// answers.csv." and then afterMany.
std::string existingFilesText(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& existing,
                              std::string_view afterOne, std::string_view afterMany);
// The same, asking whether to replace them.
std::string replaceQuestion(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& existing);

// "3 варианта".
std::string variantCountText(std::size_t count);

// "Папка «<folder>»: <count> вариантов", said once the folder is written.
std::string folderMadeText(const TaskSet& set, const std::filesystem::path& folder);

// Makes the folder and its files/ as needed and writes every file, each whole or not at all (files::FileError).
// A cipher file is the file cipher's output for the sentence with the break key, its filler bytes drawn from the
// variant ("tool/filler"), so the whole folder comes out the same byte for byte every time.
void writeTaskFolder(const TaskSet& set, const std::filesystem::path& folder, const FolderDocuments& documents);

} // namespace tasks
