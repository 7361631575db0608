#pragma once

// The closing message after a failed computation, the same in the two calculator dialogs and the step windows, UTF-8.

namespace calculator_texts {

inline constexpr char Failed[] = "Ошибка где-то...";

} // namespace calculator_texts
