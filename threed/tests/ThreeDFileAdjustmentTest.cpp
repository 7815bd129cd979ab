// Two 3D-files onto one raster: the extents of a file, the proposed raster, the balanced zero
// padding and the padded file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "processing/steps/tests/ThreeDFileFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "threed/ThreeDFileAdjustment.h"

namespace threed {
namespace {

class ThreeDFileAdjustmentTest : public ThreeDFileTest {
 protected:
  // `lines` lines of `traces` traces of 4 samples (value 100 l + t), trace increment 0.25, the
  // lines starting at `along` and the first line at `across`.
  std::string Block(const std::string& name, int32_t lines, int32_t traces, const char* direction,
                    const char* constant, double along, double across, float lineIncrement = 0.5F) {
    const std::string path = ThreeDFile(std::vector<int32_t>(static_cast<size_t>(lines), traces), 4,
                                        [](int32_t, int32_t t, int32_t l) { return float(100 * l + t); }, direction,
                                        constant, name, along);
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ProfileStart = along;
    h.ProfileEnd = along + (traces - 1) * 0.25;
    h.ConstantStart = across;
    h.LineIncrement = lineIncrement;
    h.ConstantEnd = across + (lines - 1) * double{lineIncrement};
    const bool alongX = direction[0] == 'X';
    (alongX ? h.XStart : h.YStart) = h.ProfileStart;
    (alongX ? h.XEnd : h.YEnd) = h.ProfileEnd;
    (alongX ? h.YStart : h.XStart) = h.ConstantStart;
    (alongX ? h.YEnd : h.XEnd) = h.ConstantEnd;
    h.OutputHeaderFileName = shell::HeaderFileNameFor(path);
    EXPECT_TRUE(shell::WriteFileHeader(false));
    return path;
  }
  // Sample 1 and the EnsembleNumber of every trace of `name`, read through its header.
  static std::vector<std::pair<float, int32_t>> Traces(const std::string& name) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(name);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    platform::RecordFile file;
    EXPECT_TRUE(shell::OpenTraceFile(file, name));
    shell::SampleArray samples{};
    std::vector<std::pair<float, int32_t>> traces;
    while (shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples)) {
      const int32_t line = shell::Traces.TraceHeader.EnsembleNumber;
      traces.emplace_back(samples[1], line);
    }
    return traces;
  }
};

TEST(ThreeDFileAdjustment, TheProposedIncrementDividesTheLineSpacing) {
  struct Case {
    double lineIncrement, traceIncrement, proposal;
  };
  for (const Case& c : {Case{0.5, 0.05, 0.05}, Case{1.0, 0.03, 1.0 / 30}, Case{1.0, 0.25, 0.25},
                        Case{0.1, 0.5, 0.1}}) {
    EXPECT_NEAR(ProposedRasterIncrement(c.lineIncrement, c.traceIncrement), c.proposal, 1e-12) << c.traceIncrement;
  }
  EXPECT_FALSE(RasterDividesLineIncrement(0.25, 0.1));
  EXPECT_TRUE(RasterDividesLineIncrement(0.5, 0.1));
  EXPECT_TRUE(RasterDividesLineIncrement(1.0, 1.0 / 30));
  EXPECT_FALSE(RasterDividesLineIncrement(0.5, 0));
}

TEST(ThreeDFileAdjustment, PaddingFillsTheTargetAndARoundingExcessLeavesOutATraceBeforeFirst) {
  struct Case {
    double first, last;
    int32_t count;
    int32_t before, after;
  };
  // Target 0..12 at 0.1 (121 points).
  for (const Case& c : {Case{0, 10, 101, 0, 20}, Case{2, 12, 101, 20, 0}, Case{0, 12, 121, 0, 0},
                        // Round(1.5) + 10 points + Round(0.5) exceed 121 by one: one less before.
                        Case{0.15, 12.05, 120, 1, 0}}) {
    const AxisPadding p = BalancedPadding(c.first, c.last, 0, 12, 0.1, c.count, 121);
    EXPECT_EQ(p.Before, c.before) << c.first;
    EXPECT_EQ(p.After, c.after) << c.first;
  }
  // Without a trace before to leave out, the one after goes.
  const AxisPadding p = BalancedPadding(0, 12.1, 0, 12, 0.1, 122, 121);
  EXPECT_EQ(p.Before, 0);
  EXPECT_EQ(p.After, 0);
}

