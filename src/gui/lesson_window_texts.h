#pragma once

// The texts that the lessons' windows share, UTF-8.

namespace lesson_window_texts {

inline constexpr char LabelR[] = "R =";
inline constexpr char LabelS[] = "S =";
inline constexpr char Stop[] = "Прервать";
inline constexpr char Close[] = "Закрыть";
inline constexpr char Stopped[] = "Прервано";

} // namespace lesson_window_texts
