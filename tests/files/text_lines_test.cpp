// Small files read whole, within their cap, from a plain file or a stream, and their lines.

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr char TooLarge[] = "«%1» is too large";

// The file's bytes read whole through the standard input, which has no size beforehand, as a pipe gives them.
std::string readAsStream(const std::filesystem::path& path, std::uint64_t maxSize)
{
    const int saved = ::dup(STDIN_FILENO);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
    struct Restore {
        int saved;
        ~Restore()
        {
            ::dup2(saved, STDIN_FILENO);
            ::close(saved);
        }
    } restore{saved};
    files::InputFile input = files::InputFile::standardInput();
    return files::readWholeFile(input, maxSize, TooLarge);
}

TEST(ReadWholeFile, PlainFilesAndStreamsUpToTheirCap)
{
    const testing_support::ScratchDir dir;
    const std::string large(300'000, 'x'); // several of the pieces a stream is read in
    testing_support::writeText(dir / "large", large);
    testing_support::writeText(dir / "empty", "");
    for (const bool stream : {false, true}) {
        SCOPED_TRACE(stream ? "stream" : "plain file");
        const auto read = [&](const char* name, std::uint64_t maxSize) {
            if (stream)
                return readAsStream(dir / name, maxSize);
            files::InputFile file(dir / name);
            return files::readWholeFile(file, maxSize, TooLarge);
        };
        EXPECT_EQ(read("large", large.size()), large);
        EXPECT_EQ(read("empty", 0), "");
        try {
            read("large", large.size() - 1);
            ADD_FAILURE() << "not refused";
        } catch (const files::FileError& error) {
            EXPECT_EQ(error.what(),
                      files::fillIn(TooLarge, stream ? files::texts::StandardInput : (dir / "large").string()));
        }
    }
}

// The file ends before the size it had when the reading began, as when another program cut it short meanwhile.
TEST(ReadWholeFile, AFileThatEndsTooSoonIsRefused)
{
    const testing_support::ScratchDir dir;
    testing_support::writeText(dir / "file", "0123456789");
    files::InputFile file(dir / "file");
    std::vector<std::uint8_t> taken(4);
    file.readInto(taken);
    try {
        files::readWholeFile(file, 100, TooLarge);
        ADD_FAILURE() << "not refused";
    } catch (const files::FileError& error) {
        EXPECT_EQ(error.what(),
                  files::fillIn(files::texts::CannotRead, (dir / "file").string(), files::texts::ChangedWhileRead));
    }
}

TEST(SplitLines, EveryLineEndAndNoEmptyLineAfterTheLast)
{
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(files::splitLines(""), Lines{});
    EXPECT_EQ(files::splitLines("a\r\nb\rc\nd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(files::splitLines("a\n\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(files::splitLines("a\r\r\nb", 2), (Lines{"a", ""}));
}

} // namespace
