// Reading 3D data into a 3D window's memory: the block's dimensions, its 16-bit values in the
// index order of its sorting, xyz grids and scattered points, the display processing, the
// thinning or subdivision of a block above the point limit, and a second file's shift and
// overlay.
#include "processing/steps/Read3DData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/ProjectReconstruct3D.h"
#include "processing/steps/Read3DDataXyz.h"
#include "processing/steps/tests/ThreeDFileFixture.h"
#include "shell/numeric/NumericRoutines.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

using P = processing::ProjectReconstruct3DParams;

// Builds input files in the fixture's directory, loads them with Read3DDataIntoRam and checks the
// globals a load leaves behind: the sample block, LineCount3D, TracesPerLine3D, Reader3D, Axes3D
// and shell::FileHeader. A second-window load is judged against what the window 1 load left in
// these globals, so the order of the reads within a test matters.
class Read3DDataTest : public ThreeDFileTest {
 protected:
  static void WriteText(const std::string& path, const std::string& text) {
    // Binary mode writes the "\r\n" line ends of the callers byte for byte; a text stream on
    // Windows would turn them into "\r\r\n".
    std::ofstream out(path, std::ios::binary);
    out << text;
    EXPECT_TRUE(out.good());
  }
  // Reads `file` into `data` as window `window`; true on an error.
  static bool Read(std::string file, int32_t window, processing::T3DSmallIntArray& data,
                   int32_t format = ThreeDFileFormat, bool noCheckScale = false) {
    bool error = false;
    // `file` is the helper's own copy because the call may replace the name, as it does for an xyz
    // description. The return value and the new name are dropped here, so tests that check them
    // call Read3DDataIntoRam themselves.
    Read3DDataIntoRam(file, error, window, data, format, noCheckScale);
    return error;
  }
  // An xyz description `name`.hd of kind `kind` for an nx x ny x nz grid from (0, 0, 0) by 1,
  // and its data file `name`.xyz of the given rows.
  std::string XyzData(const std::string& name, const char* kind, int32_t nx, int32_t ny, int32_t nz,
                      const std::vector<XyzRow>& rows, const std::string& dataName = "") {
    const std::string data = PathOf(dataName.empty() ? name + ".xyz" : dataName);
    std::string text;
    for (const XyzRow& r : rows) {
      // std::to_string writes six decimals, so coordinates and values such as 0.25 or 9.5 reach
      // the file exactly.
      text += std::to_string(r.X) + " " + std::to_string(r.Y) + " " + std::to_string(r.Z) + " " +
              std::to_string(r.Value) + "\r\n";
    }
    WriteText(data, text);
    // For nx = 3, ny = 2, nz = 4 the lines after the data path are "0 2 0 1 0 0", "3 2 4" and "1 1
    // 1". Ranges end at count - 1 because the grid starts at 0 with step 1. The z pair is written
    // as 0 0 for every nz; the depth is given by the counts line.
    const std::string hd = std::string(kind) + "\r\n" + data + "\r\n0 " + std::to_string(nx - 1) + " 0 " +
                           std::to_string(ny - 1) + " 0 0\r\n" + std::to_string(nx) + " " + std::to_string(ny) + " " +
                           std::to_string(nz) + "\r\n1 1 1\r\n";
    WriteText(PathOf(name + ".hd"), hd);
    return PathOf(name + ".hd");
  }
  // The rows of a regular nx x ny x nz grid (z fastest, then x, then y) with the given values.
  static std::vector<XyzRow> GridRows(int32_t nx, int32_t ny, int32_t nz, float (*value)(int32_t x, int32_t y, int32_t z)) {
    std::vector<XyzRow> rows;
    for (int32_t y = 1; y <= ny; ++y) {
      for (int32_t x = 1; x <= nx; ++x) {
        for (int32_t z = 1; z <= nz; ++z) {
          // The callback gets indices from 1 while the written coordinates start at 0: value(3, 2,
          // 4) becomes the row at (2, 1, 3). `value` is a plain function pointer, so a lambda
          // passed here cannot capture.
          rows.push_back({float(x - 1), float(y - 1), float(z - 1), value(x, y, z)});
        }
      }
    }
    return rows;
  }
  static float Value(int32_t s, int32_t t, int32_t l) { return static_cast<float>(100 * l + 10 * t + s) + 0.25F; }
};

