#pragma once

#include <cstdint>
#include <vector>

// The file cipher's buffers: the loaded file and the blocks made from it, held only from a command's load to
// its end.
struct BlockBuffers {
    std::vector<std::uint8_t> InputBytes;
    std::vector<std::uint8_t> OutputBytes;
    std::int64_t InputCount = 0;
    std::int64_t InputBlockCount = 0;
    std::int64_t CipherCount = 0;
    std::int64_t CipherBlockCount = 0;

    // Output buffer first, then input buffer; the counts keep their values.
    void release()
    {
        std::vector<std::uint8_t>().swap(OutputBytes);
        std::vector<std::uint8_t>().swap(InputBytes);
    }
};
