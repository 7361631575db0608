// sign, verify and attack collide: what each writes and prints, and the exit codes of every case (0 done or valid,
// 1 failed or not valid, 2 usage).

#include "cli_support.h"

#include "signatures/signature.h"
#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::runCliInProcess;
using testing_support::ScratchDir;

const std::string& R = testing_support::KeyR;
const std::string& S = testing_support::KeyS;
const std::string& X = testing_support::KeyX;
const std::string Text = "Договор займа\nИванов И. И. получил 100 рублей\n";

// A folder with the text, its key file and a signature made by the core.
struct Signed {
    Signed()
    {
        testing_support::writeText(dir / "d.txt", Text);
        testing_support::writeText(dir / "Keys.txt", R + "\r\n" + S + "\r\n" + X + "\r\n");
        const signatures::Signing signing =
            signatures::signDigest(hashing::sha256(Text), {4292870399u, 1475213633}, 65537);
        s = std::to_string(signing.s);
        h = std::to_string(signing.h);
    }
    std::string path(const char* name) const { return (dir / name).string(); }

    ScratchDir dir;
    std::string s;
    std::string h;
};

struct Case {
    const char* label;
    std::vector<std::string> args;
    int status;
    std::string errStart;          // what stderr starts with
    std::string verdictStart = ""; // what the last line of stdout starts with, when it matters
};

void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CliResult result = runCliInProcess(c.args);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.err.substr(0, c.errStart.size()), c.errStart) << result.err;
        if (!c.verdictStart.empty()) {
            const std::string out = result.out.substr(0, result.out.size() - 1);
            EXPECT_TRUE(out.substr(out.rfind('\n') + 1).starts_with(c.verdictStart)) << result.out;
        }
    }
}

TEST(CliSign, WritesRSAndSBesideTheFile)
{
    const Signed files;
    const CliResult made = runCliInProcess({"sign", "-k", files.path("Keys.txt"), files.path("d.txt")});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(testing_support::readText(files.dir / "d.txt.sig"), R + "\r\n" + S + "\r\n" + files.s + "\r\n");
    EXPECT_EQ(made.out, "Файл «" + files.path("d.txt") + "»: 79 байт\nSHA-256: "
                            + hashing::hexText(hashing::sha256(Text)) + "\nh = SHA-256 mod R = " + files.h + " (R = "
                            + R + ")\ns = h^X mod R = " + files.s + "\nПроверка открытым ключом: s^S mod R = " + files.h
                            + " = h\nПодпись записана в файл «" + files.path("d.txt.sig") + "»\n");
    EXPECT_EQ(made.err, "");

    // Without -S, S comes from R and X.
    const CliResult found =
        runCliInProcess({"sign", "-R", R, "-X", X, files.path("d.txt"), "-o", files.path("other.sig")});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.err, "S = 65537 найден по R и X: R разложен на множители\n");
    EXPECT_EQ(testing_support::readText(files.dir / "other.sig"), testing_support::readText(files.dir / "d.txt.sig"));
}

TEST(CliSign, KeepsAnExistingSignatureWithoutForce)
{
    const Signed files;
    testing_support::writeText(files.dir / "d.txt.sig", "old");
    const std::vector<std::string> sign{"sign", "-R", R, "-X", X, "-S", S, files.path("d.txt")};
    const CliResult kept = runCliInProcess(sign);
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "rsadesk-cli: Файл подписи «" + files.path("d.txt.sig")
                            + "» уже есть; чтобы заменить его, добавьте --force\n");
    EXPECT_EQ(kept.out, "");
    EXPECT_EQ(testing_support::readText(files.dir / "d.txt.sig"), "old");

    std::vector<std::string> forced = sign;
    forced.push_back("--force");
    EXPECT_EQ(runCliInProcess(forced).status, 0);
    EXPECT_EQ(testing_support::readText(files.dir / "d.txt.sig"), R + "\r\n" + S + "\r\n" + files.s + "\r\n");
}

