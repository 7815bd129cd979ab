// Reading picks from the text layouts, and the two small operations that go with them.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "pickfiles/PickTextFiles.h"
#include "pickfiles/PickTextScan.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Each test writes a small text file, loads it under a layout number and looks at the picks, the
// count and the recorded messages. The set and its count live on between loads, so a second Load
// in a test starts from what the first one left.
class PickTextFilesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TraceIncrement = 1;
    // The free layout looks for its parameter file in the program folder, so tests save theirs in
    // the temporary one.
    shell::Globals.ProgramDir = folder_.Path();
    // Loaded picks take this velocity in the tomography layout, which the tests check as 0.1F.
    PickSets.ActPickVelocity = 0.1F;
  }
  void Load(const std::string& content, int32_t format, bool reset = true) {
    std::string name = folder_.Write("picks.txt", content);
    LoadPickFile(count_, picks_, failed_, name, {.ResetCount = reset, .Format = format});
  }
  // Counts from 1, like the pick numbers in the tests; entry 0 of the vector is Pick(1).
  const LineGraphValueRecord& Pick(int32_t i) const { return picks_.LineGraphValues[static_cast<size_t>(i - 1)]; }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Must be declared after prompter_: members are built in this order and destroyed in reverse, so
  // the prompter outlives the scope that refers to it.
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
  bool failed_ = false;
};

TEST_F(PickTextFilesTest, TwoColumnsStopAtAnEmptyLineAndLoadNothingAfterACaption) {
  // Blank and tab both separate values and a third one is ignored. The empty line ends the read,
  // so 3.5 30 is not loaded.
  Load("1.5 10 extra\n2.5\t20\n\n3.5 30\n", 2);
  ASSERT_EQ(count_, 2);
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 1.5);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverX, 1.5);
  EXPECT_DOUBLE_EQ(Pick(2).Time, 20);
  EXPECT_EQ(Pick(2).TraceNumber, 3);  // Round(2.5) + 1 with halves to even
  EXPECT_EQ(Pick(1).Velocity, 0);  // only code 2 leaves the velocity 0
  // The caption ends the read at once and without a message; the count still falls from 2 to 0
  // because the load resets it.
  Load("distance time\n1 10\n", 2);
  EXPECT_EQ(count_, 0);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickTextFilesTest, TomographyLayoutFollowsTheFirstLineWhateverTheCode) {
  // Order of a 3D pick: time, code, source x y z, receiver x y z. Eight numbers on the first line
  // settle the layout; after that the line breaks do not matter, so the second pick takes its last
  // number from the next line.
  Load("5.5 2 1 2 3 4 5 6\n7.5 3 1 2 3 4 5\n6\n", 4);  // 3D, the second pick runs on
  ASSERT_EQ(count_, 2);
  EXPECT_DOUBLE_EQ(Pick(1).SourceZ, 3);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverZ, 6);
  EXPECT_EQ(Pick(1).Code, 2);
  EXPECT_EQ(Pick(1).TraceNumber, 1);
  // The distance is the receiver's x. The trace number does not follow from it here: distance 4
  // would give trace 5.
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 4);
  EXPECT_FLOAT_EQ(Pick(2).Velocity, 0.1F);
  Load("5.5 2 1 2 3 4\n", 3);  // six numbers: 2D
  ASSERT_EQ(count_, 1);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverX, 3);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverY, 4);
  EXPECT_DOUBLE_EQ(Pick(1).SourceZ, 0);
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 3);
}

TEST_F(PickTextFilesTest, PickDifferenceLineGivesTwoPicks) {
  // The first pick lies at 10 - 2 = 8 with time 5.5, the second at 10 with time 6.5, and both
  // share the code 3.
  Load("10 2 0 0 5.5 6.5 3\n", 7);
  ASSERT_EQ(count_, 2);
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 8);
  EXPECT_DOUBLE_EQ(Pick(1).Time, 5.5);
  EXPECT_DOUBLE_EQ(Pick(2).Distance, 10);
  EXPECT_DOUBLE_EQ(Pick(2).Time, 6.5);
  EXPECT_EQ(Pick(1).Code, 3);
  EXPECT_EQ(Pick(2).Code, 3);
  EXPECT_DOUBLE_EQ(Pick(2).ReceiverX, 0);
  // Four more numbers give source x y and receiver x y, which go to both picks of the pair.
  Load("10 2 0 0 5.5 6.5 3 1 2 3 4\n", 7);
  EXPECT_DOUBLE_EQ(Pick(1).SourceY, 2);
  EXPECT_DOUBLE_EQ(Pick(2).ReceiverY, 4);
}

