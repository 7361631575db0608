#pragma once

#include "tasks/variant.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// "Студент 01", "Студент 02", ...
std::vector<std::string> classOf(int count);

// Every file below the folder, by its path relative to it, with the SHA-256 of its bytes.
std::map<std::string, std::string> folderDigests(const std::filesystem::path& folder);

// The three students and the word of the golden answer keys.
inline const std::vector<std::string> GoldenStudents{"Иванов Иван", "Петрова Анна", "Сидоров Пётр"};
inline constexpr char GoldenWord[] = "осень-2025";

} // namespace testing_support
