#include "files/text_fill.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFill, FillsTheNumberedPlacesThatHaveAValue)
{
    EXPECT_EQ(files::fillIn("%2 и %1", "а", "б"), "б и а");
    EXPECT_EQ(files::fillIn("%1 %3", "а"), "а %3");
    EXPECT_EQ(files::fillIn("R = %1 = P · Q, P = %2, Q = %3; %4%", {"15", "3", "5", "конец"}),
              "R = 15 = P · Q, P = 3, Q = 5; конец%");
    EXPECT_EQ(files::fillIn("%0 %: %9 %%1", {"x"}), "%0 %: %9 %x");
}

} // namespace
