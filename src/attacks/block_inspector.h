#pragma once

// A plaintext or cipher file shown block by block, as the window's table and the command line's `inspect` show it:
// the rows, their cells as text and the columns' titles. Rows are read from the file when asked for, so a file of
// any size opens at once.

#include "attacks/block_text.h"
#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "cipher/key_file.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace attacks {

struct BlockRow {
    std::int64_t index = 0;
    std::uint64_t offset = 0; // of the block in the inspected file
    // The plaintext block: m < 2^24 and its three bytes (for a decrypted cipher block: the low three bytes of the
    // result, as the decrypted file takes them). Nothing when the cipher block could not be decrypted.
    std::optional<std::uint32_t> plainValue;
    std::array<std::uint8_t, 3> plainBytes{};
    // The plaintext block as text (block_text.h), with the blocks around it; empty when there is no plaintext.
    std::string text;
    std::uint32_t cipherValue = 0;
    std::array<std::uint8_t, 4> cipherBytes{};
    // Last block only: of a plaintext, the zero bytes that pad it to 3; of a cipher file, the random filler bytes
    // that follow it.
    std::vector<std::uint8_t> filler;
    bool fillerIsPadding = false; // the zero padding of a plaintext rather than a cipher file's random tail
};

enum class InspectedFile { Plain, Cipher };

// A block's other half: a plaintext block's cipher block, or a cipher block's plaintext block (nothing when a
// codebook has none).
using BlockMap = std::function<std::optional<std::uint32_t>(std::uint32_t)>;

// How the blocks of a file get their other half: a plaintext is encrypted with S; a cipher file is decrypted with
// X, or, when X is empty, without it through the codebook of R and S.
struct BlockMapChoice {
    enum class Way { EncryptWithS, DecryptWithX, Codebook };
    Way way = Way::EncryptWithS;
    cipher::BlockKey key;
};

// Reads the key texts that the way needs, as the file cipher does (cipher::readKey, which shows its messages);
// nothing when one is refused.
std::optional<BlockMapChoice> chooseBlockMap(const cipher::KeyTexts& keys, InspectedFile kind);

// The map. The codebook takes a second or so, which it reports to keepGoing; nothing when keepGoing stopped it.
std::optional<BlockMap> makeBlockMap(const BlockMapChoice& choice, const KeepGoing& keepGoing = {});

// StaysItself marks a block that the cipher leaves as it is.
enum class BlockColumn { Index, Offset, PlainBytes, Text, PlainValue, CipherValue, StaysItself, CipherBytes, Filler };
inline constexpr std::size_t BlockColumnCount = 9;

struct BlockColumnTitle {
    std::string_view title;
    bool numeric; // aligned to the right
};

// The columns in the order of BlockColumn.
std::span<const BlockColumnTitle, BlockColumnCount> blockColumns();

// Whether the cipher leaves the block as it is, c = m: the blocks that lessons::FixedBlocks counts.
bool staysItself(const BlockRow& row);

// A cell of a row as text: "41 42 43", "4407873", "c = m", "дополнение нулями: 2", ...; empty where the row has
// nothing.
std::string cell(const BlockRow& row, BlockColumn column);

class BlockInspector {
public:
    // Opens the file and then makes the map of the choice. A file that cannot be opened, or a cipher file shorter
    // than one block (refused as decryption refuses it), throws files::FileError before any map is made; nothing
    // when keepGoing stopped the codebook.
    static std::unique_ptr<BlockInspector> open(const std::filesystem::path& path, InspectedFile kind,
                                                const BlockMapChoice& choice, const KeepGoing& keepGoing = {});
    // The same with a map of the caller's.
    BlockInspector(const std::filesystem::path& path, InspectedFile kind, BlockMap map);

    InspectedFile kind() const { return m_kind; }
    std::uint64_t fileSize() const { return m_fileSize; }
    std::int64_t blockCount() const { return m_blockCount; }
    // Guessed from the plaintext of the first blocks.
    TextEncoding encoding() const { return m_encoding; }
    // How long the codebook took to build, when the map is one.
    std::optional<std::chrono::duration<double>> codebookTime() const { return m_codebookTime; }

    // Rows first .. first + count - 1, clipped to the blocks there are. Throws files::FileError on a read error.
    std::vector<BlockRow> rows(std::int64_t first, std::int64_t count) const;

    // The width in characters that the column's cells of this file need at most: a text table that gives each
    // column that much (or its title's width) holds every row, however the rows come.
    std::size_t cellWidth(BlockColumn column) const;

private:
    BlockInspector(const std::filesystem::path& path, InspectedFile kind);
    void setMap(BlockMap map);
    std::size_t blockSize() const { return m_kind == InspectedFile::Plain ? 3 : 4; }
    // The rows without their text.
    std::vector<BlockRow> bareRows(std::int64_t first, std::int64_t count) const;
    BlockRow makeRow(std::int64_t index, std::span<const std::uint8_t> bytes) const;

    std::filesystem::path m_path;
    InspectedFile m_kind;
    BlockMap m_map;
    mutable std::ifstream m_file;
    std::uint64_t m_fileSize = 0;
    std::int64_t m_blockCount = 0;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::optional<std::chrono::duration<double>> m_codebookTime;
};

} // namespace attacks
