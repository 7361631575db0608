#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

struct DigitProductCase {
    std::string x;
    std::uint8_t digit;
    std::string product;
};

TEST(MnojkaCifra, MultipliesByOneDigitKeepingAtLeastTheOperandLength)
{
    const std::vector<DigitProductCase> cases = {
        {"99", 9, "891"}, {"123", 0, "000"}, {"12", 1, "12"},
        {"0", 7, "0"},    {"05", 3, "15"},   {std::string(199, '9'), 9, "8" + std::string(198, '9') + "1"},
    };
    for (const DigitProductCase& c : cases) {
        SCOPED_TRACE(c.x + " x " + std::to_string(c.digit));
        const Long x = longOf(c.x);
        Long y = longOf("4444");
        std::uint16_t length = 0;
        bool err = true;
        Mnojka_Cifra(x.digits, y.digits, c.digit, static_cast<std::uint16_t>(x.length), length, err);
        EXPECT_EQ(digitsOf(y.digits, length), c.product);
        EXPECT_EQ(length, c.product.size());
        EXPECT_TRUE(cleanAboveLength(y.digits, length));
        EXPECT_FALSE(err);
    }
}

TEST(MnojkaCifra, NoRoomForTheCarryOrTheLengthIsTheRangeError)
{
    const Long x = longOf(std::string(200, '9'));
    TLongDigits y;
    std::uint16_t length = 0;
    bool err = false;
    EXPECT_THROW(Mnojka_Cifra(x.digits, y, 2, 200, length, err), RangeError);
    EXPECT_THROW(Mnojka_Cifra(x.digits, y, 1, 201, length, err), RangeError);
    EXPECT_THROW(Mnojka_Cifra(x.digits, y, 30, 1, length, err), RangeError); // 9 x 30 does not fit a byte
    Mnojka_Cifra(x.digits, y, 1, 200, length, err);
    EXPECT_EQ(length, 200);
}

struct ProductCase {
    const char* label;
    Long x;
    Long y;
    std::string digits;
    bool err;
    Messages messages;
};

TEST(Mnojka, MultipliesWithTheSchoolbookLengths)
{
    const std::string nines99(99, '9');
    const std::vector<ProductCase> cases = {
        {"plain", longOf("123"), longOf("45"), "5535", false, {}},
        {"square", longOf("99"), longOf("99"), "9801", false, {}},
        {"digits", longOf("7"), longOf("8"), "56", false, {}},
        {"short product", longOf("10"), longOf("10"), "100", false, {}},
        {"zero multiplicand keeps the multiplier's length", longOf("0"), longOf("12"), "00", false, {}},
        {"zero multiplier keeps the multiplicand's length", longOf("123"), longOf("0"), "000", false, {}},
        {"typed leading zeros count", longOf("002"), longOf("03"), "0006", false, {}},
        {"lengths adding up to 198",
         longOf(nines99),
         longOf(nines99),
         std::string(98, '9') + "8" + std::string(98, '0') + "1",
         false,
         {}},
        {"lengths adding up to 199 are refused",
         longOf(std::string(100, '1')),
         longOf(nines99),
         "1",
         true,
         {"Mnojka: Переполнение при умножении ( более 200 цифр"}},
        {"an empty multiplicand leaves nothing to add",
         longOf("", 0),
         longOf("12"),
         "1",
         true,
         {"Summa_Long: MaxN <= 0 "}},
    };
    for (const ProductCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long z = longOf("5555");
        bool err = !c.err;
        Mnojka(c.x.digits, c.y.digits, z.digits, c.x.length, c.y.length, z.length, err);
        EXPECT_TRUE(leaves(z, err, hooks.messages, {c.digits, c.err, c.messages}));
    }
}

TEST(Mnojka, MultiplierOfLengthZeroOrNegativeLengthIsTheRangeError)
{
    Long z;
    bool err = false;
    EXPECT_THROW(Mnojka(Long_One, Long_One, z.digits, 1, 0, z.length, err), RangeError);
    EXPECT_THROW(Mnojka(Long_One, Long_One, z.digits, -1, 3, z.length, err), RangeError);
}

struct ShiftCase {
    const char* label;
    Long x;
    std::int64_t shift;
    std::string digits;
    bool err;
    Messages messages;
};

TEST(LevoSdvig, MovesDigitsLeftAndCountsEveryPlace)
{
    const std::vector<ShiftCase> cases = {
        {"by 2", longOf("123"), 2, "12300", false, {}},
        {"by 0", longOf("123"), 0, "123", false, {}},
        {"zero keeps the places", longOf("0"), 2, "000", false, {}},
        {"to 199 digits", longOf("5"), 198, "5" + std::string(198, '0'), false, {}},
        {"to 200 digits is refused", longOf("5"), 199, "1", true, {"LevoSdvig: переполнение ( число слишком велико)"}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long y = longOf("5555");
        bool err = !c.err;
        LevoSdvig(c.x.digits, y.digits, c.shift, c.x.length, y.length, err);
        EXPECT_TRUE(leaves(y, err, hooks.messages, {c.digits, c.err, c.messages}));
    }
}

TEST(LevoSdvig, NegativeShiftIsTheRangeError)
{
    Long y;
    bool err = false;
    EXPECT_THROW(LevoSdvig(longOf("12").digits, y.digits, -1, 2, y.length, err), RangeError);
    EXPECT_THROW(LevoSdvig(Long_One, y.digits, -1, 0, y.length, err), RangeError);
}

} // namespace