TEST_F(PickTextFilesTest, ColumnLayoutByValueCount) {
  // The number of values on a line decides what they mean, line by line. With nine, the third to
  // fifth are the receiver and the sixth is the time; with six, the last two are amplitude and
  // code; with three, the last is the time.
  Load("1 0 2 3 4 5 0 7 8\n2 0 3 0 4 5\n3 0 4\n", 6);
  ASSERT_EQ(count_, 3);
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 1);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverX, 2);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverY, 3);
  EXPECT_DOUBLE_EQ(Pick(1).ReceiverZ, 4);
  EXPECT_DOUBLE_EQ(Pick(1).Time, 5);
  EXPECT_FLOAT_EQ(Pick(1).Amplitude, 7);
  EXPECT_EQ(Pick(1).Code, 8);
  EXPECT_EQ(Pick(2).Code, 5);
  EXPECT_FLOAT_EQ(Pick(2).Amplitude, 4);
  EXPECT_DOUBLE_EQ(Pick(3).Time, 4);
  EXPECT_EQ(Pick(3).Code, 0);
}

TEST_F(PickTextFilesTest, TravelTimeMatrixInReceiverOrder) {
  // Two lines give x and z of three sources, then each line holds a receiver's x and z and its
  // three times. Picks run through the sources of one receiver before the next: pick 4 is receiver
  // 2 with source 1, pick 12 is receiver 4 with source 3.
  Load("0 1 2\n5 6 7\n10 1 11 12 13\n20 2 21 22 23\n30 3 31 32 33\n40 4 41 42 43\n", 5);
  ASSERT_EQ(count_, 12);
  EXPECT_DOUBLE_EQ(Pick(1).Time, 11);
  EXPECT_DOUBLE_EQ(Pick(3).SourceX, 2);
  EXPECT_DOUBLE_EQ(Pick(3).SourceZ, 7);
  EXPECT_DOUBLE_EQ(Pick(4).ReceiverX, 20);
  EXPECT_DOUBLE_EQ(Pick(4).ReceiverZ, 2);
  EXPECT_DOUBLE_EQ(Pick(12).Time, 43);
  EXPECT_DOUBLE_EQ(Pick(12).Distance, 40);
}

TEST_F(PickTextFilesTest, FreeFormatFromTheParameterFileTurnsDepthsIntoTimes) {
  FreeAsciiColumns columns;
  for (FreeAsciiQuantity q : {FreeAsciiQuantity::ProfileDistance, FreeAsciiQuantity::Depths, FreeAsciiQuantity::PickCodes}) {
    columns.TickedOf(q) = true;
    // Gives the ticked quantities their places in the line: distance, depth, code, as in the text
    // loaded below.
    RenumberFreeAsciiPlaces(columns);
  }
  columns.Separator = 2;
  ASSERT_TRUE(SaveFreeAsciiParameters(columns, folder_.Path()));
  // Depths become two-way times with this velocity: 2 * 1.5 / 0.1 = 30. 0.1F is not exactly 0.1,
  // hence the tolerance in the check.
  PickTexts.PlotOptionsVelocity = [] { return 0.1F; };
  int loaded = 0;
  PickTexts.FreeAsciiFormatLoaded = [&loaded] { ++loaded; };
  Load("4.0, 1.5,  7\n5.0\t0\t8\n", 8);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(PickTexts.FreeAscii.FreeAsciiColumnCount, 3);
  ASSERT_EQ(count_, 2);
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 4);
  EXPECT_NEAR(Pick(1).Time, 30, 1e-5);
  EXPECT_EQ(Pick(1).Code, 7);
  EXPECT_EQ(Pick(1).TraceNumber, 5);
  // A depth of 0 gives time 0 and also leaves the velocity at 0.
  EXPECT_DOUBLE_EQ(Pick(2).Time, 0);
  EXPECT_EQ(Pick(2).Velocity, 0);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickTextFilesTest, FreeFormatWarnsOfWrongValueCountsAndSkipsLinesWithoutNumbers) {
  FreeAsciiColumns columns;
  columns.TickedOf(FreeAsciiQuantity::TraceNumber) = true;
  columns.TickedOf(FreeAsciiQuantity::TravelTimes) = true;
  RenumberFreeAsciiPlaces(columns);
  ASSERT_TRUE(SaveFreeAsciiParameters(columns, folder_.Path()));
  shell::FileHeader.ProfileStart = 100;
  // Line one has a value too many, which brings a warning but still gives a pick. Line two is
  // skipped and counted, and reading goes on, unlike in the other layouts, where such a token ends
  // it.
  Load("3 10 99\n4 x\n5 12\n", 8);
  ASSERT_EQ(count_, 2);
  EXPECT_DOUBLE_EQ(Pick(2).Time, 12);
  // Trace 5 lies four increments of 1 beyond the profile start: 100 + 4 = 104.
  EXPECT_DOUBLE_EQ(Pick(2).Distance, 104);  // trace numbers only: distances follow them
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"number of parameters within one line of ASCII-pck file does not coincide with "
                                      "actual settings within the pick save menu",
                                      "1 lines of ASCII-pck file skipped - a value is not a number"}));
}

