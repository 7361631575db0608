#include "wording/russian_numbers.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr wording::NounForms Block{"блок", "блока", "блоков"};

TEST(RussianNumbers, NounsAgreeWithTheirCount)
{
    const struct {
        std::uint64_t count;
        const char* text;
    } cases[] = {
        {0, "0 блоков"},     {1, "1 блок"},         {2, "2 блока"},
        {4, "4 блока"},      {5, "5 блоков"},       {11, "11 блоков"},
        {12, "12 блоков"},   {14, "14 блоков"},     {21, "21 блок"},
        {22, "22 блока"},    {101, "101 блок"},     {111, "111 блоков"},
        {112, "112 блоков"}, {1000, "1000 блоков"}, {16777216, "16777216 блоков"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wording::countText(c.count, Block), c.text) << c.count;
}

TEST(RussianNumbers, FractionsHaveADecimalComma)
{
    EXPECT_EQ(wording::decimalText(0.126, 2), "0,13");
    EXPECT_EQ(wording::decimalText(12.5, 1), "12,5");
    EXPECT_EQ(wording::decimalText(3, 0), "3");
    EXPECT_EQ(wording::durationText(std::chrono::milliseconds(130)), "0,13 с");
    EXPECT_EQ(wording::durationText(std::chrono::seconds(19)), "19,00 с");
    EXPECT_EQ(wording::durationText(std::chrono::microseconds(42)), "0,042 мс");
}

} // namespace
