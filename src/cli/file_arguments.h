#pragma once

// The command line's file arguments: "-" names the standard input or the standard output.

#include "files/atomic_file_writer.h"
#include "files/input_file.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view StandardStream = "-";

// Runs `use` on the input file of that name, or on the standard input.
template <class Use>
auto withInput(const std::string& name, Use use)
{
    if (name == StandardStream) {
        files::InputFile input = files::InputFile::standardInput();
        return use(input);
    }
    files::InputFile input(name);
    return use(input);
}

// The output file of that name with those options, or the standard output. An output that is one of the command's
// input files, under any name, is refused here (files::refuseOutputOverInput), before the command does any work.
// An empty input name stands for none: the key of a command that came as numbers (KeyOptions::inputFile).
files::OutputTarget outputTarget(const std::string& name, files::WriteOptions options,
                                 std::initializer_list<std::string_view> inputs);

} // namespace cli
