// The memory a file command takes, as bytes of peak resident memory per byte of its input file: the whole-file road
// of the window (and of the command line's standard input), and the command line's road in pieces for a file larger
// than its memory bound. Each road runs in a child process whose peak is reset first, so one road's memory never
// counts for another. Usage: bench_memory [MiB of the whole-file runs, default 128] [MiB of the pieces' run, 512].

#include "cipher/block_cipher.h"
#include "cipher/block_files.h"
#include "cipher/block_streams.h"
#include "files/input_file.h"
#include "ratio_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr cipher::BlockKey Encrypt{4294967291u, 3};
constexpr cipher::BlockKey Decrypt{4294967291u, 2863311527u};

std::uint64_t statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::strtoull(line.c_str() + std::string_view(field).size(), nullptr, 10);
    return 0;
}

// The peak resident bytes that `road` adds, measured in a child process (0 when the measurement failed).
double peakBytesOf(const std::function<void()>& road)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const std::uint64_t before = statusKiB("VmRSS:");
        road();
        const double added = 1024.0 * static_cast<double>(statusKiB("VmHWM:") - before);
        static_cast<void>(::write(pipeEnds[1], &added, sizeof added));
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    double added = 0;
    static_cast<void>(::read(pipeEnds[0], &added, sizeof added));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return added;
}

void writeRandomFile(const std::filesystem::path& path, std::uint64_t size)
{
    std::mt19937_64 random(5);
    std::ofstream file(path, std::ios::binary);
    std::vector<std::uint64_t> piece(1 << 17);
    for (std::uint64_t written = 0; written < size; written += 8 * piece.size()) {
        for (std::uint64_t& word : piece)
            word = random();
        file.write(reinterpret_cast<const char*>(piece.data()),
                   static_cast<std::streamsize>(std::min<std::uint64_t>(8 * piece.size(), size - written)));
    }
}

double sizeOf(const std::filesystem::path& path) { return static_cast<double>(std::filesystem::file_size(path)); }

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t wholeMiB = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 128;
    const std::uint64_t piecesMiB = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 512;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rsadesk-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto plain = folder / "plain", cipherFile = folder / "cipher", output = folder / "output";
    const auto noFiller = [](std::uint32_t) { return 0u; };

    writeRandomFile(plain, wholeMiB << 20);
    const double encrypted = peakBytesOf([&] {
        cipher::BlockBuffers buffers;
        cipher::loadPlainFile(buffers, plain);
        cipher::encryptBlocks(buffers, Encrypt);
        cipher::writeCipherFile(buffers, cipherFile, noFiller);
    });
    bench::printRatio("memory/encrypt whole file, bytes per input byte", encrypted / sizeOf(plain), 1.4);
    const double decrypted = peakBytesOf([&] {
        cipher::BlockBuffers buffers;
        cipher::loadCipherFile(buffers, cipherFile);
        cipher::decryptBlocks(buffers, Decrypt);
        cipher::writeDecryptedFile(buffers, output);
    });
    bench::printRatio("memory/decrypt whole file, bytes per cipher byte", decrypted / sizeOf(cipherFile), 1.05);

    writeRandomFile(plain, piecesMiB << 20);
    constexpr double MiB = 1 << 20;
    const double piecesEncrypted = peakBytesOf([&] {
        files::InputFile file(plain);
        cipher::encryptFilePieces(file, cipherFile, Encrypt, noFiller);
    });
    bench::printRatio("memory/encrypt in pieces " + std::to_string(piecesMiB) + " MiB, peak MiB", piecesEncrypted / MiB,
                      64);
    const double piecesDecrypted = peakBytesOf([&] {
        files::InputFile file(cipherFile);
        cipher::decryptFilePieces(file, output, Decrypt);
    });
    bench::printRatio("memory/decrypt in pieces " + std::to_string(piecesMiB) + " MiB, peak MiB", piecesDecrypted / MiB,
                      64);
    std::filesystem::remove_all(folder);
    return 0;
}