TEST(CliSign, RefusalsAndUsageErrors)
{
    const Signed files;
    const std::string in = files.path("d.txt");
    const std::string usage =
        "\nИспользование: rsadesk-cli sign (-k ФАЙЛ | -R R -X X [-S S]) IN [-o ПОДПИСЬ] [--force]";
    expectCases({
        {"S and X of two keys",
         {"sign", "-R", R, "-X", X, "-S", "3", in},
         1,
         "Подпись не записана: она не проходит проверку открытым ключом S\n"},
        {"the signature over the file",
         {"sign", "-R", R, "-X", X, "-S", S, in, "-o", in},
         1,
         "rsadesk-cli: Файл «" + in},
        {"no such file",
         {"sign", "-R", R, "-X", X, "-S", S, files.path("none")},
         1,
         "rsadesk-cli: Не удалось открыть файл"},
        {"R prime: no S from X",
         {"sign", "-R", "4294967291", "-X", "3", in},
         1,
         "rsadesk-cli: По R и X открытый ключ S не найти"},
        {"no key", {"sign", in}, 2, "rsadesk-cli: укажите файл ключей -k или оба числа -R и -X" + usage},
        {"R without X", {"sign", "-R", R, in}, 2, "rsadesk-cli: -R указывается только вместе с -X" + usage},
        {"S without R", {"sign", "-S", S, in}, 2, "rsadesk-cli: -S указывается только вместе с -R"},
        {"a key file and R",
         {"sign", "-k", files.path("Keys.txt"), "-R", R, in},
         2,
         "rsadesk-cli: -k нельзя указывать вместе с -R"},
        {"R no number",
         {"sign", "-R", "12a", "-X", X, in},
         2,
         "rsadesk-cli: модуль R: «12a» не является целым числом\n"},
        {"X zero", {"sign", "-R", R, "-X", "0", in}, 2, "rsadesk-cli: секретный ключ X: меньше 1\n"},
        {"stdin without -o",
         {"sign", "-R", R, "-X", X, "-"},
         2,
         "rsadesk-cli: для подписи стандартного ввода укажите файл подписи -o" + usage},
        {"no file", {"sign", "-R", R, "-X", X}, 2, "rsadesk-cli: не хватает аргумента IN"},
    });
    EXPECT_EQ(files.dir.names(), (std::vector<std::string>{"Keys.txt", "d.txt"}));
}

TEST(CliVerify, SaysValidOrWhichCheckFailed)
{
    const Signed files;
    const std::string in = files.path("d.txt");
    const std::string sig = files.path("d.sig");
    testing_support::writeText(files.dir / "d.sig", R + "\r\n" + S + "\r\n" + files.s + "\r\n");
    testing_support::writeText(files.dir / "changed.txt", Text + " ");
    testing_support::writeText(files.dir / "s.sig",
                               R + "\n" + S + "\n" + std::to_string(std::stoull(files.s) ^ 1) + "\n");
    testing_support::writeText(files.dir / "short.sig", R + "\n" + S + "\n");
    testing_support::writeText(files.dir / "big-s.sig", R + "\n" + S + "\n" + R + "\n");
    const std::string valid = "Подпись файла «" + in + "» верна";
    const std::string invalid = "Подпись файла «" + in + "» неверна: ";
    expectCases({
        {"with the key file", {"verify", "-k", files.path("Keys.txt"), in, sig}, 0, "", valid},
        {"with R and S", {"verify", "-R", R, "-S", S, in, sig}, 0, "", valid},
        {"with the signature's own key", {"verify", in, sig}, 0, "", valid},
        {"a changed file",
         {"verify", "-R", R, "-S", S, files.path("changed.txt"), sig},
         1,
         "",
         "Подпись файла «" + files.path("changed.txt") + "» неверна: s^S mod R = " + files.h + ", а h = "},
        {"a changed s", {"verify", "-R", R, "-S", S, in, files.path("s.sig")}, 1, "", ""},
        {"another R",
         {"verify", "-R", "100160063", "-S", S, in, sig},
         1,
         "",
         invalid + "R в файле подписи (" + R + ") не тот, что у ключа (100160063)"},
        {"another S",
         {"verify", "-R", R, "-S", "3", in, sig},
         1,
         "",
         invalid + "S в файле подписи (65537) не тот, что у ключа (3)"},
        {"s not below R",
         {"verify", in, files.path("big-s.sig")},
         1,
         "",
         invalid + "s = " + R + " не меньше R = " + R + ", а подпись — остаток по модулю R"},
        {"two lines",
         {"verify", in, files.path("short.sig")},
         1,
         "rsadesk-cli: В файле подписи «" + files.path("short.sig")
             + "» должно быть три строки (R, S, s), а в нём строк: 2\n"},
        {"no signature file", {"verify", in, files.path("none.sig")}, 1, "rsadesk-cli: Не удалось открыть файл"},
        {"both from stdin",
         {"verify", "-", "-"},
         2,
         "rsadesk-cli: проверяемый файл и файл подписи не могут оба быть стандартным вводом\n"},
        {"R without S", {"verify", "-R", R, in, sig}, 2, "rsadesk-cli: -R указывается только вместе с -S"},
        {"S no number",
         {"verify", "-R", R, "-S", "x", in, sig},
         2,
         "rsadesk-cli: открытый ключ S: «x» не является целым числом\n"},
        {"no signature", {"verify", in}, 2, "rsadesk-cli: не хватает аргумента ПОДПИСЬ"},
    });

    const CliResult changedS = runCliInProcess({"verify", "-R", R, "-S", S, in, files.path("s.sig")});
    EXPECT_NE(changedS.out.find("\n" + invalid + "s^S mod R = "), std::string::npos) << changedS.out;
    EXPECT_NE(changedS.out.find(", а h = " + files.h + " — файл изменён или подписан другим ключом\n"),
              std::string::npos);
    const CliResult ownKey = runCliInProcess({"verify", in, sig});
    EXPECT_NE(ownKey.out.find("\nКлюч (R, S) взят из самого файла подписи. Такая проверка ничего не говорит о том, "
                              "кто подписал"),
              std::string::npos)
        << ownKey.out;
}

