// The exchange files of the network ray tracer: its input deck, source and receiver files, and
// the travel-time table it writes back turned into a pick file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/NetworkRayFiles.h"
#include "modelling/NetworkTravelTimes.h"
#include "modelling/tests/RayRunFixture.h"
#include "shell/state/GlobalSettings.h"

namespace modelling {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Compares the text files exchanged with the network ray tracer, and the picks made from its
// travel-time table, with fixed lines and numbers. Most tests start from the record of Grid and
// change its fields between calls, so later expectations depend on fields set earlier in the same
// test. Positions in these files are written depth first, then x, then y. Messages are compared as
// a whole list, so an extra one fails a test just as a missing one does.
constexpr const char* kReceiverLimit = "max. number of receiver reached - increase outputscale";

class NetworkRayFilesTest : public testing::RayRunTest {
 protected:
  // The 2D grid 100 x 50 of spacing 1 from (0, 0), star size 5, as the ray panel hands it over.
  static TRayTracingRecord Grid() {
    TRayTracingRecord r = Record(100, 50, 1);
    r.TracingType = NetworkTracing;
    r.StarSize = 5;
    return r;
  }
  std::vector<std::string> ModelLines(const std::string& name) const { return LinesOf(ReadModelFile(name)); }
  // The record comes in by value, so a change made to it during the call does not reach the test's
  // own record.
  std::string Receivers(TRayTracingRecord r, bool threeD, const std::vector<int32_t>& rows = {}) {
    return ReceiverText(NetworkLineReceivers(r, rows, threeD));
  }
  // Writes each receiver as "(z x y)" in whole numbers, so (6 2 0) is depth 6 at x 2. Rounding
  // hides deviations below half a unit.
  static std::string ReceiverText(const std::vector<NetworkReceiver>& receivers) {
    std::string text;
    for (const NetworkReceiver& p : receivers) {
      text += "(" + std::to_string(std::lround(p.Z)) + " " + std::to_string(std::lround(p.X)) + " " +
              std::to_string(std::lround(p.Y)) + ")";
    }
    return text;
  }
};

TEST_F(NetworkRayFilesTest, TheInputDeckGivesCountsAndBoundsZFirstAndQuotesTheFiles) {
  // The apostrophe in the first path is there on purpose: inside a quoted name it must be written
  // twice, so o'k becomes o''k in the deck.
  NetworkShotFiles files{"/p/o'k/S.NSO", "/p/R.NRE", "/p/T.NRA", "/p/V.FDP1", "/p/V.FDI", "/p/T.NTT"};
  TRayTracingRecord r = Grid();
  r.YMin = 2;
  r.YMax = 6;
  r.NY = 4;
  const std::string names5 = "'/p/o''k/S.NSO' '/p/R.NRE' '/p/T.NRA' /";
  const std::string names7 = "' ' '/p/V.FDP1' '/p/V.FDI' '/p/T.NTT' '' /";
  struct Case {
    bool threeD;
    std::string counts, bounds;
  };
  // Counts are nodes, one more than the intervals: 50 rows and 100 columns give 51 and 101, and NY
  // 4 gives 5. Bounds reach half a spacing beyond the outer nodes, so y from 2 to 6 is written as
  // 1.50 to 6.50.
  for (const Case& c : {Case{false, "51 101 /", "       -0.50       50.50       -0.50      100.50 /"},
                        Case{true, "51 101 5 /",
                             "       -0.50       50.50       -0.50      100.50        1.50        6.50 /"}}) {
    SCOPED_TRACE(c.threeD);
    ASSERT_TRUE(WriteNetworkRayInputFile(ModelPath("NET.DAT"), files, r, c.threeD));
    const std::string text = ReadModelFile("NET.DAT");
    EXPECT_EQ(LinesOf(text), (std::vector<std::string>{c.counts, c.bounds, "5", "/", names5, "/", names7}));
    // The list of lines does not show line ends, so the closing CR LF is checked on the raw text.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  }
  // A deck that cannot be created is reported.
  EXPECT_FALSE(WriteNetworkRayInputFile(project_ / "missing/NET.DAT", files, r, false));
  // A single entry also shows that the two decks written before raised no message.
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during writing " + project_ / "missing/NET.DAT"}}));
}

TEST_F(NetworkRayFilesTest, TheSourceFileHoldsOneSourceOnItsDepthOrItsInterface) {
  TRayTracingRecord r = Grid();
  // Moved off 0 so that an interface depth worked out without ZMin would show up as wrong.
  r.ZMin = 1;
  r.SourceX = 12;
  r.SourceZ = 3;
  r.SourceY = 7;
  std::vector<int32_t> rows(200, 0);
  // Columns count from 1, so x 12 at spacing 1 is column 13. Its row 4 gives the depth 1 + 4 * 1 =
  // 5, which takes the place of SourceZ 3 in the third case.
  rows[13] = 4;  // the source's column
  struct Case {
    bool threeD, interfaces;
    std::string line;
  };
  // SourceY is 7 in all three cases but is written only in 3D; in 2D that figure is 0.
  for (const Case& c : {Case{false, false, "        3.00       12.00        0.00        0.00 /"},
                        Case{true, false, "        3.00       12.00        7.00        0.00 /"},
                        Case{false, true, "        5.00       12.00        0.00        0.00 /"}}) {
    SCOPED_TRACE(std::to_string(c.threeD) + std::to_string(c.interfaces));
    r.Interfaces = c.interfaces;
    ASSERT_TRUE(WriteNetworkSourceFile(ModelPath("OUT.NSO"), r, rows, c.threeD));
    EXPECT_EQ(ModelLines("OUT.NSO"), (std::vector<std::string>{"/", c.line, "/"}));
  }
}

TEST_F(NetworkRayFilesTest, TheReceiverLineTakesTheGridNodesAlongItsLongerExtent) {
  TRayTracingRecord r = Grid();
  // Not 0, so that the 2D line at y 0 and the 3D line at y 4 can be told apart.
  r.RecYStart = 4;
  // A scale of 2 takes every second node, here x 10, 12 and so on to 20, both ends included.
  r.OutputScale = 2;
  r.RecXStart = 10, r.RecXEnd = 20;
  const std::string everySecond = "(0 10 0)(0 12 0)(0 14 0)(0 16 0)(0 18 0)(0 20 0)";
  EXPECT_EQ(Receivers(r, false), everySecond);
  // Entered from its end to its start, the same line.
  r.RecXStart = 20, r.RecXEnd = 10;
  EXPECT_EQ(Receivers(r, false), everySecond);
  // In 3D a horizontal line lies at the start's y.
  EXPECT_EQ(Receivers(r, true), "(0 10 4)(0 12 4)(0 14 4)(0 16 4)(0 18 4)(0 20 4)");

  // A sloping line steps down one row every other column.
  r.OutputScale = 1;
  // Two rows over four columns put the exact depths at 0, 0.5, 1, 1.5 and 2; the halves go to the
  // shallower node, which gives rows 0 0 1 1 2.
  r.RecXStart = 0, r.RecXEnd = 4, r.RecZEnd = 2;
  EXPECT_EQ(Receivers(r, false), "(0 0 0)(0 1 0)(1 2 0)(1 3 0)(2 4 0)");

  // A vertical line: one receiver a row, at y 0 also in 3D, also entered bottom up.
  r.RecXStart = r.RecXEnd = 5;
  // The extent in x is now 0, so the line is walked along z. RecYStart is still 4, yet y comes out
  // as 0.
  r.RecZStart = 0, r.RecZEnd = 30;
  std::string column;
  for (int z = 0; z <= 30; ++z) column += "(" + std::to_string(z) + " 5 0)";
  EXPECT_EQ(Receivers(r, true), column);
  r.RecZStart = 30, r.RecZEnd = 0;
  EXPECT_EQ(Receivers(r, false), column);

  // On an interface the receivers lie one node below its row; columns without one keep the line.
  r.RecXStart = 2, r.RecXEnd = 4;
  r.RecZStart = r.RecZEnd = 0;
  r.Interfaces = true;
  std::vector<int32_t> rows(200, 0);
  // Indexed by column from 1: x 2 reads rows[3] and x 3 reads rows[4]. For x 4 the entry is 0,
  // meaning no interface, so that receiver stays at the line's depth 0.
  rows[3] = 6, rows[4] = 7;
  EXPECT_EQ(Receivers(r, false, rows), "(6 2 0)(7 3 0)(0 4 0)");

  // A line beyond the grid's columns keeps only the nodes of the grid; none without a spacing.
  r.Interfaces = false;
  // The grid ends at x 100, so the nodes 101 to 103 are dropped without moving the others.
  r.RecXStart = 98, r.RecXEnd = 103;
  EXPECT_EQ(Receivers(r, false), "(0 98 0)(0 99 0)(0 100 0)");
  r.DeltaX = 0;
  EXPECT_EQ(Receivers(r, false), "");
}

TEST_F(NetworkRayFilesTest, TheReceiverFileStopsAtItsLimitWithOneWarning) {
  picks::TotalLineGraphRecord data;
  data.LineGraphValues.resize(12000);
  // Each pick's x is its own index, so the last line of the file tells exactly how many picks were
  // taken.
  for (std::size_t i = 0; i < data.LineGraphValues.size(); ++i) {
    data.LineGraphValues[i].ReceiverX = static_cast<double>(i);
    data.LineGraphValues[i].ReceiverY = 2;
    data.LineGraphValues[i].ReceiverZ = 1;
  }
  TRayTracingRecord r = Record(12000, 10, 1);
  // Together with the line set next this asks for 12001 nodes, more than the file may hold. The
  // scale of 0 is raised to 1 by the call, as checked after the loop.
  r.OutputScale = 0;
  r.RecXStart = 0, r.RecXEnd = 12000;
  struct Case {
    const picks::TotalLineGraphRecord* picks;
    std::size_t receivers;
    std::string second, last;
  };
  // Given picks, the file takes their positions and stops at 9999; with a null pointer it follows
  // the record's line and stops at 10000. Positions start at 0, so the last x is 9998 or 9999.
  for (const Case& c : {Case{&data, 9999, "        1.00        0.00        2.00 /", "        1.00     9998.00        2.00 /"},
                        Case{nullptr, 10000, "        0.00        0.00        0.00 /", "        0.00     9999.00        0.00 /"}}) {
    SCOPED_TRACE(c.receivers);
    // Emptied for each case, so that exactly one warning is counted per file.
    prompter_.Clear();
    ASSERT_TRUE(WriteNetworkReceiverFile(ModelPath("OUT.NRE"), r, {}, true, c.picks, 12000));
    const std::vector<std::string> lines = ModelLines("OUT.NRE");
    // A slash line opens and closes the file, hence two more lines than receivers, and the last
    // receiver stands at index c.receivers.
    ASSERT_EQ(lines.size(), c.receivers + 2);
    EXPECT_EQ(lines[1], c.second);
    EXPECT_EQ(lines[c.receivers], c.last);
    EXPECT_EQ(lines.front(), "/");
    EXPECT_EQ(lines.back(), "/");
    EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Warning, kReceiverLimit}}));
  }
  EXPECT_EQ(r.OutputScale, 1);

  // Without a grid spacing no receiver file is made.
  r.DeltaX = 0;
  // Returns true although nothing is written: a missing spacing is not treated as an error.
  EXPECT_TRUE(WriteNetworkReceiverFile(ModelPath("NONE.NRE"), r, {}, false, nullptr, 0));
  EXPECT_FALSE(ProjectFileExists("MODEL/NONE.NRE"));
}

