#include "cli_support.h"

#include "version.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliExecutable;
using testing_support::runCliInProcess;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// CLI11's own English words, which the Russian help must not show.
void expectNoEnglishLabels(const std::string& help)
{
    for (const char* english : {"Usage", "Options", "OPTIONS", "REQUIRED", "TEXT", "Positionals", "Subcommands",
                                "SUBCOMMAND", "Needs", "Excludes", "Print this help", "Display program version"})
        EXPECT_FALSE(contains(help, english)) << english << " in\n" << help;
}

TEST(CliShell, HelpListsEveryCommandAndAMissingOrUnknownCommandIsAUsageError)
{
    const CliResult help = runCliInProcess({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty());
    for (const char* command :
         {"powmod X N M", "inverse A M", "isprime N", "primes [--count] MIN MAX",
          "encrypt (-k ФАЙЛ | -R R -S S) IN OUT", "decrypt (-k ФАЙЛ | -R R -X X) IN OUT",
          "keygen [-P P -Q Q | [--bits B] [--seed N] [--small-x]] [-S S] [-o ФАЙЛ]",
          "steps (inverse A M | powmod X N M) [--csv]", "attack (factor | codebook | collide",
          "inspect (-k ФАЙЛ | -R R (-S S | -X X))", "picture (-k ФАЙЛ | -R R -S S) [--random] IN OUT.png",
          "help [КОМАНДА [ПОДКОМАНДА]]", "--version", "-h,--help"})
        EXPECT_TRUE(contains(help.out, command)) << command;
    expectNoEnglishLabels(help.out);
    EXPECT_EQ(runCliInProcess({"help"}).out, help.out);
    EXPECT_EQ(runCliInProcess({"-h"}).out, help.out);

    struct Row {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{}, "не указана команда"},
        {{"power", "2", "3", "5"}, "неизвестная команда: power"},
        {{"-x"}, "неизвестный параметр: -x"},
    };
    for (const Row& row : rows) {
        const CliResult result = runCliInProcess(row.args);
        EXPECT_EQ(result.status, 2) << row.message;
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(result.err, "rsadesk-cli: " + row.message + '\n' + help.out);
    }
}

TEST(CliShell, VersionComesFromTheBuild)
{
    EXPECT_TRUE(std::regex_match(rsadesk::Version, std::regex(R"(\d+\.\d+\.\d+)"))) << rsadesk::Version;
    const CliResult result = runCliExecutable({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("rsadesk-cli ") + rsadesk::Version + '\n');
    EXPECT_EQ(result.err, "");
}

// `CMD --help` and `help CMD` print the same text: the synopsis, every argument and option, in Russian.
TEST(CliShell, EveryCommandHasItsOwnHelp)
{
    struct Row {
        std::string command;
        std::string synopsis;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {"powmod", "powmod X N M", {"  X  ", "  N  ", "  M  ", "основание", "модуль"}},
        {"inverse", "inverse A M", {"  A  ", "  M  "}},
        {"isprime",
         "isprime N",
         {"  N  ", "код выхода 0 — простое, 1 — нет, 2 — N не число или больше 9223372036854775807"}},
        {"primes", "primes [--count] MIN MAX", {"  MIN  ", "  MAX  ", "  --count  ", "до 9223372036854775807"}},
        {"encrypt",
         "encrypt (-k ФАЙЛ | -R R -S S) IN OUT",
         {"  IN  ", "  OUT  ", "  -k ФАЙЛ", "  -R ЧИСЛО", "  -S ЧИСЛО", "открытый ключ S"}},
        {"decrypt",
         "decrypt (-k ФАЙЛ | -R R -X X) IN OUT",
         {"  -k ФАЙЛ", "  -R ЧИСЛО", "  -X ЧИСЛО", "секретный ключ X"}},
        {"keygen",
         "keygen [-P P -Q Q | [--bits B] [--seed N] [--small-x]] [-S S] [-o ФАЙЛ]",
         {"  -P ЧИСЛО", "  -Q ЧИСЛО", "  -S ЧИСЛО", "  -o ФАЙЛ", "  --bits ЧИСЛО", "  --seed ЧИСЛО", "  --small-x  "}},
        {"steps", "steps (inverse A M | powmod X N M) [--csv]", {"  steps inverse A M [--csv]", "  --csv  "}},
        {"attack",
         "attack (factor | codebook | collide | fermat | wiener | fixed | multiply) …",
         {"  attack codebook -R R -S S IN OUT", "  attack fermat R", "  attack wiener -R R -S S",
          "  attack fixed -R R -S S", "  attack multiply -R R -S S M1 M2"}},
        {"inspect",
         "inspect (-k ФАЙЛ | -R R (-S S | -X X)) [--cipher] [--from N] [--count K] FILE",
         {"  FILE  ", "  --cipher  ", "  --from ЧИСЛО", "  --count ЧИСЛО"}},
        {"picture",
         "picture (-k ФАЙЛ | -R R -S S) [--random] IN OUT.png",
         {"  IN  ", "  OUT  ", "  -k ФАЙЛ", "  -R ЧИСЛО", "  -S ЧИСЛО", "  --random  "}},
        {"help", "help [КОМАНДА [ПОДКОМАНДА]]", {"  КОМАНДА  "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const CliResult own = runCliInProcess({row.command, "--help"});
        EXPECT_EQ(own.status, 0);
        EXPECT_EQ(own.err, "");
        EXPECT_TRUE(contains(own.out, "\nИспользование: rsadesk-cli " + row.synopsis + '\n')) << own.out;
        EXPECT_TRUE(contains(own.out, "  -h,--help  ")) << own.out;
        for (const std::string& line : row.lines)
            EXPECT_TRUE(contains(own.out, line)) << line << " in\n" << own.out;
        expectNoEnglishLabels(own.out);

        const CliResult asked = runCliInProcess({"help", row.command});
        EXPECT_EQ(asked.status, 0);
        EXPECT_EQ(asked.out, own.out);
    }

    const CliResult nested = runCliInProcess({"help", "steps", "powmod"});
    EXPECT_EQ(nested.status, 0);
    EXPECT_EQ(nested.out, runCliInProcess({"steps", "powmod", "--help"}).out);
    EXPECT_TRUE(contains(nested.out, "\nИспользование: rsadesk-cli steps powmod X N M [--csv]\n")) << nested.out;

    const CliResult unknown = runCliInProcess({"help", "power"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
              "rsadesk-cli: неизвестная команда: power\nИспользование: rsadesk-cli help [КОМАНДА [ПОДКОМАНДА]]\n"
              "Справка: rsadesk-cli help help\n");
}

} // namespace