TEST_F(Read3DDataTest, AFileLoadsWithItsLineAndTraceCountsInTheIndexOrderOfItsSorting) {
  struct Case {
    const char* direction;
    const char* constant;
    bool linesFirst;
  };
  for (const Case& c : {Case{"X", "Y", false}, Case{"y", "x", true}, Case{"Z", "Y", false}, Case{"Y", "Z", true}}) {
    SCOPED_TRACE(testing::Message() << c.direction << "/" << c.constant);
    const std::string path = ThreeDFile({3, 2}, 4, Value, c.direction, c.constant);
    // Cleared for each case, so that counts left by the case before cannot satisfy the checks
    // below.
    LineCount3D = TracesPerLine3D = 0;
    bool error = true;
    error = Read(path, 1, Primary3DData);
    EXPECT_FALSE(error);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_EQ(LineCount3D, 2);
    EXPECT_EQ(TracesPerLine3D, 3);
    EXPECT_EQ(LinesFirstSorting(), c.linesFirst);
    const auto element = [&](int32_t s, int32_t t, int32_t l) {
      return c.linesFirst ? Primary3DData(l, t, s) : Primary3DData(t, l, s);
    };
    // Each dimension is one larger than its count because indices start at 1: 2 lines give 3, 3
    // traces give 4 and 4 samples give 5. Lines and traces swap places with the sorting, while
    // samples stay the last index.
    EXPECT_EQ(c.linesFirst ? Primary3DData.Size1() : Primary3DData.Size2(), 3);
    EXPECT_EQ(c.linesFirst ? Primary3DData.Size2() : Primary3DData.Size1(), 4);
    EXPECT_EQ(Primary3DData.Size3(), 5);
    for (int32_t l = 1; l <= 2; ++l) {
      for (int32_t t = 1; t <= 3; ++t) {
        for (int32_t s = 1; s <= 4; ++s) {
          const int32_t expected = l == 2 && t == 3 ? 0 : 100 * l + 10 * t + s;  // line 2 is one trace short
          EXPECT_EQ(element(s, t, l), expected) << s << " " << t << " " << l;
        }
      }
    }
  }
}

TEST_F(Read3DDataTest, ValuesBeyondSixteenBitsSaturateWithAWarning) {
  const std::string path = ThreeDFile({2, 2}, 3, [](int32_t s, int32_t t, int32_t) {
    // Trace 1 overflows upwards and trace 2 downwards at sample 2. Sample 3 stays at 12 to show
    // that clipping leaves its neighbours alone.
    return s == 2 ? (t == 1 ? 40000.0F : -50000.0F) : 12.0F;
  });
  bool error = true;
  error = Read(path, 1, Primary3DData);
  EXPECT_FALSE(error);
  EXPECT_EQ(Primary3DData(1, 1, 2), 32767);
  // The lower limit mirrors the upper one: -50000 becomes -32767, not the -32768 that 16 bits
  // could hold.
  EXPECT_EQ(Primary3DData(2, 2, 2), -32767);
  EXPECT_EQ(Primary3DData(2, 2, 3), 12);
  EXPECT_EQ(prompter_.LastMessageText(),
            "warning - datavalues > 32767 found - clipping has been done - please decrase data values using "
            "arithmetic function multiplication");
}

