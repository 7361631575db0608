#include "wording/data_size.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DataSize, BytesCountedThenBinaryUnitsWithADecimalComma)
{
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 байт"},
        {1, "1 байт"},
        {2, "2 байта"},
        {5, "5 байт"},
        {21, "21 байт"},
        {163, "163 байта"},
        {1023, "1023 байта"},
        {1024, "1,00 КиБ"},
        {1536, "1,50 КиБ"},
        {1048575, "1,00 МиБ"}, // 1023,999 КиБ once rounded
        {5 * 1048576 + 300000, "5,29 МиБ"},
        {3ULL << 30, "3,00 ГиБ"},
        {UINT64_MAX, "16,00 ЭиБ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wording::dataSizeText(c.bytes), c.text) << c.bytes;
}

} // namespace
