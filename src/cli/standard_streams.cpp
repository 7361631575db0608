#include "cli/standard_streams.h"

#include "files/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

void holdStandardDescriptors()
{
    struct Standard {
        int fd;
        int wrongWayRound;
    };
    constexpr Standard Descriptors[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto& [fd, flags] : Descriptors) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor: this one, as those below it are taken by now.
        static_cast<void>(files::openRetrying("/dev/null", flags));
    }
}

DescriptorOutput::DescriptorOutput(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

bool DescriptorOutput::send(const char* bytes, std::size_t count)
{
    if (m_error == 0)
        m_error = files::writeAll(m_fd, {reinterpret_cast<const std::uint8_t*>(bytes), count});
    return m_error == 0;
}

bool DescriptorOutput::drain()
{
    const auto held = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return send(m_buffer.data(), held);
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count)
{
    const auto size = static_cast<std::size_t>(count);
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        // What the buffer holds goes first; a text as large as the buffer goes straight after it.
        if (!drain())
            return 0;
        if (size >= m_buffer.size())
            return send(bytes, size) ? count : 0;
    }
    std::copy_n(bytes, size, pptr());
    pbump(static_cast<int>(count));
    return count;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

} // namespace cli
