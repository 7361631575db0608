#pragma once

// Reading an input file: a plain file, or the standard input of the command line.

#include <cstdint>
#include <filesystem>
#include <span>

namespace files {

// A file open for reading. Every failure throws FileError naming the file.
class InputFile {
public:
    // Opens a plain file. Anything else (a FIFO, a device, a socket, a folder) is refused at once, without waiting
    // for a writer at the other end.
    explicit InputFile(const std::filesystem::path& path);
    // The standard input, whatever it is; it is read to its end and has no size beforehand.
    static InputFile standardInput();
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // A stream is read to its end; a plain file has a size.
    bool isStream() const { return m_stream; }
    // The size the file has now (0 for a stream).
    std::uint64_t size() const;
    // Reads from the current position until the buffer is full or the file ends; returns the bytes read.
    std::size_t readInto(std::span<std::uint8_t> buffer);
    // Reads exactly buffer.size() bytes of a plain file from the current position. A file that ends sooner (another
    // program cut it short since its size was taken) throws FileError (texts::ChangedWhileRead).
    void readExactly(std::span<std::uint8_t> buffer);
    // The name that messages give the file.
    const std::filesystem::path& path() const { return m_path; }

private:
    struct StandardInputTag {};
    explicit InputFile(StandardInputTag);

    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_stream = false;
};

} // namespace files
