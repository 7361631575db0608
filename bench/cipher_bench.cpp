// The file cipher against a lockstep Montgomery loop written here, measured in the same run.
//
// Per block: the core's block loops (all cores, and one core) against the reference loop, for encryption
// (S = 65537) and decryption (a 31-bit X) with a 32-bit R. End to end: loading, encrypting or decrypting and writing a
// 16 MiB file against reading it, the reference loop and writing the same bytes. With RSADESK_CLI set to the
// rsadesk-cli executable, the real command is timed as well. The ratios are printed at the end.

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_power.h"
#include "ratio_reporter.h"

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

// The reference: Montgomery multiplication with radix 2^32 on 16 blocks in lockstep, one thread.
class ReferenceLoop {
public:
    explicit ReferenceLoop(std::uint32_t modulus) : m_n(modulus)
    {
        std::uint32_t inverse = modulus;
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - modulus * inverse;
        m_negInverse = 0 - inverse;
        const std::uint64_t r = (std::uint64_t{1} << 32) % modulus;
        m_r2 = static_cast<std::uint32_t>(r * r % modulus);
    }

    void power(std::uint32_t* values, std::size_t count, std::uint64_t exponent) const
    {
        constexpr std::size_t Width = 16;
        const int top = 63 - __builtin_clzll(exponent);
        for (std::size_t start = 0; start + Width <= count; start += Width) {
            std::array<std::uint32_t, Width> base, acc;
            for (std::size_t i = 0; i < Width; ++i)
                base[i] = acc[i] = multiply(values[start + i], m_r2);
            for (int bit = top - 1; bit >= 0; --bit) {
                for (std::size_t i = 0; i < Width; ++i)
                    acc[i] = multiply(acc[i], acc[i]);
                if ((exponent >> bit) & 1)
                    for (std::size_t i = 0; i < Width; ++i)
                        acc[i] = multiply(acc[i], base[i]);
            }
            for (std::size_t i = 0; i < Width; ++i)
                values[start + i] = multiply(acc[i], 1);
        }
    }

private:
    // Classic REDC: (t + m·n) / 2^32 with m = t·(-n^-1), the sum taken on 65 bits.
    std::uint32_t multiply(std::uint32_t a, std::uint32_t b) const
    {
        const std::uint64_t t = std::uint64_t{a} * b;
        const std::uint32_t m = static_cast<std::uint32_t>(t) * m_negInverse;
        const std::uint64_t mn = std::uint64_t{m} * m_n;
        const std::uint64_t sum = t + mn;
        const bool carry = sum < t;
        const std::uint64_t u = (sum >> 32) | (std::uint64_t{carry} << 32);
        return static_cast<std::uint32_t>(u >= m_n ? u - m_n : u);
    }

    std::uint32_t m_n;
    std::uint32_t m_negInverse;
    std::uint32_t m_r2;
};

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
    const ReferenceLoop reference(R);
    const std::vector<std::uint32_t> values = sampleValues(LoopBlocks, state.range(0) == 0 ? 1u << 24 : R);
    std::vector<std::uint32_t> work(values.size());
    for (auto _ : state) {
        work = values;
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
    cipher::BlockBuffers buffers;
    buffers.InputBytes.resize(4 * LoopBlocks);
    for (std::uint8_t& byte : buffers.InputBytes)
        byte = static_cast<std::uint8_t>(random());
    buffers.OutputBytes.resize(4 * LoopBlocks);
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
    std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("rsadesk-bench-" + std::to_string(::getpid()));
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

    static void writeAll(const std::filesystem::path& path, const void* data, std::size_t size)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(data, 1, size, file);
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

// Read the input, run the reference loop over its blocks, write as many bytes as the command writes. The buffers
// are made once: on virtual machines fresh pages cost more than the whole loop.
void referenceEndToEnd(benchmark::State& state)
{
    const bool encrypting = state.range(0) == 0;
    const ReferenceLoop reference(R);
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
        reference.power(values.data(), values.size(), encrypting ? S : X);
        for (std::size_t i = 0; i < blocks; ++i)
            for (std::size_t b = 0; b < outSize; ++b)
                output[outSize * i + b] = static_cast<std::uint8_t>(values[i] >> (8 * b));
        Files::writeAll(files().output, output.data(), output.size());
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
    std::vector<std::string> args = {cli, encrypting ? "encrypt" : "decrypt", "-R", std::to_string(R),
                                     encrypting ? "-S" : "-X", key,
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

BENCHMARK(referenceLoop)->ArgName("decrypt")->Arg(0)->Arg(1);
BENCHMARK(coreOneThread)->ArgName("decrypt")->Arg(0)->Arg(1);
BENCHMARK(coreBlockLoop)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(referenceEndToEnd)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(coreEndToEnd)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(cliEndToEnd)->ArgName("decrypt")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatio(const bench::RatioReporter& reporter, const char* direction, const char* what,
                const std::string& measured, const std::string& reference)
{
    if (const auto ratio = reporter.ratio(measured, reference))
        std::printf("  %-8s %-26s %6.2f\n", direction, what, *ratio);
}

void printRatios(const bench::RatioReporter& reporter)
{
    std::printf("\nratios (time / reference time; below 1 is faster than the reference):\n");
    for (int direction = 0; direction < 2; ++direction) {
        const std::string arg = "/decrypt:" + std::to_string(direction);
        printRatio(reporter, Directions[direction], "block loop, all cores", "coreBlockLoop" + arg + "/real_time",
                   "referenceLoop" + arg);
        printRatio(reporter, Directions[direction], "block loop, one core", "coreOneThread" + arg,
                   "referenceLoop" + arg);
        printRatio(reporter, Directions[direction], "16 MiB file, core", "coreEndToEnd" + arg + "/real_time",
                   "referenceEndToEnd" + arg + "/real_time");
        printRatio(reporter, Directions[direction], "16 MiB file, rsadesk-cli", "cliEndToEnd" + arg + "/real_time",
                   "referenceEndToEnd" + arg + "/real_time");
    }
}

} // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, printRatios); }
