// The picture through the cipher against the file cipher on the same bytes, measured in the same run: a 12-megapixel
// photo (4000 × 3000 pixels, 36 MB of RGB) encrypted pixel by pixel with its counts, against encrypting a 36 MB file
// with the file cipher (load, block loop, write, as the window does) and against the block loop alone.
//
// Each side is what its user waits for past the part both share. The file cipher's file is its input and its output:
// loading it and writing the cipher file (to the disk, as the window's file is) belong to it. The picture starts from
// its pixels in memory and ends with the cipher picture, its blocks and the report line; reading and writing images
// are Qt's decoders and encoders, the same whatever becomes of the pixels and many times the lesson itself (writing
// the cipher picture of a 12-megapixel photo as PNG takes about a second).

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "keys/seeded_bits.h"
#include "lessons/picture_cipher.h"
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
constexpr int Width = 4000;
constexpr int Height = 3000;

// Smooth light and colour with a little noise, as a photo has: most pixels differ from their neighbours.
const lessons::RgbPicture& photo()
{
    static const lessons::RgbPicture picture = [] {
        lessons::RgbPicture made{Width, Height, lessons::PixelBytes(3 * std::size_t{Width} * Height)};
        std::mt19937 random(7);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                std::uint8_t* pixel = made.bytes.data() + 3 * (std::size_t{Width} * y + x);
                const auto noise = static_cast<int>(random() % 8);
                pixel[0] = static_cast<std::uint8_t>(x * 255 / Width + noise);
                pixel[1] = static_cast<std::uint8_t>(y * 255 / Height + noise);
                pixel[2] = static_cast<std::uint8_t>((x + y) % 256);
            }
        return made;
    }();
    return picture;
}

struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rsadesk-bench-" + std::to_string(::getpid()));
    Folder()
    {
        std::filesystem::create_directories(path);
        std::ofstream(path / "photo.rgb", std::ios::binary)
            .write(reinterpret_cast<const char*>(photo().bytes.data()),
                   static_cast<std::streamsize>(photo().bytes.size()));
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

const Folder& folder()
{
    static const Folder made;
    return made;
}

void picture(benchmark::State& state)
{
    const auto kind = state.range(0) == 0 ? lessons::PictureBlocks::Pixels : lessons::PictureBlocks::RandomByte;
    const keys::RandomBits random = keys::seededRandomBits(1);
    photo();
    for (auto _ : state) {
        const auto cipher = lessons::encryptPicture(photo(), PublicKey, kind, random);
        benchmark::DoNotOptimize(cipher->counts.distinctCipherBlocks);
    }
}

// Both pictures, as the window makes them for one photo.
void lesson(benchmark::State& state)
{
    const keys::RandomBits random = keys::seededRandomBits(1);
    photo();
    for (auto _ : state)
        for (const auto kind : {lessons::PictureBlocks::Pixels, lessons::PictureBlocks::RandomByte}) {
            const auto cipher = lessons::encryptPicture(photo(), PublicKey, kind, random);
            benchmark::DoNotOptimize(cipher->counts.distinctCipherBlocks);
        }
}

// The photo's bytes as a file through the file cipher, as the window encrypts a file.
void fileCipher(benchmark::State& state)
{
    const Folder& files = folder();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(files.path / "photo.rsa");
        state.ResumeTiming();
        cipher::BlockBuffers buffers;
        cipher::loadPlainFile(buffers, files.path / "photo.rgb");
        cipher::encryptBlocks(buffers, PublicKey);
        cipher::writeCipherFile(buffers, files.path / "photo.rsa", [](std::uint32_t) { return 0u; });
    }
}

void blockLoop(benchmark::State& state)
{
    std::vector<std::uint8_t> input(photo().bytes.begin(), photo().bytes.end());
    std::vector<std::uint8_t> output(input.size() / 3 * 4);
    cipher::BlockBuffers buffers;
    buffers.InputBytes = input;
    buffers.OutputBytes = output;
    buffers.InputBlockCount = static_cast<std::int64_t>(input.size() / 3);
    for (auto _ : state) {
        cipher::encryptBlocks(buffers, PublicKey);
        benchmark::DoNotOptimize(buffers.OutputBytes.data());
    }
}

void printRatios(const bench::RatioReporter& reporter)
{
    const std::string file = "fileCipher/iterations:3/repeats:3/real_time";
    const std::string loop = "blockLoop/iterations:3/repeats:3/real_time";
    std::printf("\n");
    // About as long as the file cipher on the same bytes, with or without the random byte.
    bench::printGoal(reporter, "12-megapixel picture / file cipher encrypting its 36 MB",
                     "picture/random:0/iterations:3/repeats:3/real_time", file, 1.25);
    bench::printGoal(reporter, "the same with a random byte per block / file cipher encrypting its 36 MB",
                     "picture/random:1/iterations:3/repeats:3/real_time", file, 1.25);
    bench::printGoal(reporter, "both pictures, as the window makes them / file cipher encrypting its 36 MB",
                     "lesson/iterations:3/repeats:3/real_time", file, 2.5);
    if (const auto ratio = reporter.ratio("picture/random:0/iterations:3/repeats:3/real_time", loop))
        std::printf("12-megapixel picture / the file cipher's block loop alone over 36 MB: %.2f\n", *ratio);
}

} // namespace

BENCHMARK(picture)
    ->ArgName("random")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK(lesson)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(fileCipher)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(blockLoop)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, printRatios); }
