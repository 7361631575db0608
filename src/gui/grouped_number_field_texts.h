#pragma once

// Every text of the grouped number fields' context menu, UTF-8.

namespace grouped_number_field_texts {

inline constexpr char CopyWithoutBlanks[] = "Копировать без пробелов";

} // namespace grouped_number_field_texts
