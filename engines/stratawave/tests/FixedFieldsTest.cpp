// The card reader and the fixed-width writer on hand-worked strings.
#include <gtest/gtest.h>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/InputError.h"
#include "engines/stratawave/tests/DeckTestSupport.h"

namespace stratawave {
namespace {

// With four implied decimals a field without a point is scaled by 1e-4, and an exponent applies on
// top: 15E2 becomes 15 * 1e-4 * 1e2 = 0.15. A written point switches the scaling off, so +3. stays
// 3.
TEST(FixedFields, RealFieldsUseImpliedDecimalsOnlyWithoutAPoint) {
  struct Case {
    const char* field;
    float value;
  };
  const Case cases[] = {
      {"       1.5", 1.5f},   {"        15", 0.0015f}, {"          ", 0.0f},     {"", 0.0f},
      {"  1 5 . 0", 15.0f},   {"     -2.25", -2.25f},  {"    12345", 1.2345f},   {"   1.5E+02", 150.0f},
      {"     15E2", 0.15f},   {"   2.0D-1", 0.2f},     {"    -.5", -0.5f},        {"  +3.", 3.0f},
  };
  for (const Case& c : cases) {
    const auto value = ParseRealField(c.field, 4);
    // The assertion leaves the test on an empty result, so the dereference below needs a value to
    // be there.
    ASSERT_TRUE(value.has_value()) << c.field;
    EXPECT_FLOAT_EQ(*value, c.value) << c.field;
  }
  for (const char* bad : {"1.5x", "abc", "1.2.3", "-", ".", "1E", "1e99999", "\t1.5"}) {
    EXPECT_FALSE(ParseRealField(bad, 4).has_value()) << bad;
  }
}

TEST(FixedFields, IntegerFieldsIgnoreBlanksAndRejectOtherCharacters) {
  EXPECT_EQ(ParseIntegerField("   12"), 12);
  EXPECT_EQ(ParseIntegerField(" -1 2"), -12);
  EXPECT_EQ(ParseIntegerField("     "), 0);
  EXPECT_EQ(ParseIntegerField("2147483647"), 2147483647);
  // The lowest value is built by subtraction because 2147483648 is not an int literal and the
  // minus sign is not part of a literal.
  EXPECT_EQ(ParseIntegerField("-2147483648"), -2147483647 - 1);
  for (const char* bad : {"1.0", "1a", "2147483648", "99999999999999999999", "+"}) {
    EXPECT_FALSE(ParseIntegerField(bad).has_value()) << bad;
  }
}

TEST(FixedFields, CardReaderNamesFileLineAndColumnsOfABadField) {
  testsupport::DeckFile deck("   1.5   2.0\n  12  x3\n");
  CardReader& reader = deck.Reader();
  reader.Next();
  EXPECT_FLOAT_EQ(reader.Real(1, 6, 4), 1.5f);
  EXPECT_FLOAT_EQ(reader.Real(7, 6, 4), 2.0f);
  EXPECT_FLOAT_EQ(reader.Real(13, 10, 4), 0.0f);  // beyond the end of the line
  // Columns 10-15 run three past the end of the line, and the missing ones come back as blanks.
  EXPECT_EQ(reader.Text(10, 6), "2.0   ");
  reader.Next();
  EXPECT_EQ(reader.Int(1, 4), 12);
  try {
    reader.Int(5, 4);
    FAIL() << "no error";
  } catch (const InputError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("deck.RMR: line 2, columns 5-8"), std::string::npos) << message;
  }
  try {
    // The deck has two lines, so this third advance fails and reports the line it could not read.
    reader.Next();
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
  }
}

TEST(FixedFields, WriterFormatsRightJustifiedWithAsterisksOnOverflow) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // Where a result is too wide, the zero before the point is dropped first and asterisks come only
  // after that: 1.0 needs nine characters as .1000E+01 and overflows a width of 8. Rounding can
  // carry into the exponent, as 9.99995 gives 0.1000E+02.
  const Case cases[] = {
      {FormatInteger(42, 5), "   42"},
      {FormatInteger(-123456, 5), "*****"},
      {FormatFixed(1.5, 10, 4), "    1.5000"},
      {FormatFixed(-0.25, 10, 3), "    -0.250"},
      {FormatFixed(0.5, 5, 4), ".5000"},  // the optional leading zero gives way
      {FormatFixed(-0.5, 6, 4), "-.5000"},
      {FormatFixed(123456.7, 10, 4), "**********"},
      {FormatFixed(9999.999, 10, 4), " 9999.9990"},
      {FormatFixed(2.0 / 3.0, 8, 2), "    0.67"},
      {FormatExponential(123.4, 15, 4), "     0.1234E+03"},
      {FormatExponential(-0.000123456, 15, 4), "    -0.1235E-03"},
      {FormatExponential(0.0, 15, 4), "     0.0000E+00"},
      {FormatExponential(9.99995, 10, 4), "0.1000E+02"},
      {FormatExponential(-1.0, 10, 4), "-.1000E+01"},
      {FormatExponential(1.0, 8, 4), "********"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(FixedFields, TrailingSkipsOfALineAreNotWritten) {
  // A skip is written only once text follows it, so X(2) and X(4) vanish while X(3) indents the A.
  // The last two slashes end the A line and an empty line, and Text() ends the line still open,
  // which gives three line ends.
  const std::string text = FormattedLine().I(1, 2).X(2).Slash().X(3).A("A").X(4).Slash().Slash().Text();
  EXPECT_EQ(text, " 1\n   A\n\n\n");
}

}  // namespace
}  // namespace stratawave
