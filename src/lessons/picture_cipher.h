#pragma once

// The picture through the cipher. A 3-byte block is one RGB pixel, so a picture's pixels, row by row, are a
// plaintext: encrypted block by block with the file cipher's kernel, equal pixels give equal cipher blocks and the
// outline of the picture stays visible. With one random byte in every block (two bytes of colour and one random
// byte, the idea behind padding in real RSA) equal pixels give different blocks, and the picture is gone.
//
// A cipher block is shown as the colour of its three low bytes (R, G, B in the order of a block's bytes): equal
// blocks get equal colours, and two different blocks share a colour only when they differ in their top byte alone.
// Of the 2^32 block values 256 share each colour, so two different cipher blocks, which look random, get the same
// colour about once in 16.7 million pairs (2^-24).

#include "attacks/work_control.h"
#include "cipher/block_key.h"
#include "files/buffer_memory.h"
#include "keys/prime_pair.h"

#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lessons {

// A picture's bytes taken as the file cipher takes its buffers (a large one on huge pages: a few page faults instead
// of thousands) and left unset when the vector is sized, not filled with zeros first: whoever sizes a picture writes
// all its pixels.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&)
    {
    }

    T* allocate(std::size_t count)
    {
        return reinterpret_cast<T*>(files::allocateBytes(count * sizeof(T)).bytes.release());
    }
    void deallocate(T* values, std::size_t) { files::StorageRelease()(reinterpret_cast<std::uint8_t*>(values)); }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        if constexpr (sizeof...(Arguments) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }

    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

using PixelBytes = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

// A picture as the cipher sees it: width·height pixels row by row, three bytes each (R, G, B).
struct RgbPicture {
    int width = 0;
    int height = 0;
    PixelBytes bytes;

    std::size_t pixelCount() const { return bytes.size() / 3; }
};

enum class PictureBlocks {
    Pixels,     // a block is the pixel's R, G, B
    RandomByte, // a block is the pixel's R and G and a random byte in place of B
};

struct PictureCounts {
    std::uint64_t pixels = 0;
    std::uint64_t distinctColours = 0; // of the picture itself
    std::uint64_t distinctCipherBlocks = 0;
    std::uint64_t pixelsInRepeats = 0; // pixels whose cipher block some other pixel has as well
};

struct CipherPicture {
    RgbPicture picture; // the colours of the cipher blocks, of the same size
    files::ByteStorage blockBytes;
    PictureCounts counts;
    // The counts and the effort, a line each, as the window and the command line show them.
    std::vector<std::string> report;

    // The cipher block of every pixel.
    std::span<const std::uint32_t> blocks() const
    {
        return {reinterpret_cast<const std::uint32_t*>(blockBytes.bytes.get()), blockBytes.size / 4};
    }
};

// The colour of a cipher block: its three low bytes.
void writeBlockColour(std::uint32_t cipherBlock, std::uint8_t* rgb);

// The plaintext blocks of the picture, three bytes each, as the kind of blocks asks; for RandomByte `random` seeds
// a generator of our own per 65536 pixels, and for Pixels it is not called.
std::vector<std::uint8_t> pictureBlocks(const RgbPicture& picture, PictureBlocks kind, const keys::RandomBits& random);

// Encrypts the picture's blocks with the public key (cipher::isValidKey, std::invalid_argument otherwise) with the
// file cipher's kernel on all cores, counting what the picture shows as it goes (a key that may give two blocks one
// cipher block has its cipher blocks counted after). keepGoing sees the pixels done; nothing when it stopped the work.
std::optional<CipherPicture> encryptPicture(const RgbPicture& picture, const cipher::BlockKey& key, PictureBlocks kind,
                                            const keys::RandomBits& random, const attacks::KeepGoing& keepGoing = {});

} // namespace lessons
