#include "cipher/file_io.h"
#include "cli/cli.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    cipher::ignoreFileSizeSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCli(args, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
