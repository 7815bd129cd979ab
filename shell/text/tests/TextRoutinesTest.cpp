#include "shell/text/TextRoutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

TEST(TextRoutinesTest, GetNextTokenSkipsSeparatorsOnBothSides) {
  const std::string text = ",,  a;b";
  int position = 1;
  EXPECT_EQ(GetNextToken(text, position), "a");
  EXPECT_EQ(position, 7);  // on 'b'
  EXPECT_EQ(GetNextToken(text, position), "b");
  EXPECT_EQ(position, 8);  // length + 1
  EXPECT_EQ(GetNextToken(text, position), "");
  EXPECT_EQ(position, 8);

  int start = 1;
  EXPECT_EQ(GetNextToken("", start), "");
  EXPECT_EQ(start, 1);
  EXPECT_EQ(GetNextToken("\t1.5 \t2", start), "1.5");
  EXPECT_EQ(start, 7);
}


TEST(TextRoutinesTest, CaseHandlingIsAsciiOnly) {
  EXPECT_EQ(UpperCaseText("abz\xe4\xfc" "AZ1"), "ABZ\xe4\xfc" "AZ1");
  EXPECT_TRUE(SameTextIgnoreCase("abc", "ABC"));
  EXPECT_FALSE(SameTextIgnoreCase("", ""));
  EXPECT_FALSE(SameTextIgnoreCase("abc", "abcd"));
  EXPECT_FALSE(SameTextIgnoreCase("\xe4", "\xc4"));  // no folding above 127
}

TEST(TextRoutinesTest, StartsWithTextAndFind) {
  EXPECT_FALSE(StartsWithText("ab", "abc"));
  EXPECT_TRUE(StartsWithText("abc", ""));
  EXPECT_TRUE(StartsWithText("abc", "ab"));
  EXPECT_FALSE(StartsWithText("abc", "AB"));

  int end = 99;
  EXPECT_TRUE(FindText("aab", "ab", end));
  EXPECT_EQ(end, 3);
  EXPECT_FALSE(FindText("aab", "", end));
  EXPECT_EQ(end, 0);
  EXPECT_FALSE(FindText("ab", "abc", end));
  EXPECT_FALSE(FindText("aab", "AB", end));

  int position = 0;
  EXPECT_TRUE(FindTextFrom("xaxa", "xa", position));
  EXPECT_EQ(position, 2);
  EXPECT_TRUE(FindTextFrom("xaxa", "xa", position));
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(FindTextFrom("xaxa", "xa", position));
  EXPECT_EQ(position, 4);
}

TEST(TextRoutinesTest, TextBetweenChars) {
  EXPECT_EQ(TextBetweenChars("a(b)c", '('), "");
  EXPECT_EQ(TextBetweenChars("a|b|c|d", '|'), "b|c");
  EXPECT_EQ(TextBetweenChars("''", '\''), "");
  EXPECT_EQ(TextBetweenChars("x'name'y", '\''), "name");
}

TEST(TextRoutinesTest, CharacterFilters) {
  const std::string text = "a+1,5-2.e7E;9 ";

  EXPECT_EQ(KeepFloatNumberChars(text), "+15-2.e7E9");
  EXPECT_EQ(KeepDigits(text), "15279");

  EXPECT_EQ(KeepDigits(""), "");
  EXPECT_TRUE(TokenSeparatorChars.Contains('\t'));
  EXPECT_FALSE(TokenSeparatorChars.Contains('\xb5'));
}

TEST(TextRoutinesTest, InPlaceEdits) {
  std::string text = "a b a";
  RemoveChar(text, 'a');
  EXPECT_EQ(text, " b ");

  text = std::string("x\ty z") + '\0' + "w";
  RemoveBlanksAndTabs(text);
  EXPECT_EQ(text, "xyzw");

  text = "1,5;2,5";
  CommaToPoint(text);
  EXPECT_EQ(text, "1.5;2.5");
  ReplaceChar(text, ';', ' ');
  EXPECT_EQ(text, "1.5 2.5");

  text = "12:30 1.5,2/3__";
  ReplaceSeparatorsWithUnderscore(text);
  EXPECT_EQ(text, "12_30 1_5_2_3__");
  TrimTrailingUnderscores(text);
  EXPECT_EQ(text, "12_30 1_5_2_3");

}

