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
    // A message comes after what was printed before it, as it would after std::cout.
    std::cerr.tie(&out);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = cli::runCli(args, {out, std::cerr, isatty(STDERR_FILENO) == 1, &output.error()});
    std::cerr.tie(nullptr);
    return status;
}
