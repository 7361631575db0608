#pragma once

// The command line's road for a plain file of any size: the file goes through the block loop a piece at a time,
// so the memory holds one piece however large the file is. The bytes written are those of the whole-file road
// (loadPlainFile, encryptBlocks, writeCipherFile and the decrypting three), with the same refusals before the
// output is touched, through the same safe writer.

#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/progress.h"
#include "files/atomic_file_writer.h"
#include "files/input_file.h"

namespace cipher {

// Blocks per piece: 16 MiB of cipher blocks, enough for every core to share in each piece.
inline constexpr std::size_t StreamPieceBlocks = std::size_t{4} << 20;

// The progress of the whole file, moved piece by piece: the blocks done (maximum the block count - 1) and the bytes
// written (maximum as the whole-file writer's).
struct PieceProgress {
    ProgressFn blocks;
    ProgressFn writing;
};

// The key must be valid (isValidKey); pieces smaller than the usual ones serve tests.
void encryptFilePieces(files::InputFile& file, const files::OutputTarget& target, const BlockKey& key,
                       const RandomBelow& random, const PieceProgress& progress = {},
                       std::size_t pieceBlocks = StreamPieceBlocks);
void decryptFilePieces(files::InputFile& file, const files::OutputTarget& target, const BlockKey& key,
                       const PieceProgress& progress = {}, std::size_t pieceBlocks = StreamPieceBlocks);

} // namespace cipher
