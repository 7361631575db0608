// The file cipher against a lockstep Montgomery loop built for this processor (reference_loop.h), measured in the
// same run.
//
// Per block: the core's block loops (all cores, and one core) against the reference loop on two threads and on one,
// for encryption (S = 65537) and decryption (a 31-bit X) with a 32-bit R. End to end: loading, encrypting or
// decrypting and writing a 16 MiB file against reading it, the reference loop on two threads and writing the same
// bytes, once with and once without flushing them to disk (fdatasync, as the core's writer does). With RSADESK_CLI
// set to the rsadesk-cli executable, the real command is timed as well. The ratios are printed at the end.

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_power.h"
#include "ratio_reporter.h"
#include "reference_loop.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// R = 65521 · 65519, S = 65537, X = S^-1 mod (R's phi), 31 bits.
constexpr std::uint32_t R = 4292870399u;
constexpr std::uint64_t S = 65537;
constexpr std::uint64_t X = 1475213633;

constexpr std::size_t LoopBlocks = 1 << 16;
constexpr std::size_t FileBytes = 16 << 20;

std::vector<std::uint32_t> sampleValues(std::size_t count, std::uint32_t below)
{
    std::mt19937 random(1);
    std::vector<std::uint32_t> values(count);
    for (std::uint32_t& value : values)
        value = static_cast<std::uint32_t>(random() % below);
    return values;
}

std::uint64_t exponentOf(const benchmark::State& state) { return state.range(0) == 0 ? S : X; }

void referenceLoop(benchmark::State& state)
{
    const bench::ReferenceLoop reference(R);
    const bool twoThreads = state.range(1) == 2;
    const std::vector<std::uint32_t> values = sampleValues(LoopBlocks, state.range(0) == 0 ? 1u << 24 : R);
    std::vector<std::uint32_t> work(values.size());
    for (auto _ : state) {
        work = values;
        if (twoThreads)
            reference.powerOnTwoThreads(work.data(), work.size(), exponentOf(state));
        else
            reference.power(work.data(), work.size(), exponentOf(state));
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LoopBlocks));
}

void coreOneThread(benchmark::State& state)
{
    const cipher::BlockPower power(R, exponentOf(state));
    const std::vector<std::uint32_t> values = sampleValues(LoopBlocks, state.range(0) == 0 ? 1u << 24 : R);
    std::vector<std::uint32_t> work(values.size());
    for (auto _ : state) {
        work = values;
        power.apply(work);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LoopBlocks));
}

// The block loop as the window runs it: bytes in, bytes out, the machine's cores.
void coreBlockLoop(benchmark::State& state)
{
    const bool encrypting = state.range(0) == 0;
    std::mt19937 random(2);
    std::vector<std::uint8_t> input(4 * LoopBlocks);
    for (std::uint8_t& byte : input)
        byte = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> output(4 * LoopBlocks);
    cipher::BlockBuffers buffers;
    buffers.InputBytes = input;
    buffers.OutputBytes = output;
    buffers.InputBlockCount = buffers.CipherBlockCount = LoopBlocks;
    buffers.CipherCount = 4 * LoopBlocks;
    for (auto _ : state) {
        if (encrypting)
            cipher::encryptBlocks(buffers, {R, S});
        else
            cipher::decryptBlocks(buffers, {R, X});
        benchmark::DoNotOptimize(buffers.OutputBytes.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * LoopBlocks));
}

// The files of the end-to-end runs, made once.
struct Files {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rsadesk-bench-" + std::to_string(::getpid()));
    std::filesystem::path plain = folder / "plain";
    std::filesystem::path cipher = folder / "cipher";
    std::filesystem::path output = folder / "output";

    Files()
    {
        std::filesystem::create_directories(folder);
        std::mt19937 random(3);
        std::vector<char> bytes(FileBytes);
        for (char& byte : bytes)
            byte = static_cast<char>(random() | 1);
        writeAll(plain, bytes.data(), bytes.size());
        cipher::BlockBuffers buffers;
        cipher::loadPlainFile(buffers, plain);
        cipher::encryptBlocks(buffers, {R, S});
        cipher::writeCipherFile(buffers, cipher, [](std::uint32_t) { return 0u; });
    }
    ~Files() { std::filesystem::remove_all(folder); }

    static void writeAll(const std::filesystem::path& path, const void* data, std::size_t size, bool sync = false)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(data, 1, size, file);
        std::fflush(file);
        if (sync)
            ::fdatasync(::fileno(file));
        std::fclose(file);
    }
};

Files& files()
{
    static Files made;
    return made;
}

// Every run writes a new file: replacing one costs a file system more than creating one.
void removeOutput(benchmark::State& state)
{
    state.PauseTiming();
    std::filesystem::remove(files().output);
    state.ResumeTiming();
}

void readInto(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
}

