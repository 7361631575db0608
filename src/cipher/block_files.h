#pragma once

// The block buffers of the file cipher, the loaders that fill them from a file, and the writers of the cipher file
// and the decrypted file.
//
// A plaintext is cut into blocks of 3 bytes; block i is bytes 3i..3i+2 with the first byte least significant.
// A cipher file is 4-byte blocks, least significant byte first, followed by 0 to 3 random filler bytes.
// A decrypted file is bytes 0..2 of every decrypted block, less up to two trailing zero bytes of the last block
// (the padding), so every plaintext that does not end in a zero byte comes back exactly.
//
// Loaders and writers throw files::FileError with the Russian text for the general error report; a loader
// that throws leaves the buffers and counts as they were, a writer that throws leaves the target as it was.

#include "cipher/progress.h"
#include "files/atomic_file_writer.h"
#include "files/buffer_memory.h"
#include "files/input_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace cipher {

// The window's module-level state of the file cipher; the command line keeps one for a command.
// A loader takes one allocation for both buffers, so that a file costs little more memory than its cipher blocks:
// the block loops write each output block over input that they have already read.
struct BlockBuffers {
    // After loadPlainFile: the plaintext and its zero padding (InputCount bytes), the tail of OutputBytes;
    // after loadCipherFile: the whole cipher file (CipherCount bytes), the same bytes as OutputBytes.
    std::span<std::uint8_t> InputBytes;
    // The result blocks, 4 bytes each: 4 × InputBlockCount bytes after loadPlainFile, CipherCount bytes after
    // loadCipherFile (bytes after the last whole block are the cipher file's filler).
    std::span<std::uint8_t> OutputBytes;
    std::int64_t InputCount = 0;       // plaintext size raised to a multiple of 3
    std::int64_t InputBlockCount = 0;  // InputCount / 3
    std::int64_t CipherCount = 0;      // cipher file size
    std::int64_t CipherBlockCount = 0; // CipherCount div 4
    // The memory a loader took for both views; empty when the views lie in memory of the caller's.
    files::ByteStorage Storage;

    // Gives both buffers length 0 and their memory back; the counts keep their values.
    void release();
};

// Loads a plaintext: sets InputBytes, OutputBytes, InputCount and InputBlockCount. An empty file is refused
// (texts::EmptyPlainFile), and so is a file the memory cannot hold (files::texts::TooLargeForMemory); a stream is read
// until it ends or the memory could not hold more. A file (not a stream) of more than 1 MiB reports its loading
// over its bytes, maximum size - 1; a smaller one reports nothing.
void loadPlainFile(BlockBuffers& buffers, files::InputFile& file, const ProgressFn& progress = {});
void loadPlainFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress = {});

// Loads a cipher file: sets InputBytes, OutputBytes, CipherCount and CipherBlockCount. A file shorter than one
// block is refused (texts::ShortCipherFile), and so is a file the memory cannot hold. Progress as for a plaintext.
void loadCipherFile(BlockBuffers& buffers, files::InputFile& file, const ProgressFn& progress = {});
void loadCipherFile(BlockBuffers& buffers, const std::filesystem::path& path, const ProgressFn& progress = {});

// Draws an integer uniformly from 0 to bound - 1.
using RandomBelow = std::function<std::uint32_t(std::uint32_t bound)>;

// A generator seeded from the clock, for the filler of cipher files.
RandomBelow clockSeededRandom();

// Writes the 4 × InputBlockCount bytes of OutputBytes and then t filler bytes (t drawn below 4, each byte below
// 256). Progress runs over the block bytes, maximum 4 × InputBlockCount - 1.
void writeCipherFile(const BlockBuffers& buffers, const files::OutputTarget& target, const RandomBelow& random,
                     const ProgressFn& progress = {});

// Writes the decrypted file from the CipherBlockCount blocks of OutputBytes. Progress runs over the bytes of
// OutputBytes, maximum CipherCount - 1.
void writeDecryptedFile(const BlockBuffers& buffers, const files::OutputTarget& target,
                        const ProgressFn& progress = {});

// The number of plaintext blocks of a file of `size` bytes, the last one padded with zero bytes.
std::uint64_t plainBlockCount(std::uint64_t size);

// Reads bytes.size() bytes of a plain file, moving the reporter over the byte positions. A file that ends sooner
// (it shrank since its size was taken) is refused (files::texts::ChangedWhileRead): its bytes are no longer those
// the size promised, and no output is made of them.
void readFully(files::InputFile& file, std::span<std::uint8_t> bytes, ProgressReporter& reporter);

// Ends a cipher file: t filler bytes, t drawn below 4 and each byte below 256.
void writeFiller(files::AtomicFileWriter& file, const RandomBelow& random);

// Bytes 0 to 2 of each of the 4-byte blocks, packed together at `to`, which may be the blocks' own first byte.
void packDecryptedBlocks(const std::uint8_t* blocks, std::size_t blockCount, std::uint8_t* to);

// How much of the packed bytes of a whole decrypted file it keeps: all but up to two trailing zero bytes.
std::size_t lengthWithoutPadding(std::span<const std::uint8_t> packed);

} // namespace cipher
