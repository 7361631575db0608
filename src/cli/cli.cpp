#include "cli/cli.h"

#include "cli/argument_limits.h"
#include "cli/commands.h"
#include "longnum/ui_hooks.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <span>
#include <string_view>

namespace cli {

namespace {

struct Command {
    std::string_view name;
    std::string_view synopsis;
    std::string_view summary;
    int (*run)(const Args&, Io);
};

constexpr Command commands[] = {
    {"powmod", "powmod X N M", "print X^N mod M", runPowmod},
    {"inverse", "inverse A M", "print X with A*X = 1 (mod M)", runInverse},
    {"isprime", "isprime N",
     "tell whether N is prime (exit 0 when it is, 1 when not, 2 when N is no number or above 9223372036854775807)",
     runIsPrime},
    {"primes", "primes [--count] MIN MAX",
     "print the primes of [MIN, MAX], one per line, or with --count only how many there are (MIN and MAX up to "
     "9223372036854775807)",
     runPrimes},
    {"encrypt", "encrypt (-k KEYFILE | -R R -S S) IN OUT",
     "encrypt the file IN into the cipher file OUT (- for IN or OUT: standard input or output)",
     runEncrypt},
    {"decrypt", "decrypt (-k KEYFILE | -R R -X X) IN OUT",
     "decrypt the cipher file IN into OUT (- for IN or OUT: standard input or output)", runDecrypt},
    {"keygen", "keygen [-P P -Q Q] [-S S] [-o FILE]",
     "check the key of P, Q and S (P and Q drawn at random when not given; S = 65537 when not given) and write a new key file (or print its three lines)",
     runKeygen},
    {"steps", "steps (inverse A M | powmod X N M) [--csv]",
     "таблица шагов: алгоритм Евклида для A*X = 1 (mod M) или возведение X^N mod M в степень (--csv: в формате CSV)",
     runSteps},
    {"attack", "attack factor R [-S S] | attack codebook -R R -S S IN OUT",
     "разложить R на P и Q (с -S найти и X); расшифровать IN в OUT словарём всех блоков, без X",
     runAttack},
    {"inspect", "inspect (-k KEYFILE | -R R (-S S | -X X)) [--cipher] [--from N] [--count K] FILE",
     "блоки открытого текста (с --cipher шифрованного файла) начиная с блока N, K штук (по умолчанию 32)",
     runInspect},
};

void printUsage(std::ostream& stream)
{
    stream << "usage: rsadesk-cli COMMAND ARGS...\n\ncommands:\n";
    for (const Command& command : commands)
        stream << "  " << command.synopsis << "\n      " << command.summary << '\n';
    stream << "  --help\n      show this text\n";
}

int dispatch(const Args& args, Io io)
{
    if (args.empty())
        throw UsageError("no command given");
    if (args.front() == "--help" || args.front() == "-h") {
        printUsage(io.out);
        return 0;
    }
    const auto found = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const Command& command) { return command.name == args.front(); });
    if (found == std::end(commands))
        throw UsageError("unknown command: " + args.front());
    return found->run(Args(args.begin() + 1, args.end()), io);
}

} // namespace

int runCli(const std::vector<std::string>& args, Io io)
{
    // Every message of the arithmetic reaches the user as the window would show it, one per line.
    longnum::ScopedUiHooks hooks({[&](std::string_view text) { io.err << text << '\n'; }, {}});
    try {
        return dispatch(args, io);
    } catch (const UsageError& error) {
        io.err << "rsadesk-cli: " << error.what() << '\n';
        printUsage(io.err);
        return 2;
    } catch (const InputError& error) {
        io.err << "rsadesk-cli: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        io.err << "rsadesk-cli: " << error.what() << '\n';
        return 1;
    }
}

} // namespace cli
