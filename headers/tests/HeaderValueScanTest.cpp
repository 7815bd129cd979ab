// Numbers after keys in instrument header lines, and packed header dates.
#include "headers/HeaderValueScan.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

TEST(ReadNumberAfterKeyTest, TakesOnlyANumberThatFollowsTheKeyAtOnce) {
  struct Case {
    const char* line;
    const char* key;
    bool found;
    double value;  // expected value; the start value 7 when nothing is found
  };
  const Case cases[] = {
      {"DeltaZ=\"1.5E-10\"", "DeltaZ=\"", true, 1.5e-10},
      {"Lat= 52.1", "Lat=", false, 7},          // a blank follows the key
      {"Lon=8.25", "Lat=", false, 7},           // key missing
      {"RANGE=3,25 ns", "RANGE=", true, 3},  // a comma ends the number
      {"OFFSET=+12;", "OFFSET=", true, 12},
      {"OFFSET=-4.5E2x", "OFFSET=", true, -450},
      {"GAIN=-", "GAIN=", false, 7},            // a run that is no number
      {"GAIN=1.5e", "GAIN=", false, 7},
      {"GAIN=1-2", "GAIN=", false, 7},
      {"GAIN=", "GAIN=", false, 7},             // the line ends after the key
  };
  for (const Case& c : cases) {
    double value = 7;
    EXPECT_EQ(ReadNumberAfterKey(c.line, c.key, value), c.found) << c.line;
    EXPECT_DOUBLE_EQ(value, c.value) << c.line;
  }
}

TEST(ReadNumberAfterKeyTest, FromPositionWalksThroughRepeatedKeys) {
  const std::string line = "A=1 A=22 A=x";
  int position = 0;
  double value = 0;
  ASSERT_TRUE(ReadNumberAfterKeyFrom(line, "A=", position, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(position, 4);  // the blank after "1"
  ASSERT_TRUE(ReadNumberAfterKeyFrom(line, "A=", position, value));
  EXPECT_EQ(value, 22);
  EXPECT_EQ(position, 9);
  EXPECT_FALSE(ReadNumberAfterKeyFrom(line, "A=", position, value));
  EXPECT_EQ(value, 22);
  EXPECT_EQ(position, 12);  // after the key: no number character follows
  EXPECT_FALSE(ReadNumberAfterKeyFrom(line, "A=", position, value));
  EXPECT_EQ(position, 12);  // no further key: the position stays
}

class DecodePackedDateTest : public platform::testsupport::SharedStateTest {};

TEST_F(DecodePackedDateTest, GivesNineteenCharactersForEveryBitPattern) {
  struct Case {
    uint8_t bytes[4];
    const char* text;
  };
  const Case cases[] = {
      {{0x7C, 0x64, 0x93, 0x5C}, "2026-04-19 12:35:56"},
      {{0x00, 0x00, 0x00, 0x00}, "1980-00-00 00:00:00"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "2107-15-31 31:63:62"},  // out-of-range fields stay two digits
  };
  for (const Case& c : cases) {
    DecodePackedDate(c.bytes);
    EXPECT_EQ(shell::FileHeader.AcquisitionDate.View(), c.text);
  }
}

}  // namespace
}  // namespace io
