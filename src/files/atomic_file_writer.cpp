#include "files/atomic_file_writer.h"

#include "files/file_texts.h"
#include "files/signal_cleanup.h"
#include "files/system_calls.h"
#include "files/text_fill.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {

namespace {

// As many symbolic links in a row as the system itself follows.
constexpr int MaxLinkHops = 40;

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

// The file that a chain of symbolic links ends at, whether it exists or not; 0 or the system's error in `error`.
std::filesystem::path followLinks(std::filesystem::path path, int& error)
{
    error = 0;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::error_code failure;
        const std::filesystem::path link = std::filesystem::read_symlink(path, failure);
        if (failure) {
            error = failure.value();
            return path;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    error = ELOOP;
    return path;
}

bool sameExistingFile(const std::filesystem::path& first, const std::filesystem::path& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev
           && one.st_ino == other.st_ino;
}

// A symbolic link that leads to no file yet still names the file a write would make.
std::filesystem::path linkTarget(std::filesystem::path path)
{
    constexpr int MaxLinks = 40; // as the system follows them
    std::error_code error;
    for (int link = 0; link < MaxLinks && std::filesystem::is_symlink(path, error); ++link) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = path.parent_path() / target;
    }
    return path;
}

// The absolute path without "." and "..", its existing part with the symbolic links followed.
std::filesystem::path spelledOut(const std::filesystem::path& path)
{
    std::error_code error;
    // Absolute first: of a relative name none of whose parts exists, weakly_canonical leaves it relative.
    std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(linkTarget(path), error), error);
    if (error)
        full = std::filesystem::absolute(path, error).lexically_normal();
    return full;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

void refuseOutputOverInput(const std::filesystem::path& input, const std::filesystem::path& output)
{
    if (sameExistingFile(input, output))
        throw FileError(fillIn(texts::OutputIsInput, input.string(), output.string()));
}

bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second)
{
    return sameExistingFile(first, second) || spelledOut(first) == spelledOut(second);
}

OutputTarget OutputTarget::standardOutput()
{
    OutputTarget target(std::string(texts::StandardOutput));
    target.isStandardOutput = true;
    return target;
}

AtomicFileWriter::AtomicFileWriter(const OutputTarget& target)
    : m_name(target.path), m_final(target.path), m_options(target.options)
{
    if (target.isStandardOutput) {
        m_fd = STDOUT_FILENO;
        m_ownsDescriptor = false;
        m_straightThrough = true;
        return;
    }
    struct stat existing {};
    if (!m_options.mayReplace) {
        // Checked here for an early answer; the final link refuses an existing name again, in one step.
        if (::lstat(m_name.c_str(), &existing) == 0)
            fail(EEXIST);
        openTemporary();
        return;
    }
    int error = 0;
    m_final = followLinks(m_name, error);
    if (error != 0)
        fail(error);
    if (::stat(m_final.c_str(), &existing) != 0) {
        if (errno != ENOENT)
            fail(errno);
        openTemporary();
        return;
    }
    if (S_ISDIR(existing.st_mode))
        fail(EISDIR);
    if (S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode)) {
        if (!m_options.throughStreams)
            throw notPlainFile(texts::CannotWrite, m_name);
        openStraightThrough(m_final);
        return;
    }
    if (!S_ISREG(existing.st_mode))
        throw notPlainFile(texts::CannotWrite, m_name);
    // A rename would replace even a file that may not be written; refuse as writing it in place would.
    if (::access(m_final.c_str(), W_OK) != 0)
        fail(errno);
    m_replacing = true;
    m_replaced = {existing.st_mode & 07777, existing.st_uid, existing.st_gid};
    openTemporary();
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::openStraightThrough(const std::filesystem::path& file)
{
    m_fd = openRetrying(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0)
        fail(errno);
    m_straightThrough = true;
}

