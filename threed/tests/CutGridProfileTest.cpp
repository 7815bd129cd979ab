// The cut grid written as a refined profile, the export names and the world file of a cut.
#include "threed/CutGridProfile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace threed {
namespace {

// Cut grids are built in memory, written by WriteCutGridAsDataFile and checked by reading the
// files back with the shell's own header and trace readers. Writer and readers meet in
// shell::FileHeader and shell::Globals: SetUp points these at a temporary folder, the write takes
// its file names from them, and ReadBack then loads the header from disk into the same globals. A
// check of what the write itself left in the header therefore has to come before ReadBack. The
// tests of the export names and of the world file compare returned text and touch no file.
std::string FileText(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, text);
  return text;
}

// The samples equal `expected` to within float rounding of the blends.
void ExpectSamples(const std::vector<float>& samples, const std::vector<float>& expected) {
  // The loop indexes `expected` by the length of `samples`, so unequal sizes must stop here.
  // ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(samples.size(), expected.size());
  for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], expected[i], 1e-4) << i;
}

// The fields not set here keep their defaults; the tests that set no TraceFactor or SampleFactor
// rely on these acting as 1.
CutProfileGeometry UnitGeometry(CutDirection direction) {
  CutProfileGeometry g;
  g.Direction = direction;
  g.IncrementX = g.IncrementY = 1;
  return g;
}

class CutGridProfileTest : public platform::testsupport::SharedStateTest {
 protected:
  // The base class goes first, so that nothing it sets can replace the values assigned below.
  void SetUp() override {
    SharedStateTest::SetUp();
    // Blends such as 11.5 have to survive the file, which whole-number samples would not allow.
    shell::FileHeader.DataFormat = shell::DataFormatNewFloat;
    shell::FileHeader.ShowErrorMessages = false;
    data_ = folder_ / "CUT.DAT";
    shell::Globals.OutputFileName = data_;
    shell::FileHeader.OutputHeaderFileName = folder_ / "CUT.PAR";
  }

  // A grid of `columns` x `points` with value 100 c + 10 p at column c, point p.
  static CutGrid Grid(int32_t columns, int32_t points) {
    // Columns and points count from 1: column 3, point 4 holds 340. The values are distinct up to
    // 10 points; an eleventh in column 1 would equal point 1 of column 2, 210.
    CutGrid grid;
    grid.Resize(columns, points);
    for (int32_t c = 1; c <= columns; ++c) {
      for (int32_t p = 1; p <= points; ++p) grid(c, p) = 100 * c + 10 * p;
    }
    return grid;
  }

  // The header read back and every trace's samples.
  std::vector<std::vector<float>> ReadBack() {
    // The header has to be read before the traces, because the sample and trace counts used below
    // come from it.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data_);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    platform::RecordFile file;
    // An ASSERT cannot stand here, since it returns without a value and this method returns the
    // traces.
    EXPECT_TRUE(shell::OpenTraceFile(file, data_));
    std::vector<std::vector<float>> traces;
    shell::SampleArray samples{};
    const int32_t n = shell::FileHeader.NumberOfSamples;
    for (int32_t k = 0; k < shell::FileHeader.NumberOfTraces; ++k) {
      // A file that ends early gives fewer traces than its header announces, which the callers'
      // checks of traces.size() then show.
      if (!shell::ReadTrace(file, samples, n)) break;
      // Samples count from 1 in the array, so element 0 is left out.
      traces.emplace_back(samples.begin() + 1, samples.begin() + 1 + n);
      // ReadTrace puts the trace header into shared state that the next read replaces, hence the
      // copy. headers_ is not cleared between calls, so its indices match the traces of a test's
      // first ReadBack.
      headers_.push_back(shell::Traces.TraceHeader);
    }
    return traces;
  }

  platform::testsupport::TempFolder folder_;
  std::string data_;
  std::vector<shell::TTraceHeader> headers_;
};

