/*
 * Checks the arithmetic that ties a profile's start and end coordinates to its trace count and
 * trace increment. The functions take their input from the shared FileHeader and write results
 * back there, with ProfileDirection and ProfileConstant choosing the axes by letter. A line of n
 * traces has the length (n - 1) * increment, and where it runs obliquely that length is shared
 * between the two axes by Pythagoras. Some data types fix the axes themselves, and inconsistent
 * coordinates are reported through the prompter.
 */
#include "shell/profile/ProfileCoordinates.h"

#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace shell {
namespace {

// Fresh header globals with a line along X and constant Y, and a scripted prompter.
class ProfileCoordinatesTest : public platform::testsupport::SharedStateTest {
 protected:
  // The base set-up has to run first, because it resets the globals that the axis letters are then
  // written to.
  void SetUp() override {
    SharedStateTest::SetUp();
    FileHeader.ProfileDirection = "X";
    FileHeader.ProfileConstant = "Y";
  }

  void SetLine(int32_t traces, float increment) {
    FileHeader.NumberOfTraces = traces;
    FileHeader.TraceIncrement = increment;
  }

  platform::ScriptedPrompter prompter_;
  // Must stay behind prompter_, which it refers to: members are built in this order and destroyed
  // in reverse.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(ProfileCoordinatesTest, DistanceRangeFollowsTheDirectionAxis) {
  FileHeaderGlobals& h = FileHeader;
  h.XStart = 10;
  h.XEnd = 0;
  h.YStart = h.YEnd = 5;
  h.NumberOfSamples = 512;
  h.TimeIncrement = 0.5f;
  SetLine(11, 1);
  SetDistanceRangeFromCoordinates(false);
  EXPECT_EQ(h.ProfileStart, 10);
  // The end comes from the traces, 10 + (11 - 1) * 1 = 20, and not from XEnd, which is 0.
  EXPECT_EQ(h.ProfileEnd, 20);
  EXPECT_EQ(h.XEnd, 0) << "without StraightEnd the end stays";
  EXPECT_EQ(h.ConstantStart, 5);
  EXPECT_EQ(h.TimeRange, 256) << "n samples, not n - 1";
  SetDistanceRangeFromCoordinates(true);
  // The axis end is rewritten only when asked for and when the constant axis does not move, here
  // with YStart and YEnd both 5.
  EXPECT_EQ(h.XEnd, 20);

  h.YEnd = 6;  // no longer straight along x
  h.XEnd = 0;
  SetDistanceRangeFromCoordinates(true);
  EXPECT_EQ(h.XEnd, 0);

