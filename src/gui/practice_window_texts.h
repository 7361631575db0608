#pragma once

// The texts that the practice windows share, UTF-8.

namespace practice_window_texts {

inline constexpr char LabelR[] = "R =";
inline constexpr char LabelS[] = "S =";
inline constexpr char LabelX[] = "X =";
inline constexpr char Stop[] = "Прервать";
inline constexpr char Close[] = "Закрыть";
inline constexpr char Stopped[] = "Прервано";

// %1 the edit's name ("m1"), %2 the largest number it takes, R − 1; filled in with QString::arg.
inline constexpr char NumberBelowModulus[] = "В окошке %1 должно быть целое число от 0 до R − 1 = %2";

} // namespace practice_window_texts