TEST_F(NetworkRayFilesTest, EveryBlockOfTheTravelTimeTableGivesOnePick) {
  TRayTracingRecord r = Grid();
  r.SourceX = 15, r.SourceZ = 2;
  r.RecXStart = 10, r.RecXEnd = 20, r.RecZStart = r.RecZEnd = 0;
  // Columns are z, x, y and time. After the title, slash lines divide the blocks and the first
  // line of a block is its pick, so the time 4.0 is passed over. The table also holds tabs, commas
  // and semicolons as separators, an empty block that gives no pick, and a last block without a
  // closing slash.
  const std::string table =
      "title line\r\n"
      "0.0 10.0 0.0 5.5 /\r\n"
      "1.0 11.0 0.0 4.0 /\r\n"
      "/\r\n"
      "0.0\t12.0,0.0;4.25\r\n"
      "/\r\n"
      "/\r\n"
      "0 20 0 6.75 /\r\n";
  project_.Write("ASCII/OUT.NRA", table);
  // Chosen before the conversion, since the header of the pick file takes its distance unit from
  // this setting.
  shell::SelectModDefDistDim(1);
  struct Case {
    int32_t modelType, secondCoordinate;
    const char* timeUnit;
  };
  for (const Case& c : {Case{0, 0, "ns"}, Case{10, 1, "ms"}}) {
    SCOPED_TRACE(c.modelType);
    r.ModelType = c.modelType;
    NetworkPickChoices choices{true, 7, c.secondCoordinate};
    ASSERT_TRUE(ConvertNetworkTravelTimesToPickFile(project_ / "ASCII/OUT.NRA", "OUT", r, {}, choices));
    picks::LineGraphHeaderRecord header;
    const std::vector<picks::LineGraphValueRecord> p = Picks("OUT", &header);
    EXPECT_EQ(header.TimeDimension.Str(), c.timeUnit);
    EXPECT_EQ(header.DistanceDimension.Str(), "FOOT");
    ASSERT_EQ(p.size(), 3U);
    const double times[] = {5.5, 4.25, 6.75};
    const double xs[] = {10, 12, 20};
    // The code tells the side of the source at x 15: receivers at 10 and 12 get -999, the one at
    // 20 gets 999.
    const int32_t codes[] = {-999, -999, 999};
    for (std::size_t i = 0; i < p.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(p[i].Time, times[i]);
      EXPECT_DOUBLE_EQ(p[i].ReceiverX, xs[i]);
      // Distance is the line's start plus the way along it: 10 + 0, 10 + 2 and 10 + 10, which here
      // equals the receiver's x.
      EXPECT_DOUBLE_EQ(p[i].Distance, xs[i]);
      EXPECT_DOUBLE_EQ(p[i].SourceX, 15);
      // The source depth 2 goes into SourceZ when the second coordinate is 1 and into SourceY when
      // it is 0; the other field stays 0.
      EXPECT_DOUBLE_EQ(c.secondCoordinate == 1 ? p[i].SourceZ : p[i].SourceY, 2);
      EXPECT_DOUBLE_EQ(c.secondCoordinate == 1 ? p[i].SourceY : p[i].SourceZ, 0);
      EXPECT_EQ(p[i].Code, codes[i]);
      EXPECT_EQ(p[i].TraceNumber, static_cast<int32_t>(i + 1));
      EXPECT_EQ(p[i].ProfileNumber, 7);
    }
  }

  // Without separator lines only the second line is a pick.
  project_.Write("ASCII/OUT.NRA", "title\r\n0 10 0 1.5 /\r\n0 11 0 2.5 /\r\n0 12 0 3.5 /\r\n");
  ASSERT_TRUE(ConvertNetworkTravelTimesToPickFile(project_ / "ASCII/OUT.NRA", "OUT", r, {}, {}));
  ASSERT_EQ(Picks("OUT").size(), 1U);
  EXPECT_DOUBLE_EQ(Picks("OUT")[0].Time, 1.5);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A missing table is reported and leaves the pick file as it was.
  EXPECT_FALSE(ConvertNetworkTravelTimesToPickFile(project_ / "ASCII/NONE.NRA", "NONE", r, {}, {}));
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during opening file " + project_ / "ASCII/NONE.NRA"}}));
  EXPECT_FALSE(ProjectFileExists("LINEDATA/NONE.PCK"));
}

