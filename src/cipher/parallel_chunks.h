#pragma once

// Work cut into chunks that the machine's cores take in turn from a shared counter, with progress and a stop on the
// calling thread: the block loops and the attacks' tables of all blocks.

#include <cstddef>
#include <functional>

namespace cipher {

struct ChunkPlan {
    std::size_t total = 0;     // the items [0, total)
    std::size_t chunkSize = 1; // items handed to a thread at a time
    // Below this many items for each thread, starting one more costs more than it saves.
    std::size_t itemsPerThread = 1;
};

// Runs work(first, count) over the plan's items, chunk by chunk, on up to one thread per core (at most 8). After each
// chunk it did itself, and once more when all threads are done, the calling thread calls afterChunk with the items all
// threads have done so far; once that returns false no further chunk starts (nor that last call comes). An empty
// afterChunk lets the work run to its end. True when every chunk was done and afterChunk never said stop.
bool runChunksInParallel(const ChunkPlan& plan, const std::function<void(std::size_t first, std::size_t count)>& work,
                         const std::function<bool(std::size_t done)>& afterChunk);

} // namespace cipher
