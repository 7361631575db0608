#include "cipher/key_file.h"

#include "files/file_error.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using cipher::KeyTexts;
using testing_support::ScratchDir;

void writeText(const std::filesystem::path& path, std::string_view text)
{
    testing_support::writeBytes(path, testing_support::Bytes(text.begin(), text.end()));
}

std::string readText(const std::filesystem::path& path)
{
    const testing_support::Bytes bytes = testing_support::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(KeyFile, ReadsTheFirstThreeLinesWhateverTheirEndings)
{
    struct Row {
        const char* label;
        std::string contents;
        KeyTexts expected;
    };
    using namespace std::string_literals;
    const Row rows[] = {
        {"CR LF, as written", "3233\r\n17\r\n2753\r\n", {"3233", "17", "2753"}},
        {"LF", "3233\n17\n2753\n", {"3233", "17", "2753"}},
        {"CR", "3233\r17\r2753\r", {"3233", "17", "2753"}},
        {"mixed, no ending after the last line", "3233\r\n17\n2753", {"3233", "17", "2753"}},
        {"blanks and control characters around",
         " \t3233 \x01\r\n\x1f 17\t\r\n  2753 \x7f\r\n",
         {"3233", "17", "2753 \x7f"}},
        {"blanks inside stay", "32 33\r\n1 7\r\n27 53\r\n", {"32 33", "1 7", "27 53"}},
        {"four lines: the fourth is ignored", "1\r\n2\r\n3\r\n4\r\n", {"1", "2", "3"}},
        {"empty lines are lines", "\r\n\r\n\r\n", {"", "", ""}},
        {"LF CR is two line ends", "1\n\r2\r\n3\r\n", {"1", "", "2"}},
        {"text after a NUL byte is ignored", "1\r\n2\r\n3\0garbage\r\n"s, {"1", "2", "3"}},
        {"bytes above 127 are text", "\xd0\xaf\r\n2\r\n3\r\n", {"\xd0\xaf", "2", "3"}},
    };
    const ScratchDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        writeText(dir / "Keys.txt", row.contents);
        EXPECT_EQ(cipher::readKeyFile(dir / "Keys.txt"), row.expected);
    }
}

TEST(KeyFile, RefusesFilesThatAreNoKeyFilesWithAClearMessage)
{
    using namespace std::string_literals;
    const ScratchDir dir;
    const std::string name = (dir / "Keys.txt").string();
    const std::string tooShort = "В файле ключей «" + name + "» должно быть три строки (R, S, X), а в нём строк: ";
    struct Row {
        const char* label;
        std::string contents;
        std::string expected;
    };
    const Row rows[] = {
        {"empty", "", tooShort + "0"},
        {"one line", "3233\r\n", tooShort + "1"},
        {"two lines, the second unended", "3233\r\n17", tooShort + "2"},
        {"a NUL byte before the third line", "1\r\n2\r\n\0003\r\n"s, tooShort + "2"},
        {"larger than 64 KiB", "1\r\n2\r\n3\r\n" + std::string(64 * 1024, ' '),
         "Файл «" + name + "» больше 64 КиБ: это не файл ключей"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        writeText(dir / "Keys.txt", row.contents);
        try {
            cipher::readKeyFile(dir / "Keys.txt");
            ADD_FAILURE() << "accepted";
        } catch (const files::FileError& error) {
            EXPECT_EQ(error.what(), row.expected);
        }
    }
    writeText(dir / "Keys.txt", std::string(64 * 1024 - 9, ' ') + "1\r\n2\r\n3\r\n");
    EXPECT_EQ(cipher::readKeyFile(dir / "Keys.txt"), (KeyTexts{"1", "2", "3"})); // exactly 64 KiB
    EXPECT_THROW(cipher::readKeyFile(dir / "missing"), files::FileError);
}

TEST(KeyFile, WritesTheTextsAsTypedForTheOwnerOnly)
{
    const ScratchDir dir;
    const auto path = dir / "Keys.txt";
    cipher::writeKeyFile(path, {"", "", ""});
    EXPECT_EQ(readText(path), "\r\n\r\n\r\n");

    writeText(path, "old");
    ::chmod(path.c_str(), 0644);
    const KeyTexts typed{" 3233", "17 ", "27\t53"};
    cipher::writeKeyFile(path, typed);
    EXPECT_EQ(readText(path), " 3233\r\n17 \r\n27\t53\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(cipher::readKeyFile(path), (KeyTexts{"3233", "17", "27\t53"}));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"Keys.txt"});
}

} // namespace