TEST(CliCollide, WritesTwoVariantsThatOneSignatureSigns)
{
    const Signed files;
    const CliResult found =
        runCliInProcess({"attack", "collide", "-R", R, files.path("d.txt"), files.path("v1"), files.path("v2")});
    ASSERT_EQ(found.status, 0) << found.err;
    const std::string first = testing_support::readText(files.dir / "v1");
    const std::string second = testing_support::readText(files.dir / "v2");
    EXPECT_NE(first, second);
    EXPECT_NE(found.out.find("\nh = SHA-256 mod R у обоих вариантов = "), std::string::npos) << found.out;
    EXPECT_TRUE(
        found.out.ends_with("Варианты записаны в файлы «" + files.path("v1") + "» и «" + files.path("v2") + "»\n"));

    ASSERT_EQ(
        runCliInProcess({"sign", "-k", files.path("Keys.txt"), files.path("v1"), "-o", files.path("v1.sig")}).status,
        0);
    EXPECT_EQ(runCliInProcess({"verify", "-k", files.path("Keys.txt"), files.path("v2"), files.path("v1.sig")}).status,
              0);
    EXPECT_EQ(
        runCliInProcess({"verify", "-k", files.path("Keys.txt"), files.path("d.txt"), files.path("v1.sig")}).status, 1);
}

TEST(CliCollide, RefusalsAndUsageErrors)
{
    const Signed files;
    testing_support::writeText(files.dir / "long.txt", std::string((1 << 20) + 1, 'a'));
    testing_support::writeText(files.dir / "old", "old");
    std::filesystem::create_hard_link(files.dir / "old", files.dir / "old link");
    std::filesystem::create_symlink("nowhere", files.dir / "dangling");
    const std::string in = files.path("d.txt");
    const std::string out = files.path("v");
    expectCases({
        {"a long text",
         {"attack", "collide", "-R", R, files.path("long.txt"), out, out + "2"},
         1,
         "rsadesk-cli: Файл «" + files.path("long.txt")
             + "» больше 1 МиБ: для поиска совпадения нужен короткий текст\n"},
        {"a variant over the text", {"attack", "collide", "-R", R, in, out, in}, 1, "rsadesk-cli: Файл «" + in},
        {"R too small",
         {"attack", "collide", "-R", "16777215", in, out, out + "2"},
         2,
         "rsadesk-cli: модуль R: меньше 16777216\n"},
        {"one file twice",
         {"attack", "collide", "-R", R, in, out, out},
         2,
         "rsadesk-cli: OUT1 и OUT2 должны быть разными файлами\n"},
        {"one file under two spellings",
         {"attack", "collide", "-R", R, in, out, (files.dir / "." / "v").string()},
         2,
         "rsadesk-cli: OUT1 и OUT2 должны быть разными файлами\n"},
        {"one file under two hard links",
         {"attack", "collide", "-R", R, in, files.path("old"), files.path("old link")},
         2,
         "rsadesk-cli: OUT1 и OUT2 должны быть разными файлами\n"},
        {"a name and a link to it that leads nowhere yet",
         {"attack", "collide", "-R", R, in, files.path("nowhere"), files.path("dangling")},
         2,
         "rsadesk-cli: OUT1 и OUT2 должны быть разными файлами\n"},
        {"no R", {"attack", "collide", in, out, out + "2"}, 2, "rsadesk-cli: не хватает аргумента -R"},
    });
    EXPECT_EQ(files.dir.names(),
              (std::vector<std::string>{"Keys.txt", "d.txt", "dangling", "long.txt", "old", "old link"}));
    EXPECT_EQ(testing_support::readText(files.dir / "old link"), "old");
}

// The exit codes reach the shell.
TEST(CliVerify, ExitCodesOfTheExecutable)
{
    const Signed files;
    testing_support::writeText(files.dir / "d.sig", R + "\r\n" + S + "\r\n" + files.s + "\r\n");
    testing_support::writeText(files.dir / "changed.txt", Text + ".");
    EXPECT_EQ(testing_support::runCliExecutable({"verify", files.path("d.txt"), files.path("d.sig")}).status, 0);
    EXPECT_EQ(testing_support::runCliExecutable({"verify", files.path("changed.txt"), files.path("d.sig")}).status, 1);
    EXPECT_EQ(testing_support::runCliExecutable({"verify", files.path("d.txt")}).status, 2);
}

} // namespace