TEST_F(Read3DDataTest, ABlockReadInPartsSideBySideHoldsEveryTraceAndTheWarningOfTheLastPart) {
  // 40 lines of 50 traces: read in many parts; only the very last sample saturates.
  const auto value = [](int32_t s, int32_t t, int32_t l) {
    // The clipped value sits in the last sample of the last trace, so the warning is lost if the
    // result of the final part is not passed on. All other values end in .5, which makes the
    // rounding rule visible: 102.5 gives 102, and 103.5 gives 104.
    return l == 40 && t == 50 && s == 3 ? -40000.0F : static_cast<float>(100 * l + 2 * t + s) - 0.5F;
  };
  const std::string path = ThreeDFile(std::vector<int32_t>(40, 50), 3, value);
  bool error = true;
  error = Read(path, 1, Primary3DData);
  ASSERT_FALSE(error);
  EXPECT_EQ(LineCount3D, 40);
  EXPECT_EQ(TracesPerLine3D, 50);
  int32_t wrong = 0;
  for (int32_t l = 1; l <= 40; ++l) {
    for (int32_t t = 1; t <= 50; ++t) {
      for (int32_t s = 1; s <= 3; ++s) {
        const float v = value(s, t, l);
        const int32_t expected = v < -32767 ? -32767 : static_cast<int32_t>(std::nearbyint(v));  // halves to even
        // Mismatches are counted instead of checked one by one, so a misplaced part yields one
        // number and not up to 6000 separate failures.
        wrong += Primary3DData(t, l, s) != expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(Primary3DData(1, 1, 1), 102);  // 102.5 rounds to even
  EXPECT_EQ(prompter_.LastMessageText(),
            "warning - datavalues > 32767 found - clipping has been done - please decrase data values using "
            "arithmetic function multiplication");
}

TEST_F(Read3DDataTest, TheProjectionFilterOfAWindowOverwritesItsDataAsTheWindowModeDoes) {
  // A compact reflector in line 1 of 2 lines x 12 traces x 64 samples.
  const auto reflector = [](int32_t s, int32_t t, int32_t l) {
    // Even samples hold +600 and odd ones -600, so the peak is 600 and a marked output sample is
    // 0.8 * 600 = 480.
    return l == 1 && t >= 5 && t <= 6 && s >= 30 && s <= 36 ? static_cast<float>(600 * (s % 2 == 0 ? 1 : -1)) : 0.0F;
  };
  shell::FileHeader.TimeDimension = "ns";
  const std::string path = ThreeDFile({12, 12}, 64, reflector);
  // Index 2 is the window number. The whole set is zeroed first so that nothing but the cell size
  // differs from 0.
  Display3DIntParams[2] = {};
  Display3DIntParams[2][P::CellSize] = 1;
  Display3DFloatParams[2][P::Frequency] = 100;
  Display3DFloatParams[2][P::Velocity] = 0.1F;
  Display3DFloatParams[2][P::EnergyFactor] = 1.5F;
  Display3DFloatParams[2][P::EnvelopeFactor] = 1;

  // Window 1 without display processing, then the window mode over a copy of its data.
  bool error = true;
  error = Read(path, 1, Primary3DData);
  ASSERT_FALSE(error);
  // The copy has to be taken before the window mode runs, because that overwrites the array it is
  // given. Primary3DData keeps the unfiltered values for the last check of this test.
  processing::T3DSmallIntArray expected = Primary3DData;
  bool cancel = false;
  processing::ProjectReconstructWindowRequest request{
      .Data = expected, .LineCount = 2, .TracesPerLine = 12, .LinesFirst = false, .Cancel = cancel};
  request.IntParams[P::CellSize] = 1;
  // Both paths get the same float parameters, so a difference between the blocks can come only
  // from how the reader calls the filter.
  request.FloatParams = Display3DFloatParams[2];
  processing::Process3DProjectReconstructWindow(request);

  // The same file into window 2 with "project/reconstruct".
  Display3DProcessing[2] = ProjectReconstructDisplay;
  error = Read(path, 2, Secondary3DData);
  ASSERT_FALSE(error) << prompter_.LastMessageText();
  EXPECT_EQ(LineCount3D, 2);
  EXPECT_EQ(TracesPerLine3D, 12);
  int32_t marked = 0;
  for (int32_t l = 1; l <= 2; ++l) {
    for (int32_t t = 1; t <= 12; ++t) {
      for (int32_t s = 1; s <= 64; ++s) {
        ASSERT_EQ(Secondary3DData(t, l, s), expected(t, l, s)) << s << " " << t << " " << l;
        if (expected(t, l, s) != 0) ++marked;
        ASSERT_TRUE(expected(t, l, s) == 0 || expected(t, l, s) == 480);
      }
    }
  }
  // Without this check two blocks of nothing but zeros would count as a match.
  EXPECT_GT(marked, 0);
  EXPECT_EQ(Primary3DData(5, 1, 30), 600) << "window 1 keeps its data";
}

TEST_F(Read3DDataTest, ASecondWindowsFileUnlikeTheFirstIsRefusedAndTheFirstBlockStays) {
  const std::string moreLines = ThreeDFile({3, 3, 3}, 4, Value, "X", "Y", "MORELINES.DAT");
  const std::string moreSamples = ThreeDFile({3, 3}, 5, Value, "X", "Y", "MORESAMPLES.DAT");
  // Three lines of two traces sorted along Y: the sorting puts lines first, unlike the first
  // file's X/Y, and the refusal names the orientation rather than the counts.
  const std::string crossed = ThreeDFile({2, 2, 2}, 4, Value, "Y", "X", "CROSSED.DAT");
  bool error = true;
  error = Read(ThreeDFile({3, 3}, 4, Value), 1, Primary3DData);
  ASSERT_FALSE(error);
  struct Case {
    std::string file;
    const char* message;
  };
  // The block of the same sample count is offered the adjustment, here cancelled.
  prompter_.QueueText(std::nullopt);
  // The loop has one queued answer, meant for the first case. The order of the cases therefore
  // matters: moreLines must come first to use up the cancelled label.
  for (const Case& c : {Case{moreLines, "second line must have the same number of traces and samples in all directions"},
                        Case{moreSamples, "second line must have the same number of samples"},
                        Case{crossed, "crossing orientation not allowed - use option flipXYsorting 3D-file under analyse "
                                      "for one of the 3D-files"}}) {
    error = Read(c.file, 2, Secondary3DData);
    EXPECT_TRUE(error);
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    EXPECT_EQ(LineCount3D, 2);
    EXPECT_EQ(TracesPerLine3D, 3);
    // The refused files have 5 samples or direction "Y", so the values 4 and "X" show that the
    // first file's header is in force again after each refusal.
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
    EXPECT_EQ(shell::FileHeader.ProfileDirection, "X");
    EXPECT_EQ(Reader3D.AdjustmentLabel, -1) << "no adjustment without a label";
  }
  // A label hands it over to the adjustment.
  prompter_.QueueText("12");
  // The same file that was refused above now loads without an error. The text "12" is stored as
  // the number 12, and the line count remains 2 although this file has 3 lines.
  error = Read(moreLines, 2, Secondary3DData);
  EXPECT_FALSE(error);
  EXPECT_EQ(Reader3D.AdjustmentLabel, 12);
  EXPECT_EQ(LineCount3D, 2) << "the first block's shape stays";

  // An empty name is reported by a message but is not an error, so callers cannot take a false
  // result as proof that data was loaded.
  error = Read("", 1, Primary3DData);
  EXPECT_FALSE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
}

}  // namespace
}  // namespace threed

namespace threed {
namespace {

TEST_F(Read3DDataTest, OnlyALineEndingShorterThanALongerOneBeforeItMakesTheLinesUnequal) {
  struct Case {
    std::vector<int32_t> lines;
    bool equal;
  };
  // A short first line (90, 100, 100) and a short last line (100, 100, 90) still count as equal.
  // The 90 in the middle does not, because a longer line comes both before and after it.
  for (const Case& c : {Case{{90, 100, 100}, true}, Case{{100, 90, 100}, false}, Case{{100, 100, 90}, true}}) {
    SCOPED_TRACE(testing::Message() << c.lines[0] << " " << c.lines[1] << " " << c.lines[2]);
    ASSERT_FALSE(Read(ThreeDFile(c.lines, 4, Value), 1, Primary3DData));
    EXPECT_EQ(Reader3D.EqualLineLengths3D, c.equal);
    EXPECT_EQ(TracesPerLine3D, 100);
    EXPECT_EQ(LineCount3D, 3);
  }
  EXPECT_EQ(Primary3DData(95, 3, 1), 0) << "the short last line of the last case ends in zeros";
}

TEST_F(Read3DDataTest, AnXyzGridIsScaledBy1000OnlyWhenEveryValueLiesBelow10) {
  struct Case {
    float largest;
    float scale;
  };
  // The magnitude decides: 9.5 and -9.5 are stored as 9500 and -9500, while a single value of
  // exactly 10 leaves the whole grid at scale 1.
  for (const Case& c : {Case{9.5F, 1000}, Case{-9.5F, 1000}, Case{10, 1}}) {
    SCOPED_TRACE(c.largest);
    // Static, because the lambda handed to GridRows must convert to a function pointer and so
    // cannot capture a local variable.
    static float largest = 0;
    largest = c.largest;
    const std::string hd = XyzData("GRID", "1", 3, 2, 4, GridRows(3, 2, 4, [](int32_t x, int32_t y, int32_t z) {
      return x == 3 && y == 2 && z == 4 ? largest : 0.25F * static_cast<float>(z);
    }));
    std::string file = hd;
    bool error = true;
    ASSERT_TRUE(Read3DDataIntoRam(file, error, 1, Primary3DData, XyzGridFormat, false)) << prompter_.LastMessageText();
    EXPECT_FALSE(error);
    EXPECT_EQ(file, PathOf("GRID.xyz")) << "the data file the description names";
    EXPECT_EQ(Reader3D.ValueScale3D[1], c.scale);
    EXPECT_EQ(Primary3DData(3, 2, 4), shell::RoundHalfEven(c.largest * c.scale));
    // z = 2 holds 0.5, which becomes 500 at scale 1000. At scale 1 it is a tie and rounds to the
    // even 0, so small values vanish without the scaling.
    EXPECT_EQ(Primary3DData(1, 1, 2), shell::RoundHalfEven(0.5 * c.scale));
    EXPECT_EQ(shell::FileHeader.SortingType, "xyz-data");
    EXPECT_EQ(TracesPerLine3D, 3);
    EXPECT_EQ(LineCount3D, 2);
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
  }
}

TEST_F(Read3DDataTest, AScatteredPointOnAGridPointGivesItsValueThereAndTheOthersAreWeightedMeans) {
  // Kind "3": the rows are points; the grid is 2 x 2 x 2 from (0, 0, 0) by 1.
  const std::vector<XyzRow> points = {{1, 1, 1, 777}, {0, 0, 0.5F, 100}, {0, 0, 0.5F, 300},
                                      {5, 5, 5, 50},  {1, 0, 0, 20},    {0, 1, 1, 40},
                                      {0, 0, 0, 11},  {1, 1, 0, 60}};
  std::string file = XyzData("POINTS", "3", 2, 2, 2, points);
  bool error = true;
  ASSERT_TRUE(Read3DDataIntoRam(file, error, 1, Primary3DData, XyzGridFormat, false)) << prompter_.LastMessageText();
  // Coordinates (1, 1, 1) are index (2, 2, 2). The distance there is 0 and 1 / distance has no
  // finite value, so a point that is hit gives its own value instead of entering the mean.
  EXPECT_EQ(Primary3DData(2, 2, 2), 777);
  EXPECT_EQ(Primary3DData(1, 1, 1), 11);
  // Grid point (0, 1, 0): every point weighs by 1 / (sum of cubed coordinate distances).
  double sum = 0;
  double weights = 0;
  for (const XyzRow& p : points) {
    // Point (0, 0, 0.5) gives 0 + 1 + 0.125 = 1.125, so each of the two points there weighs about
    // 0.89, while (5, 5, 5) gives 314 and hardly counts. No point lies on (0, 1, 0), so d is not
    // 0.
    const double d = std::pow(std::abs(p.X - 0), 3) + std::pow(std::abs(p.Y - 1), 3) + std::pow(std::abs(p.Z - 0), 3);
    sum += p.Value / d;
    weights += 1 / d;
  }
  EXPECT_EQ(Primary3DData(1, 2, 1), shell::RoundHalfEven(sum / weights));
}

TEST_F(Read3DDataTest, TheScatteredInterpolationGivesTheSameValuesOnOneThreadAndOnAll) {
  std::vector<XyzRow> points;
  // The periods 17, 11 and 7 share no factor and repeat together only after 1309 steps, so the 300
  // points all lie at different places.
  for (int k = 0; k < 300; ++k) points.push_back({0.37F * (k % 17), 0.53F * (k % 11), 0.71F * (k % 7), float(k * k % 97)});
  const XyzGrid grid{0, 0, 0, 0.5, 0.5, 0.5, 13, 9, 11};
  // The comparison is exact. Floating-point sums depend on the order of addition, so the points
  // must be summed in the same order for a grid point however the work is shared out.
  EXPECT_EQ(InterpolateScatteredPoints(points, grid, true), InterpolateScatteredPoints(points, grid));
}

TEST_F(Read3DDataTest, XyzCountsBeyondTheMemoryAndAHeaderOfAProfileAreRefusedBeforeAnythingIsWritten) {
  // The counts ask for 2.4e15 values, far beyond 32-bit arithmetic, while the data file has a
  // single row. The refusal must therefore come from the description's counts.
  std::string huge = XyzData("HUGE", "1", 200000, 200000, 60000, {{0, 0, 0, 5}});
  // Starts as false so that the check below proves the call itself set it.
  bool error = false;
  EXPECT_FALSE(Read3DDataIntoRam(huge, error, 1, Primary3DData, XyzGridFormat, false));
  EXPECT_TRUE(error);
  EXPECT_NE(prompter_.LastMessageText().find("not enough memory to load"), std::string::npos) << prompter_.LastMessageText();
  EXPECT_FALSE(platform::FileExists(PathOf("HUGE.PAR")));

  // Data named LINE1.DAT would give the header LINE1.PAR of the profile beside it.
  ThreeDFile({2, 2}, 4, Value, "X", "Y", "LINE1.DAT");
  // Taken from the header only: the XyzData call that follows replaces the contents of LINE1.DAT
  // with text rows but does not touch LINE1.PAR.
  const std::string before = Contents(PathOf("LINE1.PAR"));
  std::string file = XyzData("LINE1", "1", 2, 2, 1, GridRows(2, 2, 1, [](int32_t, int32_t, int32_t) { return 50.0F; }),
                             "LINE1.DAT");
  error = false;
  EXPECT_FALSE(Read3DDataIntoRam(file, error, 1, Primary3DData, XyzGridFormat, false));
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.LastMessageText(), "the header file " + PathOf("LINE1.PAR") +
                                             " belongs to a profile - the xyz-data are not loaded to keep it unchanged");
  EXPECT_EQ(Contents(PathOf("LINE1.PAR")), before);
}

TEST_F(Read3DDataTest, TheEnvelopeHoldsValuesJustAboveSixteenBitsWithoutAWarningAndClipsLargerOnes) {
  struct Case {
    float spike;
    bool warned;
  };
  // Both spikes are stored as 32767, so only the warning tells them apart: a slight excess such as
  // 33000 is accepted silently, 35000 is reported.
  for (const Case& c : {Case{33000, false}, Case{35000, true}}) {
    SCOPED_TRACE(c.spike);
    static float spike = 0;
    spike = c.spike;
    // The envelope of a single spike is the spike's magnitude at its sample.
    const std::string path = ThreeDFile({2}, 64, [](int32_t s, int32_t, int32_t) { return s == 32 ? spike : 0.0F; });
    Display3DProcessing[1] = 2;
    // The message count below is per case, so messages from before this load have to go first.
    prompter_.Clear();
    ASSERT_FALSE(Read(path, 1, Primary3DData));
    EXPECT_EQ(Primary3DData(1, 1, 32), 32767);
    EXPECT_EQ(prompter_.Messages().size(), c.warned ? 1U : 0U) << prompter_.LastMessageText();
  }
}

TEST_F(Read3DDataTest, SquaredValuesScaledByTheMeanKeepItAndSaturateAt32000) {
  // One trace whose 31 samples have the mean magnitude 100.
  const std::string path = ThreeDFile({1}, 31, [](int32_t s, int32_t, int32_t) {
    // The mean magnitude is (100 + 1000 + 2000) / 31 = 100. Squares are divided by it and keep the
    // sign: 100 stays 100, 1000 gives 10000, and -2000 gives -40000, which is clipped to -32000.
    return s == 1 ? 100.0F : s == 2 ? 1000.0F : s == 3 ? -2000.0F : 0.0F;
  });
  Reader3D.SquareAmplitudes = Reader3D.SquareAmplitudesUseMean = true;
  ASSERT_FALSE(Read(path, 1, Primary3DData));
  EXPECT_EQ(Primary3DData(1, 1, 1), 100);
  EXPECT_EQ(Primary3DData(1, 1, 2), 10000);
  EXPECT_EQ(Primary3DData(1, 1, 3), -32000);
  EXPECT_EQ(prompter_.LastMessageText(),
            "warning - datavalues > 32767 found - clipping has been done - please decrase data values using "
            "arithmetic function multiplication");
}

TEST_F(Read3DDataTest, ABlockAboveThePointLimitIsRescaledOrSubdividedAsChosenOrNotLoaded) {
  std::vector<Max3DChoice> asked;
  Max3DChoice answer = Max3DChoice::Rescale;
  // The callback refers to `answer` itself, so assigning it later changes the reply to the next
  // question. `asked` records how often the reader wanted one.
  Reader3D.AskMax3DDataPoints = [&](int32_t, int32_t, int32_t) {
    asked.push_back(answer);
    return answer;
  };
  // 8193 samples: every second sample, the last one of each pair kept, the 8193rd dropped.
  const std::string longTraces = ThreeDFile({2}, 8193, [](int32_t s, int32_t t, int32_t) { return float(s + 10 * t); });
  ASSERT_FALSE(Read(longTraces, 1, Primary3DData));
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4096);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1.0F);
  EXPECT_EQ(Primary3DData.Size3(), 4097);
  // The first kept sample is number 2 of trace 2, 2 + 20 = 22, and the last is number 8192. 8193 /
  // 2 gives 4096 whole pairs, and the time increment doubles with the thinning.
  EXPECT_EQ(Primary3DData(2, 1, 1), 22);
  EXPECT_EQ(Primary3DData(2, 1, 4096), 8192 + 20);

  // 20000 traces in one line: 3 parts of 6666; part 2 starts 6666 increments later.
  const std::string longLine =
      ThreeDFile({20000}, 2, [](int32_t, int32_t t, int32_t) { return float(t % 30000); }, "X", "Y", "LONG.DAT", 10.0);
  answer = Max3DChoice::Subdivide;
  ASSERT_FALSE(Read(longLine, 1, Primary3DData));
  EXPECT_EQ(Reader3D.SubdivisionCount3D, 3);
  EXPECT_EQ(TracesPerLine3D, 6666);
  EXPECT_EQ(Primary3DData(1, 1, 1), 1);
  Reader3D.SubdivisionIndex3D = 2;
  // The final `true` is noCheckScale: the reload keeps the earlier choice and loads the part
  // selected by SubdivisionIndex3D without calling the callback.
  ASSERT_FALSE(Read(longLine, 1, Primary3DData, ThreeDFileFormat, true));
  EXPECT_EQ(asked.size(), 2U) << "a reload asks nothing";
  EXPECT_DOUBLE_EQ(Axes3D.XStart3D, 10.0 + 6666 * 0.25);
  // Part 2 covers traces 6667 to 13332, and each trace holds its own number. The 20000 traces
  // leave 2 over after three parts of 6666.
  EXPECT_EQ(Primary3DData(1, 1, 1), 6667);
  EXPECT_EQ(Primary3DData(6666, 1, 1), 13332);

  answer = Max3DChoice::Cancel;
  EXPECT_TRUE(Read(longLine, 1, Primary3DData));
}