TEST_F(PickTextFilesTest, UnitsAreFilledInAndKeptWhenTheSetHasThem) {
  // Neither the set nor the profile has units yet, so the defaults go into both.
  Load("1 10\n", 2);
  EXPECT_EQ(picks_.LineGraphHeader.TimeDimension, "ms");
  EXPECT_EQ(picks_.LineGraphHeader.DistanceDimension, "METER");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
  shell::FileHeader.TimeDimension = "ns";
  // The first load left "ms" in the set; it has to be emptied before the profile's unit can be
  // taken over.
  picks_.LineGraphHeader = {};
  Load("1 10\n", 2);
  EXPECT_EQ(picks_.LineGraphHeader.TimeDimension, "ns");
  // A unit the set already has wins and is passed on to the profile.
  picks_.LineGraphHeader.DistanceDimension = "CM";
  Load("1 10\n", 2);
  EXPECT_EQ(shell::FileHeader.DistanceDimension, "CM");
}

TEST_F(PickTextFilesTest, TokenThatIsNoNumberEndsTheReadAndKeepsThePicksBefore) {
  struct Case {
    int32_t format;
    std::string content;
    int32_t picks;
  };
  // A pick begun but not completed is dropped: the broken second line of layout 7 adds neither of
  // its two picks. Good lines after the bad token are not read, except in the matrix, where only
  // the one time is lost: 2 * 2 - 1 = 3.
  const Case cases[] = {{2, "1 10\n2 x0\n3 30\n", 1},
                        {3, "1 0 1 2 3 4 5 6\n2 0 1 2 3 4 5 y\n", 1},
                        {4, "1 0 1 2 3 4\n2 0 1 2 3 y\n", 1},
                        {5, "0 1\n0 0\n1 0 5 6\n2 0 x 7\n", 3},  // matrix tokens are skipped
                        {6, "1 0 2\n2 0 x\n3 0 4\n", 1},
                        {7, "10 2 0 0 5.5 6.5 3\n10 2 0 0 5.5 x 3\n", 2}};
  for (const Case& c : cases) {
    Load(c.content, c.format);
    EXPECT_EQ(count_, c.picks) << c.format;
    // Ending early does not count as a failure, and no message is shown.
    EXPECT_FALSE(failed_);
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PickTextFilesTest, UnopenableFileChangesNothing) {
  Load("1 10\n2 20\n", 2);
  std::string missing = folder_ / "none.txt";
  // The two picks loaded before survive, and failed_ stays false: only the message tells of the
  // error.
  LoadPickFile(count_, picks_, failed_, missing, {.Format = 6});
  EXPECT_EQ(count_, 2);
  EXPECT_FALSE(failed_);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during opening ASCII pick file " + missing}}));
  bool failed = false;
  // This call, by contrast, also reports the error through its flag.
  TomographyFileIs2D(missing, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assing datafile " + missing);
}

TEST_F(PickTextFilesTest, SecondFileAppends) {
  Load("1 10\n", 2);
  // Without the reset the new picks go behind the old one, so pick 3 is the last line of the
  // second file.
  Load("2 20\n3 30\n", 2, false);
  EXPECT_EQ(count_, 3);
  EXPECT_DOUBLE_EQ(Pick(3).Time, 30);
}

TEST_F(PickTextFilesTest, MorePicksThanASetHoldsAreReportedAndReadUpToTheLimit) {
  std::string content;
  content.reserve(static_cast<size_t>(MaxPicksPerSet + 2) * 6);
  // The two lines too many hold other values, so a surplus pick written over the last place would
  // show as time 9.
  for (int32_t i = 0; i < MaxPicksPerSet + 2; ++i) content += i < MaxPicksPerSet ? "1 2\n" : "9 9\n";
  Load(content, 2);
  EXPECT_EQ(count_, MaxPicksPerSet);
  EXPECT_DOUBLE_EQ(Pick(MaxPicksPerSet).Time, 2);
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"too many picks in file " + folder_ / "picks.txt"}));
}

