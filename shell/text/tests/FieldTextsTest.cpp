#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "shell/text/FieldTexts.h"

namespace shell {
namespace {

TEST(FieldTextsTest, FixedAndIntegerFieldsAreRightAlignedAndNeverCut) {
  struct Case {
    double value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {1.5, 8, 3, "   1.500"},         {-1.5, 8, 3, "  -1.500"},      {12, 7, 0, "     12"},
      {2.5, 7, 0, "      2"},          {3.5, 7, 0, "      4"},        {-0.0, 6, 2, "  0.00"},
      {123456.789, 4, 2, "123456.79"}, {0.0005, 10, 6, "  0.000500"}, {1.234, 12, 3, "       1.234"},
      // Exact halves of the last place go to the even digit.
      {0.0625, 1, 3, "0.062"},         {0.1875, 1, 3, "0.188"},       {-0.0625, 1, 3, "-0.062"},
      {0.0005, 1, 3, "0.001"},         {-0.0001, 1, 3, "-0.000"},     {4503599627370495.5, 1, 0, "4503599627370496"},
      {-5e-324, 1, 2, "-0.00"},        {99.9996, 1, 3, "100.000"},    {0.0996, 1, 1, "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FixedField(c.value, c.width, c.decimals), c.expected);
  }
  EXPECT_EQ(IntegerField(123, 10), "       123");
  EXPECT_EQ(IntegerField(-40, 2), "-40");
}

TEST(FieldTextsTest, FixedFieldsGiveTheExactlyRoundedDecimalsOfManyValues) {
  // Values of every size and sign, near halves and small negatives that round to zero: the text
  // is the correctly rounded decimal of the value's exact binary number.
  uint64_t random = 88172645463325252ULL;
  for (int i = 0; i < 200000; ++i) {
    random ^= random << 13;
    random ^= random >> 7;
    random ^= random << 17;
    const int decimals = static_cast<int>(random % 19);
    const double magnitude = std::pow(10.0, static_cast<double>(random % 17) - 6);
    double value = (static_cast<double>(random >> 11) / 9007199254740992.0 - 0.5) * magnitude;
    if (i % 7 == 0) value = std::nearbyint(value * 1000) / 1000 + 0.0005;  // near a half of the last place
    if (i % 11 == 0) value = static_cast<float>(value);
    char exact[400];
    const auto result = std::to_chars(exact, exact + sizeof exact, value == 0 ? 0.0 : value,
                                      std::chars_format::fixed, decimals);
    ASSERT_EQ(FixedField(value, 1, decimals), std::string(exact, result.ptr)) << value << " " << decimals;
  }
}

TEST(FieldTextsTest, ScientificFieldsHaveSignPlaceAndFourExponentDigits) {
  struct Case {
    double value;
    int digits;
    const char* expected;
  };
  const Case cases[] = {
      {1.5, 14, " 1.50000000000000E+0000"},
      {-1.5, 14, "-1.50000000000000E+0000"},
      {0, 14, " 0.00000000000000E+0000"},
      {-0.0, 14, " 0.00000000000000E+0000"},
      {1234.5, 1, " 1.2E+0003"},
      {0.000123, 1, " 1.2E-0004"},
      {9.96, 1, " 1.0E+0001"},
      {1e-300, 1, " 1.0E-0300"},
      {std::numeric_limits<double>::infinity(), 1, "      +Inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string text = ScientificField(c.value, c.digits);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(c.digits + 9));
  }
}

}  // namespace
}  // namespace shell
