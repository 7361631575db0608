#include "attacks/block_inspector.h"

#include "cipher/block_bytes.h"
#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/input_file.h"
#include "files/system_reason.h"
#include "files/text_fill.h"

#include <algorithm>
#include <cerrno>

namespace attacks {

namespace {

[[noreturn]] void readFailure(std::string_view pattern, const std::filesystem::path& path)
{
    const int error = errno != 0 ? errno : EIO;
    throw files::FileError(files::fillIn(pattern, path.string(), files::systemReason(error)));
}

} // namespace

BlockInspector::BlockInspector(const std::filesystem::path& path, InspectedFile kind, BlockMap map)
    : m_path(path), m_kind(kind), m_map(std::move(map))
{
    // The core's reader refuses a FIFO or a device at once, where a stream would wait for a writer for ever.
    m_fileSize = files::InputFile(path).size();
    m_file.open(path, std::ios::binary);
    if (!m_file)
        readFailure(files::texts::CannotOpen, path);
    const std::uint64_t blocks = kind == InspectedFile::Plain ? (m_fileSize + 2) / 3 : m_fileSize / 4;
    m_blockCount = static_cast<std::int64_t>(blocks);
}

std::vector<BlockRow> BlockInspector::rows(std::int64_t first, std::int64_t count) const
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

// `bytes` is the block and, for the last block, whatever follows it in the
// file.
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

std::string hexBytes(std::span<const std::uint8_t> bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::string printableText(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
    return text;
}

} // namespace attacks
