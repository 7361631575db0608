#include "attacks/block_inspector.h"

#include "attacks/attack_texts.h"
#include "attacks/codebook.h"
#include "cipher/block_bytes.h"
#include "cipher/block_power.h"
#include "cipher/cipher_texts.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/input_file.h"
#include "files/system_reason.h"
#include "files/text_fill.h"
#include "wording/hex_bytes.h"
#include "wording/russian_numbers.h"
#include "wording/text_width.h"

#include <algorithm>
#include <cerrno>

namespace attacks {

namespace {

using files::fillIn;

constexpr std::array<BlockColumnTitle, BlockColumnCount> Columns{{
    {texts::ColumnIndex, true},
    {texts::ColumnOffset, true},
    {texts::ColumnPlainBytes, false},
    {texts::ColumnText, false},
    {texts::ColumnPlainValue, true},
    {texts::ColumnCipherValue, true},
    {texts::ColumnStaysItself, false},
    {texts::ColumnCipherBytes, false},
    {texts::ColumnFiller, false},
}};

[[noreturn]] void readFailure(std::string_view pattern, const std::filesystem::path& path)
{
    const int error = errno != 0 ? errno : EIO;
    throw files::FileError(fillIn(pattern, path.string(), files::systemReason(error)));
}

BlockMap powerMap(const cipher::BlockKey& key)
{
    const cipher::BlockPower power(key.modulus, key.exponent);
    return [power](std::uint32_t value) -> std::optional<std::uint32_t> { return power(value); };
}

std::size_t digitCount(std::uint64_t value) { return std::to_string(value).size(); }

std::span<const std::uint8_t> knownPlaintext(const BlockRow* row)
{
    if (row == nullptr || !row->plainValue)
        return {};
    return row->plainBytes;
}

} // namespace

std::optional<BlockMapChoice> chooseBlockMap(const cipher::KeyTexts& keys, InspectedFile kind)
{
    using Way = BlockMapChoice::Way;
    const Way way = kind == InspectedFile::Plain ? Way::EncryptWithS
                    : keys.x.empty()             ? Way::Codebook
                                                 : Way::DecryptWithX;
    const std::optional<cipher::BlockKey> key =
        way == Way::DecryptWithX ? cipher::readDecryptKey(keys.r, keys.x) : cipher::readEncryptKey(keys.r, keys.s);
    if (!key)
        return std::nullopt;
    return BlockMapChoice{way, *key};
}

std::optional<BlockMap> makeBlockMap(const BlockMapChoice& choice, const KeepGoing& keepGoing)
{
    if (choice.way != BlockMapChoice::Way::Codebook)
        return powerMap(choice.key);
    std::optional<Codebook> built = Codebook::build(choice.key, keepGoing);
    if (!built)
        return std::nullopt;
    auto codebook = std::make_shared<const Codebook>(std::move(*built));
    return [codebook](std::uint32_t cipherBlock) { return codebook->plainBlock(cipherBlock); };
}

std::span<const BlockColumnTitle, BlockColumnCount> blockColumns() { return Columns; }

bool staysItself(const BlockRow& row) { return row.plainValue && *row.plainValue == row.cipherValue; }

std::string cell(const BlockRow& row, BlockColumn column)
{
    const bool known = row.plainValue.has_value();
    switch (column) {
    case BlockColumn::Index:
        return std::to_string(row.index);
    case BlockColumn::Offset:
        return std::to_string(row.offset);
    case BlockColumn::PlainBytes:
        return known ? wording::hexBytes(row.plainBytes) : std::string();
    case BlockColumn::Text:
        return row.text;
    case BlockColumn::PlainValue:
        return known ? std::to_string(*row.plainValue) : std::string(texts::NotInCodebook);
    case BlockColumn::CipherValue:
        return std::to_string(row.cipherValue);
    case BlockColumn::StaysItself:
        return staysItself(row) ? texts::StaysItself : "";
    case BlockColumn::CipherBytes:
        return wording::hexBytes(row.cipherBytes);
    case BlockColumn::Filler:
        if (row.fillerIsPadding)
            return fillIn(texts::Padding, std::to_string(row.filler.size()));
        if (!row.filler.empty())
            return fillIn(texts::RandomFiller, wording::hexBytes(row.filler));
        return {};
    }
    return {};
}

std::unique_ptr<BlockInspector> BlockInspector::open(const std::filesystem::path& path, InspectedFile kind,
                                                     const BlockMapChoice& choice, const KeepGoing& keepGoing)
{
    std::unique_ptr<BlockInspector> inspector(new BlockInspector(path, kind));
    const wording::Stopwatch watch;
    std::optional<BlockMap> map = makeBlockMap(choice, keepGoing);
    if (!map)
        return nullptr;
    if (choice.way == BlockMapChoice::Way::Codebook)
        inspector->m_codebookTime = watch.elapsed();
    inspector->setMap(std::move(*map));
    return inspector;
}

BlockInspector::BlockInspector(const std::filesystem::path& path, InspectedFile kind, BlockMap map)
    : BlockInspector(path, kind)
{
    setMap(std::move(map));
}

BlockInspector::BlockInspector(const std::filesystem::path& path, InspectedFile kind) : m_path(path), m_kind(kind)
{
    // The core's reader refuses a FIFO or a device at once, where a stream would wait for a writer for ever.
    m_fileSize = files::InputFile(path).size();
    if (kind == InspectedFile::Cipher && m_fileSize < 4)
        throw files::FileError(fillIn(cipher::texts::ShortCipherFile, path.string()));
    m_file.open(path, std::ios::binary);
    if (!m_file)
        readFailure(files::texts::CannotOpen, path);
    m_blockCount = static_cast<std::int64_t>(kind == InspectedFile::Plain ? (m_fileSize + 2) / 3 : m_fileSize / 4);
}

void BlockInspector::setMap(BlockMap map)
{
    m_map = std::move(map);
    std::vector<std::uint8_t> sample;
    for (const BlockRow& row : bareRows(0, static_cast<std::int64_t>(EncodingSampleBlocks)))
        if (row.plainValue)
            sample.insert(sample.end(), row.plainBytes.begin(), row.plainBytes.end());
    m_encoding = guessEncoding(sample);
}

std::vector<BlockRow> BlockInspector::rows(std::int64_t first, std::int64_t count) const
{
    first = std::clamp<std::int64_t>(first, 0, m_blockCount);
    count = std::clamp<std::int64_t>(count, 0, m_blockCount - first);
    if (count == 0)
        return {};
    // One block more on each side, for the characters that run across a block's edge.
    const std::int64_t from = std::max<std::int64_t>(first - 1, 0);
    std::vector<BlockRow> read = bareRows(from, first + count + 1 - from);
    const auto skipped = static_cast<std::size_t>(first - from);
    std::vector<BlockRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = skipped; i < skipped + static_cast<std::size_t>(count); ++i) {
        BlockRow& row = read[i];
        if (row.plainValue)
            row.text = blockText(knownPlaintext(i > 0 ? &read[i - 1] : nullptr), row.plainBytes,
                                 knownPlaintext(i + 1 < read.size() ? &read[i + 1] : nullptr), m_encoding);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<BlockRow> BlockInspector::bareRows(std::int64_t first, std::int64_t count) const
{
    first = std::clamp<std::int64_t>(first, 0, m_blockCount);
    count = std::clamp<std::int64_t>(count, 0, m_blockCount - first);
    if (count == 0)
        return {};
    const std::size_t size = blockSize();
    const std::uint64_t begin = static_cast<std::uint64_t>(first) * size;
    const std::uint64_t end = std::min(m_fileSize, static_cast<std::uint64_t>(first + count) * size + (size - 1));
    std::vector<std::uint8_t> bytes(end - begin);
    m_file.clear();
    m_file.seekg(static_cast<std::streamoff>(begin));
    m_file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(m_file.gcount()) != bytes.size())
        readFailure(files::texts::CannotRead, m_path);

    std::vector<BlockRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const std::size_t start = static_cast<std::size_t>(i) * size;
        const bool last = first + i == m_blockCount - 1;
        const std::size_t take = last ? bytes.size() - start : size;
        rows.push_back(makeRow(first + i, std::span(bytes).subspan(start, take)));
    }
    return rows;
}

