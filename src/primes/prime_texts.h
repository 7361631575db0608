#pragma once

// The prime test's verdicts, in UTF-8, so that the window and the command line word them alike:
// Number + the number + PrimeSuffix (or NotPrimeSuffix).

#include <string_view>

namespace primes::texts {

inline constexpr std::string_view Number = "Число ";
inline constexpr std::string_view PrimeSuffix = " простое. ";
inline constexpr std::string_view NotPrimeSuffix = " очень даже не простое. ";

} // namespace primes::texts
