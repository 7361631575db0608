#pragma once

// How the tasks read what people type: blanks around a text, letters of either case.

#include <string>
#include <string_view>

namespace tasks {

// Without the blanks around it: spaces, tabs, line ends and the no-break space.
std::string_view trimBlanks(std::string_view text);

// Latin, Cyrillic (Ё included) and Greek capitals made small; everything else as it is. Valid UTF-8 in and out.
std::string smallLetters(std::string_view utf8);

} // namespace tasks
