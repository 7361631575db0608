#include "cli/cli.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    // A file-size limit then fails the write (and the output is left as it was) instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCli(args, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
