#pragma once

// Why the system refused a file operation, said in Russian for every message that names a file.

#include <string>

namespace files {

// The Russian reason for a system error number (errno); a number outside the table gets the system's own text.
std::string systemReason(int error);

} // namespace files