TEST_F(Read3DDataTest, ASecondFileStartingLaterIsShiftedOnTheOverlayAfterOneQuestion) {
  const std::string first = ThreeDFile({8, 8}, 3, [](int32_t, int32_t, int32_t) { return 0.0F; });
  const std::string later = ThreeDFile({8, 8}, 3, [](int32_t s, int32_t t, int32_t l) { return float(100 * l + 10 * t + s); },
                                       "X", "Y", "LATER.DAT", 0.5);
  ASSERT_FALSE(Read(first, 1, Primary3DData));
  // The first file is all 0, so with the larger magnitude the overlay shows the second file's
  // values unchanged, and overlaying it twice gives the same block as once.
  Reader3D.Overlay3DFile = Reader3D.OverlayUseAlwaysMaxValue = true;
  prompter_.QueueYesNo(true);
  ASSERT_FALSE(Read(later, 2, Primary3DData));
  // The repeated read must neither ask again nor add to the shift: one question and a shift of 2
  // remain.
  ASSERT_FALSE(Read(later, 2, Primary3DData));
  EXPECT_EQ(prompter_.Questions().size(), 1U);
  // The start is 0.5 later at a trace increment of 0.25, which makes 2 traces.
  EXPECT_EQ(Reader3D.ShiftTraces3D, 2);
  EXPECT_EQ(Primary3DData(3, 1, 1), 111) << "trace 1 at trace 3";
  // Trace 8 holds the second file's trace 6: 200 + 60 + 3 = 263. Its traces 7 and 8 would land
  // beyond the block and drop out.
  EXPECT_EQ(Primary3DData(8, 2, 3), 263);
  EXPECT_EQ(Primary3DData(2, 1, 1), 0);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileStart, 0.0) << "the start of window 1 again";
}