// `bytes` is the block and, for the last block, whatever follows it in the file.
BlockRow BlockInspector::makeRow(std::int64_t index, std::span<const std::uint8_t> bytes) const
{
    BlockRow row;
    row.index = index;
    const bool last = index == m_blockCount - 1;
    if (m_kind == InspectedFile::Plain) {
        row.offset = static_cast<std::uint64_t>(index) * 3;
        std::copy(bytes.begin(), bytes.end(), row.plainBytes.begin());
        if (last && bytes.size() < 3) {
            row.filler.assign(3 - bytes.size(), 0);
            row.fillerIsPadding = true;
        }
        row.plainValue = cipher::readBlockValue(row.plainBytes.data(), 3);
        row.cipherValue = m_map(*row.plainValue).value_or(0);
        cipher::writeBlockValue(row.cipherBytes.data(), 4, row.cipherValue);
    } else {
        row.offset = static_cast<std::uint64_t>(index) * 4;
        std::copy_n(bytes.begin(), 4, row.cipherBytes.begin());
        if (last)
            row.filler.assign(bytes.begin() + 4, bytes.end());
        row.cipherValue = cipher::readBlockValue(row.cipherBytes.data(), 4);
        row.plainValue = m_map(row.cipherValue);
        if (row.plainValue)
            cipher::writeBlockValue(row.plainBytes.data(), 3, *row.plainValue);
    }
    return row;
}

std::size_t BlockInspector::cellWidth(BlockColumn column) const
{
    const auto lastIndex = static_cast<std::uint64_t>(std::max<std::int64_t>(m_blockCount - 1, 0));
    switch (column) {
    case BlockColumn::Index:
        return digitCount(lastIndex);
    case BlockColumn::Offset:
        return digitCount(lastIndex * blockSize());
    case BlockColumn::PlainBytes:
        return wording::hexBytes(std::array<std::uint8_t, 3>{}).size();
    case BlockColumn::Text:
        return 3; // a character at most per byte
    case BlockColumn::PlainValue:
        // A decrypted value lies below R; with a wrong X it need not lie below 2^24.
        return m_kind == InspectedFile::Plain
                   ? digitCount(0xFFFFFF)
                   : std::max(digitCount(cipher::LargestModulus), wording::displayWidth(texts::NotInCodebook));
    case BlockColumn::CipherValue:
        return digitCount(cipher::LargestModulus);
    case BlockColumn::StaysItself:
        return wording::displayWidth(texts::StaysItself);
    case BlockColumn::CipherBytes:
        return wording::hexBytes(std::array<std::uint8_t, 4>{}).size();
    case BlockColumn::Filler:
        return std::max(
            wording::displayWidth(fillIn(texts::Padding, "2")),
            wording::displayWidth(fillIn(texts::RandomFiller, wording::hexBytes(std::array<std::uint8_t, 3>{}))));
    }
    return 0;
}

} // namespace attacks
