// The real program under what only a real process meets: a standard output that fails, and argument lists of any
// length.

#include "cli_support.h"

#include "support/scratch_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CliResult;
using testing_support::KeyR;
using testing_support::KeyS;
using testing_support::KeyX;
using testing_support::runCliExecutable;
using testing_support::StandardOutput;

// Every command that prints, with what it prints into; each one's output lost on the way is a failure that says why.
TEST(CliProcess, OutputThatNeverReachesTheStandardOutputFailsEveryCommand)
{
    const testing_support::ScratchDir dir;
    const std::string plain = (dir / "plain").string();
    const std::string cipher = (dir / "cipher").string();
    const std::string keys = (dir / "Keys.txt").string();
    testing_support::writeText(plain, "Открытый текст для проверки");
    testing_support::writeText(keys, KeyR + "\r\n" + KeyS + "\r\n" + KeyX + "\r\n");
    ASSERT_EQ(runCliExecutable({"encrypt", "-k", keys, plain, cipher}).status, 0);

    const std::vector<std::vector<std::string>> commands = {
        {"powmod", "2", "10", "1000"},
        {"inverse", "17", "120"},
        {"isprime", "1000000007"},
        {"primes", "1", "2000000"},
        {"primes", "--count", "1", "100"},
        {"steps", "inverse", "17", "120"},
        {"steps", "powmod", "5", "6", "7", "--csv"},
        {"keygen"},
        {"keygen", "-P", "10007", "-Q", "10009"},
        {"attack", "factor", KeyR, "-S", KeyS},
        {"attack", "codebook", "-R", KeyR, "-S", KeyS, cipher, (dir / "found").string()},
        {"inspect", "-k", keys, plain},
        {"encrypt", "-k", keys, plain, "-"},
        {"decrypt", "-k", keys, cipher, "-"},
        {"help"},
        {"help", "encrypt"},
        {"powmod", "--help"},
        {"--help"},
        {"--version"},
    };
    struct Loss {
        StandardOutput output;
        const char* reason;
    };
    const Loss losses[] = {
        {StandardOutput::Full, "на диске нет места"},
        {StandardOutput::Closed, "файл закрыт или открыт не для этой операции"},
        {StandardOutput::BrokenPipe, "читающая сторона канала закрыта"},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliResult delivered = runCliExecutable(args);
        EXPECT_EQ(delivered.status, 0) << delivered.err;
        EXPECT_FALSE(delivered.out.empty());
        for (const Loss& loss : losses) {
            SCOPED_TRACE(loss.reason);
            const CliResult lost = runCliExecutable(args, loss.output);
            EXPECT_EQ(lost.status, 1);
            const std::string message = "rsadesk-cli: Не удалось записать файл «стандартный вывод»: ";
            EXPECT_TRUE(lost.err.ends_with(message + loss.reason + "\n")) << lost.err;
        }
    }
}

// Both streams on one terminal: a message comes after what was printed before it.
TEST(CliProcess, MessagesFollowWhatWasPrintedBeforeThem)
{
    const std::vector<std::string> args{"keygen", "-P", "10007", "-Q", "10009"};
    const CliResult apart = runCliExecutable(args);
    ASSERT_FALSE(apart.out.empty() || apart.err.empty());
    EXPECT_EQ(runCliExecutable(args, StandardOutput::Error).err, apart.out + apart.err);
}

std::vector<std::string> numbersUpTo(int count)
{
    std::vector<std::string> numbers;
    for (int i = 1; i <= count; ++i)
        numbers.push_back(std::to_string(i));
    return numbers;
}

// However long the line, every command (and the program without one) answers with its usage message.
TEST(CliProcess, AnyArgumentListGetsTheUsageMessage)
{
    const std::vector<std::vector<std::string>> commands = {
        {},
        {"powmod"},
        {"inverse"},
        {"isprime", "1"},
        {"primes"},
        {"steps"},
        {"steps", "inverse"},
        {"steps", "powmod", "--csv"},
        {"encrypt", "-R", KeyR, "-S", KeyS},
        {"decrypt", "-k", "Keys.txt"},
        {"keygen"},
        {"attack"},
        {"attack", "factor"},
        {"attack", "codebook", "-R", KeyR, "-S", KeyS},
        {"inspect", "-R", KeyR, "-S", KeyS},
        {"help"},
    };
    struct Tail {
        const char* label;
        std::vector<std::string> args;
    };
    const Tail tails[] = {
        {"8000 numbers", numbersUpTo(8000)},
        {"an argument of 30000 characters", {"1", "2", "3", "4", std::string(30000, '7')}},
        {"eight arguments of 128 KiB", std::vector<std::string>(8, std::string((128 << 10) - 1, '7'))},
    };
    for (const std::vector<std::string>& command : commands) {
        for (const Tail& tail : tails) {
            SCOPED_TRACE(testing::PrintToString(command) + " with " + tail.label);
            std::vector<std::string> args = command;
            args.insert(args.end(), tail.args.begin(), tail.args.end());
            const CliResult result = runCliExecutable(args);
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_TRUE(result.err.starts_with("rsadesk-cli: ")) << result.err.substr(0, 200);
            EXPECT_NE(result.err.find("\nИспользование: rsadesk-cli "), std::string::npos);
        }
    }
}

} // namespace
