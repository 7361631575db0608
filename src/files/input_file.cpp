#include "files/input_file.h"

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/system_calls.h"
#include "files/text_fill.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

InputFile::InputFile(const std::filesystem::path& path) : m_path(path)
{
    // O_NONBLOCK lets a FIFO open without a writer, so it is refused instead of waited for.
    m_fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; it is refused as the other special files are.
        struct stat status {};
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            throw notPlainFile(texts::CannotOpen, path);
        throw systemError(texts::CannotOpen, path, error);
    }
    struct stat status {};
    int error = ::fstat(m_fd, &status) == 0 ? 0 : errno;
    if (error == 0 && S_ISDIR(status.st_mode))
        error = EISDIR;
    if (error == 0 && !S_ISREG(status.st_mode)) {
        ::close(m_fd);
        throw notPlainFile(texts::CannotOpen, path);
    }
    if (error == 0 && ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(m_fd);
        throw systemError(texts::CannotOpen, path, error);
    }
}

InputFile::InputFile(StandardInputTag) : m_path(std::string(texts::StandardInput)), m_fd(STDIN_FILENO), m_stream(true)
{
}

InputFile InputFile::standardInput() { return InputFile(StandardInputTag{}); }

InputFile::~InputFile()
{
    if (!m_stream)
        ::close(m_fd);
}

std::uint64_t InputFile::size() const
{
    if (m_stream)
        return 0;
    struct stat status {};
    if (::fstat(m_fd, &status) != 0)
        throw systemError(texts::CannotRead, m_path, errno);
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t InputFile::readInto(std::span<std::uint8_t> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(m_fd, buffer.data() + done, std::min(buffer.size() - done, MaxTransfer));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw systemError(texts::CannotRead, m_path, errno);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void InputFile::readExactly(std::span<std::uint8_t> buffer)
{
    if (readInto(buffer) < buffer.size())
        throw FileError(fillIn(texts::CannotRead, m_path.string(), texts::ChangedWhileRead));
}

} // namespace files
