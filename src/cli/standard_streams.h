#pragma once

// The command line's standard streams: the three descriptors stay taken, and the standard output keeps why it failed.

#include <array>
#include <streambuf>

namespace cli {

// A standard descriptor that the program was started without is taken by /dev/null opened the wrong way round, so
// that no file the program opens becomes its standard input or output, and every use of it fails (EBADF) as it
// would on the closed descriptor. Called first thing in main.
void holdStandardDescriptors();

// A buffered output over a descriptor that keeps the system's error of the first write that failed; every write
// after it fails too, so the stream that uses it goes bad.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);

    // The system's error number of the failed write; 0 while none failed.
    const int& error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool send(const char* bytes, std::size_t count);
    bool drain();

    int m_fd;
    int m_error = 0;
    std::array<char, std::size_t{1} << 16> m_buffer{};
};

} // namespace cli
