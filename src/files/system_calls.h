#pragma once

// What the input file, the writer and the command line's standard output share about system calls.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <span>
#include <sys/types.h>
#include <unistd.h>

namespace files {

// One read or write can move at most this much (Linux moves at most about 2 GiB per call anyway).
inline constexpr std::size_t MaxTransfer = std::size_t{1} << 30;

inline int openRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes every byte, going on after a signal; 0, or the system's error (EIO for a write that took nothing).
inline int writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), MaxTransfer));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace files
