#pragma once

// Filling in a text's %1, %2, ... for the core and the command line alike (the window uses QString::arg).

#include <initializer_list>
#include <string>
#include <string_view>

namespace files {

// The pattern with %1 and %2 replaced.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second = {});

// The pattern with %1 to %9 replaced by the values in order; a %n without a value stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace files
