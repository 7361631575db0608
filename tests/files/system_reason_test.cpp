#include "files/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

bool hasCyrillic(const std::string& text)
{
    // Cyrillic letters are two bytes in UTF-8, the first of them 0xD0 or 0xD1.
    return text.find('\xD0') != std::string::npos || text.find('\xD1') != std::string::npos;
}

// Every failure a file, a folder, a link or a standard stream meets in use is said in Russian, not in the system's
// English; a number outside them still gets the system's own text rather than nothing.
TEST(SystemReason, EveryReasonAFileMeetsIsRussian)
{
    for (const int error : {ENOSPC, EDQUOT, EACCES, EPERM, ENOENT, EROFS, EFBIG, EISDIR, ENOTDIR, EINVAL, ENAMETOOLONG,
                            EIO, EEXIST, ELOOP, EPIPE, EBADF, ENXIO, EMFILE, ENFILE}) {
        SCOPED_TRACE(std::strerror(error));
        const std::string reason = files::systemReason(error);
        EXPECT_TRUE(hasCyrillic(reason)) << reason;
        EXPECT_NE(reason, std::strerror(error));
    }
    EXPECT_EQ(files::systemReason(EDOM), std::strerror(EDOM));
}

} // namespace
