// The storage the file cipher takes: exactly the size asked, every byte usable, and a large one laid on huge pages
// from its first byte to its last, so that none of its pages costs a small fault.

#include "files/buffer_memory.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

TEST(ByteStorage, TakesTheSizeAskedAndAlignsLargeOnesToHugePages)
{
    for (const std::size_t size : {std::size_t{1}, HugePage - 1, HugePage, HugePage + 1, 5 * HugePage + 3}) {
        SCOPED_TRACE(size);
        files::ByteStorage storage = files::allocateStorage("test", size);
        ASSERT_EQ(storage.size, size);
        ASSERT_EQ(storage.span().size(), size);
        storage.bytes[0] = 1;
        storage.bytes[size - 1] = 2;
        if (size >= HugePage) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(storage.bytes.get()) % HugePage, 0U);
        }
        // Moved, it is given back once, by its new owner, the way it was taken.
        const files::ByteStorage moved = std::move(storage);
        EXPECT_EQ(moved.bytes[size - 1], 2);
    }
}

} // namespace
