#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Digits in groups counted from the right, each group followed by one blank: groupDigits("1234567", 3) is
// "1 234 567 ". The leftmost group holds the rest.
std::string groupDigits(std::string_view digits, std::size_t groupSize);
