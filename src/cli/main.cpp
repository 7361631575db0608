#include "cli/cli.h"
#include "cli/standard_streams.h"
#include "files/atomic_file_writer.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    cli::holdStandardDescriptors();
    files::ignoreFileSizeSignal();
    cli::DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCli(args, {out, std::cerr, isatty(STDERR_FILENO) == 1, &output.error()});
}