// The temporary file is readable by its owner only until commit() has put it in place and given it its final
// permissions, so whatever a killed process leaves behind shows nothing to others.
void AtomicFileWriter::openTemporary()
{
    const std::filesystem::path folder = m_final.has_parent_path() ? m_final.parent_path() : ".";
    if (m_options.anonymousTemporary) {
        m_fd = openRetrying(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            return;
        // EISDIR: a kernel without O_TMPFILE; EOPNOTSUPP: a file system without it.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail(errno);
    }
    nameTemporary([this](const std::filesystem::path& name) {
        m_fd = openRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return m_fd >= 0;
    });
}

// Picks a free temporary name and creates it with `create`, which reports success; the signal handler knows the
// name from the moment it exists.
void AtomicFileWriter::nameTemporary(const std::function<bool(const std::filesystem::path&)>& create)
{
    const SignalsHeld held;
    for (int attempt = 0;; ++attempt) {
        m_temporary = temporaryNameFor(m_final);
        m_signalSlot = removeOnSignal(m_temporary);
        if (create(m_temporary))
            return;
        const int error = errno;
        forgetOnSignal(std::exchange(m_signalSlot, -1));
        m_temporary.clear();
        if (error != EEXIST || attempt == 100)
            fail(error);
    }
}

void AtomicFileWriter::forgetTemporary() noexcept
{
    forgetOnSignal(std::exchange(m_signalSlot, -1));
    m_temporary.clear();
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void AtomicFileWriter::write(std::span<const std::uint8_t> bytes)
{
    if (const int error = writeAll(m_fd, bytes); error != 0)
        fail(error);
    m_written += static_cast<off_t>(bytes.size());
    if (!m_straightThrough)
        writeBehind();
}

// A large file goes to the disk while it is written, a step at a time, so that commit()'s flush waits for little
// and the caller keeps control (a window keeps painting) all along: each full step starts its writeback and waits
// for the step before it. Only a hastening: failures are left for the flush in commit() to report.
void AtomicFileWriter::writeBehind()
{
    constexpr off_t Step = off_t{4} << 20;
    while (m_written - m_sentToDisk >= Step) {
        ::sync_file_range(m_fd, m_sentToDisk, Step, SYNC_FILE_RANGE_WRITE);
        if (m_sentToDisk >= Step)
            ::sync_file_range(m_fd, m_sentToDisk - Step, Step,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        m_sentToDisk += Step;
    }
}

void AtomicFileWriter::commit()
{
    if (m_straightThrough) {
        const int fd = std::exchange(m_fd, -1);
        if (m_ownsDescriptor && ::close(fd) != 0)
            fail(errno);
        return;
    }
    giveReplacedOwner();
    if (::fdatasync(m_fd) != 0)
        fail(errno);
    putInPlace();
    // Only in the target's place does the file get its final permissions: until then it is the owner's alone, so a
    // process killed meanwhile leaves nothing that others can read. After the owner, as a change of owner clears
    // the set-user-ID and set-group-ID bits. A failure has nothing left to undo: the new contents stand in place.
    static_cast<void>(::fchmod(m_fd, finalMode()));
    // The contents are on disk and in place; a late error of close() has nothing left to report.
    ::close(std::exchange(m_fd, -1));
}

void AtomicFileWriter::giveReplacedOwner()
{
    if (m_replacing && (m_replaced.owner != ::geteuid() || m_replaced.group != ::getegid())) {
        // Only root gives a file to another user; anyone may keep the group if they belong to it.
        if (::fchown(m_fd, m_replaced.owner, m_replaced.group) != 0)
            static_cast<void>(::fchown(m_fd, static_cast<uid_t>(-1), m_replaced.group));
    }
}

mode_t AtomicFileWriter::finalMode() const
{
    if (m_options.access == WriteOptions::Access::OwnerOnly)
        return 0600;
    return m_replacing ? m_replaced.mode : 0666 & ~currentUmask();
}

void AtomicFileWriter::putInPlace()
{
    const SignalsHeld held;
    if (m_temporary.empty()) {
        const std::string contents = "/proc/self/fd/" + std::to_string(m_fd);
        const auto linkTo = [&](const std::filesystem::path& name) {
            return ::linkat(AT_FDCWD, contents.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (!m_options.mayReplace) {
            if (!linkTo(m_final))
                fail(errno);
            return;
        }
        // A link never replaces a file: the contents get a temporary name for the moment of the rename.
        nameTemporary(linkTo);
    } else if (!m_options.mayReplace) {
        if (::link(m_temporary.c_str(), m_final.c_str()) != 0)
            fail(errno);
        ::unlink(m_temporary.c_str());
        forgetTemporary();
        return;
    }
    if (::rename(m_temporary.c_str(), m_final.c_str()) != 0)
        fail(errno);
    forgetTemporary();
}

void AtomicFileWriter::fail(int error)
{
    discard();
    throw systemError(texts::CannotWrite, m_name, error);
}

void AtomicFileWriter::discard() noexcept
{
    if (m_fd >= 0 && m_ownsDescriptor)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        forgetTemporary();
    }
}

void writeTextFile(const OutputTarget& target, std::string_view bytes)
{
    AtomicFileWriter file(target);
    file.write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    file.commit();
}

} // namespace files
