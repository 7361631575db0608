#include "cli/cli.h"
#include "files/atomic_file_writer.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    files::ignoreFileSizeSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCli(args, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
