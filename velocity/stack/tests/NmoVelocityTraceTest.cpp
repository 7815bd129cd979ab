// The velocity traces of the NMO run: raster profiles in time and depth, the 2D model list and
// the constant velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "shell/profile/HeaderBackup.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityState.h"
#include "velocity/stack/NmoVelocityTrace.h"

namespace velocity {
namespace {

// Builds the velocity trace that the NMO run uses at one position and compares it sample by
// sample, for raster files, the 2D model list and a constant velocity. A test writes its raster or
// model first and describes the data afterwards, because both go through shell::FileHeader and the
// data must have the last word. TraceAt then prepares a source from the request and fills the
// trace from it. Velocities are expected in metres per time unit of the data, and 0 means no
// moveout.
class NmoVelocityTraceTest : public shell::scantest::ScanTest {
 protected:
  // RASTER.DAT: three traces at 0, 10 and 20 with samples value(t, i) over `timeDimension`
  // (sample increment `increment`).
  std::string WriteRaster(int32_t samples, const char* timeDimension, float increment,
                          const std::function<float(int32_t, int32_t)>& value) {
    // Set before the profile is written so that the raster carries its own unit, which may be a
    // time or, as METER, a depth.
    shell::FileHeader.TimeDimension = timeDimension;
    return WriteProfile("RASTER.DAT", {.traces = 3, .samples = static_cast<uint16_t>(samples), .traceIncrement = 10,
                                       .timeIncrement = increment},
                        [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = value(t, i);
                        });
  }

  // The data: `samples` samples of `dt` in `timeDimension` from 0, distances in metres.
  static void DescribeData(int32_t samples, float dt, const char* timeDimension) {
    // The save comes last, so the saved header holds the values of the data and not those of the
    // raster.
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.NumberOfSamples = static_cast<uint16_t>(samples);
    h.TimeIncrement = dt;
    h.StartTime = 0;
    h.TimeDimension = timeDimension;
    h.DistanceDimension = "METER";
    shell::SaveFileHeaderGlobals();
  }

  // The velocity trace at `position` of a run of `request`.
  std::vector<float> TraceAt(const NMOStackRequest& request, double position) {
    NmoVelocitySource source;
    EXPECT_TRUE(PrepareNmoVelocitySource(request, source)) << prompter_.LastMessageText();
    // Places count from 1, hence the extra one. The filler -1 differs from 0, so a place that was
    // never written cannot pass as no moveout.
    std::vector<float> v(static_cast<size_t>(source.Samples) + 1, -1.0F);
    EXPECT_TRUE(BuildNmoVelocityTrace(source, position, v)) << prompter_.LastMessageText();
    return v;
  }

