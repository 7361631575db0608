#include "cipher/parallel_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

namespace {

using cipher::ChunkPlan;
using cipher::runChunksInParallel;

// From one chunk to many per thread: the other threads may take every chunk before the calling thread gets one.
const std::vector<ChunkPlan> Plans = {{1, 1, 1}, {8, 1, 1}, {1000, 10, 10}, {100000, 64, 64}};

TEST(ParallelChunks, EveryItemIsDoneOnceAndTheLastProgressIsTheTotal)
{
    for (const ChunkPlan& plan : Plans) {
        SCOPED_TRACE(plan.total);
        std::vector<std::atomic<int>> visits(plan.total);
        std::size_t lastDone = 0;
        const bool done = runChunksInParallel(
            plan,
            [&](std::size_t first, std::size_t count) {
                for (std::size_t item = first; item < first + count; ++item)
                    ++visits[item];
            },
            [&](std::size_t itemsDone) {
                EXPECT_GE(itemsDone, lastDone);
                lastDone = itemsDone;
                return true;
            });
        EXPECT_TRUE(done);
        EXPECT_EQ(lastDone, plan.total);
        for (const std::atomic<int>& count : visits)
            ASSERT_EQ(count.load(), 1);
    }
}

// A stop asked for before the calling thread did any chunk of its own still stops the run, many times over.
TEST(ParallelChunks, AStopAtTheFirstProgressAlwaysStops)
{
    for (int round = 0; round < 200; ++round)
        for (const ChunkPlan& plan : Plans) {
            int calls = 0;
            EXPECT_FALSE(runChunksInParallel(
                plan, [](std::size_t, std::size_t) {},
                [&](std::size_t) {
                    ++calls;
                    return false;
                }));
            ASSERT_EQ(calls, 1) << plan.total;
        }
}

} // namespace
