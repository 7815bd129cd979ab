// "timedepth conversion" through the filter runner: the depth axis of the output, the sample at
// the two-way time of each depth, and the velocity sources.
#include "processing/steps/TimeDepthConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/VelocityRaster.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

using P = TimeDepthParams;

class TimeDepthConversionTest : public StepTest {
 protected:
  // LINE1.DAT of 2 traces in `unit`, `samples` samples every `increment` from 0, all 1 but a
  // spike of 5 at `spike` (0: none; then every sample is 1).
  std::string Section(const char* unit, uint16_t samples, float increment, int32_t spike) {
    FileHeader().TimeDimension = unit;
    FileHeader().StartTime = 0;
    const std::string input =
        WriteProfile("LINE1.DAT", {.traces = 2, .samples = samples, .traceIncrement = 1, .timeIncrement = increment},
                     [&](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                       for (int32_t i = 1; i <= samples; ++i) s[i] = spike == 0 ? 1.0F : (i == spike ? 5.0F : 0.0F);
                     });
    PrepareStep(input, "timedepth conversion");
    return input;
  }
  static shell::FileHeaderGlobals& FileHeader() { return shell::FileHeader; }
  static void Params(int32_t kind, int32_t source, float minDepth, float maxDepth, float velocity) {
    Step().IntParams[P::Kind] = static_cast<int16_t>(kind);
    Step().IntParams[P::Source] = static_cast<int16_t>(source);
    Step().FloatParams[P::MinDepth] = minDepth;
    Step().FloatParams[P::MaxDepth] = maxDepth;
    Step().FloatParams[P::Velocity] = velocity;
  }
  // The first output trace after a run that must succeed.
  std::vector<float> Converted() {
    const RunResult result = RunFilter();
    EXPECT_FALSE(result.failed);
    const std::vector<OutputTrace> traces = ReadOutput();
    EXPECT_EQ(traces.size(), 2u);
    return traces.empty() ? std::vector<float>{} : traces[0].samples;
  }
};

TEST_F(TimeDepthConversionTest, ConstantVelocitySetsTheDepthRangeAndPlacesAReflectorAtItsDepth) {
  // A reflector at 20 ns under 0.1 m/ns lies at 1 m.
  Section("ns", 500, 0.2F, 101);
  Params(P::ConstantVelocity, 0, 3, 7, 0.1F);
  const std::vector<float> out = Converted();
  EXPECT_FLOAT_EQ(FileHeader().StartTime, 0);
  EXPECT_NEAR(FileHeader().TimeIncrement, 0.01, 1e-6);
  EXPECT_EQ(FileHeader().TimeDimension, "METER");
  EXPECT_EQ(FileHeader().YAxisText, "DEPTH[METER]");
  EXPECT_FLOAT_EQ(Step().FloatParams[P::MinDepth], 0);
  EXPECT_NEAR(Step().FloatParams[P::MaxDepth], 4.99, 1e-5);
  EXPECT_EQ(Step().IntParams[P::Source], P::ConstantSource);
  // Depth 1 m is output sample 101.
  ASSERT_EQ(out.size(), 500u);
  int32_t placed = 0;
  for (int32_t i = 1; i <= 500; ++i) {
    if (out[i - 1] == 5) placed = placed == 0 ? i : placed;
  }
  EXPECT_NEAR(placed, 101, 1);
}

TEST_F(TimeDepthConversionTest, DepthsBeyondTheLastSampleAndAFlatDepthRange) {
  // Twice the depth range of the section: the lower half has no input sample.
  Section("ns", 100, 1, 0);
  Params(P::TwoDVelocity, P::ConstantSource, 0, 9.9F, 0.1F);
  std::vector<float> out = Converted();
  EXPECT_EQ(out[49], 1);
  EXPECT_EQ(out[60], 0);
  EXPECT_EQ(out[99], 0);

  // zmax = zmin: by depth every sample is the input at the two-way time of zmin (20.5 ns).
  Section("ns", 100, 1, 21);
  Params(P::TwoDVelocity, P::ConstantSource, 1.025F, 1.025F, 0.1F);
  out = Converted();
  EXPECT_EQ(out, std::vector<float>(100, 5.0F));
  // By time nothing is placed.
  Section("ns", 100, 1, 0);
  Params(P::TwoDVelocity, P::AdaptationSource, 1, 1, 0);
  velocity::Adaptations.AdaptationCount = 1;
  velocity::Adaptations.AdaptationTable.Points[1].Velocity = 0.1F;
  out = Converted();
  EXPECT_EQ(out, std::vector<float>(100, 0.0F));
}

