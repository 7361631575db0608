#pragma once

// What the input file and the writer share about system calls.

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/types.h>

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

} // namespace files
