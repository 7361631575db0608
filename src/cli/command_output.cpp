#include "cli/command_output.h"

#include <ostream>

namespace cli {

void printLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

std::ostream& reportStream(Io io, std::initializer_list<std::reference_wrapper<const files::OutputTarget>> results)
{
    for (const files::OutputTarget& result : results)
        if (result.isStandardOutput)
            return io.err;
    return io.out;
}

} // namespace cli
