#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// Memory: on tmpfs when the machine has one, since every committed output is flushed to disk. Disk: the temporary
// folder's file system, where users' files live, for tests that depend on the file system.
enum class ScratchPlace { Memory, Disk };

// A fresh folder for one test, removed with everything in it at the end.
class ScratchDir {
public:
    explicit ScratchDir(ScratchPlace place = ScratchPlace::Memory);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path m_path;
};

Bytes readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);
// The same for a file's bytes held in a string.
std::string readText(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, std::string_view text);
Bytes randomBytes(std::mt19937_64& random, std::size_t count);

} // namespace testing_support
