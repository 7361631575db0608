#pragma once

// Filling in a text's %1 and %2, for the core and the command line alike (the window uses QString::arg).

#include <string>
#include <string_view>

namespace files {

// The pattern with %1 and %2 replaced.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second = {});

} // namespace files
