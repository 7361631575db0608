#include "cli_support.h"

#include "cli/cli.h"
#include "support/scratch_files.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <random>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::CliResult;
using testing_support::readText;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;
using testing_support::ScratchDir;
using testing_support::ScratchPlace;
using testing_support::writeText;

class CliCipher : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    std::vector<std::string> names() const { return m_dir.names(); }

    // A plaintext with zero bytes inside that does not end in one.
    static std::string samplePlaintext(std::size_t size)
    {
        std::mt19937 random(static_cast<unsigned>(size));
        std::string text(size, '\0');
        for (char& c : text)
            c = random() % 5 == 0 ? '\0' : static_cast<char>(random());
        text.back() = 'z';
        return text;
    }

    static std::string quoted(const std::string& text)
    {
        std::string result = "'";
        for (const char c : text)
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return result + "'";
    }
    // The exit status of a shell script, -1 when a signal ended it.
    static int shell(const std::string& script)
    {
        const int raw = std::system(script.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The smallest address-space limit, to 4 MiB, under which the real program starts, in KiB.
    static long startupKiB()
    {
        long enough = 1L << 20;
        long tooLittle = 0;
        while (enough - tooLittle > 4096) {
            const long limit = (enough + tooLittle) / 2;
            const bool starts = shell("ulimit -v " + std::to_string(limit) + "; " + quoted(RSADESK_CLI_PATH)
                                      + " --version >/dev/null 2>&1")
                                == 0;
            (starts ? enough : tooLittle) = limit;
        }
        return enough;
    }

private:
    const ScratchDir m_dir{ScratchPlace::Disk};
};

// A valid key: R = 4294967291 is prime, so X = S^-1 mod (R - 1).
const std::string R = "4294967291";
const std::string S = "3";
const std::string X = "2863311527";

TEST_F(CliCipher, EncryptThenDecryptWithKeysOnTheCommandLine)
{
    const std::string plain = samplePlaintext(10'000);
    writeText(path("plain"), plain);
    const CliResult encrypted = runCliInProcess({"encrypt", "-R", R, "-S", S, path("plain"), path("cipher")});
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_EQ(encrypted.err, "");
    const auto cipherSize = std::filesystem::file_size(path("cipher"));
    EXPECT_GE(cipherSize, 4 * 3334u);
    EXPECT_LE(cipherSize, 4 * 3334u + 3);

    const CliResult decrypted = runCliInProcess({"decrypt", "-X", X, "-R", R, path("cipher"), path("back")});
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(readText(path("back")), plain);
}

// On a terminal the two loops draw one bar line that ends at 100% and then a line end.
TEST_F(CliCipher, ProgressBarOnlyOnATerminal)
{
    writeText(path("plain"), samplePlaintext(30'000));
    std::ostringstream out, err;
    ASSERT_EQ(cli::runCli({"encrypt", "-R", R, "-S", S, path("plain"), path("cipher")}, {out, err, true}), 0);
    const std::string bar = err.str();
    EXPECT_EQ(bar.front(), '\r');
    EXPECT_NE(bar.find("блоки   [........................................] 0%"), std::string::npos);
    EXPECT_NE(bar.find("запись  [########################################] 100%\n"), std::string::npos);
    EXPECT_EQ(bar.back(), '\n');
    EXPECT_EQ(std::count(bar.begin(), bar.end(), '\n'), 1);
}

TEST_F(CliCipher, KeygenMakesAWorkingKeyFile)
{
    const CliResult made = runCliInProcess({"keygen", "-o", path("Keys.txt")});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "");
    struct stat status {};
    ASSERT_EQ(::stat(path("Keys.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // P and Q on stderr, R = P·Q, S·X = 1 (mod (P-1)(Q-1)), all in the key file's three CR LF lines.
    std::istringstream factors(made.err);
    std::string label, equals;
    std::uint64_t p = 0, q = 0;
    factors >> label >> equals >> p >> label >> equals >> q;
    std::istringstream lines(readText(path("Keys.txt")));
    std::string r, s, x;
    std::getline(lines, r);
    std::getline(lines, s);
    std::getline(lines, x);
    ASSERT_TRUE(!r.empty() && r.back() == '\r' && !s.empty() && s.back() == '\r' && !x.empty() && x.back() == '\r');
    const std::uint64_t modulus = std::stoull(r), publicExponent = std::stoull(s), secretExponent = std::stoull(x);
    const std::uint64_t phi = (p - 1) * (q - 1);
    EXPECT_NE(p, q);
    EXPECT_EQ(modulus, p * q);
    EXPECT_GT(modulus, 0xFFFFFFu);
    EXPECT_LE(modulus, 0xFFFFFFFFu);
    EXPECT_EQ(std::gcd(publicExponent, phi), 1u);
    EXPECT_EQ(publicExponent * secretExponent % phi, 1u);

    const std::string plain = samplePlaintext(3001);
    writeText(path("plain"), plain);
    ASSERT_EQ(runCliInProcess({"encrypt", "-k", path("Keys.txt"), path("plain"), path("cipher")}).status, 0);
    ASSERT_EQ(runCliInProcess({"decrypt", "-k", path("Keys.txt"), path("cipher"), path("back")}).status, 0);
    EXPECT_EQ(readText(path("back")), plain);
}

// Any existing name is refused, a dangling link and a FIFO included: nothing is written and nothing waits.
TEST_F(CliCipher, KeygenKeepsEveryExistingName)
{
    writeText(path("Keys.txt"), "100160063\r\n65537\r\n35910881\r\n");
    std::filesystem::create_symlink("nowhere", path("dangling"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    for (const char* name : {"Keys.txt", "dangling", "fifo"}) {
        SCOPED_TRACE(name);
        const CliResult refused = runCliInProcess({"keygen", "-o", path(name)});
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err,
                  "rsadesk-cli: Не удалось записать файл «" + path(name) + "»: файл с таким именем уже есть\n");
    }
    EXPECT_EQ(readText(path("Keys.txt")), "100160063\r\n65537\r\n35910881\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"Keys.txt", "dangling", "fifo"}));
    EXPECT_FALSE(std::filesystem::exists(path("nowhere")));
}

TEST_F(CliCipher, KeygenPrintsTheThreeLinesWithoutAFile)
{
    const CliResult made = runCliInProcess({"keygen"});
    ASSERT_EQ(made.status, 0) << made.err;
    std::istringstream lines(made.out);
    std::uint64_t r = 0, s = 0, x = 0;
    ASSERT_TRUE(lines >> r >> s >> x);
    EXPECT_GT(r, 0xFFFFFFu);
    EXPECT_GT(s, 1u);
    EXPECT_GT(x, 1u);
    EXPECT_NE(made.err.find("P = "), std::string::npos);
}

// Every refusal of a file: its message on stderr, exit 1, and no output file. A key file's line is named with its
// file, its number and its key.
TEST_F(CliCipher, RefusalsWriteNothing)
{
    writeText(path("plain"), "abc");
    writeText(path("short"), "abc");
    writeText(path("empty"), "");
    writeText(path("two lines"), "4294967291\r\n3\r\n");
    writeText(path("bad R"), "42x\r\n3\r\n\r\n");
    writeText(path("long X"), R + "\r\n\r\n" + std::string(201, '7') + "\r\n");
    writeText(path("zero S"), R + "\r\n0\r\n" + X + "\r\n");
    struct Row {
        const char* label;
        std::vector<std::string> args;
        std::string err;
    };
    const Row rows[] = {
        {"empty plaintext",
         {"encrypt", "-R", R, "-S", S, path("empty"), path("out")},
         "rsadesk-cli: Файл «" + path("empty") + "» пуст: шифровать нечего\n"},
        {"short cipher file",
         {"decrypt", "-R", R, "-X", X, path("short"), path("out")},
         "rsadesk-cli: Файл «" + path("short") + "» короче 4 байт: в нём нет ни одного шифрованного блока\n"},
        {"missing input",
         {"encrypt", "-R", R, "-S", S, path("missing"), path("out")},
         "rsadesk-cli: Не удалось открыть файл «" + path("missing") + "»: нет такого файла или папки\n"},
        {"key file of two lines",
         {"encrypt", "-k", path("two lines"), path("plain"), path("out")},
         "rsadesk-cli: В файле ключей «" + path("two lines")
             + "» должно быть три строки (R, S, X), а в нём строк: 2\n"},
        {"key file's R",
         {"encrypt", "-k", path("bad R"), path("plain"), path("out")},
         "rsadesk-cli: строка 1 файла ключей «" + path("bad R") + "» (модуль R): «42x» не является целым числом\n"},
        {"key file's X of 201 digits",
         {"decrypt", "-k", path("long X"), path("short"), path("out")},
         "rsadesk-cli: строка 3 файла ключей «" + path("long X")
             + "» (секретный ключ X): больше 9223372036854775807\n"},
        {"key file's S",
         {"encrypt", "-k", path("zero S"), path("plain"), path("out")},
         "rsadesk-cli: строка 2 файла ключей «" + path("zero S") + "» (открытый ключ S): меньше 1\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, row.err);
        EXPECT_FALSE(std::filesystem::exists(path("out")));
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"bad R", "empty", "long X", "plain", "short", "two lines", "zero S"}));
}

// Each refusal names what is wrong (a pattern: CLI11 names either of two excluded options), then the command's
// synopsis; nothing is read or written.
TEST_F(CliCipher, UsageErrorsExitWithTwo)
{
    writeText(path("in"), "abc");
    const std::string in = path("in");
    const std::string out = path("out");
    struct Row {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{"encrypt", "-R", R, "-S", S, in}, "не хватает аргумента OUT"},
        {{"encrypt", "-R", R, in, out}, "-R указывается только вместе с -S"},
        {{"encrypt", "-S", S, in, out}, "-S указывается только вместе с -R"},
        {{"encrypt", "-k", "Keys.txt", "-R", R, "-S", S, in, out}, "-k нельзя указывать вместе с -[RS]"},
        {{"encrypt", "-k", "Keys.txt", "-S", S, in, out}, "-k нельзя указывать вместе с -S"},
        {{"encrypt", in, out}, "укажите файл ключей -k или оба числа -R и -S"},
        {{"decrypt", in, out}, "укажите файл ключей -k или оба числа -R и -X"},
        {{"encrypt", "-R", R, "-S", S, "-X", X, in, out}, "неизвестный параметр: -X"},
        {{"decrypt", "-R", R, "-S", S, in, out}, "-R указывается только вместе с -X"},
        {{"decrypt", "-k", "Keys.txt", "-S", S, in, out}, "неизвестный параметр: -S"},
        {{"decrypt", "-R", R, "-X"}, "после -X нужно значение"},
        {{"decrypt", "-R", R, "-R", R, "-X", X, in, out}, "-R указан больше одного раза"},
        {{"decrypt", "-R", R, "-X", X, in, out, "more"}, "лишний аргумент: more"},
        {{"keygen", "extra"}, "лишний аргумент: extra"},
        {{"keygen", "-o"}, "после -o нужно значение"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        const std::string& command = row.args.front();
        const std::regex start("^rsadesk-cli: " + row.message + "\nИспользование: rsadesk-cli " + command + ' ');
        EXPECT_TRUE(std::regex_search(result.err, start)) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nСправка: rsadesk-cli help " + command + "\n")) << result.err;
    }
    EXPECT_EQ(names(), std::vector<std::string>{"in"});
}

// The real program, under a file-size limit that falls inside the cipher file: it fails, and the old file stays.
TEST_F(CliCipher, ExecutableKeepsTheOldFileWhenTheSizeLimitIsHit)
{
    const std::string plain = samplePlaintext(300'000);
    writeText(path("plain"), plain);
    writeText(path("cipher"), "old cipher");
    const std::string command = "ulimit -f 100; '" RSADESK_CLI_PATH "' encrypt -R " + R + " -S " + S + " '"
                                + path("plain") + "' '" + path("cipher") + "' 2>'" + path("err") + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "killed by a signal";
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(readText(path("err")),
              "rsadesk-cli: Не удалось записать файл «" + path("cipher") + "»: файл слишком велик\n");
    EXPECT_EQ(readText(path("cipher")), "old cipher");
    EXPECT_EQ(names(), (std::vector<std::string>{"cipher", "err", "plain"}));

    ASSERT_EQ(runCliExecutable({"encrypt", "-R", R, "-S", S, path("plain"), path("cipher")}).status, 0);
    const CliResult decrypted = runCliExecutable({"decrypt", "-R", R, "-X", X, path("cipher"), path("back")});
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.err, ""); // no progress bar when stderr is no terminal
    EXPECT_EQ(readText(path("back")), plain);
}

// Replacing the input by the output would lose the only copy of the data: refused under any name of the input,
// before any block is computed, and nothing is written.
TEST_F(CliCipher, OutputThatIsTheInputIsRefused)
{
    writeText(path("input"), samplePlaintext(1000));
    std::filesystem::create_hard_link(path("input"), path("hard"));
    std::filesystem::create_symlink("input", path("symbolic"));
    const std::string before = readText(path("input"));
    const std::vector<std::string> namesBefore = names();
    for (const char* command : {"encrypt", "decrypt"}) {
        for (const char* output : {"input", "hard", "symbolic"}) {
            SCOPED_TRACE(std::string(command) + " into " + output);
            const bool encrypting = std::string_view(command) == "encrypt";
            const CliResult result = runCliInProcess(
                {command, "-R", R, encrypting ? "-S" : "-X", encrypting ? S : X, path("input"), path(output)});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "rsadesk-cli: Файл «" + path(output) + "» — это исходный файл «" + path("input")
                                      + "»: запись результата в него уничтожила бы исходные данные. "
                                        "Выберите другое имя\n");
            EXPECT_EQ(readText(path("input")), before);
            EXPECT_EQ(names(), namesBefore);
        }
    }
}

// The key file is an input too: the secret exponent may live nowhere else. Every command that reads a key file and
// writes one refuses to write over it, under any name of either, even when told to replace an existing output.
TEST_F(CliCipher, OutputThatIsTheKeyFileIsRefused)
{
    const std::string key = R + "\r\n" + S + "\r\n" + X + "\r\n";
    writeText(path("key"), key);
    writeText(path("doc"), "Hello, world\n");
    std::filesystem::create_hard_link(path("key"), path("hard"));
    std::filesystem::create_symlink("key", path("symbolic"));
    const std::vector<std::string> namesBefore = names();
    const std::vector<std::vector<std::string>> commands{
        {"encrypt"}, {"decrypt"}, {"picture"}, {"sign"}, {"sign", "--force"}};
    for (const std::vector<std::string>& command : commands) {
        for (const char* keyName : {"key", "symbolic"}) {
            for (const char* output : {"key", "hard", "symbolic"}) {
                std::vector<std::string> args = command;
                args.insert(args.end(), {"-k", path(keyName), path("doc")});
                if (args.front() == "sign")
                    args.emplace_back("-o");
                args.push_back(path(output));
                SCOPED_TRACE(command.back() + " -k " + keyName + " into " + output);
                const CliResult result = runCliInProcess(args);
                EXPECT_EQ(result.status, 1);
                EXPECT_EQ(result.err, "rsadesk-cli: Файл «" + path(output) + "» — это исходный файл «" + path(keyName)
                                          + "»: запись результата в него уничтожила бы исходные данные. "
                                            "Выберите другое имя\n");
                EXPECT_EQ(result.out, "");
                EXPECT_EQ(readText(path("key")), key);
                EXPECT_EQ(names(), namesBefore);
            }
        }
    }
}

// "-" is the standard input or output; a FIFO or a character device as the output gets the bytes straight through.
TEST_F(CliCipher, StandardStreamsAndFifosCarryTheData)
{
    const std::string plain = samplePlaintext(200'000);
    writeText(path("plain"), plain);
    writeText(path("Keys.txt"), R + "\r\n" + S + "\r\n" + X + "\r\n");
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const std::string cli = quoted(RSADESK_CLI_PATH);
    const std::string err = " 2>>" + quoted(path("err"));
    const std::string script = "set -e\n" + cli + " encrypt -R " + R + " -S " + S + " - - <" + quoted(path("plain"))
                               + " >" + quoted(path("cipher")) + err + "\ncat " + quoted(path("fifo")) + " >"
                               + quoted(path("from fifo")) + " &\n" + cli + " decrypt -k " + quoted(path("Keys.txt"))
                               + " " + quoted(path("cipher")) + " " + quoted(path("fifo")) + err + "\nwait $!\n" + cli
                               + " decrypt -k - " + quoted(path("cipher")) + " /dev/null <" + quoted(path("Keys.txt"))
                               + err + "\ncat " + quoted(path("cipher")) + " | " + cli + " decrypt -R " + R + " -X " + X
                               + " - " + quoted(path("from pipe")) + err + "\n";
    ASSERT_EQ(shell(script), 0) << readText(path("err"));
    EXPECT_EQ(readText(path("from fifo")), plain);
    EXPECT_EQ(readText(path("from pipe")), plain);
    EXPECT_TRUE(std::filesystem::is_fifo(path("fifo")));
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Keys.txt", "cipher", "err", "fifo", "from fifo", "from pipe", "plain"}));
}

// A FIFO, a device or a folder as an input is refused at once; only "-" reads a stream.
TEST_F(CliCipher, SpecialInputsAreRefusedWithoutWaiting)
{
    writeText(path("Keys.txt"), R + "\r\n" + S + "\r\n" + X + "\r\n");
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const std::string notPlain = "это не обычный файл, а канал, устройство или сокет\n";
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    const Row rows[] = {
        {{"encrypt", "-k", path("Keys.txt"), path("fifo"), path("out")},
         "rsadesk-cli: Не удалось открыть файл «" + path("fifo") + "»: " + notPlain},
        {{"decrypt", "-k", path("fifo"), path("Keys.txt"), path("out")},
         "rsadesk-cli: Не удалось открыть файл «" + path("fifo") + "»: " + notPlain},
        {{"decrypt", "-k", path("Keys.txt"), "/dev/zero", path("out")},
         "rsadesk-cli: Не удалось открыть файл «/dev/zero»: " + notPlain},
        {{"encrypt", "-k", path("Keys.txt"), path(""), path("out")},
         "rsadesk-cli: Не удалось открыть файл «" + path("") + "»: это папка\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[3]);
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, row.err);
    }
    EXPECT_EQ(runCliInProcess({"encrypt", "-k", "-", "-", path("out")}).status, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Keys.txt", "fifo"}));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool UnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool UnderAddressSanitizer = false;
#endif

// An endless standard input stops at what the memory can hold (here the address-space limit), with that message.
TEST_F(CliCipher, EndlessStandardInputStopsAtTheSizeLimit)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
    const std::string script = "ulimit -v 100000; " + quoted(RSADESK_CLI_PATH) + " encrypt -R " + R + " -S " + S + " - "
                               + quoted(path("out")) + " </dev/zero 2>" + quoted(path("err"));
    EXPECT_EQ(shell(script), 1);
    EXPECT_EQ(readText(path("err")), "rsadesk-cli: Файл «стандартный ввод» слишком велик: он не поместится в памяти\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"err"}));
}

// A plain file goes through in pieces: under an address-space limit smaller than the file, the real program
// encrypts and decrypts it, and the plaintext comes back. The program's libraries (Qt's among them, for the pictures)
// take about 90 MiB of address space before any work, so the short run takes 160 MiB under 128 MiB; the long run
// takes 512 MiB under 256 MiB.
TEST_F(CliCipher, FileLargerThanTheAddressSpaceLimitGoesThroughInPieces)
{
    if (UnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
    const bool soak = testing_support::soakRequested();
    const std::size_t size = soak ? std::size_t{512} << 20 : std::size_t{48} << 20;
    // Above what the program takes to start: its libraries (Qt's painting among them) before it reads a byte.
    const std::string limitKiB = std::to_string(startupKiB() + (soak ? 262144 : 40960));
    {
        std::mt19937_64 random(7);
        std::string plain(size, '\0');
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            const std::uint64_t value = random();
            std::memcpy(plain.data() + i, &value, 8);
        }
        plain.back() = 'z';
        writeText(path("plain"), plain);
    }
    const std::string cli = "ulimit -v " + limitKiB + "; " + quoted(RSADESK_CLI_PATH);
    const std::string script = cli + " encrypt -R " + R + " -S " + S + " " + quoted(path("plain")) + " "
                               + quoted(path("cipher")) + " 2>" + quoted(path("err")) + " && " + cli + " decrypt -R "
                               + R + " -X " + X + " " + quoted(path("cipher")) + " " + quoted(path("back")) + " 2>"
                               + quoted(path("err"));
    ASSERT_EQ(shell(script), 0) << readText(path("err"));
    EXPECT_EQ(std::filesystem::file_size(path("cipher")) / 4, (size + 2) / 3);
    EXPECT_TRUE(readText(path("back")) == readText(path("plain")));
    EXPECT_EQ(names(), (std::vector<std::string>{"back", "cipher", "err", "plain"}));
}

} // namespace