TEST_F(CutGridProfileTest, FactorsOfOneWriteExactlyTheCutsPoints) {
  const CutGrid grid = Grid(3, 4);
  CutProfileGeometry g = UnitGeometry(CutDirection::XCuts);
  g.IncrementX = 0.5;
  g.IncrementY = 2;
  g.OriginX = 10;
  g.OriginY = 4;
  g.CutPosition = 7;
  // The 110 letters do not fit one comment line: the last 10 are expected in CommentLines[12].
  g.Description = std::string(110, 'd');
  ASSERT_TRUE(WriteCutGridAsDataFile(grid, g));
  const auto traces = ReadBack();
  ASSERT_EQ(traces.size(), 3U);
  for (int32_t k = 1; k <= 3; ++k) {
    // Without refinement nothing is blended, so the floats must match exactly.
    EXPECT_EQ(traces[static_cast<size_t>(k - 1)], (std::vector<float>{100.0F * k + 10, 100.0F * k + 20, 100.0F * k + 30,
                                                                        100.0F * k + 40}));
    EXPECT_EQ(headers_[static_cast<size_t>(k - 1)].EnsembleNumber, k);
  }
  // Columns of an x-cut run along y: the third lies at 10 + 2 * 0.5 = 11, while x stays at the cut
  // position 7.
  EXPECT_DOUBLE_EQ(headers_[2].ShotY, 11);
  EXPECT_DOUBLE_EQ(headers_[2].ShotX, 7);
  EXPECT_DOUBLE_EQ(headers_[2].Distance, 11);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.ProfileDirection.View(), "Y");
  EXPECT_EQ(h.ProfileConstant.View(), "X");
  EXPECT_DOUBLE_EQ(h.YStart, 10);
  EXPECT_DOUBLE_EQ(h.YEnd, 11);
  EXPECT_DOUBLE_EQ(h.StartTime, 4);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 2);
  EXPECT_EQ(h.CommentLines[12].View(), std::string(10, 'd'));
}

// Traces and samples grow differently. 4 columns at factor 3 give (4 - 1) * 3 + 1 = 10 traces,
// ending on the last column; 2 points at factor 2 give 2 * 2 = 4 samples, the last repeating the
// point before it.
TEST_F(CutGridProfileTest, RefinementBlendsColumnsAndPointsAndRepeatsTheLastPoint) {
  CutGrid grid = Grid(4, 2);
  grid(1, 1) = 10;
  grid(1, 2) = 13;
  grid(2, 1) = 40;
  grid(2, 2) = 43;
  CutProfileGeometry g = UnitGeometry(CutDirection::YCuts);
  g.IncrementX = 3;
  g.TraceFactor = 3;
  g.SampleFactor = 2;
  ASSERT_TRUE(WriteCutGridAsDataFile(grid, g));
  const auto traces = ReadBack();
  ASSERT_EQ(traces.size(), 10U);
  ExpectSamples(traces[0], {10, 11.5F, 13, 13});
  // One third of the way from column 1 to column 2: 10 + (40 - 10) / 3 = 20.
  ExpectSamples(traces[1], {20, 21.5F, 23, 23});
  ExpectSamples(traces[2], {30, 31.5F, 33, 33});
  ExpectSamples(traces[3], {40, 41.5F, 43, 43});
  ExpectSamples(traces[6], {310, 315, 320, 320});
  ExpectSamples(traces[9], {410, 415, 420, 420});
  // The spacings shrink with the factors: 3 / 3 = 1 and 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.5F);
}

TEST_F(CutGridProfileTest, SnapshotFilesSwapTheSliceAndTheYCutGeometry) {
  struct Case {
    CutDirection Direction;
    const char* Sorting;
    const char* Constant;
    int32_t DataType;
  };
  for (const Case c : {Case{CutDirection::YCuts, "ZERO-OFFSET", "Y", 0}, Case{CutDirection::Slices, "ZERO-OFFSET", "Z", 4},
                       Case{CutDirection::Slices, "FD-Snapshots 3", "Y", 0}, Case{CutDirection::YCuts, "FD-Snapshots", "Z", 4}}) {
    shell::FileHeader.SortingType = c.Sorting;
    // 2 and "Q" are markers that no case expects as a result of its own: the write must replace
    // the data type but leave the profile direction in the shared header as it was.
    shell::FileHeader.DataType = 2;
    shell::FileHeader.ProfileDirection = "Q";
    CutProfileGeometry g = UnitGeometry(c.Direction);
    g.CutPosition = 5;
    ASSERT_TRUE(WriteCutGridAsDataFile(Grid(2, 2), g));
    EXPECT_EQ(shell::FileHeader.DataType, c.DataType) << c.Sorting;
    EXPECT_EQ(shell::FileHeader.ProfileDirection.View(), "Q");
    ReadBack();
    EXPECT_EQ(shell::FileHeader.ProfileConstant.View(), c.Constant) << c.Sorting;
    // The cut position goes to the start of whichever axis is constant, z for data type 4 and y
    // otherwise.
    EXPECT_DOUBLE_EQ(c.DataType == 4 ? shell::FileHeader.ZStart : shell::FileHeader.YStart, 5);
  }
}