TEST(TextRoutinesTest, PadLineAndAppendCrLfNeverClearsTheFlag) {
  bool tooLong = false;
  std::string line = "ab";
  PadLineAndAppendCrLf(line, 5, tooLong);
  EXPECT_EQ(line, "ab   \r\n");
  EXPECT_FALSE(tooLong);

  line = "abcdef";
  PadLineAndAppendCrLf(line, 5, tooLong);
  EXPECT_EQ(line, "abcdef\r\n");
  EXPECT_TRUE(tooLong);

  line = "abcde";
  PadLineAndAppendCrLf(line, 5, tooLong);
  EXPECT_EQ(line, "abcde\r\n");
  EXPECT_TRUE(tooLong);
}

TEST(TextRoutinesTest, RemoveBlanksShortStringKeepsTwentyCharacters) {
  std::string field = " line 1 a b c d e f g h i j k l m";
  RemoveBlanksShortString(field);
  EXPECT_EQ(field, "line1abcdefghijklm");
  field = "a b c d e f g h i j k l m n o p q r s t u v";
  RemoveBlanksShortString(field);
  EXPECT_EQ(field, "abcdefghijklmnopqrst");
}

TEST(TextRoutinesTest, RectangleTestsIncludeBordersAndAcceptAnyCornerOrder) {
  const platform::Rect reversed{10, 10, 0, 0};
  EXPECT_TRUE(PointInRect(reversed, 0, 5));
  EXPECT_TRUE(PointInRect(reversed, 10, 10));
  EXPECT_FALSE(PointInRect(reversed, 11, 5));
  EXPECT_FALSE(PointInRect(reversed, 5, -1));
  EXPECT_TRUE(PointInRect(platform::Rect{0, 10, 10, 0}, 5, 5));
  EXPECT_TRUE(PointInCorners(5, -5, -5, 5, -5, 5));
  EXPECT_FALSE(PointInCorners(5, -5, -5, 5, 6, 0));
}

std::vector<int32_t> ParsedNumberList(const std::string& text, int32_t step) {
  int32_t count = -1;
  NumberListValues values;
  values.fill(-1);
  ParseNumberList(text, count, values, step);
  EXPECT_EQ(values[0], 0);  // cleared, unused
  for (int32_t i = count + 1; i <= MaxNumberListValues; ++i) {
    if (values[i] != 0) {
      ADD_FAILURE() << "entry " << i << " not cleared";
      break;
    }
  }
  return std::vector<int32_t>(values.begin() + 1, values.begin() + 1 + count);
}

TEST(TextRoutinesTest, ParseNumberListRules) {
  using V = std::vector<int32_t>;
  struct Case {
    const char* text;
    int32_t step;
    V expected;
  };
  const Case cases[] = {
      {"1,4,7-12", 1, {1, 4, 7, 8, 9, 10, 11, 12}},
      {"2-10", 3, {2, 5, 8}},
      {"2-10", 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}},  // step < 1 counts as 1
      {"3-3", 1, {}},
      {"7-3", 1, {}},
      {"70000", 1, {4464}},
      {"1,2,3,", 1, {1, 2, 3}},
      {"1 2", 1, {2}},
      {"1;2", 1, {2}},
      {"5x", 1, {5}},     // a number before the last character counts
      {"5-", 1, {5}},
      {"5-x,6", 1, {6}},  // a range without an upper bound adds nothing
      {"a1,b2", 1, {1, 2}},
      {"1-3-5", 1, {1, 2, 3, 5}},
      {"65535-65537", 1, {}},  // the upper bound is 1 modulo 65536
      {"99999999999999999999", 1, {65535}},
      {"", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParsedNumberList(c.text, c.step), c.expected);
  }
}

TEST(TextRoutinesTest, ParseNumberListKeepsAtMost5000Values) {
  const std::vector<int32_t> values = ParsedNumberList("1-6000,7", 1);
  ASSERT_EQ(values.size(), 5000u);
  EXPECT_EQ(values.front(), 1);
  EXPECT_EQ(values.back(), 5000);
  EXPECT_EQ(ParsedNumberList("0-65535", 2147483647), std::vector<int32_t>{0});
}

}  // namespace
}  // namespace shell
