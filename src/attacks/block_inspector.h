#pragma once

// A plaintext or cipher file shown block by block. Rows are read from the file
// when asked for, so a file of any size opens at once.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace attacks {

struct BlockRow {
    std::int64_t index = 0;
    std::uint64_t offset = 0; // of the block in the inspected file
    // The plaintext block: m < 2^24 and its three bytes (for a decrypted cipher
    // block: the low three bytes of the result, as the decrypted file takes
    // them). Nothing when the cipher block could not be decrypted.
    std::optional<std::uint32_t> plainValue;
    std::array<std::uint8_t, 3> plainBytes{};
    std::uint32_t cipherValue = 0;
    std::array<std::uint8_t, 4> cipherBytes{};
    // Last block only: of a plaintext, the zero bytes that pad it to 3; of a
    // cipher file, the random filler bytes that follow it.
    std::vector<std::uint8_t> filler;
    bool fillerIsPadding = false; // the zero padding of a plaintext rather than a
                                  // cipher file's random tail
};

enum class InspectedFile { Plain, Cipher };

class BlockInspector {
public:
    using BlockMap = std::function<std::optional<std::uint32_t>(std::uint32_t)>;

    // A plaintext file, each block encrypted by `encrypt`; a cipher file, each
    // block decrypted by `decrypt`. Throws files::FileError when the file cannot
    // be opened.
    BlockInspector(const std::filesystem::path& path, InspectedFile kind, BlockMap map);

    InspectedFile kind() const { return m_kind; }
    std::uint64_t fileSize() const { return m_fileSize; }
    std::int64_t blockCount() const { return m_blockCount; }

    // Rows first .. first + count - 1, clipped to the blocks there are. Throws
    // files::FileError on a read error.
    std::vector<BlockRow> rows(std::int64_t first, std::int64_t count) const;

private:
    std::size_t blockSize() const { return m_kind == InspectedFile::Plain ? 3 : 4; }
    BlockRow makeRow(std::int64_t index, std::span<const std::uint8_t> bytes) const;

    std::filesystem::path m_path;
    InspectedFile m_kind;
    BlockMap m_map;
    mutable std::ifstream m_file;
    std::uint64_t m_fileSize = 0;
    std::int64_t m_blockCount = 0;
};

// "41 42 43"
std::string hexBytes(std::span<const std::uint8_t> bytes);
// The bytes as text: printable ASCII as itself, every other byte as '.'.
std::string printableText(std::span<const std::uint8_t> bytes);

} // namespace attacks
