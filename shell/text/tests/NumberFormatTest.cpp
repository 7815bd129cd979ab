#include "shell/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace shell {
namespace {

// Restores the program's default separator after each test.
class NumberFormatTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(NumberFormatTest, TextToFloatAcceptsNumbersAndHalfTypedTexts) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"", 0.0},          {"-", 0.0},          {".", 0.0},          {",", 0.0},
      {"1.5", 1.5},       {" 2.25\t", 2.25},   {"-3e2", -300.0},    {"+4", 4.0},
      {".5", 0.5},        {"5.", 5.0},         {"1E-3", 0.001},     {"7e+1", 70.0},
      {"abc", std::nullopt}, {"1,5", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt},
      {"--1", std::nullopt}, {"-.", std::nullopt},  {"1 2", std::nullopt},   {"1e400", std::nullopt},
      {"inf", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = TextToFloat(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.expected);
    }
  }
}

TEST_F(NumberFormatTest, DecimalSeparatorSettingGovernsConversions) {
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_DOUBLE_EQ(TextToFloat("1,5").value(), 1.5);
  EXPECT_FALSE(TextToFloat("1.5").has_value());
  EXPECT_DOUBLE_EQ(TextToFloat(".").value(), 0.0);  // half typed, whatever the separator

  double value = 7;
  EXPECT_FALSE(TextToDouble("2.5", value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(TextToDouble("-2,5e1", value));
  EXPECT_EQ(value, -25);
}

TEST_F(NumberFormatTest, InOutConversionsKeepTheValueOnHalfTypedOrBadText) {
  float single = 3.5f;
  EXPECT_TRUE(TextToSingle("-", single));
  EXPECT_EQ(single, 3.5f);
  EXPECT_FALSE(TextToSingle("x1", single));
  EXPECT_EQ(single, 3.5f);
  EXPECT_FALSE(TextToSingle("1e39", single));  // beyond the range of a Single
  EXPECT_EQ(single, 3.5f);
  EXPECT_TRUE(TextToSingle("0.25", single));
  EXPECT_EQ(single, 0.25f);

  double dbl = 1;
  EXPECT_TRUE(TextToDouble(",", dbl));
  EXPECT_EQ(dbl, 1);
  EXPECT_TRUE(TextToDouble("1e300", dbl));
  EXPECT_EQ(dbl, 1e300);
}

TEST_F(NumberFormatTest, TextToIntegerAllowsWholeNumbersOfInt32Only) {
  struct Case {
    const char* text;
    bool ok;
    int32_t expected;  // the value after the call, starting from 99
  };
  const Case cases[] = {
      {"12", true, 12},          {" -7 ", true, -7},        {"+3", true, 3},
      {"", true, 99},            {"-", true, 99},           {".", true, 99},
      {"1.5", false, 99},        {"1e3", false, 99},        {"12a", false, 99},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 99}, {"99999999999999999999", false, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t value = 99;
    EXPECT_EQ(TextToInteger(c.text, value), c.ok);
    EXPECT_EQ(value, c.expected);
  }
}

TEST_F(NumberFormatTest, SmallPredicates) {
  EXPECT_FALSE(IsValueText(""));
  EXPECT_FALSE(IsValueText("-"));
  EXPECT_TRUE(IsValueText("-1"));
  EXPECT_TRUE(IsValueText("."));
  EXPECT_EQ(BooleanToInt(true), 1);
  EXPECT_EQ(BooleanToInt(false), 0);
}

TEST_F(NumberFormatTest, FloatToTextByMagnitudeBands) {
  struct Case {
    float x;
    const char* expected;
  };
  const Case cases[] = {
      {100000.0f, "100000.0"},   // band edge: precision 7, 1 decimal
      {100001.0f, "100001.0"},   // precision 10, 1 decimal
      {123456.7f, "123456.7"},
      {1e10f, "1E10"},           // 11 integer digits > precision 10: exponent form
      {1000.0f, "1000.00"},      // band edge: 2 decimals
      {1234.5678f, "1234.6"},
      {99999.99f, "100000.0"},
      {100.0f, "100.000"},
      {100.5f, "100.50"},
      {10.0f, "10.00000"},
      {12.345678f, "12.346"},
      {1.23456789f, "1.23457"},
      {0.1f, "0.10000"},
      {-2.5f, "-2.50000"},
      {-1500.25f, "-1500.2"},    // an exact tie rounds to the even digit
      {-0.000001f, "0.00000"},
      {0.0f, "0.00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FloatToTextByMagnitude(c.x), c.expected);
  }
}

TEST_F(NumberFormatTest, FloatToTextShortBands) {
  struct Case {
    float x;
    const char* expected;
  };
  const Case cases[] = {
      {1000.0f, "1000.000"}, {1001.0f, "1001.0"}, {10.0f, "10.00000"},
      {11.0f, "11.000"},     {12345678.0f, "1.234568E7"}, {-20000000.0f, "-2E7"},
      {9999999.0f, "9999999.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FloatToTextShort(c.x), c.expected);
  }
}

TEST_F(NumberFormatTest, FixedFormatPadsDigitsLimitedByPrecisionAndUsesSeparator) {
  EXPECT_EQ(FormatFixed(123.456789, 7, 5), "123.45680");
  EXPECT_EQ(FormatFixed(9.99999999, 7, 5), "10.00000");
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToTextShort(2.5f), "2,50000");
  EXPECT_EQ(FloatToTextShort(12345678.0f), "1,234568E7");
  EXPECT_EQ(FormatFixed(123.456789, 7, 5), "123,45680");
}

TEST_F(NumberFormatTest, GeneralFormatDropsTrailingZerosAndSwitchesToExponentOutsideItsRange) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      {0, 7, "0"},           {51.2, 7, "51.2"},        {0.1 * 3, 7, "0.3"},     {-2.5, 7, "-2.5"},
      {1234567, 7, "1234567"}, {12345678, 7, "1.234568E7"}, {0.00001, 7, "0.00001"}, {0.0000015, 7, "1.5E-6"},
      {9.99999999, 7, "10"}, {1234.56789, 10, "1234.56789"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.value;
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatGeneral(0.25, 7), "0,25");
}

}  // namespace
}  // namespace shell
