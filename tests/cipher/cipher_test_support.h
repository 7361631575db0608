#pragma once

#include "support/test_environment.h"
#include "cipher/block_key.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder for one test, removed with everything in it at the end. On tmpfs when the machine has one, since
// every committed output is flushed to disk.
class ScratchDir {
public:
    ScratchDir();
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
Bytes randomBytes(std::mt19937_64& random, std::size_t count);


// value^exponent mod modulus by plain square-and-multiply on 128-bit products.
std::uint64_t plainPowMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus);

struct RsaKey {
    cipher::BlockKey encrypt;
    cipher::BlockKey decrypt;
};

// Two distinct random primes of 13 to 16 bits (by trial division), S = 65537 or another unit, X = S^-1.
RsaKey randomRsaKey(std::mt19937_64& random);

} // namespace testing_support
