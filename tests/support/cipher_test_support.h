#pragma once

#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "support/plain_power.h"
#include "support/scratch_files.h"
#include "support/test_environment.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <span>

namespace testing_support {

struct RsaKey {
    cipher::BlockKey encrypt;
    cipher::BlockKey decrypt;
};

// The bytes a view of the block buffers shows.
inline Bytes bytesOf(std::span<const std::uint8_t> view) { return {view.begin(), view.end()}; }

// Whether the view ends where `outer` ends: the loaders put the input in the tail of the output.
inline bool isTailOf(std::span<const std::uint8_t> view, std::span<const std::uint8_t> outer)
{
    return view.data() + view.size() == outer.data() + outer.size() && view.data() >= outer.data();
}

// Two distinct random primes of 13 to 16 bits (by trial division), S = 65537 or another unit, X = S^-1.
RsaKey randomRsaKey(std::mt19937_64& random);

// A cipher file's filler as a script: `count` bytes (the draw below 4), each `byte`.
cipher::RandomBelow scriptedFiller(std::uint32_t count, std::uint32_t byte);

// A file through the whole-file road the main window takes: loaded, its blocks raised to the key's power, written
// (a cipher file with the filler). Each returns the bytes it wrote.
Bytes encryptFileForTest(const std::filesystem::path& plain, const std::filesystem::path& cipherFile,
                         const cipher::BlockKey& key, const cipher::RandomBelow& filler);
Bytes decryptFileForTest(const std::filesystem::path& cipherFile, const std::filesystem::path& decrypted,
                         const cipher::BlockKey& key);

} // namespace testing_support
