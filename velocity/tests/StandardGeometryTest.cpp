// The standard geometry applied to the CMP geometry arrays, and its file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "velocity/StandardGeometry.h"
#include "velocity/StandardGeometryFile.h"
#include "velocity/tests/CmpLineFixture.h"

namespace velocity {
namespace {

using testsupport::CmpLineTest;

// Checks where ApplyStandardGeometry puts shots, receivers, midpoints and offsets, and what the
// save and load routines keep. The geometry lands in the shared CMPGeometryArrays, so a test calls
// Table first to size them through the shared file header, then Apply, and reads the arrays by
// 1-based trace number. Corrections to the entered values come back in the same StandardGeometry.
// Messages and questions pass through the scripted prompter, and answers have to be queued before
// the call that asks for them.
constexpr const char* kMovingChanged = "receiver position in moving line geometry have been changed";

class StandardGeometryTest : public CmpLineTest {
 protected:
  // Arrays of `n` traces of a line from 2 in steps of 0.5.
  CMPGeometryArrayState& Table(int32_t n) {
    // The trace count has to stand in the header before Allocated(), which takes no arguments.
    // Start and increment give the expected distances: trace 4 lies at 2 + 3 * 0.5 = 3.5.
    shell::FileHeader.NumberOfTraces = n;
    shell::FileHeader.ProfileStart = 2;
    shell::FileHeader.TraceIncrement = 0.5F;
    return Allocated();
  }
  // A moving split spread of 24 channels, 12 on each side of the shot, shots 2 apart from 0.
  static StandardGeometry SplitSpread() {
    // 48 traces make two shots of 24 channels. The step from -1 to 1 is wider than the receiver
    // increment, so the two inner receivers are given on their own and the shot point itself
    // carries no receiver.
    return {.ChannelCount = 24, .FirstTrace = 1, .LastTrace = 48, .ShotStart = 0, .ShotIncrement = 2,
            .ReceiverIncrement = 1, .FirstReceiver = -12, .LeftReceiver = -1, .RightReceiver = 1,
            .LastReceiver = 12, .Kind = MovingLine, .Direction = XDirection};
  }
  // Takes `v` by reference so that a test can see the corrected values. The optional arguments
  // stand in another order than those of ApplyStandardGeometry: meandering comes first here, then
  // the switch for the receiver table and the table.
  bool Apply(StandardGeometry& v, bool meandering = false, bool nonEquidistant = false,
             const std::vector<float>& table = {}) {
    bool error = false;
    ApplyStandardGeometry(v, nonEquidistant, table, meandering, error);
    return !error;
  }
  // Both ends are trace numbers and both are included, hence the + 1 on the end iterator: (1, 4)
  // gives four values.
  static std::vector<double> ReceiversX(int32_t from, int32_t to) {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    return std::vector<double>(g.GeometryReceiverX.begin() + from, g.GeometryReceiverX.begin() + to + 1);
  }
};

TEST_F(StandardGeometryTest, AMovingSpreadKeepsItsChannelsOnBothSidesOfTheShot) {
  // The left half ends at -12 + 11 = -1 and the right half at 1 + 11 = 12. An entered last
  // receiver of 12 therefore passes silently, while 20 is put back to 12 with a message.
  for (const float last : {12.0F, 20.0F}) {
    SCOPED_TRACE(last);
    // Messages pile up in the prompter, so without this the second pass would also see those of
    // the first.
    prompter_.Clear();
    const CMPGeometryArrayState& g = Table(48);
    StandardGeometry v = SplitSpread();
    v.LastReceiver = last;
    ASSERT_TRUE(Apply(v));
    EXPECT_EQ(prompter_.MessageTexts(), last == 12 ? std::vector<std::string>{}
                                                   : std::vector<std::string>{kMovingChanged});
    EXPECT_EQ(v.LastReceiver, 12);
    EXPECT_EQ(v.LeftReceiver, -1);
    EXPECT_EQ(g.GeometryReceiverX[1], -12);  // channel 0
    EXPECT_EQ(g.GeometryReceiverX[12], -1);
    EXPECT_EQ(g.GeometryReceiverX[13], 1);   // channel 12
    EXPECT_EQ(g.GeometryReceiverX[24], 12);
    EXPECT_EQ(g.GeometryShotX[25], 2);
    // Trace 25 is the first channel of the second shot: the shot stands at 0 + 2 = 2, the receiver
    // at 2 - 12 = -10 and the midpoint at (2 - 10) / 2 = -4.
    EXPECT_EQ(g.GeometryReceiverX[25], -10);
    EXPECT_EQ(g.GeometryCmpX[25], -4);
    // The offset keeps its sign along the line: negative for a receiver before the shot, positive
    // behind it.
    EXPECT_EQ(g.GeometryOffset[1], -12);
    EXPECT_EQ(g.GeometryOffset[13], 1);
  }
}

TEST_F(StandardGeometryTest, ADescendingSpreadRunsFromFirstOverRightAndLeftReceiver) {
  struct Case {
    float last;
    std::vector<const char*> messages;
    float correctedLast;
  };
  // With increment -1 the channels stand at 2, 1, -1 and -2 from the shot, so the right receiver
  // comes before the left one. The last is -1 - 1 = -2, which replaces an entered -5.
  for (const Case& c : {Case{-2, {}, -2}, Case{-5, {kMovingChanged}, -2}}) {
    prompter_.Clear();
    Table(4);
    StandardGeometry v = {.ChannelCount = 4, .FirstTrace = 1, .LastTrace = 4, .ShotStart = 10, .ShotIncrement = 1,
                          .ReceiverIncrement = -1, .FirstReceiver = 2, .LeftReceiver = -1, .RightReceiver = 1,
                          .LastReceiver = c.last};
    ASSERT_TRUE(Apply(v));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>(c.messages.begin(), c.messages.end()));
    EXPECT_EQ(v.LastReceiver, c.correctedLast);
    // Shot at 10 plus 2, 1, -1 and -2. The corrected last receiver leads to the same positions as
    // the one entered correctly.
    EXPECT_EQ(ReceiversX(1, 4), (std::vector<double>{12, 11, 9, 8}));
  }
}

TEST_F(StandardGeometryTest, AFixedLineEndsAtItsLastChannelAndMeandersOnCopies) {
  const CMPGeometryArrayState& g = Table(96);
  StandardGeometry v = {.ChannelCount = 48, .FirstTrace = 1, .LastTrace = 96, .ShotStart = 0, .ShotIncrement = 5,
                        .ReceiverIncrement = 2, .FirstReceiver = 0, .LastReceiver = 100, .Kind = FixedLine};
  ASSERT_TRUE(Apply(v));
  EXPECT_EQ(prompter_.LastMessageText(), "last receiver position in fixed line geometry has been changed");
  // Channel 48 stands at 0 + 47 * 2 = 94, so the entered 100 cannot be reached and is replaced.
  EXPECT_EQ(v.LastReceiver, 94);
  EXPECT_EQ(g.GeometryReceiverX[48], 94);
  // Trace 49 opens the second shot. On a fixed line the receivers start again at 0 while the shot
  // moves on to 5; a moving line would carry them along.
  EXPECT_EQ(g.GeometryReceiverX[49], 0);
  EXPECT_EQ(g.GeometryShotX[49], 5);

  StandardGeometry meander = {.ChannelCount = 3, .FirstTrace = 1, .LastTrace = 9, .ShotIncrement = 1,
                              .ReceiverIncrement = 1, .FirstReceiver = 0, .LastReceiver = 2, .Kind = FixedLine};
  ASSERT_TRUE(Apply(meander, true));
  // Nine traces are three shots of three channels, and the second shot runs through the receivers
  // backwards.
  EXPECT_EQ(ReceiversX(1, 9), (std::vector<double>{0, 1, 2, 2, 1, 0, 0, 1, 2}));
  EXPECT_EQ(meander.ReceiverIncrement, 1) << "the entered values stay";
  EXPECT_EQ(meander.FirstReceiver, 0);
  EXPECT_EQ(meander.LastReceiver, 2);

  // Positions from the receiver table, per channel.
  ASSERT_TRUE(Apply(meander, false, true, {0.5F, 3.0F}));
  // The table is indexed from channel 0 and holds two positions for three channels. The third
  // channel comes out as 0, not as the 2 that the preceding run left at trace 3.
  EXPECT_EQ(ReceiversX(1, 3), (std::vector<double>{0.5, 3, 0}));
}

TEST_F(StandardGeometryTest, TheDirectionPlacesPositionsAndOffsetsAndDistancesAreSetInEach) {
  struct Case {
    int32_t direction;
    double shotX, shotY, recX, recY;
  };
  // Trace 4 is the second channel of the second shot: along the line the shot is at 10 + 5 = 15
  // and the receiver at 15 + 3 = 18. The sideways offsets 0.5 and -0.25 go to the other axis, and
  // the direction picks the axes for shots and receivers separately.
  for (const Case c : {Case{XDirection, 15, 0.5, 18, -0.25}, Case{YDirectionShotsRec, 0.5, 15, -0.25, 18},
                       Case{YDirectionShots, 0.5, 15, 18, -0.25}, Case{YDirectionRec, 15, 0.5, -0.25, 18}}) {
    SCOPED_TRACE(c.direction);
    const CMPGeometryArrayState& g = Table(4);
    StandardGeometry v = {.ChannelCount = 2, .FirstTrace = 1, .LastTrace = 4, .ShotStart = 10, .ShotIncrement = 5,
                          .ShotOffset = 0.5, .ReceiverIncrement = 2, .ReceiverOffset = -0.25, .FirstReceiver = 1,
                          .LeftReceiver = 3, .RightReceiver = 3, .LastReceiver = 3, .Direction = c.direction};
    ASSERT_TRUE(Apply(v));
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_EQ(g.GeometryShotX[4], c.shotX);
    EXPECT_EQ(g.GeometryShotY[4], c.shotY);
    EXPECT_EQ(g.GeometryReceiverX[4], c.recX);
    EXPECT_EQ(g.GeometryReceiverY[4], c.recY);
    EXPECT_EQ(g.GeometryCmpX[4], (c.shotX + c.recX) / 2);
    EXPECT_EQ(g.GeometryCmpY[4], (c.shotY + c.recY) / 2);
    // The offset is the same in all four directions: 3 along the line and 0.75 across. In the two
    // mixed directions the stored coordinates lie 17.5 and 15.25 apart, so the offset cannot be
    // recomputed from them.
    EXPECT_EQ(g.GeometryOffset[4], std::sqrt(3.0 * 3.0 + 0.75 * 0.75));
    EXPECT_EQ(g.GeometryDistance[4], 2 + 3 * 0.5);
  }
}

TEST_F(StandardGeometryTest, GpsPositionsTurnTheSpreadWithTheLine) {
  CMPGeometryArrayState& g = Table(6);
  // The shot points of the traces: along x, then turning north at trace 5.
  const double qx[] = {1, 2, 3, 4, 4, 4}, qy[] = {0, 0, 0, 0, 1, 2};
  // With GpsPositions the shot arrays are input as well as output, so they have to be filled after
  // Table and before Apply.
  for (size_t i = 1; i <= 6; ++i) g.GeometryShotX[i] = qx[i - 1], g.GeometryShotY[i] = qy[i - 1];
  StandardGeometry v = {.ChannelCount = 2, .FirstTrace = 1, .LastTrace = 6, .ShotStart = 0, .ShotIncrement = 1,
                        .ShotOffset = 0.5, .ReceiverIncrement = 1, .FirstReceiver = 1, .LeftReceiver = 2,
                        .RightReceiver = 2, .LastReceiver = 2, .Direction = GpsPositions};
  ASSERT_TRUE(Apply(v));
  // Sine and cosine of 45 degrees, the heading from (3, 0) to (4, 1).
  const double h = std::sqrt(0.5);
  // Trace 3 follows trace 1 to trace 3 (along x); trace 5 the turn from trace 3 (as it was) to 5.
  EXPECT_NEAR(g.GeometryShotX[3], 3, 1e-12);
  // A positive shot offset moves the shot to the left of the heading: to +y when the line runs
  // along x.
  EXPECT_NEAR(g.GeometryShotY[3], 0.5, 1e-12);
  EXPECT_NEAR(g.GeometryShotX[5], 4 - 0.5 * h, 1e-12);
  EXPECT_NEAR(g.GeometryShotY[5], 1 + 0.5 * h, 1e-12);
  EXPECT_NEAR(g.GeometryReceiverX[5], 4 + h, 1e-12);
  EXPECT_NEAR(g.GeometryReceiverY[5], 1 + h, 1e-12);
  // Trace 6 takes its heading from trace 3, the first trace of the shot before, and not from trace
  // 4: from (3, 0) to (4, 2) is 1 in x and 2 in y.
  const double angle6 = std::atan2(2.0, 1.0);
  EXPECT_NEAR(g.GeometryReceiverX[6], 4 + 2 * std::cos(angle6), 1e-12);
  EXPECT_NEAR(g.GeometryReceiverY[6], 2 + 2 * std::sin(angle6), 1e-12);
  // The receiver lies 1 along the heading and the shot 0.5 across it, so the squares add up to
  // 1.25 whatever the angle.
  EXPECT_EQ(g.GeometryOffset[5], std::sqrt(1.25));

  // A reference before trace 1 is trace 1.
  CMPGeometryArrayState& late = Table(6);
  const double lx[] = {0, 2, 3, 4, 5, 6}, ly[] = {-5, 0, 0, 0, 0, 0};
  for (size_t i = 1; i <= 6; ++i) late.GeometryShotX[i] = lx[i - 1], late.GeometryShotY[i] = ly[i - 1];
  StandardGeometry from2 = {.ChannelCount = 4, .FirstTrace = 2, .LastTrace = 6, .ShotStart = 0, .ShotIncrement = 1,
                            .ReceiverIncrement = 1, .FirstReceiver = 1, .LeftReceiver = 4, .RightReceiver = 4,
                            .LastReceiver = 4, .Direction = GpsPositions};
  ASSERT_TRUE(Apply(from2));
  // Trace 5 belongs to the first shot, whose reference would be 2 - 4 = -2. Trace 1 at (0, -5)
  // stands in, although it lies before FirstTrace, and gives 45 degrees to (5, 0).
  EXPECT_NEAR(late.GeometryReceiverX[5], 5 + 4 * h, 1e-12);
  EXPECT_NEAR(late.GeometryReceiverY[5], 4 * h, 1e-12);
  EXPECT_NEAR(late.GeometryReceiverX[6], 7, 1e-12);  // from trace 2 to 6: along x
  EXPECT_EQ(late.GeometryReceiverX[1], 0) << "before the first trace nothing is set";
}

TEST_F(StandardGeometryTest, ChecksRefuseAskAndClipTheRange) {
  const CMPGeometryArrayState& g = Table(30);
  StandardGeometry none = SplitSpread();
  none.ChannelCount = 0;
  EXPECT_FALSE(Apply(none));
  EXPECT_EQ(prompter_.LastMessageText(), "error - channel nr <= 0");
  StandardGeometry kind = SplitSpread();
  kind.Kind = 2;
  EXPECT_FALSE(Apply(kind));

  StandardGeometry still = SplitSpread();
  still.ShotIncrement = 0;
  // The answer no has to end the call before a position is written, which the receiver still at 0
  // shows.
  prompter_.QueueYesNo(false);
  EXPECT_FALSE(Apply(still));
  EXPECT_EQ(prompter_.Questions().back(), "shot increment = 0");
  EXPECT_EQ(g.GeometryReceiverX[1], 0) << "nothing set";
  StandardGeometry flat = SplitSpread();
  flat.ReceiverIncrement = 0;
  prompter_.QueueYesNo(true);
  EXPECT_TRUE(Apply(flat));
  EXPECT_EQ(prompter_.Questions().back(), "receiver increment = 0");
  // Trace 13 would be at 1 with a nonzero increment. With increment 0 the right half starts at the
  // first receiver too.
  EXPECT_EQ(g.GeometryReceiverX[13], -12) << "every receiver at the first receiver";

  StandardGeometry range = SplitSpread();
  range.FirstTrace = 0;
  range.LastTrace = 100;
  EXPECT_TRUE(Apply(range));
  // The range is clipped in the caller's structure to the 30 traces of the arrays. Trace 30 then
  // falls into the second shot, at x = 2.
  EXPECT_EQ(range.FirstTrace, 1);
  EXPECT_EQ(range.LastTrace, 30);
  EXPECT_EQ(g.GeometryShotX[30], 2);
}

TEST_F(StandardGeometryTest, TheFileKeepsTheValuesAndAShortFileTheRest) {
  shell::Globals.ProjectDir = folder_.Path();
  platform::CreateFolder(PathOf("ASCII"));
  StandardGeometry v = SplitSpread();
  v.ShotStart = 1.5F;
  v.ShotOffset = -0.1F;
  v.Kind = FixedLine;
  v.Direction = GpsPositions;
  prompter_.QueueText("split");
  // Starts as true so that the check below proves that a successful save clears the flag.
  bool error = true;
  SaveStandardGeometryFile(v, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter filename of standard geometry without extension");
  const std::string file = PathOf("ASCII/split.STD");
  const std::string text = Contents(file);
  // Whole numbers are written plain; reals get a leading blank in place of a sign, 14 decimals and
  // a four-digit exponent. Lines end in CR LF.
  EXPECT_EQ(text.substr(0, 36), "24\r\n1\r\n48\r\n 1.50000000000000E+0000\r\n");
  StandardGeometry read{};
  LoadStandardGeometryFile(read, file, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(read.ShotOffset, -0.1F);
  EXPECT_EQ(read.FirstReceiver, -12);
  EXPECT_EQ(read.LastReceiver, 12);
  EXPECT_EQ(read.Kind, FixedLine);
  EXPECT_EQ(read.Direction, GpsPositions);

  size_t at = 0;
  // Each pass moves `at` just behind the next line feed, so the cut falls after ten complete
  // lines.
  for (int line = 0; line < 10; ++line) at = text.find('\n', at) + 1;
  const std::string tenLines = folder_.Write("ASCII/ten.STD", text.substr(0, at));
  StandardGeometry kept{};
  // A value that the file does not hold, to show that the loader leaves it alone instead of
  // resetting it.
  kept.RightReceiver = 7;
  LoadStandardGeometryFile(kept, tenLines, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(kept.ChannelCount, 24);
  EXPECT_EQ(kept.LeftReceiver, -1);  // line 10
  EXPECT_EQ(kept.RightReceiver, 7);  // lines 11 to 14 as they were
  EXPECT_EQ(kept.Kind, MovingLine);
  EXPECT_EQ(kept.Direction, XDirection);

  // The first line is a valid channel count, yet 24 has to survive: values are taken over only
  // once the lines have been read without error.
  const std::string bad = folder_.Write("ASCII/bad.STD", "12\r\nfirst\r\n");
  LoadStandardGeometryFile(kept, bad, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading Inputfile " + bad);
  EXPECT_EQ(kept.ChannelCount, 24) << "a file with a line that is no number changes nothing";
  LoadStandardGeometryFile(kept, PathOf("ASCII/none.STD"), error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening Inputfile " + PathOf("ASCII/none.STD"));
}

TEST_F(StandardGeometryTest, TheFileNameNamesNoFolder) {
  shell::Globals.ProjectDir = folder_.Path();
  platform::CreateFolder(PathOf("ASCII"));
  // Both kinds of slash are refused on every platform, also where a backslash could be part of a
  // plain file name.
  for (const char* name : {"../up", "sub/name", "a\\b"}) {
    SCOPED_TRACE(name);
    prompter_.QueueText(name);
    bool error = false;
    SaveStandardGeometryFile(SplitSpread(), error);
    EXPECT_TRUE(error);
    EXPECT_EQ(prompter_.LastMessageText(),
              "entered filename must not contain a folder - please change filename of standard geometry");
  }
  // An empty name and a cancelled prompt both end the save without an error and without a file;
  // the flag starts as true to show that it is cleared.
  prompter_.QueueText("");
  prompter_.QueueText(std::nullopt);
  for (int i = 0; i < 2; ++i) {
    bool error = true;
    SaveStandardGeometryFile(SplitSpread(), error);
    EXPECT_FALSE(error);
  }
  EXPECT_TRUE(FilesOtherThan({"ASCII"}).empty());
  EXPECT_TRUE(platform::FindEntries(PathOf("ASCII"), "*").empty());

  // The project folder does not exist here. The save reports the failed open with the full path
  // and leaves the flag set.
  shell::Globals.ProjectDir = PathOf("missing");
  prompter_.QueueText("split");
  bool error = false;
  SaveStandardGeometryFile(SplitSpread(), error);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + PathOf("missing/ASCII/split.STD"));
}

}  // namespace
}  // namespace velocity
