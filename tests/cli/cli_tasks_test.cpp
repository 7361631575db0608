// "tasks make" and "tasks check": the folder, its PDFs read back with poppler's tools, the marks, and the exit
// statuses.

#include "cli_support.h"
#include "support/task_test_support.h"

#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

using testing_support::runCliExecutable;
using testing_support::runCliInProcess;
using testing_support::ScratchDir;

namespace {

const std::string Word = testing_support::GoldenWord;
const std::vector<std::string>& Students = testing_support::GoldenStudents;

std::string listText()
{
    std::string text;
    for (const std::string& student : Students)
        text += student + "\n";
    return text;
}

// What a tool prints; empty when it cannot be run.
std::string toolOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), got);
    ::pclose(pipe);
    return output;
}

bool popplerInstalled() { return !toolOutput("command -v pdftotext && command -v pdffonts").empty(); }

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string withoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f' || c == '\t'; });
    return text;
}

// Whether "name=value" stands in the text with no digit right after it.
bool hasPair(const std::string& text, const std::string& pair)
{
    for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at + 1))
        if (at + pair.size() == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + pair.size()])))
            return true;
    return false;
}

// The answer key's "name=value" as a sheet shows it, blanks left out.
std::string shownPair(const std::string& pair)
{
    static const std::map<std::string, std::string> Labels{
        {"phi", "φ"}, {"bytes", "байты"}, {"file", "файл"}, {"text", "текст"}};
    const std::size_t equals = pair.find('=');
    const std::string name = pair.substr(0, equals);
    std::string value = pair.substr(equals + 1);
    if (name == "bytes")
        for (char& c : value)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "text")
        value = "«" + value + "»";
    const auto label = Labels.find(name);
    return withoutBlanks((label != Labels.end() ? label->second : name) + "=" + value);
}

// The "name=value" pairs of a cell of answers.csv.
std::vector<std::string> pairsOf(const std::string& cell)
{
    std::vector<std::string> pairs;
    std::size_t start = 0;
    while (start < cell.size()) {
        const std::size_t end = cell.compare(start, 5, "text=") == 0 ? std::string::npos : cell.find("; ", start);
        pairs.push_back(cell.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? cell.size() : end + 2;
    }
    return pairs;
}

// answers.csv's records split at their commas: its cells hold none but in texts, which come last.
std::vector<std::vector<std::string>> keyRecords(const std::string& csv)
{
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        line.pop_back(); // CR
        std::vector<std::string> fields;
        for (int field = 0; field < 4; ++field) {
            const std::size_t comma = line.find(',');
            fields.push_back(line.substr(0, comma));
            line.erase(0, comma + 1);
        }
        fields.push_back(line);
        records.push_back(fields);
    }
    return records;
}

struct Folder {
    ScratchDir dir;
    std::filesystem::path list = dir / "class.txt";
    std::filesystem::path out = dir / "lab";

    Folder() { testing_support::writeText(list, listText()); }

    testing_support::CliResult make(const std::vector<std::string>& more = {})
    {
        std::vector<std::string> args{"tasks",      "make",        "--seed", Word,
                                      "--students", list.string(), "--out",  out.string()};
        args.insert(args.end(), more.begin(), more.end());
        return runCliInProcess(args);
    }
};

void expectWithinMargins(const std::filesystem::path& pdf)
{
    // 10 mm from every edge of an A4 page.
    const std::string boxes = toolOutput("pdftotext -bbox " + quoted(pdf) + " -");
    const std::regex word(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)")re");
    int words = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator();
         ++it, ++words) {
        const auto& m = *it;
        ASSERT_GE(std::stod(m[1]), 28.0) << pdf;
        ASSERT_GE(std::stod(m[2]), 28.0) << pdf;
        ASSERT_LE(std::stod(m[3]), 595.0 - 28.0) << pdf;
        ASSERT_LE(std::stod(m[4]), 842.0 - 28.0) << pdf;
    }
    EXPECT_GT(words, 100);
}

void expectFontsEmbedded(const std::filesystem::path& pdf)
{
    std::istringstream fonts(toolOutput("pdffonts " + quoted(pdf)));
    std::string line;
    int count = 0;
    for (int header = 0; header < 2; ++header)
        std::getline(fonts, line);
    while (std::getline(fonts, line)) {
        // name, type (one or more words), encoding, then emb sub uni.
        const std::regex columns(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, columns)) << line;
        EXPECT_EQ(match[1], "yes") << line;
        EXPECT_EQ(match[3], "yes") << line; // a map back to Unicode, so the text can be searched and copied
        ++count;
    }
    EXPECT_GE(count, 2) << pdf;
}

} // namespace

