// The prestack migration over files: shot gathers over a point scatterer migrate to it in depth
// and time with every velocity source and along curved rays, the Kirchhoff weights, the refusals
// before anything is written, the output axis and header, the offset rules, the topography
// file's limit, a failed trace read, and the same output on one thread, on all cores and from an
// input read again for every eight columns; along curved rays the crosshole trace increment, the
// raster hung below the topography and the travel-time tables beyond the memory.
#include "processing/steps/PrestackMigration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/VelocityRaster.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/OneThreadRun.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "signal/FrequencyFilters.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

using P = PrestackMigrationParams;

// Receivers 0.1 m apart from 0 to 4.7 m, shots at five of them; samples 0.25 ns apart; a point
// scatterer 1 m below x = 2.4 m in a medium of 0.1 m/ns.
constexpr double kReceiverSpacing = 0.1;
constexpr int32_t kReceivers = 48;
constexpr double kShots[] = {0, 1.2, 2.4, 3.5, 4.7};
constexpr float kTimeIncrement = 0.25F;
constexpr uint16_t kSamples = 400;
constexpr double kScattererX = 2.4;
constexpr double kScattererZ = 1.0;
constexpr double kVelocity = 0.1;

// The scatterer's wavelet at time (r_s + r_r) / v.
float ScattererSample(double shotX, double receiverX, int32_t s) {
  const double rs = std::hypot(shotX - kScattererX, kScattererZ);
  const double rr = std::hypot(receiverX - kScattererX, kScattererZ);
  return Ricker(0.08F, static_cast<float>((s - 1) * kTimeIncrement - (rs + rr) / kVelocity));
}

struct Peak {
  int32_t column = 0;
  int32_t sample = 0;
  float amplitude = 0;
};

Peak LargestSample(const std::vector<OutputTrace>& output) {
  Peak peak;
  for (size_t t = 0; t < output.size(); ++t) {
    for (size_t s = 0; s < output[t].samples.size(); ++s) {
      if (output[t].samples[s] > peak.amplitude) {
        peak = {static_cast<int32_t>(t + 1), static_cast<int32_t>(s + 1), output[t].samples[s]};
      }
    }
  }
  return peak;
}

class PrestackMigrationTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    velocity::TwoDModelNames.clear();
    plot::PlotGlobals.AxisLanguage = 0;
  }
  // LINE1.DAT of shot gathers (ensemble = shot): trace header of trace j set by `set`, samples of
  // `value`(shot x, receiver x, sample).
  std::string Gathers(const std::vector<double>& shots, int32_t receivers, double spacing,
                      const std::function<float(double, double, int32_t)>& value, uint16_t samples = kSamples,
                      float timeIncrement = kTimeIncrement) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.DataType = 1;
    shell::FileHeader.StartTime = 0;
    shell::FileHeader.ProcessingHistory = {};
    const auto traces = static_cast<int32_t>(shots.size()) * receivers;
    return WriteProfile("LINE1.DAT", {traces, samples, 3, static_cast<float>(spacing), timeIncrement, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          const auto shot = static_cast<size_t>((t - 1) / receivers);
                          header.TraceNumber = t;
                          header.EnsembleNumber = static_cast<int32_t>(shot) + 1;
                          header.ShotX = shots[shot];
                          header.RecX = ((t - 1) % receivers) * spacing;
                          for (int32_t s = 1; s <= samples; ++s) trace[s] = value(header.ShotX, header.RecX, s);
                        });
  }
  std::string ScattererGathers() {
    return Gathers(std::vector<double>(std::begin(kShots), std::end(kShots)), kReceivers, kReceiverSpacing,
                   ScattererSample);
  }
  // The step on `input`: travel times, type, and a maximum depth of 7.98 m (400 samples 0.02 m
  // apart), velocity 0.1 m/ns, offsets 0 .. 100 m.
  void PrepareMigration(const std::string& input, int32_t travelTimes, int32_t type = P::DepthMigration) {
    PrepareStep(input, "prestack migration");
    Step().IntParams = {};
    Step().IntParams[P::TravelTimes] = travelTimes;
    Step().IntParams[P::Type] = type;
    Step().FloatParams[P::MaxDepth] = 7.98F;
    Step().FloatParams[P::Velocity] = static_cast<float>(kVelocity);
    Step().FloatParams[P::MinOffset] = 0;
    Step().FloatParams[P::MaxOffset] = 100;
  }
  bool NoOutput() const { return platform::FindEntries(PathOf("PROCDATA"), "*.*").empty(); }
  // A 2D model of two 1D models of `v` m/ns, at -10 and 10 m.
  void Models(const std::string& v = "0.1") {
    platform::CreateFolder(PathOf("ROHDATA"));
    folder_.Write("ROHDATA/LEFT.VEL", "l\r\nMETER\r\n-10 0\r\n0 " + v + "\r\n50 " + v + "\r\n");
    folder_.Write("ROHDATA/RIGHT.VEL", "r\r\nMETER\r\n10 0\r\n0 " + v + "\r\n50 " + v + "\r\n");
    velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
  }
  bool NoScratchFiles() const { return platform::FindEntries(folder_.Path(), "DUMMY*").empty(); }
  // A raster of `samples` samples of `velocity` in "ns", its name.
  enum class Boreholes { Mixed, Crosshole, Shots };
  // 12 traces of 40 samples 1 ns apart in three ensembles, shots at x 0 and receivers at x 5:
  // shots varying in y and receivers in z (Mixed), both in z (Crosshole), or only the shots in z.
  std::string Borehole(Boreholes kind) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.DataType = 1;
    return WriteProfile("BORE" + std::to_string(static_cast<int>(kind)) + ".DAT", {12, 40, 3, 0.5F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray& s) {
                          h.EnsembleNumber = (t - 1) / 4;
                          h.ShotX = 0;
                          h.RecX = 5;
                          if (kind == Boreholes::Mixed) h.ShotY = h.EnsembleNumber;
                          else h.ShotZ = -1.0 * h.EnsembleNumber;
                          if (kind != Boreholes::Shots) h.RecZ = -0.5 * t;
                          s[10] = 1;
                        });
  }
  std::string Raster(uint16_t samples, float velocity) {
    shell::FileHeader.TimeDimension = "ns";
    return WriteProfile("RASTER.DAT", {4, samples, 3, 2.0F, 1.0F, 0.0},
                        [&](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                          std::fill(s.begin(), s.end(), velocity);
                        });
  }
};

TEST_F(PrestackMigrationTest, ShotGathersOverAPointScattererMigrateToItWithEveryVelocity) {
  // The raster and the models before the input: writing a profile sets the header globals.
  SecondProfile.SecondProfileFile = Raster(kSamples, static_cast<float>(kVelocity));
  Models();
  velocity::Adaptations.AdaptationCount = 1;
  velocity::Adaptations.AdaptationTable.Points[1].Velocity = static_cast<float>(kVelocity);
  const std::string input = ScattererGathers();
  struct Case {
    const char* what;
    int32_t travelTimes;
    int32_t model;
    int32_t type;
    int32_t sample;  // of the scatterer: 1 m at 0.02 m, or 20 ns at 0.25 ns
  };
  const Case cases[] = {
      {"constant velocity, depth", P::ConstantVelocity, 0, P::DepthMigration, 51},
      {"constant velocity, time", P::ConstantVelocity, 0, P::TimeMigration, 81},
      {"1D models of one velocity", P::TwoDVelocity, 0, P::DepthMigration, 51},
      {"adaptations of that velocity", P::TwoDVelocity, 1, P::DepthMigration, 51},
      {"a constant mean-velocity raster", P::TwoDVelocity, RasterMeanSource, P::DepthMigration, 51},
      {"curved ray fast through 1D models, depth", P::CurvedRayFast, 0, P::DepthMigration, 51},
      {"curved ray fast through a velocity raster, time", P::CurvedRayFast, RasterMeanSource, P::TimeMigration, 81},
      {"curved ray slow through adaptations, depth", P::CurvedRaySlow, 1, P::DepthMigration, 51},
      {"curved ray slow through 1D models, time", P::CurvedRaySlow, 0, P::TimeMigration, 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
    PrepareMigration(input, c.travelTimes, c.type);
    Step().IntParams[P::VelocityModel] = c.model;
    const RunResult result = RunFilter();
    ASSERT_TRUE(result.handled);
    ASSERT_FALSE(result.failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 48U) << "columns 0.1 m apart from 0 to 4.7 m";
    const Peak peak = LargestSample(output);
    EXPECT_NEAR(peak.column, 25, 1);
    EXPECT_NEAR(peak.sample, c.sample, 1);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "prestack migration");
    EXPECT_EQ(shell::FileHeader.DataType, 0);
    EXPECT_TRUE(NoScratchFiles());
  }
}