TEST_F(TimeDepthConversionTest, AdaptationsGiveTheWeightOfAllPointsByTime) {
  // Points at normalised distances 1 (left, 100 m/s) and 3 (right, 200 m/s): "ALLE" gives 110
  // m/s at trace 1 (x = 0), the spike at 20 ms then lies at 1.1 m.
  Section("ms", 201, 1, 21);
  Params(P::TwoDVelocity, P::AdaptationSource, 0, 2, 0);
  velocity::AdaptationState& a = velocity::Adaptations;
  a.AdaptationCount = 2;
  a.AdaptationTable.Points[1].Position = -1;
  a.AdaptationTable.Points[1].Velocity = 100;
  a.AdaptationTable.Points[2].Position = 3;
  a.AdaptationTable.Points[2].Velocity = 200;
  for (size_t i : {1u, 2u}) a.AdaptationTable.Points[i].Time = 20;
  const std::vector<float> out = Converted();
  EXPECT_EQ(out[109], 5) << "depth 1.1 m";
  EXPECT_EQ(out[108], 0);
  EXPECT_EQ(out[200], 0);
}

TEST_F(TimeDepthConversionTest, TwoDModelGivesTheDepthsOfItsMeanVelocities) {
  // Models left and right of the traces: 0.1 m/ns at -10 m and 0.3 m/ns at 10 m give 0.2 m/ns
  // at x = 0 (trace 1), so the spike at 20 ns lies at 2 m, output sample 41 of 0.05 m.
  platform::CreateFolder(PathOf("ROHDATA"));
  folder_.Write("ROHDATA/LEFT.VEL", "l\r\nMETER\r\n-10 0\r\n0 0.1\r\n50 0.1\r\n");
  folder_.Write("ROHDATA/RIGHT.VEL", "r\r\nMETER\r\n10 0\r\n0 0.3\r\n50 0.3\r\n");
  velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
  Section("ns", 100, 1, 21);
  Params(P::TwoDVelocity, P::ModelSource, 0, 4.95F, 0);
  const std::vector<float> out = Converted();
  int32_t placed = 0;
  for (int32_t i = 100; i >= 1; --i) {
    if (out[i - 1] == 5) placed = i;
  }
  EXPECT_NEAR(placed, 41, 1);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TimeDepthConversionTest, AxisTextFollowsTheAxisLanguage) {
  const std::vector<std::pair<int32_t, std::string>> texts{{0, "DEPTH[METER]"}, {1, "TIEFE[METER]"}, {2, "time"}};
  for (const auto& [language, text] : texts) {
    Section("ns", 50, 1, 0);
    FileHeader().YAxisText = "time";
    plot::PlotGlobals.AxisLanguage = language;
    Params(P::ConstantVelocity, 0, 0, 0, 0.1F);
    Converted();
    EXPECT_EQ(FileHeader().YAxisText, text) << language;
  }
}

TEST_F(TimeDepthConversionTest, RasterSourcesCheckTheRaster) {
  // A raster over depth in metres, 0.1 m/ns everywhere: accepted for a section in ns.
  FileHeader().TimeDimension = "METER";
  const std::string depthRaster =
      WriteProfile("RASTER.DAT", {.traces = 2, .samples = 100, .traceIncrement = 1, .timeIncrement = 0.05F},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                     for (int32_t i = 1; i <= 100; ++i) s[i] = 0.1F;
                   });
  FileHeader().TimeDimension = "ns";
  const std::string shortRaster =
      WriteProfile("SHORT.DAT", {.traces = 2, .samples = 50, .traceIncrement = 1, .timeIncrement = 1},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[1] = 0.1F; });
  FileHeader().TimeDimension = "ms";
  const std::string msRaster =
      WriteProfile("MSRASTER.DAT", {.traces = 2, .samples = 100, .traceIncrement = 1, .timeIncrement = 1},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) { s[1] = 0.1F; });

  struct Refusal {
    std::string raster;
    std::string message;
  };
  for (const Refusal& r : {Refusal{shortRaster,
                                   "number of y-datapoints of rasterfile must be >= number of samples of the profile "
                                   "to be timeconverted - please use 2D-filter expand in y-dir. for the velocity "
                                   "rasterfile"},
                           Refusal{msRaster,
                                   "timedimension of the velocity rasterfile wrong - must be equal to the "
                                   "timedimension of the original profile or equal meter or foot"},
                           Refusal{PathOf("NONE.DAT"), "velocity rasterfile " + PathOf("NONE.DAT") +
                                                           " cannot be opened"}}) {
    Section("ns", 100, 1, 0);
    Params(P::TwoDVelocity, RasterLayerSource, 0, 4.95F, 0);
    SecondProfile.SecondProfileFile = r.raster;
    prompter_.Clear();
    EXPECT_TRUE(RunFilter().failed) << r.raster;
    ASSERT_FALSE(prompter_.Messages().empty());
    EXPECT_EQ(prompter_.Messages().back().text, r.message);
    EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName)) << shell::Globals.OutputFileName;
  }

  Section("ns", 100, 1, 0);
  Params(P::TwoDVelocity, RasterMeanSource, 0, 4.95F, 0);
  SecondProfile.SecondProfileFile = depthRaster;
  const std::vector<float> out = Converted();
  EXPECT_EQ(out[10], 1);
}

}  // namespace
}  // namespace processing::steptest
