#pragma once

// The sentences that wording puts numbers into, UTF-8; %1 and %2 are filled in with files::fillIn.

namespace wording::texts {

// The last line of a lesson's or an attack's report: %1 the work, %2 the time it took.
inline constexpr char Effort[] = "Работа: %1; время: %2";

} // namespace wording::texts