TEST(CliTasks, MakeWritesTheFolderWhosePdfsReadBack)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdftotext and pdffonts (Debian's poppler-utils, which scripts/test installs) are missing";
    Folder folder;
    const testing_support::CliResult made = folder.make();
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Папка «" + folder.out.string() + "»: 3 варианта\n");

    const std::string tasksText = toolOutput("pdftotext " + quoted(folder.out / "tasks.pdf") + " -");
    const std::string answersText = withoutBlanks(toolOutput("pdftotext " + quoted(folder.out / "answers.pdf") + " -"));
    EXPECT_EQ(std::count(tasksText.begin(), tasksText.end(), '\f'), 3) << "a page per student";
    for (const std::string& student : Students) {
        EXPECT_NE(tasksText.find("Студент: " + student), std::string::npos) << student;
        EXPECT_NE(answersText.find(withoutBlanks("Студент: " + student)), std::string::npos) << student;
    }
    for (const char* text :
         {"Задание 1. Ключ RSA", "Задание 6. Вскрытие шифра", "Найдите Y = X^N mod M.", "уровень «С программой»"})
        EXPECT_NE(tasksText.find(text), std::string::npos) << text;

    const std::string tasksPlain = withoutBlanks(tasksText);
    for (const auto& record : keyRecords(testing_support::readText(folder.out / "answers.csv"))) {
        for (const std::string& pair : pairsOf(record[3]))
            EXPECT_TRUE(hasPair(tasksPlain, shownPair(pair))) << record[0] << ": " << pair;
        for (const std::string& pair : pairsOf(record[4]))
            EXPECT_TRUE(hasPair(answersText, shownPair(pair))) << record[0] << ": " << pair;
    }
    for (const char* pdf : {"tasks.pdf", "answers.pdf"}) {
        expectFontsEmbedded(folder.out / pdf);
        expectWithinMargins(folder.out / pdf);
    }
}

TEST(CliTasks, ByHandTheAnswersShowTheirTables)
{
    if (!popplerInstalled())
        GTEST_SKIP() << "pdftotext (Debian's poppler-utils, which scripts/test installs) is missing";
    Folder folder;
    ASSERT_EQ(folder.make({"--level", "hand", "--kinds", "inverse,key"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.out / "files"));
    const std::string tasksText = toolOutput("pdftotext " + quoted(folder.out / "tasks.pdf") + " -");
    EXPECT_NE(tasksText.find("Задание 2. Обратный элемент"), std::string::npos);
    EXPECT_EQ(tasksText.find("Задание 3"), std::string::npos);
    const std::string answersText = toolOutput("pdftotext " + quoted(folder.out / "answers.pdf") + " -");
    for (const char* text :
         {"Частное q", "Коэффициент x", "Алгоритм Евклида для S·X = 1 (mod φ)", "Проверка: A·X mod M = 1"})
        EXPECT_NE(answersText.find(text), std::string::npos) << text;
    expectWithinMargins(folder.out / "answers.pdf");
}

// Two runs of the program, each with its own process: Qt's hash tables are seeded anew in every process.
TEST(CliTasks, TheSameWordAndListGiveTheSameFolderByteForByte)
{
    Folder folder;
    const auto make = [&](const std::filesystem::path& out) {
        return runCliExecutable(
            {"tasks", "make", "--seed", Word, "--students", folder.list.string(), "--out", out.string()});
    };
    ASSERT_EQ(make(folder.out).status, 0);
    const auto first = testing_support::folderDigests(folder.out);
    EXPECT_EQ(first.size(), 6u);
    for (const char* again : {"lab-2", "lab-3"}) {
        ASSERT_EQ(make(folder.dir / again).status, 0);
        EXPECT_EQ(testing_support::folderDigests(folder.dir / again), first) << again;
    }
}

TEST(CliTasks, CheckMarksTheAnswers)
{
    Folder folder;
    ASSERT_EQ(folder.make({"--kinds", "key,break"}).status, 0);
    const std::filesystem::path answers = folder.dir / "handed.csv";
    std::string handed = testing_support::readText(folder.out / "answers.csv");
    handed.replace(handed.find("R="), 2, "R=1"); // the first student's key answer goes wrong
    handed += "Кузнецов,1,key,,R=1\r\n";
    testing_support::writeText(answers, handed);
    const testing_support::CliResult checked =
        runCliInProcess({"tasks", "check", "--seed", Word, "--students", folder.list.string(), "--kinds", "break,key",
                         answers.string()});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, "student,task,result\r\n"
                           "Иванов Иван,1,0\r\nИванов Иван,2,1\r\nИванов Иван,total,1\r\n"
                           "Петрова Анна,1,1\r\nПетрова Анна,2,1\r\nПетрова Анна,total,2\r\n"
                           "Сидоров Пётр,1,1\r\nСидоров Пётр,2,1\r\nСидоров Пётр,total,2\r\n");
    EXPECT_EQ(checked.err, "Строка 8: студента «Кузнецов» нет в списке\n");
}

