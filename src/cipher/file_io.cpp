#include "cipher/file_io.h"

#include "cipher/cipher_texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace cipher {

namespace {

FileError systemError(std::string_view pattern, const std::filesystem::path& path, int error)
{
    return FileError(texts::fillIn(pattern, path.string(), std::strerror(error)));
}

// One read or write can move at most this much (Linux moves at most about 2 GiB per call anyway).
constexpr std::size_t MaxTransfer = std::size_t{1} << 30;

// Names that no other writer picks: the target's own name (shortened to stay a valid name) and a random tail.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target)
{
    std::random_device device;
    const std::string name = target.filename().string().substr(0, 200);
    std::string tail(8, ' ');
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (char& c : tail)
        c = Alphabet[device() % (sizeof(Alphabet) - 1)];
    return target.parent_path() / ("." + name + "." + tail + ".tmp");
}

} // namespace

InputFile::InputFile(const std::filesystem::path& path) : m_path(path)
{
    do
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw systemError(texts::CannotOpen, path, errno);
}

InputFile::~InputFile() { ::close(m_fd); }

std::uint64_t InputFile::size() const
{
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

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, Access access) : m_target(std::move(target))
{
    struct stat existing {};
    const bool replacing = ::stat(m_target.c_str(), &existing) == 0;
    // A rename would replace even a file that may not be written; refuse as writing it in place would.
    if (replacing && ::access(m_target.c_str(), W_OK) != 0)
        throw systemError(texts::CannotWrite, m_target, errno);

    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_temporary = temporaryNameFor(m_target);
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && (errno != EEXIST || attempt == 100))
            throw systemError(texts::CannotWrite, m_target, errno);
    }
    int error = 0;
    if (access == Access::OwnerOnly)
        error = ::fchmod(m_fd, 0600) == 0 ? 0 : errno;
    else if (replacing && S_ISREG(existing.st_mode))
        error = ::fchmod(m_fd, existing.st_mode & 07777) == 0 ? 0 : errno;
    if (error != 0)
        fail(error);
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::write(std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), std::min(bytes.size(), MaxTransfer));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : EIO);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void AtomicFileWriter::commit()
{
    if (::fdatasync(m_fd) != 0)
        fail(errno);
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        fail(errno);
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        fail(errno);
    m_temporary.clear();
}

void AtomicFileWriter::fail(int error)
{
    discard();
    throw systemError(texts::CannotWrite, m_target, error);
}

void AtomicFileWriter::discard() noexcept
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace cipher