TEST_F(Read3DDataTest, AnOverlayTakesTheMeanTruncatedOrTheLargerMagnitude) {
  const std::string first = ThreeDFile({2}, 2, [](int32_t s, int32_t, int32_t) { return s == 1 ? -3.0F : 5.0F; });
  const std::string second = ThreeDFile({2}, 2, [](int32_t s, int32_t, int32_t) { return s == 1 ? 4.0F : 6.0F; },
                                        "X", "Y", "SECOND.DAT");
  struct Case {
    bool largest;
    int16_t first;
    int16_t second;
  };
  // The mean of 5 and 6 is 5.5 and must give 5; rounding half to even would give 6. With the
  // larger magnitude, 4 wins over -3.
  for (const Case& c : {Case{false, 0, 5}, Case{true, 4, 6}}) {
    // Loaded anew in each case because the overlay writes its result into window 1's own block.
    ASSERT_FALSE(Read(first, 1, Primary3DData));
    Reader3D.Overlay3DFile = true;
    Reader3D.OverlayUseAlwaysMaxValue = c.largest;
    ASSERT_FALSE(Read(second, 2, Primary3DData));
    Reader3D.Overlay3DFile = false;
    EXPECT_EQ(Primary3DData(1, 1, 1), c.first);
    EXPECT_EQ(Primary3DData(1, 1, 2), c.second);
  }
}

TEST_F(Read3DDataTest, TheMemoShowsTheNeedAndTheProgress) {
  ASSERT_FALSE(Read(ThreeDFile({100, 100, 100}, 256, Value), 1, Primary3DData));
  // The need includes the unused index 0 of each dimension: 101 * 4 * 257 values of 2 bytes are
  // 207656 bytes, or 202 whole units of 1024. The 100 * 3 * 256 samples alone would give 150.
  EXPECT_EQ(Reader3D.MemoLines, (std::vector<std::string>{"needed memory: 202 kybte", "100 % finished"}));
  EXPECT_EQ(Axes3D.XCount3D, 100);
  EXPECT_EQ(Axes3D.YCount3D, 3);
  EXPECT_EQ(Axes3D.ZCount3D, 256);
}

}  // namespace
}  // namespace threed
