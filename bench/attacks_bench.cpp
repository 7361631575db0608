// The codebook table against the file cipher encrypting the same 2^24 blocks (a 48 MiB plaintext holding every
// block once), both on all cores, measured in the same run. The table costs the block power plus placing every
// block in its bucket; the ratio shows what the placing adds.

#include "attacks/codebook.h"
#include "cipher/block_cipher.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// R = 65521 · 65519, S = 65537.
constexpr cipher::BlockKey PublicKey{4292870399u, 65537};

void fileCipherEncrypt(benchmark::State& state)
{
    cipher::BlockBuffers buffers;
    buffers.InputBytes.resize(3 * std::size_t{attacks::PlainBlockCount});
    for (std::uint32_t block = 0; block < attacks::PlainBlockCount; ++block)
        for (std::size_t byte = 0; byte < 3; ++byte)
            buffers.InputBytes[3 * std::size_t{block} + byte] = static_cast<std::uint8_t>(block >> (8 * byte));
    buffers.OutputBytes.resize(4 * std::size_t{attacks::PlainBlockCount});
    buffers.InputCount = static_cast<std::int64_t>(buffers.InputBytes.size());
    buffers.InputBlockCount = attacks::PlainBlockCount;
    for (auto _ : state) {
        cipher::encryptBlocks(buffers, PublicKey);
        benchmark::DoNotOptimize(buffers.OutputBytes.data());
    }
}

void codebookTable(benchmark::State& state)
{
    for (auto _ : state) {
        std::optional<attacks::Codebook> book = attacks::Codebook::build(PublicKey);
        benchmark::DoNotOptimize(book->plainBlock(1));
    }
}

void printRatios(const bench::RatioReporter& reporter)
{
    if (const auto ratio = reporter.ratio("codebookTable/iterations:3/repeats:3/real_time",
                                          "fileCipherEncrypt/iterations:3/repeats:3/real_time"))
        std::printf("\ncodebook table / file cipher encrypting 48 MiB: %.2f (goal <= 1.2)\n", *ratio);
}

} // namespace

BENCHMARK(fileCipherEncrypt)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(codebookTable)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, printRatios); }
