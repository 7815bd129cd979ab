/*
 * Checks the reading and writing of fixed-column number fields. The reading tests cut a field out
 * of a line by start and width, then turn its text into an optional number that is empty when the
 * text is refused. The writing tests give a value, a width and, for reals, a number of decimals,
 * and compare the exact characters.
 */
#include "engines/gridpulse/FixedFields.h"

#include <gtest/gtest.h>

namespace gridpulse {
namespace {

TEST(FixedFields, RealFieldsReadByPositionWithImpliedDecimals) {
  struct Case {
    std::string line;
    int width, decimals;
    std::optional<float> value;
  } cases[] = {
      {"    2.5000anything after the field", 10, 4, 2.5f},
      {"     25000", 10, 4, 2.5f},                  // no point: four implied decimals
      {"  1 2.5 00", 10, 4, 12.5f},                 // blanks inside are ignored
      {"          ", 10, 4, 0.0f},                  // all blank
      {"", 10, 4, 0.0f},                            // beyond the end of the line
      {"  -0.125000", 12, 6, -0.125f},
      {"    1.5E-03", 12, 6, 0.0015f},
      {"     1.5+03", 12, 6, 1500.0f},             // exponent with a bare sign
      {"123456789012345", 12, 6, 123456.789012f},  // written wider than the field: cut
      {"    2.5x    ", 12, 6, std::nullopt},
      {"       -    ", 12, 6, std::nullopt},
      {"    1.5E    ", 12, 6, std::nullopt},
      {"  1.0.0     ", 12, 6, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = ParseRealField(FieldAt(c.line, 0, c.width), c.decimals);
    // An assertion ends the test on a mismatch, so both optionals are known to hold a value when
    // they are dereferenced below.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.line;
    if (value) {
      EXPECT_FLOAT_EQ(*value, *c.value) << c.line;
    }
  }
}

TEST(FixedFields, IntegerFields) {
  EXPECT_EQ(ParseIntegerField("        -3"), -3);
  EXPECT_EQ(ParseIntegerField("  1  2    "), 12);
  EXPECT_EQ(ParseIntegerField("          "), 0);
  EXPECT_FALSE(ParseIntegerField("       1.0"));
  // Eleven digits exceed a 32-bit integer; the field is refused, not wrapped or clipped.
  EXPECT_FALSE(ParseIntegerField("99999999999"));
  EXPECT_EQ(FieldAt("     4096 more", 0, 10), "     4096 ");
  EXPECT_EQ(FieldAt("abc", 12, 12), "");
}

TEST(FixedFields, WrittenLayouts) {
  EXPECT_EQ(FormatInteger(7, 5), "    7");
  // -123456 needs seven columns, so the five available are filled with asterisks instead of a cut
  // number.
  EXPECT_EQ(FormatInteger(-123456, 5), "*****");
  EXPECT_EQ(FormatFixed(0.1f, 12, 6), "    0.100000");
  EXPECT_EQ(FormatFixed(49.999996f, 12, 6), "   49.999996");
  EXPECT_EQ(FormatFixed(-2.5f, 10, 4), "   -2.5000");
  // Rounded to four decimals the value is zero, and the minus sign goes with it.
  EXPECT_EQ(FormatFixed(-0.00001f, 10, 4), "    0.0000");
  EXPECT_EQ(FormatFixed(0.5f, 6, 5), ".50000");  // no room for the leading zero
  EXPECT_EQ(FormatFixed(123456.0f, 10, 4), "**********");
  EXPECT_EQ(FormatExponent(0.0f, 10, 3), " 0.000E+00");
  EXPECT_EQ(FormatExponent(1234.5f, 10, 3), " 0.123E+04");
  EXPECT_EQ(FormatExponent(-0.000987654f, 10, 3), "-0.988E-03");
  EXPECT_EQ(FormatExponent(2.0f, 15, 4), "     0.2000E+01");
  EXPECT_EQ(FormatExponent(9.9996f, 10, 3), " 0.100E+02");  // rounding carries into the exponent
}

}  // namespace
}  // namespace gridpulse