TEST(CliTasks, UsageListAndFolderErrors)
{
    Folder folder;
    const std::string list = folder.list.string();
    const std::string out = folder.out.string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    };
    testing_support::writeText(folder.dir / "twice.txt", "Иванов\n\nПетров\nИванов\n");
    testing_support::writeText(folder.dir / "bad.csv", "name,mark\r\nИванов,1\r\n");
    const std::vector<Case> cases{
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", out, "--level", "easy"},
         2,
         "rsadesk-cli: --level: «easy» — нужно hand или tool\n"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", out, "--kinds", "key,keys"},
         2,
         "rsadesk-cli: --kinds: нет задания «keys»"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", out, "--level", "hand", "--kinds", "break"},
         2,
         "rsadesk-cli: --kinds: задания break нет на уровне hand"},
        {{"tasks", "make", "--seed", " ", "--students", list, "--out", out}, 2, "rsadesk-cli: Слово курса пусто"},
        {{"tasks", "make", "--students", list, "--out", out}, 2, "rsadesk-cli: не хватает аргумента --seed"},
        {{"tasks", "check", "--seed", Word, "--students", list}, 2, "rsadesk-cli: не хватает аргумента ANSWERS.csv"},
        {{"tasks", "make", "--seed", Word, "--students", (folder.dir / "twice.txt").string(), "--out", out},
         1,
         "rsadesk-cli: Строка 4 списка студентов повторяет строку 1: «Иванов»\n"},
        {{"tasks", "make", "--seed", Word, "--students", (folder.dir / "none.txt").string(), "--out", out},
         1,
         "rsadesk-cli: Не удалось открыть файл"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", ""},
         1,
         "rsadesk-cli: Не удалось создать папку «»: недопустимый аргумент\n"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", list},
         1,
         "rsadesk-cli: «" + list + "» — не папка\n"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", "/dev/full"},
         1,
         "rsadesk-cli: «/dev/full» — не папка\n"},
        {{"tasks", "make", "--seed", Word, "--students", list, "--out", list + "/lab"},
         1,
         "rsadesk-cli: Не удалось создать папку «" + list + "/lab»: часть пути не является папкой\n"},
        {{"tasks", "check", "--seed", Word, "--students", list, (folder.dir / "bad.csv").string()},
         1,
         "rsadesk-cli: В первой строке файла ответов нет столбца «student»"},
    };
    for (const Case& c : cases) {
        const testing_support::CliResult result = runCliInProcess(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back() << ": " << result.err;
        EXPECT_TRUE(result.err.starts_with(c.errStart)) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.out));
}

TEST(CliTasks, AFolderWithTaskFilesIsNotReplacedWithoutAsking)
{
    Folder folder;
    std::filesystem::create_directories(folder.out);
    testing_support::writeText(folder.out / "tasks.pdf", "mine");
    const testing_support::CliResult refused = folder.make({"--kinds", "key"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "rsadesk-cli: В папке «" + folder.out.string()
                               + "» уже есть файл заданий: tasks.pdf. Чтобы заменить его, добавьте --replace\n");
    EXPECT_EQ(testing_support::readText(folder.out / "tasks.pdf"), "mine");
    EXPECT_EQ(folder.make({"--kinds", "key", "--replace"}).status, 0);
    EXPECT_TRUE(testing_support::readText(folder.out / "tasks.pdf").starts_with("%PDF"));
}

// The student list may lie in the folder as one of the files the set writes, or one of them may lead to it: it is the
// command's input, which --replace never replaces.
TEST(CliTasks, TheStudentListIsNeverReplaced)
{
    const tasks::TaskSet set = tasks::makeTaskSet(Word, Students, tasks::Level::Tool, {});
    struct Case {
        std::filesystem::path name; // in the folder
        bool linkToList;            // the list stays beside the folder
    };
    for (const Case& c :
         {Case{"answers.csv", false}, Case{set.variants[1].breaking->fileName, false}, Case{"tasks.pdf", true}}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(c.name.string() + (replace ? " --replace" : ""));
            Folder folder;
            std::filesystem::create_directories(folder.out / "files");
            const std::filesystem::path output = folder.out / c.name;
            if (c.linkToList)
                std::filesystem::create_symlink(folder.list, output);
            else
                folder.list = output;
            testing_support::writeText(folder.list, listText());
            const testing_support::CliResult refused =
                folder.make(replace ? std::vector<std::string>{"--replace"} : std::vector<std::string>{});
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.err, "rsadesk-cli: Файл «" + output.string() + "» — это исходный файл «"
                                       + folder.list.string()
                                       + "»: запись результата в него уничтожила бы исходные данные. "
                                         "Выберите другое имя\n");
            EXPECT_EQ(testing_support::readText(folder.list), listText());
            EXPECT_FALSE(std::filesystem::exists(folder.out / "answers.pdf"));
        }
    }
}

// As cron or su runs it: Qt says nothing of its own on the standard error, and the run leaves nothing behind.
TEST(CliTasks, TheExecutableMakesTheFolderWithoutADisplay)
{
    Folder folder;
    const testing_support::BareEnvironment bare;
    const testing_support::CliResult made =
        runCliExecutable({"tasks", "make", "--seed", Word, "--students", folder.list.string(), "--out",
                          folder.out.string(), "--level", "hand"});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.err, "");
    EXPECT_EQ(bare.temporaryFolder().names(), std::vector<std::string>{});
    EXPECT_TRUE(testing_support::readText(folder.out / "answers.pdf").starts_with("%PDF"));
}
