#include "cipher/block_streams.h"

#include "cipher/block_cipher.h"
#include "cipher/cipher_texts.h"
#include "files/atomic_file_writer.h"
#include "files/buffer_memory.h"
#include "files/file_error.h"
#include "files/input_file.h"
#include "files/text_fill.h"

#include <algorithm>

namespace cipher {

namespace {

// One pass over the file's blocks, a piece at a time, with the storage of one piece and the file's two reporters.
class Pieces {
public:
    Pieces(files::InputFile& file, std::uint64_t blockCount, std::size_t pieceBlocks, std::int64_t writeMaximum,
           const PieceProgress& progress)
        : m_file(file), m_blockCount(blockCount), m_pieceBlocks(pieceBlocks),
          m_storage(files::allocateStorage(file.path(), 4 * std::min<std::uint64_t>(blockCount, pieceBlocks))),
          m_blocks(progress.blocks, static_cast<std::int64_t>(blockCount) - 1),
          m_writing(progress.writing, writeMaximum)
    {
    }

    // Runs `piece(first, count, storage)` for each piece; it returns the bytes it wrote, which move the writing bar.
    template <class Piece>
    void run(Piece piece)
    {
        std::int64_t written = 0;
        for (std::uint64_t first = 0; first < m_blockCount; first += m_pieceBlocks) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(m_pieceBlocks, m_blockCount - first));
            written += static_cast<std::int64_t>(piece(first, count, m_storage.span().first(4 * count)));
            m_writing.advanceTo(written - 1);
        }
    }

    // Moves the whole file's block bar while the loop of the piece that starts at block `first` reports its own.
    ProgressFn blockProgress(std::uint64_t first)
    {
        return [this, first](std::int64_t position, std::int64_t) {
            m_blocks.advanceTo(static_cast<std::int64_t>(first) + position);
        };
    }

    // Fills `bytes` from the file; one that shrank since its size was taken is refused (readFully).
    void read(std::span<std::uint8_t> bytes)
    {
        ProgressReporter silent(ProgressFn{}, 0);
        readFully(m_file, bytes, silent);
    }

private:
    files::InputFile& m_file;
    std::uint64_t m_blockCount;
    std::size_t m_pieceBlocks;
    files::ByteStorage m_storage;
    ProgressReporter m_blocks;
    ProgressReporter m_writing;
};

} // namespace

void encryptFilePieces(files::InputFile& file, const files::OutputTarget& target, const BlockKey& key,
                       const RandomBelow& random, const PieceProgress& progress, std::size_t pieceBlocks)
{
    const std::uint64_t size = file.size();
    if (size == 0)
        throw files::FileError(files::fillIn(texts::EmptyPlainFile, file.path().string()));
    const std::uint64_t blockCount = plainBlockCount(size);
    Pieces pieces(file, blockCount, pieceBlocks, static_cast<std::int64_t>(4 * blockCount) - 1, progress);
    files::AtomicFileWriter output(target);
    pieces.run([&](std::uint64_t first, std::size_t count, std::span<std::uint8_t> storage) {
        BlockBuffers piece;
        piece.OutputBytes = storage;
        piece.InputBytes = storage.last(3 * count);
        piece.InputBlockCount = static_cast<std::int64_t>(count);
        const std::size_t fromFile = static_cast<std::size_t>(std::min<std::uint64_t>(3 * count, size - 3 * first));
        pieces.read(piece.InputBytes.first(fromFile));
        std::fill(piece.InputBytes.begin() + static_cast<std::ptrdiff_t>(fromFile), piece.InputBytes.end(), 0);
        encryptBlocks(piece, key, pieces.blockProgress(first));
        output.write(piece.OutputBytes);
        return piece.OutputBytes.size();
    });
    writeFiller(output, random);
    output.commit();
}

void decryptFilePieces(files::InputFile& file, const files::OutputTarget& target, const BlockKey& key,
                       const PieceProgress& progress, std::size_t pieceBlocks)
{
    const std::uint64_t size = file.size();
    if (size < 4)
        throw files::FileError(files::fillIn(texts::ShortCipherFile, file.path().string()));
    const std::uint64_t blockCount = size / 4;
    Pieces pieces(file, blockCount, pieceBlocks, static_cast<std::int64_t>(size) - 1, progress);
    files::AtomicFileWriter output(target);
    pieces.run([&](std::uint64_t first, std::size_t count, std::span<std::uint8_t> storage) {
        BlockBuffers piece;
        piece.InputBytes = piece.OutputBytes = storage;
        piece.CipherCount = static_cast<std::int64_t>(storage.size());
        piece.CipherBlockCount = static_cast<std::int64_t>(count);
        pieces.read(storage);
        decryptBlocks(piece, key, pieces.blockProgress(first));
        packDecryptedBlocks(storage.data(), count, storage.data());
        const std::span<const std::uint8_t> packed = storage.first(3 * count);
        const bool last = first + count == blockCount;
        output.write(packed.first(last ? lengthWithoutPadding(packed) : packed.size()));
        // The writing bar counts cipher bytes, as the whole-file writer's does, up to the file's filler.
        return last ? static_cast<std::size_t>(size - 4 * first) : storage.size();
    });
    output.commit();
}

} // namespace cipher
