#include "tasks/task_folder.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "files/atomic_file_writer.h"
#include "files/file_error.h"
#include "files/text_fill.h"
#include "tasks/draw_stream.h"
#include "tasks/task_items.h"
#include "tasks/task_texts.h"
#include "wording/russian_numbers.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace tasks {

namespace {

bool hasBreak(const TaskSet& set) { return std::ranges::find(set.kinds, Kind::Break) != set.kinds.end(); }

// The filler of a variant's cipher file: each count and byte the cipher asks for, drawn below its bound.
cipher::RandomBelow fillerOf(const Variant& variant)
{
    auto stream = std::make_shared<DrawStream>(variant.seed, std::string(levelName(Level::Tool)) + "/filler", 0);
    return [stream](std::uint32_t bound) { return static_cast<std::uint32_t>(stream->integerBetween(0, bound - 1)); };
}

void writeCipherFile(const Variant& variant, const std::filesystem::path& target)
{
    const BreakNumbers& breaking = variant.breaking.value();
    std::vector<std::uint8_t> plain(breaking.text.begin(), breaking.text.end());
    plain.resize(cipher::plainBlockCount(plain.size()) * 3, 0);
    std::vector<std::uint8_t> blocks(plain.size() / 3 * 4);
    cipher::BlockBuffers buffers;
    buffers.InputBytes = plain;
    buffers.OutputBytes = blocks;
    buffers.InputCount = static_cast<std::int64_t>(plain.size());
    buffers.InputBlockCount = buffers.InputCount / 3;
    cipher::encryptBlocks(buffers, {breaking.key.r, breaking.key.s});
    cipher::writeCipherFile(buffers, target, fillerOf(variant));
}

void makeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return;
    // The system says ENOTDIR then, which would blame a part of the path.
    std::error_code statError;
    const std::filesystem::file_type type = std::filesystem::status(folder, statError).type();
    if (!statError && type != std::filesystem::file_type::directory)
        throw files::FileError(files::fillIn(texts::NotAFolder, folder.string()));
    throw files::systemError(texts::CannotMakeFolder, folder, error.value());
}

} // namespace

std::vector<std::filesystem::path> folderFiles(const TaskSet& set)
{
    std::vector<std::filesystem::path> names;
    if (hasBreak(set))
        for (const Variant& variant : set.variants)
            names.emplace_back(variant.breaking.value().fileName);
    names.emplace_back(AnswersCsvName);
    names.emplace_back(AnswersPdfName);
    names.emplace_back(TasksPdfName);
    return names;
}

std::vector<std::filesystem::path> existingFolderFiles(const TaskSet& set, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> existing;
    for (const std::filesystem::path& name : folderFiles(set)) {
        std::error_code error;
        if (std::filesystem::symlink_status(folder / name, error).type() != std::filesystem::file_type::not_found
            && !error)
            existing.push_back(name);
    }
    return existing;
}

void refuseInputsInFolder(const TaskSet& set, const std::filesystem::path& folder,
                          const std::vector<std::filesystem::path>& inputs)
{
    for (const std::filesystem::path& name : folderFiles(set))
        for (const std::filesystem::path& input : inputs)
            files::refuseOutputOverInput(input, folder / name);
}

std::string existingFilesText(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& existing,
                              std::string_view afterOne, std::string_view afterMany)
{
    // A class of hundreds would make a question taller than the screen.
    constexpr std::size_t MaxNamesListed = 6;
    std::string names;
    for (std::size_t i = 0; i < std::min(existing.size(), MaxNamesListed); ++i)
        names += (names.empty() ? "" : ", ") + existing[i].generic_string();
    if (existing.size() > MaxNamesListed)
        names +=
            files::fillIn(texts::AndMoreFiles, wording::countText(existing.size() - MaxNamesListed, texts::FileNouns));
    const bool one = existing.size() == 1;
    return files::fillIn(one ? texts::FolderHasFile : texts::FolderHasFiles, folder.string(), names)
           + std::string(one ? afterOne : afterMany);
}

std::string replaceQuestion(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& existing)
{
    return existingFilesText(folder, existing, texts::ReplaceFile, texts::ReplaceFiles);
}

std::string variantCountText(std::size_t count) { return wording::countText(count, texts::VariantNouns); }

std::string folderMadeText(const TaskSet& set, const std::filesystem::path& folder)
{
    return files::fillIn(texts::FolderMade, folder.string(), variantCountText(set.variants.size()));
}

void writeTaskFolder(const TaskSet& set, const std::filesystem::path& folder, const FolderDocuments& documents)
{
    makeFolder(folder);
    if (hasBreak(set)) {
        makeFolder(folder / "files");
        for (const Variant& variant : set.variants)
            writeCipherFile(variant, folder / variant.breaking.value().fileName);
    }
    files::writeTextFile(folder / AnswersCsvName, answersCsv(set));
    files::writeTextFile(folder / AnswersPdfName, documents.answersPdf);
    files::writeTextFile(folder / TasksPdfName, documents.tasksPdf);
}

} // namespace tasks
