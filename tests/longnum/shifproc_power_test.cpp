#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

const std::string X99 = [] {
    std::string text;
    for (int i = 0; i < 9; ++i)
        text += "1234567891";
    return text + "123456789";
}();
const std::string M99 = [] {
    std::string text;
    for (int i = 0; i < 9; ++i)
        text += "9876543210";
    return text + "987654321";
}();
const std::string TwoTo99Minus1 = "633825300114114700748351602687";
const std::string TwoTo99 = "633825300114114700748351602688";

struct PowerCase {
    const char* label;
    std::string x;
    std::string n;
    std::string m;
    std::string z; // digits inside the length
    bool err;
    Messages messages;
};

Long powerOf(const PowerCase& c, bool& err)
{
    const Long x = longOf(c.x);
    const Long n = longOf(c.n);
    const Long m = longOf(c.m);
    Long z = longOf("4444");
    Stepen_Mod(x.digits, n.digits, m.digits, z.digits, x.length, n.length, m.length, z.length, err);
    return z;
}

TEST(StepenMod, RaisesToAPowerModuloM)
{
    const std::vector<PowerCase> cases = {
        {"worked example", "5", "6", "7", "1", false, {}},
        {"N = 1 reduces X", "10", "1", "7", "3", false, {}},
        {"X above M", "10", "2", "7", "2", false, {}},
        {"M = 1", "123", "45", "1", "0", false, {}},
        {"X = 0", "0", "5", "7", "0", false, {}},
        {"a zero square times a two-digit product keeps two places", "10", "3", "100", "00", false, {}},
        {"power of two exponent", "3", "1024", "1000", "481", false, {}},
        {"ten-digit operands", "123456789", "987654321", "1000000007", "652541198", false, {}},
        {"largest exponent on 99-digit operands",
         X99,
         TwoTo99Minus1,
         M99,
         "166423780016642378001664237800166423780016642378001664237800166423780016642378001664227800166423780",
         false,
         {}},
        {"N = 0 gives 1", "5", "0", "7", "1", false, {}},
        {"N = 0 with M = 1 gives 0", "5", "0", "1", "0", false, {}},
        {"N = 0 typed with 40 zeros", "5", std::string(40, '0'), "7", "1", false, {}},
        {"typed leading zeros work as values", "007", "02", "010", "9", false, {}},
        {"typed zeros in M keep the two-place zero", "10", "3", "0100", "00", false, {}},
        {"M = 0", "5", "3", "0", "1", true, {"Dividik: деление на ноль"}},
        {"M = 0 and N = 0", "5", "0", "0", "1", true, {"Dividik: деление на ноль"}},
        {"X of 99 digits squares within the product limit", X99, "2", "997", "269", false, {}},
        {"X of 100 digits fails at the first squaring",
         "1" + std::string(99, '0'),
         "2",
         "7",
         "1",
         true,
         {"Mnojka: Переполнение при умножении ( более 200 цифр"}},
        {"a long M fails once residues grow past the product limit",
         "3",
         "512",
         "1" + std::string(149, '0') + "7",
         "1",
         true,
         {"Mnojka: Переполнение при умножении ( более 200 цифр"}},
        {"a failing squaring comes before the range error of a large N",
         "3",
         TwoTo99,
         "1" + std::string(149, '0') + "7",
         "1",
         true,
         {"Mnojka: Переполнение при умножении ( более 200 цифр"}},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        bool err = !c.err;
        const Long z = powerOf(c, err);
        EXPECT_TRUE(leaves(z, err, hooks.messages, {c.z, c.err, c.messages}));
    }
}

TEST(StepenMod, ExponentOf2To99OrMoreIsTheRangeError)
{
    for (const std::string& n : {TwoTo99, std::string("1") + std::string(30, '0'), std::string(200, '9')}) {
        SCOPED_TRACE(n);
        RecordingHooks hooks;
        bool err = false;
        EXPECT_THROW(powerOf({"", "3", n, "1000", "", false, {}}, err), RangeError);
        EXPECT_TRUE(hooks.messages.empty());
    }
}

} // namespace