TEST(PickSetRangeTest, CodeInTraceRangeAndRayAngles) {
  TotalLineGraphRecord picks;
  for (int32_t trace = 1; trace <= 4; ++trace) {
    LineGraphValueRecord pick;
    pick.TraceNumber = trace;
    picks.LineGraphValues.push_back(pick);
  }
  int32_t count = 4, code = 9;
  // Both ends of the range belong to it: traces 2 and 3 get the code.
  SetPickCodeInTraceRange(count, picks, code, 2, 3);
  EXPECT_EQ(picks.LineGraphValues[0].Code, 0);
  EXPECT_EQ(picks.LineGraphValues[1].Code, 9);
  EXPECT_EQ(picks.LineGraphValues[2].Code, 9);
  EXPECT_EQ(picks.LineGraphValues[3].Code, 0);

  // The source stays at the origin, so the ray runs to the receiver at this angle from the x axis
  // in the x-z plane.
  const auto ray = [](double degrees, int32_t trace) {
    LineGraphValueRecord pick;
    pick.ReceiverX = 10 * std::cos(degrees * M_PI / 180);
    pick.ReceiverZ = 10 * std::sin(degrees * M_PI / 180);
    pick.TraceNumber = trace;
    return pick;
  };
  // The angle counts from the nearer axis: 10 and 5 degrees are within the limit of 30, while 40
  // degrees is 40 from x and 50 from z and goes.
  picks.LineGraphValues = {ray(10, 1), ray(40, 2), LineGraphValueRecord{}, ray(85, 4)};
  RemovePicksByRayAngle(count, picks, 30);
  ASSERT_EQ(count, 3);  // 85 degrees lie 5 degrees off the z axis; no ray length keeps its pick
  EXPECT_EQ(picks.LineGraphValues[0].TraceNumber, 1);
  EXPECT_EQ(picks.LineGraphValues[1].TraceNumber, 0);
  EXPECT_EQ(picks.LineGraphValues[2].TraceNumber, 4);
}

}  // namespace
}  // namespace picks

namespace picks {
namespace {

TEST(PickTextScanTest, RealTokensParseExactlyAsTheStandardConversion) {
  // Results must be equal to the last bit. Some tokens have more digits than a double holds, and
  // the last exceeds a 64-bit integer, so simply adding up digits would not do.
  for (const char* token : {"1.5", "-0.25", "10.250000", "0.1", "123456789012345", "1234567890.12345678", "1e3",
                            "-2.5E-3", ".5", "5.", "0.30000000000000004", "99999999999999999999"}) {
    double expected = 0, parsed = -1;
    std::from_chars(token, token + std::strlen(token), expected);
    EXPECT_TRUE(ParseRealToken(token, parsed)) << token;
    EXPECT_EQ(parsed, expected) << token;
  }
  double plus = 0;
  // Checked apart because std::from_chars does not accept a leading plus.
  EXPECT_TRUE(ParseRealToken("+3", plus));
  EXPECT_EQ(plus, 3);
  // The whole token must be a plain decimal number. std::from_chars would take nan and inf, and
  // the leading part of 2a or 1,5. A refused token leaves the output as it was, here 7.
  for (const char* token : {"", "-", ".", "1.2.3", "nan", "inf", "0x10", "1,5", "2a"}) {
    double value = 7;
    EXPECT_FALSE(ParseRealToken(token, value)) << token;
    EXPECT_EQ(value, 7) << token;
  }
}

}  // namespace
}  // namespace picks