  NMOStackRequest Raster(StackModelKind kind, const std::string& file) const {
    return {.ModelKind = kind, .StackModelFileName = file};
  }
};

TEST_F(NmoVelocityTraceTest, ARasterInMetresPerNanosecondOrInPermittivities) {
  struct Case {
    float first, second;  // the raster's first two samples
    float expectedFirst, expectedSecond;
  };
  // Permittivities become 0.3 / sqrt(e) m/ns: 9 gives 0.1 and 4 gives 0.15. The third case shows
  // that the raster is judged as a whole, since its 9 stays a velocity after a first sample of
  // 0.5.
  for (const Case& c : {Case{0.1F, 0.12F, 0.1F, 0.12F}, Case{9, 4, 0.1F, 0.15F}, Case{0.5F, 9, 0.5F, 9}}) {
    const std::string raster = WriteRaster(2, "ns", 1, [&](int32_t, int32_t i) { return i == 1 ? c.first : c.second; });
    DescribeData(2, 1, "ns");
    const std::vector<float> v = TraceAt(Raster(StackModelKind::MeanRaster, raster), 0);
    EXPECT_FLOAT_EQ(v[1], c.expectedFirst) << c.first;
    EXPECT_FLOAT_EQ(v[2], c.expectedSecond) << c.first;
  }
}

TEST_F(NmoVelocityTraceTest, PositionsBeyondTheRasterTakeItsFirstAndLastTrace) {
  // The traces at 0, 10 and 20 have the velocities 0.06, 0.07 and 0.08, the same at every sample.
  const std::string raster = WriteRaster(4, "ns", 1, [](int32_t t, int32_t) { return 0.05F + 0.01F * t; });
  DescribeData(4, 1, "ns");
  struct Case {
    double position;
    float velocity;
  };
  // Position 11 takes the trace at 10 unchanged; interpolating between the traces would give
  // 0.071.
  for (const Case& c : {Case{-50, 0.06F}, Case{11, 0.07F}, Case{500, 0.08F}}) {
    EXPECT_FLOAT_EQ(TraceAt(Raster(StackModelKind::MeanRaster, raster), c.position)[3], c.velocity) << c.position;
  }
}

TEST_F(NmoVelocityTraceTest, ADepthRasterGivesZeroBeforeItsFirstTimeAndHoldsTheLastVelocity) {
  // 0.1 m/ns from 0 m in steps of 1 m: depth z lies at 2 z / 0.1 = 20 z ns, data sample 2 z.
  const std::string raster = WriteRaster(8, "METER", 1, [](int32_t, int32_t) { return 0.1F; });
  // The data step of 10 ns differs from the raster step of 1 m, so the raster has to be converted
  // from depth to time and resampled.
  DescribeData(12, 10, "ns");
  const std::vector<float> v = TraceAt(Raster(StackModelKind::MeanRaster, raster), 0);
  EXPECT_EQ(v[1], 0) << "before the first mapped time: no moveout";
  for (const int32_t i : {2, 3, 4, 5, 8}) EXPECT_FLOAT_EQ(v[static_cast<size_t>(i)], 0.1F) << i;
  // These places must hold the velocity too, not fall back to the 0 used before the first mapped
  // time.
  for (const int32_t i : {9, 12}) EXPECT_FLOAT_EQ(v[static_cast<size_t>(i)], 0.1F) << "beyond the raster " << i;
}

TEST_F(NmoVelocityTraceTest, ALayerRasterInTimeGivesTimeWeightedMeansInTheDataTimeUnit) {
  // 2000 and 4000 m/s in two equal time steps: means 2000 and 3000, in m/ms 2 and 3.
  const std::string raster = WriteRaster(2, "ms", 1, [](int32_t, int32_t i) { return i == 1 ? 2000.0F : 4000.0F; });
  DescribeData(3, 1, "ms");
  // As layer velocities the samples are averaged from the top: (2000 + 4000) / 2 = 3000 m/s, which
  // is 3 m/ms. An rms mean would give 3.16, and the samples taken as they stand would give 4.
  const std::vector<float> v = TraceAt(Raster(StackModelKind::LayerRaster, raster), 0);
  EXPECT_FLOAT_EQ(v[1], 2);
  EXPECT_FLOAT_EQ(v[2], 3);
  EXPECT_FLOAT_EQ(v[3], 3) << "beyond the raster: its last velocity";
}

TEST_F(NmoVelocityTraceTest, AnEmptyTwoDModelListGivesNoMoveout) {
  // The list is global, so it is emptied here whatever was in it before.
  TwoDModelNames.clear();
  DescribeData(5, 1, "ns");
  // An empty list is no error at this level: the source is prepared and the trace is all zeros.
  const std::vector<float> v = TraceAt({.ModelKind = StackModelKind::TwoDModel}, 3);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(v[static_cast<size_t>(i)], 0) << i;
}

TEST_F(NmoVelocityTraceTest, TheConstantVelocityStackTakesTheSlantMinimumInTheDataUnits) {
  DescribeData(4, 1, "ms");
  // The mode goes before the model kind: the raster named here was never written, yet preparing
  // the source succeeds. The slant maximum and increment have no effect, and 1500 m/s becomes 1.5
  // m/ms.
  const std::vector<float> v = TraceAt({.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 1500,
                                        .SlantMaximumVelocity = 9000, .SlantVelocityIncrement = 100,
                                        .ModelKind = StackModelKind::MeanRaster, .StackModelFileName = "none.DAT"},
                                       0);
  for (int32_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(v[static_cast<size_t>(i)], 1.5F) << i;
}

TEST_F(NmoVelocityTraceTest, TheTwoDModelGivesTheRmsVelocityOfItsModels) {
  std::filesystem::create_directory(folder_ / "ROHDATA");
  // The model names in the list carry no folder; they are found in ROHDATA below the project
  // folder.
  shell::Globals.ProjectDir = folder_.Path();
  // 0.1 m/ns down to 1 m (20 ns two-way), 0.2 below.
  folder_.Write("ROHDATA/A.VEL", "m\r\nMETER\r\n0 0\r\n0 0.1\r\n1 0.1\r\n1 0.2\r\n100 0.2\r\n");
  TwoDModelNames = {"A.VEL"};
  // Sample 41 is 40 ns, so the trace reaches as far below the layer boundary at 20 ns as above it.
  DescribeData(41, 1, "ns");
  const std::vector<float> v = TraceAt({.ModelKind = StackModelKind::TwoDModel}, 0);
  // Sample 11 is 10 ns, still inside the upper layer, where the rms velocity equals the layer's
  // own.
  EXPECT_NEAR(v[11], 0.1F, 1e-4);
  // At 40 ns: 20 ns at 0.1 and 20 ns at 0.2, vrms = sqrt((0.01 * 20 + 0.04 * 20) / 40).
  EXPECT_NEAR(v[41], std::sqrt((0.01 * 20 + 0.04 * 20) / 40), 2e-3);
}

}  // namespace
}  // namespace velocity
