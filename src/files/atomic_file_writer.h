#pragma once

// The one safe way every output is written: whole or not at all.

#include "files/file_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace files {

// Refuses, by throwing FileError (texts::OutputIsInput), an output that is the input file itself: the same device
// and inode, so that a hard link or a symbolic link to the input counts as well. An output that does not exist yet,
// or an input that no longer does, is never the same file.
void refuseOutputOverInput(const std::filesystem::path& input, const std::filesystem::path& output);

// Whether two names lead to one file: the same path once spelt out (symbolic links followed, also one that leads
// nowhere yet), or, for two files that exist, the same device and inode.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

// How an output is written.
struct WriteOptions {
    enum class Access {
        Usual,     // a new file gets 0666 less the umask; a replaced file keeps its permissions, owner and group
        OwnerOnly, // always 0600: the file holds a secret
    };
    Access access = Access::Usual;
    // false: an existing name, a dangling symbolic link included, is refused, in the same step that creates the file.
    bool mayReplace = true;
    // A FIFO or a character device has nothing to replace: true writes it straight through, false refuses it.
    bool throughStreams = false;
    // false skips the anonymous temporary file (O_TMPFILE) for the named one, as on a file system without it.
    bool anonymousTemporary = true;
};

// Where an output goes: a named file (a symbolic link leads to the file it points to, and stays) or the standard
// output of the command line.
struct OutputTarget {
    OutputTarget(std::filesystem::path target, WriteOptions writeOptions = {})
        : path(std::move(target)), options(writeOptions)
    {
    }
    static OutputTarget standardOutput();

    std::filesystem::path path; // for the standard output, its name in messages
    WriteOptions options;
    bool isStandardOutput = false;
};

// A file-size limit then fails the write (and the output is left as it was) instead of ending the process. Every
// program that writes through AtomicFileWriter calls it once at start.
void ignoreFileSizeSignal();

// Writes a file as a whole or not at all. The bytes go to a temporary file in the target's folder that no one else
// can read: an anonymous one where the file system allows it, else a hidden named one that a signal ending the
// process removes. commit() gives it the replaced file's owner, flushes it to disk, puts it in place of the target
// and only then gives it its final permissions. Until it is in place, and whenever anything fails before, the target
// stays as it was and no temporary file remains (also when the writer is destroyed without commit()). Once in place,
// the write is done: where the final permissions cannot be given (a file system that keeps none), the file stays
// its owner's alone. A FIFO, a character device or the
// standard output is written straight through when the target allows it. Every failure throws FileError naming
// the target, among them an existing target that may not be written.
// The process must ignore SIGXFSZ (ignoreFileSizeSignal), so that a file-size limit fails a write (EFBIG) instead of
// ending the process.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const OutputTarget& target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void commit();

private:
    struct Replaced {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    void openStraightThrough(const std::filesystem::path& file);
    void openTemporary();
    void giveReplacedOwner();
    mode_t finalMode() const;
    void putInPlace();
    void nameTemporary(const std::function<bool(const std::filesystem::path&)>& create);
    void forgetTemporary() noexcept;
    void writeBehind();
    [[noreturn]] void fail(int error);
    void discard() noexcept;

    std::filesystem::path m_name;  // as the user gave it, for messages
    std::filesystem::path m_final; // the file that gets the contents: the target, or where its links lead
    WriteOptions m_options;
    bool m_straightThrough = false;
    bool m_ownsDescriptor = true;
    bool m_replacing = false;
    Replaced m_replaced{};
    std::filesystem::path m_temporary; // a named temporary file; empty for an anonymous one
    int m_signalSlot = -1;             // where the signal handler finds m_temporary
    int m_fd = -1;
    off_t m_written = 0;    // bytes written so far
    off_t m_sentToDisk = 0; // where the writeback started so far ends
};

// A whole file of the given bytes, through AtomicFileWriter.
void writeTextFile(const OutputTarget& target, std::string_view bytes);

} // namespace files
