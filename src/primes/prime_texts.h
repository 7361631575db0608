#pragma once

// The prime test's verdicts, in UTF-8, so that the window and the command line word them alike:
// Number + the number + PrimeSuffix (or NotPrimeSuffix).

namespace primes::texts {

inline constexpr char Number[] = "Число ";
inline constexpr char PrimeSuffix[] = " простое. ";
inline constexpr char NotPrimeSuffix[] = " очень даже не простое. ";

} // namespace primes::texts
