#include "cipher/progress.h"

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "support/cipher_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Starts at (0, maximum), ends at the maximum, and reports each whole percentage at most once, in order.
void expectShownValuesOnly(const Calls& calls, std::int64_t maximum)
{
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(std::int64_t{0}, maximum));
    EXPECT_EQ(calls.back().first, maximum);
    std::int64_t lastPercent = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].second, maximum);
        const std::int64_t percent = maximum > 0 ? calls[i].first * 100 / maximum : 100;
        if (i > 0) {
            EXPECT_GT(percent, lastPercent) << "position " << calls[i].first;
        }
        lastPercent = percent;
    }
    EXPECT_LE(calls.size(), 102u);
}

TEST(Progress, ReporterCallsOnlyWhenThePercentageChanges)
{
    for (const std::int64_t maximum : {0, 1, 2, 99, 100, 101, 12345, 10'000'000}) {
        SCOPED_TRACE(maximum);
        Calls calls;
        const cipher::ProgressFn record = [&](std::int64_t position, std::int64_t max) {
            calls.emplace_back(position, max);
        };
        cipher::ProgressReporter reporter(record, maximum);
        const std::int64_t step = std::max<std::int64_t>(1, maximum / 5000);
        for (std::int64_t position = 0; position <= maximum; position += step)
            reporter.advanceTo(position);
        reporter.advanceTo(maximum);
        expectShownValuesOnly(calls, maximum);
        if (maximum >= 100) {
            EXPECT_EQ(calls.size(), 101u);
        }
    }
}

// A function with a heartbeat hears again, with the values it last received, once that long has passed; one without
// never does. Only lower bounds of time: a slow machine gives more repeats, never fewer.
TEST(Progress, HeartbeatRepeatsTheLastValuesWhileAPercentageTakesLong)
{
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced);
        Calls calls;
        const cipher::ProgressFn::Show record = [&](std::int64_t position, std::int64_t max) {
            calls.emplace_back(position, max);
        };
        cipher::ProgressReporter reporter(
            paced ? cipher::ProgressFn(record, std::chrono::milliseconds(5)) : cipher::ProgressFn(record), 1000);
        reporter.advanceTo(15);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reporter.advanceTo(17);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], std::make_pair(std::int64_t{0}, std::int64_t{1000}));
        EXPECT_EQ(calls[1], std::make_pair(std::int64_t{15}, std::int64_t{1000}));
        EXPECT_EQ(calls.size(), paced ? 3u : 2u);
        EXPECT_EQ(calls.back(), calls[1]);
        reporter.advanceTo(1000);
        EXPECT_EQ(calls.back(), std::make_pair(std::int64_t{1000}, std::int64_t{1000}));
    }
}

TEST(Progress, BlockLoopsReportOnTheCallingThread)
{
    testing_support::Bytes input(3 * 300'000, 7);
    testing_support::Bytes output(4 * 300'000, 0);
    cipher::BlockBuffers buffers;
    buffers.InputBlockCount = 300'000; // enough for the loops to share the work among threads
    buffers.InputBytes = input;
    buffers.OutputBytes = output;
    Calls calls;
    const auto caller = std::this_thread::get_id();
    cipher::encryptBlocks(buffers, {0x1000001, 65537}, [&](std::int64_t position, std::int64_t maximum) {
        EXPECT_TRUE(std::this_thread::get_id() == caller);
        calls.emplace_back(position, maximum);
    });
    expectShownValuesOnly(calls, 299'999);
}

TEST(Progress, LoadingShowsOnlyForFilesAboveOneMebibyte)
{
    const testing_support::ScratchDir dir;
    constexpr std::int64_t MiB = 1 << 20;
    for (const std::int64_t size : {std::int64_t{4}, MiB, MiB + 1, 9 * MiB + 5}) {
        SCOPED_TRACE(size);
        testing_support::writeBytes(dir / "file", testing_support::Bytes(static_cast<std::size_t>(size), 'a'));
        using Loader = void (*)(cipher::BlockBuffers&, const std::filesystem::path&, const cipher::ProgressFn&);
        for (const Loader load : {Loader{&cipher::loadPlainFile}, Loader{&cipher::loadCipherFile}}) {
            Calls calls;
            cipher::BlockBuffers buffers;
            load(buffers, dir / "file",
                 [&](std::int64_t position, std::int64_t maximum) { calls.emplace_back(position, maximum); });
            if (size <= MiB)
                EXPECT_TRUE(calls.empty());
            else
                expectShownValuesOnly(calls, size - 1);
            EXPECT_EQ(buffers.InputBytes[static_cast<std::size_t>(size - 1)], 'a');
        }
    }
}

} // namespace
