#include "scratch_files.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace testing_support {

namespace {

std::filesystem::path scratchRoot(ScratchPlace place)
{
    std::error_code error;
    if (place == ScratchPlace::Memory && std::filesystem::is_directory("/dev/shm", error)
        && ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

} // namespace

ScratchDir::ScratchDir(ScratchPlace place)
{
    std::random_device device;
    do
        m_path = scratchRoot(place) / ("rsadesk-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    while (!std::filesystem::create_directory(m_path));
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchDir::names() const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

std::string readText(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeText(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

Bytes readBytes(const std::filesystem::path& path)
{
    const std::string text = readText(path);
    return {text.begin(), text.end()};
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    writeText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Bytes randomBytes(std::mt19937_64& random, std::size_t count)
{
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

} // namespace testing_support