TEST_F(PrestackMigrationTest, TheOutputIsTheSameOnOneThreadOnAllCoresAndFromAnInputReadAgain) {
  const std::string input = ScattererGathers();
  const auto prepare = [&] {
    PrepareMigration(input, P::ConstantVelocity);
    Step().IntParams[P::Boxes] = P::KirchhoffBox | P::SmoothBox | P::SemblanceBox;
    Step().IntParams[P::AdaptWidth] = 1;
    Step().IntParams[P::MaxAngle] = 60;
  };
  prepare();
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<float> allCores = AllOutputSamples();
  EXPECT_GT(shell::FileHeader.NominalFrequency, 0) << "the dominant frequency of the smoothing";
  std::vector<float> oneThread;
  RunOnOneThread([&] {
    prepare();
    ASSERT_FALSE(RunFilter().failed);
    oneThread = AllOutputSamples();
  });
  EXPECT_EQ(oneThread, allCores);
  // Held 100 traces at a time: the input is read again for every eight columns.
  prepare();
  ASSERT_FALSE(RunRoutine([](StepRoutineCall& call) { ProcessPrestackMigration(call, 100 * (kSamples + 2) * 4); }).failed);
  EXPECT_EQ(AllOutputSamples(), allCores);
}

TEST_F(PrestackMigrationTest, RefusalsComeBeforeAnythingIsWritten) {
  const std::string gathers = ScattererGathers();
  // Shots varying in y with receivers in z, and shots and receivers both in z (crosshole).
  const std::string mixed = Borehole(Boreholes::Mixed);
  const std::string crosshole = Borehole(Boreholes::Crosshole);
  const std::string shotLine = Borehole(Boreholes::Shots);
  const std::string shortRaster = Raster(kSamples - 1, 0.1F);
  struct Case {
    const char* what;
    std::string input;
    int32_t travelTimes;
    int32_t model;
    std::string message;
  };
  const std::string slowOnly =
      "the calculation of traveltimes must be based on curved ray slow for this shot/receiver geometry";
  const Case cases[] = {
      {"shots in y, receivers in z", mixed, P::ConstantVelocity, 0,
       "the identification of the shot/receiver lines was not possible because both y- and z-coordinates of the "
       "shots/receivers vary - please check"},
      {"crosshole with straight rays", crosshole, P::ConstantVelocity, 0, slowOnly},
      {"crosshole with curved ray fast", crosshole, P::CurvedRayFast, 0, slowOnly},
      {"a shot borehole with curved ray fast", shotLine, P::CurvedRayFast, 0, slowOnly},
      {"a raster of fewer samples than the input", gathers, P::TwoDVelocity, RasterMeanSource,
       "number of y-datapoints of rasterfile must be >= number of samples of the profile to be timeconverted - "
       "please use 2D-filter expand in y-dir. for the velocity rasterfile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter_.Clear();
    SecondProfile.SecondProfileFile = shortRaster;
    PrepareMigration(c.input, c.travelTimes);
    Step().IntParams[P::VelocityModel] = c.model;
    const RunResult result = RunFilter();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(NoOutput());
    EXPECT_FALSE(platform::FileExists(PathOf("VELOC0001.DAT")));
    EXPECT_FALSE(platform::FileExists(PathOf("ROHDATA/VELOC0001.DAT")));
    EXPECT_FALSE(platform::FileExists(PathOf("DUMMYFILE.TIM")));
    EXPECT_TRUE(platform::FindEntries(folder_.Path(), "DUMMY*").empty());
  }
}

TEST_F(PrestackMigrationTest, ADepthSectionHasItsAxisAndHeader) {
  // 501 samples to a maximum depth of 10: 0 .. 10 by 0.02.
  const std::string input = Gathers({0, 1}, 4, 0.5, [](double, double, int32_t s) { return s == 100 ? 1.0F : 0.0F; },
                                    501, 1.0F);
  shell::FileHeader.YAxisText = "TIME[ns]";
  for (const auto& [language, text] : {std::pair{0, "DEPTH[METER]"}, std::pair{1, "TIEFE[METER]"},
                                       std::pair{2, "TIME[ns]"}}) {
    SCOPED_TRACE(language);
    plot::PlotGlobals.AxisLanguage = language;
    PrepareMigration(input, P::ConstantVelocity);
    shell::FileHeader.YAxisText = "TIME[ns]";
    Step().FloatParams[P::MaxDepth] = 10;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    ReadOutput();
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.NumberOfSamples, 501);
    EXPECT_EQ(h.StartTime, 0);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.02F);
    EXPECT_EQ(h.TimeDimension, "METER");
    EXPECT_EQ(h.YAxisText, text);
    EXPECT_EQ(h.NumberOfTraces, 4) << "columns at 0, 0.5, 1 and 1.5 m";
    EXPECT_DOUBLE_EQ(h.ProfileStart, 0);
    EXPECT_DOUBLE_EQ(h.ProfileEnd, 1.5);
    EXPECT_EQ(h.ProfileDirection, "X");
  }
}

