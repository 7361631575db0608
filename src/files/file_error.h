#pragma once

// The one error of the file layer, and the messages of a failed system call.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace files {

// A file that cannot be read or written, or whose contents a command refuses. what() is the Russian text that the
// general error report shows; it names the file and, for a failure of the system, the reason (system_reason.h).
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `pattern` (texts with %1 for the file and %2 for the reason) filled in with the system's reason for `error`.
FileError systemError(std::string_view pattern, const std::filesystem::path& path, int error);
// The same for a FIFO, a device or a socket where a plain file was expected.
FileError notPlainFile(std::string_view pattern, const std::filesystem::path& path);

} // namespace files
