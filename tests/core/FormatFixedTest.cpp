// Fixed-decimal number texts: "#0.0" and "#0.00" as reports print them.
#include "core/QStringPrinter.h"
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace format_fixed_test_unit {

namespace {

// One parameter row holds the value, the number of decimals and the exact text expected.
struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

class FormatFixedDouble : public ::testing::TestWithParam<FixedCase> {};

// 2.675 is stored as a double just below the half, yet "2.68" is expected. So the printed decimal
// digits are rounded, not the binary value.
TEST_P(FormatFixedDouble, RoundsThePrintedDigitsHalfAwayFromZero)
{
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), QString(GetParam().text));
}

// "56_25_To1", "Minus1_25_To1", "1eMinus07_To2": the value and the decimals.
std::string FixedCaseName(const ::testing::TestParamInfo<FixedCase>& info)
{
    // ostringstream prints six significant digits, so 1e-7 becomes "1e-07" and 1e20 becomes
    // "1e+20". The loop drops '+' and spells '-' and '.' so that test names use only allowed
    // characters.
    std::ostringstream value;
    value << info.param.value;
    std::string name;
    for (const char c : value.str()) {
        if (c == '.')
            name += '_';
        else if (c == '-')
            name += "Minus";
        else if (c != '+')
            name += c;
    }
    return name + "_To" + std::to_string(info.param.decimals);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedDouble,
    ::testing::Values(FixedCase{56.25, 1, "56.3"}, FixedCase{56.35, 1, "56.4"}, FixedCase{0.125, 2, "0.13"},
                      FixedCase{0.15, 1, "0.2"}, FixedCase{2.675, 2, "2.68"}, FixedCase{0.005, 2, "0.01"},
                      FixedCase{0.0, 1, "0.0"}, FixedCase{5.0, 2, "5.00"}, FixedCase{100.0, 1, "100.0"},
                      FixedCase{99.95, 1, "100.0"}, FixedCase{0.95, 1, "1.0"}, FixedCase{0.045, 1, "0.0"},
                      FixedCase{1e-7, 2, "0.00"}, FixedCase{-1.25, 1, "-1.3"}, FixedCase{-0.04, 1, "0.0"},
                      FixedCase{1234567.5, 0, "1234568"}, FixedCase{0.5, 0, "1"}, FixedCase{87.5, 1, "87.5"},
                      FixedCase{1e20, 1, "100000000000000000000.0"}),
    FixedCaseName);

// Expecting "1.2" from 1.15f shows that the float's own short decimal form is rounded, not its
// wider double value.
TEST(FormatFixedFloat, ReadsTheFloatsOwnDigits)
{
    EXPECT_EQ(FormatFixed(1.15f, 1), "1.2");         // 1.14999998 as a double
    EXPECT_EQ(FormatFixed(59.375f, 1), "59.4");
    EXPECT_EQ(FormatFixed(float(2.0 / 3.0 * 100.0), 1), "66.7");
    EXPECT_EQ(FormatFixed(0.0f, 2), "0.00");
    EXPECT_EQ(FormatFixed(12.5f, 1), "12.5");
}

} // namespace

// The third argument is the least number of whole digits. A wider whole part, such as 100, is kept
// in full, and the sign goes before the padding.
TEST(FormatFixedWholeDigits, PadsTheWholePartWithZeros)
{
    // "#00.0" and "##0": halves away from zero, unlike printf's half to even.
    EXPECT_EQ(FormatFixed(5.25f, 1, 2), "05.3");
    EXPECT_EQ(FormatFixed(0.0f, 1, 2), "00.0");
    EXPECT_EQ(FormatFixed(100.0f, 1, 2), "100.0");
    EXPECT_EQ(FormatFixed(-4.5, 1, 2), "-04.5");
    EXPECT_EQ(FormatFixed(62.5f, 0), "63");
    EXPECT_EQ(FormatFixed(37.5f, 0), "38");
}

} // namespace format_fixed_test_unit