  h.ProfileConstant = "Q";  // no constant axis
  SetDistanceRangeFromCoordinates(false);
  EXPECT_EQ(h.ConstantStart, 0);
  EXPECT_EQ(h.ConstantEnd, 0);
}

// These data types override the axis letters, which stay X and Y throughout: 1 and 2 run along x,
// 5 and 6 along y, 7 along z. The axis end is written even without the straight-end flag, at start
// + (5 - 1) * 2.
TEST_F(ProfileCoordinatesTest, DataTypesWithAFixedDirectionAxis) {
  struct Case {
    int32_t dataType;
    double FileHeaderGlobals::*directionEnd;
    double constantStart;
  };
  FileHeaderGlobals& h = FileHeader;
  for (const Case& c : {Case{1, &FileHeaderGlobals::XEnd, 2}, Case{2, &FileHeaderGlobals::XEnd, 2},
                        Case{5, &FileHeaderGlobals::YEnd, 1}, Case{6, &FileHeaderGlobals::YEnd, 1},
                        Case{7, &FileHeaderGlobals::ZEnd, 1}}) {
    h.XStart = 1;
    h.YStart = 2;
    h.ZStart = 3;
    h.XEnd = h.YEnd = h.ZEnd = 0;
    h.DataType = c.dataType;
    SetLine(5, 2);
    SetDistanceRangeFromCoordinates(false);
    EXPECT_EQ(h.ProfileEnd, h.ProfileStart + 8) << c.dataType;
    EXPECT_EQ(h.*c.directionEnd, h.ProfileEnd) << c.dataType;
    EXPECT_EQ(h.ConstantStart, c.constantStart) << c.dataType;
  }
}

TEST_F(ProfileCoordinatesTest, CompletingSharesTheLengthWithTheConstantAxis) {
  FileHeaderGlobals& h = FileHeader;
  h.YEnd = 3;
  SetLine(6, 1);  // length 5
  CompleteProfileCoordinates(false);
  // The length 5 with 3 along the constant axis leaves sqrt(25 - 9) = 4 for the direction axis.
  EXPECT_EQ(h.XEnd, 4);

  h.ProfileDirection = "Z";
  h.ProfileConstant = "X";
  h.XStart = h.XEnd = 0;
  h.ZStart = 0;
  h.ZEnd = 10;
  h.XEnd = 3;
  // With true the end is kept and the start is worked out backwards, 10 - 4 = 6.
  CompleteProfileCoordinates(true);
  EXPECT_EQ(h.ZStart, 6);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A constant range of 6 exceeds the length 5 and would need the root of a negative number, so
  // the call reports an error and leaves the start alone.
  h.XEnd = 6;  // constant range longer than the profile
  h.ZStart = 1;
  CompleteProfileCoordinates(true);
  EXPECT_EQ(prompter_.LastMessageText(), "profileconstant coordinates not correct");
  EXPECT_EQ(prompter_.Messages().back().kind, platform::MessageKind::Error);
  EXPECT_EQ(h.ZStart, 1);

  h.DataType = 1;  // shot data: along x by the full length
  h.XStart = 2;
  // The constant axis takes no share for this data type: 2 + 5 = 7.
  CompleteProfileCoordinates(false);
  EXPECT_EQ(h.XEnd, 7);
}

TEST_F(ProfileCoordinatesTest, TraceIncrementFromTheLineLength) {
  FileHeaderGlobals& h = FileHeader;
  h.XEnd = 3;
  h.YEnd = 4;
  SetLine(6, 0);
  TraceIncrementFromCoordinates();
  // The distance is sqrt(9 + 16) = 5 over five intervals. CalcTraceIncrementFromProfile takes the
  // trace count as its argument, so 11 traces give 5 / 10.
  EXPECT_EQ(h.TraceIncrement, 1);
  CalcTraceIncrementFromProfile(11);
  EXPECT_EQ(h.TraceIncrement, 0.5f);
  // One trace has no interval to divide by, so the increment becomes 0.
  CalcTraceIncrementFromProfile(1);
  EXPECT_EQ(h.TraceIncrement, 0);

  h.ProfileConstant = "X";  // same axis twice: left alone, or the constant does not count
  h.TraceIncrement = 9;
  TraceIncrementFromCoordinates();
  EXPECT_EQ(h.TraceIncrement, 9);
  CalcTraceIncrementFromProfile(4);
  EXPECT_EQ(h.TraceIncrement, 1);

  h.ProfileDirection = "?";  // the direction counts as z, and x is another axis
  h.ZEnd = 8;
  h.XEnd = 6;
  CalcTraceIncrementFromProfile(3);
  // The distance is sqrt(64 + 36) = 10 over two intervals.
  EXPECT_EQ(h.TraceIncrement, 5);
}

TEST_F(ProfileCoordinatesTest, StartAndEndByAxisLetter) {
  FileHeaderGlobals& h = FileHeader;
  h.ProfileDirection = "y";
  h.ProfileConstant = "z";
  SetProfileStartEnd(1, 2);
  SetProfileConstantStartEnd(3, 4);
  EXPECT_EQ(h.YStart, 1);
  EXPECT_EQ(h.YEnd, 2);
  EXPECT_EQ(h.ZStart, 3);
  ShiftProfileConstant(0.5f);
  double start = 0, end = 0;
  GetProfileConstantStartEnd(start, end);
  EXPECT_EQ(start, 3.5);
  EXPECT_EQ(end, 4.5);

  h.ProfileDirection = "Q";
  SetProfileStartEnd(7, 8);
  // The -1 values show that reading with an unknown direction letter leaves both outputs
  // untouched; setting with one writes to no axis.
  start = end = -1;
  GetProfileStartEnd(start, end);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
  EXPECT_EQ(h.XStart, 0);
  EXPECT_EQ(h.YStart, 1);
  EXPECT_EQ(h.ZStart, 3.5);
}

TEST_F(ProfileCoordinatesTest, RangeCheckWarnsWhenTheConstantAxisSpansMore) {
  FileHeaderGlobals& h = FileHeader;
  h.XEnd = 2;
  // A range is compared by its size, so -3 counts as 3 and exceeds the 2 along the direction.
  // Equal ranges, as further below, give no warning.
  h.YEnd = -3;
  CheckProfileCoordinateRange();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{
      "coordinate range in profile direction smaller than range in profile constant - please check"});
  EXPECT_EQ(prompter_.Messages().back().kind, platform::MessageKind::Warning);
  prompter_.Clear();
  h.DataType = 1;
  CheckProfileCoordinateRange();
  h.DataType = 0;
  h.XEnd = 3;
  CheckProfileCoordinateRange();
  EXPECT_TRUE(prompter_.Messages().empty());
}

// In these cases the factor is the power of ten that lifts samples * increment to at least 1000
// and below 10000: 512 * 0.1 = 51.2 needs 100, and exactly 1000 needs 1.
TEST_F(ProfileCoordinatesTest, TimeRangeDecadeFactor) {
  struct Case {
    uint16_t samples;
    float increment;
    float factor;
  };
  for (const Case& c : {Case{512, 0.1f, 100}, Case{1, 0.005f, 1000000}, Case{1, 0.05f, 100000}, Case{1, 0.5f, 10000},
                        Case{5, 1, 1000}, Case{500, 1, 10}, Case{1000, 1, 1}}) {
    FileHeader.NumberOfSamples = c.samples;
    FileHeader.TimeIncrement = c.increment;
    float factor = 0;
    GetTimeRangeDecadeFactor(factor);
    EXPECT_EQ(factor, c.factor) << c.samples << " x " << c.increment;
  }
}

}  // namespace
}  // namespace shell
