// The codebook tables against the file cipher encrypting the same 2^24 blocks (a 48 MiB plaintext holding every
// block once), all on all cores, measured in the same run. The attack's table of a cipher file costs the block power
// plus a look at a few cache-resident bits per block; the whole table (for the block inspector) adds placing every
// block in its bucket.

#include "attacks/codebook.h"
#include "attacks/codebook_attack.h"
#include "attacks/file_codebook.h"
#include "cipher/block_cipher.h"
#include "files/buffer_memory.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include <unistd.h>

namespace {

// R = 65521 · 65519, S = 65537.
constexpr cipher::BlockKey PublicKey{4292870399u, 65537};

void fileCipherEncrypt(benchmark::State& state)
{
    std::vector<std::uint8_t> input(3 * std::size_t{attacks::PlainBlockCount});
    for (std::uint32_t block = 0; block < attacks::PlainBlockCount; ++block)
        for (std::size_t byte = 0; byte < 3; ++byte)
            input[3 * std::size_t{block} + byte] = static_cast<std::uint8_t>(block >> (8 * byte));
    std::vector<std::uint8_t> output(4 * std::size_t{attacks::PlainBlockCount});
    cipher::BlockBuffers buffers;
    buffers.InputBytes = input;
    buffers.OutputBytes = output;
    buffers.InputCount = static_cast<std::int64_t>(buffers.InputBytes.size());
    buffers.InputBlockCount = attacks::PlainBlockCount;
    for (auto _ : state) {
        cipher::encryptBlocks(buffers, PublicKey);
        benchmark::DoNotOptimize(buffers.OutputBytes.data());
    }
}

// A 1 MiB cipher file of random bytes.
cipher::BlockBuffers cipherFile()
{
    constexpr std::size_t Blocks = std::size_t{1} << 18;
    cipher::BlockBuffers file;
    file.Storage = files::allocateStorage("bench", 4 * Blocks);
    file.OutputBytes = file.Storage.span();
    file.InputBytes = file.OutputBytes.last(3 * Blocks);
    std::mt19937 random(12);
    for (std::uint8_t& byte : file.InputBytes)
        byte = static_cast<std::uint8_t>(random());
    file.InputBlockCount = Blocks;
    cipher::encryptBlocks(file, PublicKey);
    file.InputBytes = file.OutputBytes;
    file.CipherCount = static_cast<std::int64_t>(file.InputBytes.size());
    file.CipherBlockCount = Blocks;
    return file;
}

void fileCodebookTable(benchmark::State& state)
{
    const cipher::BlockBuffers file = cipherFile();
    for (auto _ : state) {
        std::optional<attacks::FileCodebook> book = attacks::FileCodebook::build(PublicKey, file);
        benchmark::DoNotOptimize(book->plainBlock(1));
    }
}

// The whole attack on that file as a student runs it: load, table, decryption, writing, and the check against
// decryption with the secret exponent.
void codebookAttack(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rsadesk-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const cipher::BlockBuffers file = cipherFile();
    std::ofstream(folder / "cipher", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.InputBytes.data()), static_cast<std::streamsize>(file.CipherCount));
    for (auto _ : state) {
        const auto report = attacks::runCodebookAttack(PublicKey, folder / "cipher", folder / "output");
        benchmark::DoNotOptimize(report->matchesSecretKey);
    }
    std::filesystem::remove_all(folder);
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
    const std::string encrypt = "fileCipherEncrypt/iterations:3/repeats:3/real_time";
    std::printf("\n");
    bench::printGoal(reporter, "codebook table of a 1 MiB cipher file / file cipher encrypting 48 MiB",
                     "fileCodebookTable/iterations:3/repeats:3/real_time", encrypt, 1.2);
    if (const auto ratio = reporter.ratio("fileCodebookTable/iterations:3/repeats:3/process_time",
                                          "fileCipherEncrypt/iterations:3/repeats:3/process_time"))
        std::printf("the same in processor time of all threads: %.2f\n", *ratio);
    if (const auto ratio = reporter.ratio("codebookAttack/iterations:3/repeats:3/real_time",
                                          "fileCodebookTable/iterations:3/repeats:3/real_time"))
        std::printf("codebook attack on a 1 MiB cipher file / its table: %.2f\n", *ratio);
    if (const auto ratio = reporter.ratio("codebookTable/iterations:3/repeats:3/real_time", encrypt))
        std::printf("whole codebook table (block inspector) / file cipher encrypting 48 MiB: %.2f\n", *ratio);
}

} // namespace

BENCHMARK(fileCipherEncrypt)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(fileCodebookTable)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(fileCipherEncrypt)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(fileCodebookTable)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(codebookAttack)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(codebookTable)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, printRatios); }