TEST_F(PrestackMigrationTest, OffsetTwoLimitsSurfacePositionsNotShotReceiverOffsets) {
  // One trace, shot at 0 and receiver at 2 m (trace increment 0.5: columns at 0 .. 2 m), a
  // spike; the offsets allowed are 0 .. 1 m.
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DataType = 1;
  const std::string input = WriteProfile("ONE.DAT", {1, 200, 3, 0.5F, 1.0F, 0.0},
                                         [](int32_t, shell::TTraceRecord& h, shell::SampleArray& s) {
                                           h.EnsembleNumber = 1;
                                           h.RecX = 2;
                                           std::fill(s.begin() + 1, s.begin() + 201, 1.0F);
                                         });
  struct Case {
    int32_t restriction;
    // Columns 1..5 (0 .. 2 m) that take something: with offset2 the one at 1 m, 1 m from both.
    std::vector<bool> reached;
  };
  Models();
  const std::vector<bool> none(5, false);
  const std::vector<bool> middle{false, false, true, false, false};
  const std::pair<int32_t, Case> cases[] = {
      {P::ConstantVelocity, {P::ShotReceiverOffsets, none}}, {P::ConstantVelocity, {P::SurfaceOffsets, middle}},
      {P::ConstantVelocity, {P::BothOffsets, none}},         {P::CurvedRayFast, {P::ShotReceiverOffsets, none}},
      {P::CurvedRayFast, {P::SurfaceOffsets, middle}},
  };
  for (const auto& [travelTimes, c] : cases) {
    SCOPED_TRACE(testing::Message() << "travel times " << travelTimes << ", restriction " << c.restriction);
    PrepareMigration(input, travelTimes);
    Step().IntParams[P::OffsetRestriction] = c.restriction;
    Step().FloatParams[P::MinOffset] = 0;
    Step().FloatParams[P::MaxOffset] = 1;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), 5U);
    for (size_t w = 0; w < 5; ++w) {
      const bool any = std::any_of(output[w].samples.begin(), output[w].samples.end(), [](float x) { return x != 0; });
      EXPECT_EQ(any, c.reached[w]) << "column " << w + 1;
    }
  }
}