TEST_F(ThreeDFileAdjustmentTest, ExtentsFollowTheSortingAndTheProposalIsTheUnion) {
  ThreeDFileExtents first;
  ASSERT_TRUE(Get3DFileExtents(Block("FIRST.DAT", 3, 5, "X", "Y", 1, 2), first));
  EXPECT_EQ(first.Sorting, 0);
  EXPECT_EQ(first.Nx, 5);
  EXPECT_EQ(first.Ny, 3);
  EXPECT_DOUBLE_EQ(first.XFirst, 1);
  EXPECT_DOUBLE_EQ(first.XLast, 2);
  EXPECT_DOUBLE_EQ(first.YFirst, 2);
  EXPECT_DOUBLE_EQ(first.YLast, 3);
  EXPECT_EQ(first.Nz, 4);
  // Lines along y: x takes the line values.
  ThreeDFileExtents second;
  ASSERT_TRUE(Get3DFileExtents(Block("SECOND.DAT", 4, 6, "Y", "X", 1.5, 0), second));
  EXPECT_EQ(second.Sorting, 1);
  EXPECT_EQ(second.Nx, 4);
  EXPECT_EQ(second.Ny, 6);
  EXPECT_DOUBLE_EQ(second.XFirst, 0);
  EXPECT_DOUBLE_EQ(second.XLast, 1.5);
  EXPECT_DOUBLE_EQ(second.YFirst, 1.5);
  EXPECT_DOUBLE_EQ(second.YLast, 2.75);
  const AdjustmentRaster r = ProposeAdjustment(first, 0.5, 0.25, second);
  EXPECT_DOUBLE_EQ(r.XStart, 0);
  EXPECT_DOUBLE_EQ(r.XEnd, 2);
  EXPECT_DOUBLE_EQ(r.YStart, 1.5);
  EXPECT_DOUBLE_EQ(r.YEnd, 3);
  EXPECT_DOUBLE_EQ(r.Increment, 0.25);
}

TEST_F(ThreeDFileAdjustmentTest, PaddingAddsZeroTracesToEachLineAndZeroLinesAround) {
  // 2 lines of 3 traces, x 0.5..1, y 0..0.25, on the raster 0.25..1.25 x 0..0.75 at 0.25: one
  // zero trace before and one after each line, two zero lines after.
  const std::string file = Block("PAD.DAT", 2, 3, "X", "Y", 0.5, 0, 0.25F);
  AdjustmentRaster raster{0.25, 1.25, 0, 0.75, 0.25};
  ASSERT_TRUE(PadThreeDFileToRaster(file, raster));
  const std::vector<std::pair<float, int32_t>> traces = Traces(file);
  ASSERT_EQ(traces.size(), 4U * 5U);
  const std::vector<float> line1 = {0, 101, 102, 103, 0};
  const std::vector<float> line2 = {0, 201, 202, 203, 0};
  for (size_t t = 0; t < 5; ++t) {
    EXPECT_EQ(traces[t].first, line1[t]) << t;
    EXPECT_EQ(traces[5 + t].first, line2[t]) << t;
    EXPECT_EQ(traces[10 + t].first, 0);
    EXPECT_EQ(traces[15 + t].first, 0);
    for (int32_t l = 0; l < 4; ++l) EXPECT_EQ(traces[static_cast<size_t>(5 * l) + t].second, l + 1);
  }
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 20);
  EXPECT_DOUBLE_EQ(h.ProfileStart, 0.25);
  EXPECT_DOUBLE_EQ(h.ConstantStart, 0);
  EXPECT_DOUBLE_EQ(h.XStart, 0.25);
  EXPECT_DOUBLE_EQ(h.XEnd, 1.25);
  EXPECT_DOUBLE_EQ(h.YStart, 0);
  EXPECT_DOUBLE_EQ(h.YEnd, 0.75);
}

}  // namespace
}  // namespace threed
