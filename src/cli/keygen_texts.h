#pragma once

// The command line's own texts of keygen, UTF-8; the lines of the key check come from the core (keys/key_texts.h).
// %1 and %2 are filled in with files::fillIn.

namespace cli::keygen_texts {

inline constexpr char NotAnInteger[] = "keygen: после %1 нужно целое число, а не «%2»";

} // namespace cli::keygen_texts