// With "Kirchhoff" every contribution is the differentiated input sample weighted by the cosine
// of the angle between the vertical 2 z and the horizontal |x - shot| + |x - receiver|.
TEST_F(PrestackMigrationTest, KirchhoffWeighsTheDifferentiatedTraceByTheCosine) {
  // One trace, shot at 0 and receiver at 2 m: every column (0 .. 2 m) has the horizontal term 2.
  constexpr int32_t kN = 200;
  constexpr double kDt = 0.4;
  shell::FileHeader.TimeDimension = "ns";
  shell::FileHeader.DataType = 1;
  const auto value = [](int32_t s) { return static_cast<float>(std::sin(0.3 * s) + 0.01 * s); };
  const std::string input = WriteProfile("ONE.DAT", {1, kN, 3, 0.5F, static_cast<float>(kDt), 0.0},
                                         [&](int32_t, shell::TTraceRecord& h, shell::SampleArray& s) {
                                           h.EnsembleNumber = 1;
                                           h.RecX = 2;
                                           for (int32_t i = 1; i <= kN; ++i) s[static_cast<size_t>(i)] = value(i);
                                         });
  auto differentiated = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= kN; ++i) (*differentiated)[static_cast<size_t>(i)] = value(i);
  SpectralIntegrateDifferentiate(*differentiated, 256, 2, 0);
  PrepareMigration(input, P::ConstantVelocity);
  Step().IntParams[P::Boxes] = P::KirchhoffBox;
  Step().FloatParams[P::MaxDepth] = 3.98F;  // 0.02 m a sample
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 5U);
  int32_t checked = 0;
  for (size_t w = 0; w < 5; ++w) {
    const double x = 0.5 * static_cast<double>(w);
    for (int32_t f = 2; f <= kN; ++f) {
      const double z = 0.02 * (f - 1);
      const double samples = (std::hypot(z, x) + std::hypot(z, 2 - x)) / kVelocity / kDt;
      const auto k = static_cast<int32_t>(std::lround(samples)) + 1;
      if (k > kN || std::abs(samples - std::floor(samples) - 0.5) < 0.01) continue;
      const double cosine = 2 * z / std::hypot(2.0, 2 * z);
      const double expected = cosine * (*differentiated)[static_cast<size_t>(k)];
      EXPECT_NEAR(output[w].samples[static_cast<size_t>(f - 1)], expected, 1e-5 * (1 + std::abs(expected)))
          << "column " << w + 1 << ", sample " << f;
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

TEST_F(PrestackMigrationTest, ATopographyFileGivesAtMostItsFirst65500Points) {
  // The first 65,500 lines lie far to the right at height 0; the lines after them, on the
  // columns at height 50, would lift the surface there.
  const std::string input = ScattererGathers();
  std::string lines;
  for (int32_t i = 0; i < 65500; ++i) lines += std::to_string(1000 + i) + " 0 0\n";
  for (int32_t i = 0; i < 4500; ++i) lines += std::to_string(0.1 * (i % 48)) + " 0 50\n";
  TopographyFileName = folder_.Write("TOPO.TXT", lines);
  PrepareMigration(input, P::ConstantVelocity);
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<float> flat = AllOutputSamples();
  PrepareMigration(input, P::ConstantVelocity);
  Step().IntParams[P::Topography] = 1;
  prompter_.Clear();
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number 65500 of topographic values reached"});
  EXPECT_EQ(AllOutputSamples(), flat);
  EXPECT_TRUE(platform::FindEntries(folder_.Path(), "DUMMY*").empty()) << "no scratch files stay behind";
}

TEST_F(PrestackMigrationTest, ASurfaceOfOneHeightChangesNothingAndASlopeMovesTheImage) {
  // Only height differences between columns count.
  const std::string input = ScattererGathers();
  PrepareMigration(input, P::ConstantVelocity);
  ASSERT_FALSE(RunFilter().failed);
  const std::vector<float> flat = AllOutputSamples();
  TopographyFileName = folder_.Write("TOPO.TXT", "-1 0 0.5\n10 0 0.5\n");
  PrepareMigration(input, P::ConstantVelocity);
  Step().IntParams[P::Topography] = 1;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  EXPECT_EQ(AllOutputSamples(), flat);
  TopographyFileName = folder_.Write("TOPO.TXT", "-1 0 0\n10 0 2.2\n");
  PrepareMigration(input, P::ConstantVelocity);
  Step().IntParams[P::Topography] = 1;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  EXPECT_NE(AllOutputSamples(), flat);
}

TEST_F(PrestackMigrationTest, AFailedTraceReadOrACancelLeavesTheEarlierOutput) {
  const std::string input = ScattererGathers();
  std::string bytes;
  ASSERT_EQ(platform::ReadWholeFile(input, bytes), 0);
  PrepareMigration(input, P::ConstantVelocity);
  ASSERT_FALSE(RunFilter().failed);
  const std::string output = shell::Globals.OutputFileName;
  struct Case {
    const char* what;
    bool cut;  // the trace file ends within its last trace, else Cancel at column 10
    std::vector<std::string> messages;
  };
  for (const Case& c : {Case{"a trace that cannot be read", true,
                             {"data file holds 239 of 240 traces - please check " + input}},
                        Case{"cancelled", false, {}}}) {
    SCOPED_TRACE(c.what);
    folder_.Write("LINE1.DAT", c.cut ? bytes.substr(0, bytes.size() - 100) : bytes);
    std::ofstream(output, std::ios::binary) << "earlier";
    PrepareMigration(input, P::ConstantVelocity);
    if (!c.cut) progress_.CancelAtPosition(10);
    prompter_.Clear();
    EXPECT_TRUE(RunFilter().failed);
    EXPECT_EQ(prompter_.MessageTexts(), c.messages);
    std::string kept;
    ASSERT_EQ(platform::ReadWholeFile(output, kept), 0);
    EXPECT_EQ(kept, "earlier");
  }
  EXPECT_EQ(progress_.Texts().back(), "processing trace no: 10 of 48 traces") << "a progress point every two columns";
}

TEST_F(PrestackMigrationTest, CrossholeDataAskForTheTraceIncrementAndLeaveTopographyOff) {
  const std::string input = Borehole(Boreholes::Crosshole);
  Models("0.9");  // 5 m across in under 6 ns: the spikes at 9 ns reach the section
  TopographyFileName = PathOf("NONE.TXT");  // would be refused if it were read
  struct Case {
    std::optional<std::string> answer;
    int32_t columns;  // from x 0 to 5
    float increment;
  };
  for (const Case& c : {Case{"0.25", 21, 0.25F}, Case{std::nullopt, 11, 0.5F}}) {
    SCOPED_TRACE(c.answer.value_or("cancelled"));
    prompter_.Clear();
    prompter_.QueueText(c.answer);
    PrepareMigration(input, P::CurvedRaySlow);
    Step().IntParams[P::Boxes] = P::SmoothBox;
    Step().IntParams[P::Topography] = 1;
    ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
    ASSERT_EQ(prompter_.TextPrompts().size(), 1U);
    EXPECT_EQ(prompter_.TextPrompts()[0],
              "enter the traceincrement in x-direction of the migrated section (shots and receivers are located along "
              "y(z) coordinates)");
    const std::vector<OutputTrace> output = ReadOutput();
    EXPECT_EQ(output.size(), static_cast<size_t>(c.columns));
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, c.increment);
    EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::Topography], 0);
    EXPECT_TRUE(std::any_of(output.begin(), output.end(), [](const OutputTrace& t) {
      return std::any_of(t.samples.begin(), t.samples.end(), [](float x) { return x != 0; });
    })) << "the recorded spikes reach the section";
    EXPECT_TRUE(NoScratchFiles());
  }
}