TEST_F(CutGridProfileTest, AFailedWriteOrAnOversizedCutLeavesTheEarlierProfile) {
  platform::WriteFileAtomically(data_, "earlier");
  const CutGrid big = Grid(400, 400);
  {
    // 400 x 400 samples exceed 20000 bytes even at one byte each, so the write fails part way. The
    // limit ends with this block, before the files are examined.
    const platform::testsupport::FileSizeLimit limit(20000);
    EXPECT_FALSE(WriteCutGridAsDataFile(big, UnitGeometry(CutDirection::XCuts)));
  }
  EXPECT_EQ(FileText(data_), "earlier");
  EXPECT_FALSE(platform::FileExists(folder_ / "CUT.PAR"));
  CutProfileGeometry tooLong = UnitGeometry(CutDirection::XCuts);
  tooLong.SampleFactor = 2;
  // 40000 points at factor 2 would make traces of 80000 samples; this is refused without any limit
  // on the file size.
  EXPECT_FALSE(WriteCutGridAsDataFile(Grid(2, 40000), tooLong));
  EXPECT_EQ(FileText(data_), "earlier");
}

TEST(CutExportNamesTest, OnlyTheProfileNameIsCutToSeventySixCharacters) {
  EXPECT_EQ(CutExportBaseName("/p/line3d.dat", "x: 12.5"), "LINE3D_x_ 12_5");
  const std::string longName = "/p/" + std::string(80, 'a') + ".dat";
  const std::string label = "t: 3.25";
  EXPECT_EQ(CutExportBaseName(longName, label), std::string(80, 'A') + "_t_ 3_25");
  // The label with its underscore takes 8 characters, leaving 76 - 8 = 68 for the line name.
  // Shortening the name and not the label keeps the profiles of different cuts apart.
  const std::string profile = CutProfileBaseName(longName, label);
  EXPECT_EQ(profile.size(), 76U);
  EXPECT_EQ(profile, std::string(68, 'A') + "_t_ 3_25");
  EXPECT_EQ(CutProfileBaseName("/p/line3d.dat", "x: 12.5"), "LINE3D_x_ 12_5");
}

// Each point is the centre of a cell, so the picture reaches half a spacing beyond the outer
// points: 100 - 1 = 99 on the left and 54 + 0.5 = 54.5 at the top. A pixel covers 20 / 20 = 1 by 5
// / 10 = 0.5, and its height is negative because rows run downward.
TEST(CutExportNamesTest, TheWorldFilePlacesTheCentreOfTheUpperLeftPixel) {
  // 10 x 5 points spaced 2 and 1 from (100, 50) in a picture of 20 x 10 pixels.
  std::istringstream lines(CutWorldFileText(20, 10, 10, 5, 2, 1, 100, 50));
  std::vector<double> v;
  // Reading stops at the end or at the first text that is no number, so the count of 6 also
  // catches stray words.
  for (double x = 0; lines >> x;) v.push_back(x);
  ASSERT_EQ(v.size(), 6U);
  EXPECT_DOUBLE_EQ(v[0], 1);
  EXPECT_DOUBLE_EQ(v[3], -0.5);
  // Outer edges 99 .. 119 and 49.5 .. 54.5.
  EXPECT_DOUBLE_EQ(v[4] - v[0] / 2, 99);
  EXPECT_DOUBLE_EQ(v[5] - v[3] / 2, 54.5);
  EXPECT_DOUBLE_EQ(v[4] - v[0] / 2 + 20 * v[0], 119);
  EXPECT_DOUBLE_EQ(v[5] - v[3] / 2 + 10 * v[3], 49.5);
}

}  // namespace
}  // namespace threed
