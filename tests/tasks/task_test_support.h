#pragma once

#include "tasks/variant.h"

#include <string>
#include <vector>

namespace testing_support {

// "Студент 01", "Студент 02", ...
std::vector<std::string> classOf(int count);

// The three students and the word of the golden answer keys.
inline const std::vector<std::string> GoldenStudents{"Иванов Иван", "Петрова Анна", "Сидоров Пётр"};
inline constexpr char GoldenWord[] = "осень-2025";

} // namespace testing_support
