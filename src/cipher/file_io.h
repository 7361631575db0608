#pragma once

// The files of the cipher: reading an input file whole, and the one safe way every output is written.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace cipher {

// A file that cannot be read or written, or whose contents a command refuses. what() is the Russian text that the
// general error report shows; it names the file and, for a failure of the system, the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file open for reading. Every failure throws FileError naming the file.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size the file has now.
    std::uint64_t size() const;
    // Reads from the current position until the buffer is full or the file ends; returns the bytes read.
    std::size_t readInto(std::span<std::uint8_t> buffer);
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
};

// Writes a file as a whole or not at all. The bytes go to a new temporary file in the target's folder; commit()
// flushes it to disk and renames it over the target. Until then, and whenever anything fails, the target stays as
// it was and the temporary file is removed (also when the writer is destroyed without commit()). Every failure
// throws FileError naming the target, among them an existing target that may not be written.
// The process must ignore SIGXFSZ, so that a file-size limit fails a write (EFBIG) instead of ending the process.
class AtomicFileWriter {
public:
    enum class Access {
        Usual,     // a new file gets 0666 less the umask; a replaced file keeps its permissions
        OwnerOnly, // always 0600: the file holds a secret
    };

    explicit AtomicFileWriter(std::filesystem::path target, Access access = Access::Usual);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void commit();

private:
    [[noreturn]] void fail(int error);
    void discard() noexcept;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
};

} // namespace cipher
