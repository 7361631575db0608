#include "cipher/parallel_chunks.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace cipher {

namespace {

constexpr std::size_t MaxThreads = 8;

// The processor count, asked once: the system reads it from a file each time, and an in-place loop asks for every run.
std::size_t processorCount()
{
    static const std::size_t count = std::max(std::thread::hardware_concurrency(), 1u);
    return count;
}

} // namespace

bool runChunksInParallel(const ChunkPlan& plan, const std::function<void(std::size_t first, std::size_t count)>& work,
                         const std::function<bool(std::size_t done)>& afterChunk)
{
    const std::size_t chunkCount = (plan.total + plan.chunkSize - 1) / plan.chunkSize;
    std::atomic<std::size_t> nextChunk{0};
    std::atomic<std::size_t> itemsDone{0};
    std::atomic<bool> stopped{false};
    auto takeChunk = [&]() {
        if (stopped.load(std::memory_order_relaxed))
            return false;
        const std::size_t chunk = nextChunk.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= chunkCount)
            return false;
        const std::size_t first = chunk * plan.chunkSize;
        const std::size_t count = std::min(plan.chunkSize, plan.total - first);
        work(first, count);
        itemsDone.fetch_add(count, std::memory_order_relaxed);
        return true;
    };

    const std::size_t worthStarting = (plan.total + plan.itemsPerThread - 1) / plan.itemsPerThread;
    const std::size_t wanted = std::min({processorCount(), MaxThreads, std::max<std::size_t>(worthStarting, 1)});
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < wanted; ++i) {
        try {
            helpers.emplace_back([&]() {
                while (takeChunk()) {
                }
            });
        } catch (const std::system_error&) {
            break; // fewer threads do the same work
        }
    }
    while (takeChunk())
        if (afterChunk && !afterChunk(itemsDone.load(std::memory_order_relaxed)))
            stopped = true;
    helpers.clear();
    // The other threads may have taken every chunk: afterChunk still hears of the run once, and may stop it.
    if (!stopped && afterChunk && !afterChunk(itemsDone.load()))
        stopped = true;
    return !stopped && itemsDone.load() == plan.total;
}

} // namespace cipher