// Read the input, run the reference loop over its blocks on two threads, write as many bytes as the command writes,
// flushed to disk or not. The buffers are made once: on virtual machines fresh pages cost more than the whole loop.
void referenceEndToEnd(benchmark::State& state)
{
    const bool encrypting = state.range(0) == 0;
    const bool sync = state.range(1) == 1;
    const bench::ReferenceLoop reference(R);
    const std::filesystem::path& inputPath = encrypting ? files().plain : files().cipher;
    const std::size_t inSize = encrypting ? 3 : 4;
    const std::size_t outSize = encrypting ? 4 : 3;
    std::vector<std::uint8_t> input(std::filesystem::file_size(inputPath));
    const std::size_t blocks = input.size() / inSize;
    std::vector<std::uint32_t> values(blocks);
    std::vector<std::uint8_t> output(blocks * outSize);
    for (auto _ : state) {
        removeOutput(state);
        readInto(inputPath, input);
        for (std::size_t i = 0; i < blocks; ++i) {
            std::uint32_t value = 0;
            for (std::size_t b = 0; b < inSize; ++b)
                value |= std::uint32_t{input[inSize * i + b]} << (8 * b);
            values[i] = value;
        }
        reference.powerOnTwoThreads(values.data(), values.size(), encrypting ? S : X);
        for (std::size_t i = 0; i < blocks; ++i)
            for (std::size_t b = 0; b < outSize; ++b)
                output[outSize * i + b] = static_cast<std::uint8_t>(values[i] >> (8 * b));
        Files::writeAll(files().output, output.data(), output.size(), sync);
    }
}

void coreEndToEnd(benchmark::State& state)
{
    const bool encrypting = state.range(0) == 0;
    files();
    for (auto _ : state) {
        removeOutput(state);
        cipher::BlockBuffers buffers;
        if (encrypting) {
            cipher::loadPlainFile(buffers, files().plain);
            cipher::encryptBlocks(buffers, {R, S});
            cipher::writeCipherFile(buffers, files().output, [](std::uint32_t) { return 0u; });
        } else {
            cipher::loadCipherFile(buffers, files().cipher);
            cipher::decryptBlocks(buffers, {R, X});
            cipher::writeDecryptedFile(buffers, files().output);
        }
    }
}

// The flush of a freshly written output file alone, to show its share of a whole command.
void flushOutput(benchmark::State& state)
{
    const bool encrypting = state.range(0) == 0;
    const std::vector<std::uint8_t> output(FileBytes / (encrypting ? 3 : 4) * (encrypting ? 4 : 3), 1);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(files().output);
        const int fd = ::open(files().output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, output.data(), output.size()));
        state.ResumeTiming();
        ::fdatasync(fd);
        ::close(fd);
    }
}

void cliEndToEnd(benchmark::State& state)
{
    const char* cli = std::getenv("RSADESK_CLI");
    if (cli == nullptr) {
        state.SkipWithError("set RSADESK_CLI to the rsadesk-cli executable");
        return;
    }
    const bool encrypting = state.range(0) == 0;
    files();
    const std::string key = encrypting ? std::to_string(S) : std::to_string(X);
    std::vector<std::string> args = {cli,
                                     encrypting ? "encrypt" : "decrypt",
                                     "-R",
                                     std::to_string(R),
                                     encrypting ? "-S" : "-X",
                                     key,
                                     encrypting ? files().plain.string() : files().cipher.string(),
                                     files().output.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        removeOutput(state);
        pid_t child = 0;
        if (::posix_spawn(&child, cli, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start RSADESK_CLI");
            return;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the command failed");
            return;
        }
    }
}

const char* const Directions[] = {"encrypt", "decrypt"};

BENCHMARK(referenceLoop)->ArgNames({"decrypt", "threads"})->ArgsProduct({{0, 1}, {1}});
BENCHMARK(referenceLoop)->ArgNames({"decrypt", "threads"})->ArgsProduct({{0, 1}, {2}})->UseRealTime();
BENCHMARK(coreOneThread)->ArgName("decrypt")->Arg(0)->Arg(1);
BENCHMARK(coreBlockLoop)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(referenceEndToEnd)
    ->ArgNames({"decrypt", "sync"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(coreEndToEnd)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(flushOutput)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(cliEndToEnd)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const bench::RatioReporter& reporter)
{
    std::printf("\nratios (time / reference time; below 1 is faster than the reference):\n");
    for (int direction = 0; direction < 2; ++direction) {
        const std::string arg = "/decrypt:" + std::to_string(direction);
        const std::string name = Directions[direction];
        const std::string reference = "referenceEndToEnd" + arg + "/sync:0/real_time";
        const std::string durableReference = "referenceEndToEnd" + arg + "/sync:1/real_time";
        bench::printGoal(reporter, name + " block loop, all cores", "coreBlockLoop" + arg + "/real_time",
                         "referenceLoop" + arg + "/threads:2/real_time", 1.0);
        bench::printGoal(reporter, name + " block loop, one core", "coreOneThread" + arg,
                         "referenceLoop" + arg + "/threads:1", 1.0);
        bench::printGoal(reporter, name + " 16 MiB file, core", "coreEndToEnd" + arg + "/real_time", reference, 1.0);
        bench::printGoal(reporter, name + " 16 MiB file, rsadesk-cli", "cliEndToEnd" + arg + "/real_time", reference,
                         1.0);
        bench::printGoal(reporter, name + " 16 MiB file, core against a reference that also flushes",
                         "coreEndToEnd" + arg + "/real_time", durableReference, 1.0);
        if (const auto share = reporter.ratio("flushOutput" + arg + "/real_time", "coreEndToEnd" + arg + "/real_time"))
            std::printf("%s 16 MiB file: fdatasync takes %.0f%% of the core's command\n", name.c_str(), 100 * *share);
    }
}

} // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, printRatios); }
