#pragma once

// What the commands print besides their results: report lines, on the stream that the results leave free.

#include "cli/cli.h"
#include "files/atomic_file_writer.h"

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Every line, each ending with LF.
void printLines(std::ostream& out, const std::vector<std::string>& lines);

// Where a command's report goes: the standard output, unless one of its results does; then the standard error.
std::ostream& reportStream(Io io, std::initializer_list<std::reference_wrapper<const files::OutputTarget>> results);

} // namespace cli