TEST_F(NetworkRayFilesTest, ThreeDPicksMeasureAlongTheLineAndTellTheSideByItsMainAxis) {
  TRayTracingRecord r = Grid();
  r.YMax = 40;
  r.NY = 40;
  r.SourceX = 5, r.SourceY = 20, r.SourceZ = 1;
  // The line runs along y alone, so y is its main axis and its start value 10 is the base of the
  // distances.
  r.RecXStart = r.RecXEnd = 5, r.RecYStart = 10, r.RecYEnd = 30;
  project_.Write("ASCII/OUT.NRA", "t\r\n0 8 14 2 /\r\n/\r\n0 5 26 3 /\r\n/\r\n");
  ASSERT_TRUE(ConvertNetworkTravelTimesToPickFile(project_ / "ASCII/OUT.NRA", "OUT", r, {}, {false, 1, 0}));
  const std::vector<picks::LineGraphValueRecord> p = Picks("OUT");
  ASSERT_EQ(p.size(), 2U);
  EXPECT_DOUBLE_EQ(p[0].Distance, 10 + 5);  // from (5, 10, 0) to (8, 14, 0)
  EXPECT_DOUBLE_EQ(p[1].Distance, 10 + 16);
  // The side follows y: 14 lies before the source at 20, and 26 beyond it. Judged by x, the first
  // receiver at 8 would fall on the other side of the source at 5.
  EXPECT_EQ(p[0].Code, -999);
  EXPECT_EQ(p[1].Code, 999);
  EXPECT_DOUBLE_EQ(p[0].ReceiverY, 14);
  // In 3D both source coordinates keep their own fields, although the second coordinate is chosen
  // as 0.
  EXPECT_DOUBLE_EQ(p[0].SourceY, 20);
  EXPECT_DOUBLE_EQ(p[0].SourceZ, 1);
}