// A raster of 0.1 m/ns down to 1 m (ten 0.1 m rows) and 0.2 below, on a surface whose heights
// step between 0, 0.13, 0.27 and 0.36 m: 4 rows more, and each column's surface at its row.
TEST_F(PrestackMigrationTest, TheVelocityRasterHangsBelowTheTopography) {
  shell::FileHeader.TimeDimension = "ns";
  SecondProfile.SecondProfileFile = WriteProfile("RASTER.DAT", {3, 20, 3, 5.0F, 0.1F, 0.0},
                                                 [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                                                   for (int32_t i = 1; i <= 20; ++i) s[i] = i <= 10 ? 0.1F : 0.2F;
                                                 });
  const std::string input = ScattererGathers();
  constexpr float kHeights[] = {0, 0.13F, 0.27F, 0.36F};
  constexpr int32_t kSurfaceRows[] = {4, 3, 1, 1};  // Trunc((0.36 - h) / 0.1) + 1
  std::string lines;
  for (int32_t c = 1; c <= 48; ++c) lines += std::to_string(0.1 * (c - 1)) + " 0 " + std::to_string(kHeights[c % 4]) + "\n";
  TopographyFileName = folder_.Write("TOPO.TXT", lines);
  PrepareMigration(input, P::CurvedRayFast);
  Step().IntParams[P::VelocityModel] = RasterMeanSource;
  Step().IntParams[P::Topography] = 1;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  shell::Globals.OutputFileName = PathOf("VELOC0001.DAT");
  shell::FileHeader.OutputHeaderFileName = PathOf("VELOC0001.PAR");
  const std::vector<OutputTrace> raster = ReadOutput();
  ASSERT_EQ(raster.size(), 48U);
  for (size_t c = 1; c <= raster.size(); ++c) {
    const std::vector<float>& v = raster[c - 1].samples;
    ASSERT_EQ(v.size(), 81U + 4) << "rows 0.1 m apart down to 7.98 m, and the topography's";
    const auto deeper = std::find(v.begin(), v.end(), 0.2F) - v.begin() + 1;
    EXPECT_EQ(deeper, kSurfaceRows[c % 4] + 10) << "column " << c;
    EXPECT_FLOAT_EQ(v[0], 0.1F);
  }
  EXPECT_TRUE(NoScratchFiles());
}

TEST_F(PrestackMigrationTest, TablesBeyondTheMemoryGoToAScratchFileOrAreAskedFor) {
  const std::string input = ScattererGathers();
  Models();
  PrepareMigration(input, P::CurvedRayFast);
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<float> held = AllOutputSamples();
  const auto lowMemory = [](StepRoutineCall& call) { ProcessPrestackMigration(call, 0, 1); };
  PrepareMigration(input, P::CurvedRayFast);
  ASSERT_FALSE(RunRoutine(lowMemory).failed) << prompter_.LastMessageText();
  EXPECT_EQ(AllOutputSamples(), held) << "the same times from the scratch file";
  EXPECT_TRUE(NoScratchFiles());

  // Cancelled while tracing: no output, no scratch file.
  std::ofstream(shell::Globals.OutputFileName, std::ios::binary) << "earlier";
  PrepareMigration(input, P::CurvedRayFast);
  progress_.CancelAtPosition(6);
  EXPECT_TRUE(RunRoutine(lowMemory).failed);
  EXPECT_EQ(progress_.Texts().back(), "performing raytracing for trace no: 6 of 48 traces");
  std::string kept;
  ASSERT_EQ(platform::ReadWholeFile(shell::Globals.OutputFileName, kept), 0);
  EXPECT_EQ(kept, "earlier");
  EXPECT_TRUE(NoScratchFiles());

  // "curved ray slow" asks; No stops the run before anything is traced or written.
  platform::CancelProcessing = false;
  prompter_.Clear();
  prompter_.QueueYesNo(false);
  PrepareMigration(input, P::CurvedRaySlow);
  Step().FloatParams[P::MaxDepth] = 2.98F;
  EXPECT_TRUE(RunRoutine(lowMemory).failed);
  EXPECT_TRUE(platform::CancelProcessing);
  // (48 + 1) columns x (31 + 1) rows x 4 x (48 + 1) sources x 2 bytes: 0 Mbyte
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"needed memory of 0 Mbyte exceeds virtual available memory - "
                                                            "do you want to proceed nevertheless?"});
  ASSERT_EQ(platform::ReadWholeFile(shell::Globals.OutputFileName, kept), 0);
  EXPECT_EQ(kept, "earlier");
  EXPECT_TRUE(NoScratchFiles());
}

}  // namespace
}  // namespace processing::steptest