TEST_F(NetworkRayFilesTest, TheRayGridBecomesTheRasterOfTheFiniteDifferenceRecord) {
  TRayTracingRecord r = Grid();
  r.YMin = -2, r.YMax = 3, r.NY = 5, r.XMin = 0.1;
  TFDParameterRecord fd;
  // DeltaZ and TMax are filled in first to show that the call leaves them as they were.
  fd.DeltaZ = 0.25F;
  fd.TMax = 80;
  SetRasterParametersFromRayGrid(r, fd, 3);
  EXPECT_FLOAT_EQ(fd.XMin, 0.1F);
  EXPECT_FLOAT_EQ(fd.XMax, 100);
  EXPECT_FLOAT_EQ(fd.ZMax, 50);
  EXPECT_FLOAT_EQ(fd.YMin, -2);
  EXPECT_FLOAT_EQ(fd.YMax, 3);
  EXPECT_FLOAT_EQ(fd.DeltaX, 1);
  EXPECT_EQ(fd.NX, 100);
  EXPECT_EQ(fd.NZ, 50);
  EXPECT_EQ(fd.NY, 5);
  // Set by the call itself, whereas the model type on the next line is its third argument.
  EXPECT_EQ(fd.SourceType, -1);
  EXPECT_EQ(fd.ModelType, 3);
  EXPECT_FLOAT_EQ(fd.DeltaZ, 0.25F);
  EXPECT_FLOAT_EQ(fd.TMax, 80);
}

}  // namespace
}  // namespace modelling
