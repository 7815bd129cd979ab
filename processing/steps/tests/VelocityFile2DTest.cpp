// The 2D velocity file: its records, its header, the velocities of the models and adaptations,
// the plot range, a cancelled and a failed generation, and the gradient warning after the show.
#include "processing/steps/VelocityFile2D.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

class VelocityFile2DTest : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    platform::CreateFolder(PathOf("ROHDATA"));
    Step().StepName = "timedepth conversion";
    Step().MenuCode = shell::FilterWindowMenuCode;
    Step().IntParams[TimeDepthParams::Source] = 7;
    Step().FloatParams[TimeDepthParams::MinDepth] = 3;
  }
  void TearDown() override {
    ImageWindowHandOver = {};
    StepTest::TearDown();
  }

  // LINE1.DAT in format 3: `traces` traces of `samples` samples 1 ns apart, the first at
  // `start` m and the next `increment` m on; trace t has number 100 + t and distance 10 t.
  std::string Line(int32_t traces, uint16_t samples, double start = 0, float increment = 1) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.PlotScale = 7;
    shell::FileHeader.AmplitudeZeroLevel = 3;
    const std::string input = WriteProfile(
        "LINE1.DAT", {.traces = traces, .samples = samples, .traceIncrement = increment, .profileStart = start},
        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
          header.TraceNumber = 100 + t;
          header.Distance = 10.0 * t;
        });
    shell::FileHeader.DataFileNames[1] = input;
    shell::ReadListedFileHeader(1);
    return input;
  }
  // A 1D model in ROHDATA at `position`: one layer of `v` down to 5 m above a half-space of
  // `below` (the layer's bottom of `bottom`).
  void Model(const std::string& name, double position, double v, double bottom, double below) {
    folder_.Write("ROHDATA/" + name, "m\r\nMETER\r\n" + std::to_string(position) + " 0\r\n0 " + std::to_string(v) +
                                         "\r\n5 " + std::to_string(bottom) + "\r\n5 " + std::to_string(below) +
                                         "\r\n50 " + std::to_string(below) + "\r\n");
    velocity::TwoDModelNames.push_back(name);
  }
  std::string Velocities() const { return PathOf("ROHDATA/VELOC0001.DAT"); }
  static bool Generate(const std::string& name, int32_t source = VelocityFromModels) {
    return Generate2DVelocityFile({.VelocityFileName = name, .SourceKind = source});
  }
  // The header of the velocity file into the header globals, its plot values too.
  static void ReadHeaderOf(const std::string& name) {
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(name);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  }
  // Sample k (from 1) of trace t (from 1) of a format-1 file of n samples, from its bytes.
  static float SampleAt(const std::string& bytes, int32_t n, int32_t t, int32_t k) {
    float v = 0;
    std::memcpy(&v, bytes.data() + static_cast<size_t>(t - 1) * (64 + 4 * n) + 64 + 4 * (k - 1), sizeof v);
    return v;
  }
  static uint16_t TraceNumberAt(const std::string& bytes, int32_t n, int32_t t) {
    shell::TOldTraceHeader header{};
    std::memcpy(&header, bytes.data() + static_cast<size_t>(t - 1) * (64 + 4 * n), sizeof header);
    return header.TraceNumber;
  }
};

TEST_F(VelocityFile2DTest, TracesHoldTheBracketingModelsInFormatOneWithTheInputsHeaders) {
  // Traces at -50, 0, 50, 100 and 150 m; models of 0.1 m/ns at 0 m and 0.2 m/ns at 100 m.
  Line(5, 4, -50, 50);
  Model("LEFT.VEL", 0, 0.1, 0.1, 0.1);
  Model("RIGHT.VEL", 100, 0.2, 0.2, 0.2);
  const shell::ProcessingFlow historyBefore = shell::FileHeader.ProcessingHistory;
  ASSERT_TRUE(Generate(Velocities())) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(ProcessingStatus.LogLines.back(), "velocity file created");
  EXPECT_EQ(shell::FileHeader.DataFormat, 3) << "the input's header globals are back";
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, historyBefore[1].StepName);

  const std::string bytes = folder_.Read("ROHDATA/VELOC0001.DAT");
  ASSERT_EQ(bytes.size(), 5U * (64 + 4 * 4));
  // Left of the first model the right one alone, on a model its own velocities, between them
  // the weighted mean, right of the last the left one alone.
  const float expected[] = {0.1F, 0.1F, 0.15F, 0.2F, 0.2F};
  for (int32_t t = 1; t <= 5; ++t) {
    EXPECT_EQ(TraceNumberAt(bytes, 4, t), 100 + t);
    for (int32_t k = 1; k <= 4; ++k) EXPECT_NEAR(SampleAt(bytes, 4, t, k), expected[t - 1], 1e-6) << t << "/" << k;
  }

  ReadHeaderOf(Velocities());
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.DataFormat, 1);
  EXPECT_EQ(h.NumberOfTraces, 5);
  EXPECT_EQ(h.NumberOfSamples, 4);
  EXPECT_EQ(h.PlotMode, "Pointmode");
  const shell::ProcessingStepRecord& entry = h.ProcessingHistory[shell::CountProcessingFlowSteps(h.ProcessingHistory)];
  EXPECT_EQ(entry.StepName, "timedepth conversion");
  EXPECT_EQ(entry.IntParams[TimeDepthParams::Source], 0);
  EXPECT_EQ(entry.FloatParams[TimeDepthParams::MinDepth], 0);
  // 0.1 .. 0.2: max' 0.22, min' 0.09.
  EXPECT_NEAR(h.AmplitudeZeroLevel, 0.155, 1e-6);
  EXPECT_NEAR(h.PlotScale, 4096 / 0.13, 1e-1);
}

TEST_F(VelocityFile2DTest, TheVelocitySourcesAndThePlotRangeOfTheHeader) {
  struct Case {
    const char* what;
    int32_t source;
    int32_t traces;
    float first;      // the velocity of trace 1, sample 1
    float zeroLevel;  // of the header
    float plotScale;
  };
  // Models of 0.08 at 0 m and 0.12 at 4 m over traces at 0 .. 4 m: max' 0.132, min' 0.072.
  // Adaptations at normalised distances 1 and 3 of the one trace at its time with 100 and 200:
  // 110, so max' 121 and min' 99. Any other source: zeros, and the input's plot scale and zero
  // level.
  const Case cases[] = {{"models", VelocityFromModels, 5, 0.08F, 0.102F, 4096 / 0.06F},
                        {"adaptations", VelocityFromAdaptations, 1, 110, 110, 4096 / 22.0F},
                        {"none", 2, 5, 0, 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velocity::TwoDModelNames.clear();
    Line(c.traces, 1);
    Model("LOW.VEL", 0, 0.08, 0.08, 0.08);
    Model("HIGH.VEL", 4, 0.12, 0.12, 0.12);
    velocity::AdaptationState& a = velocity::Adaptations;
    a.AdaptationCount = 2;
    a.AdaptationTable.Points[1].Position = -1;
    a.AdaptationTable.Points[1].Velocity = 100;
    a.AdaptationTable.Points[2].Position = 3;
    a.AdaptationTable.Points[2].Velocity = 200;
    ASSERT_TRUE(Generate(Velocities(), c.source));
    EXPECT_NEAR(SampleAt(folder_.Read("ROHDATA/VELOC0001.DAT"), 1, 1, 1), c.first, 1e-4);
    ReadHeaderOf(Velocities());
    EXPECT_NEAR(shell::FileHeader.AmplitudeZeroLevel, c.zeroLevel, 1e-4);
    EXPECT_NEAR(shell::FileHeader.PlotScale, c.plotScale, c.plotScale * 1e-5);
  }
}

TEST_F(VelocityFile2DTest, TheHeaderLiesBesideTheTraceFileByTheFilePairRule) {
  for (const auto& [name, header] : {std::pair{"ROHDATA/VELOC0001.DAT", "ROHDATA/VELOC0001.PAR"},
                                     std::pair{"PROCDATA/VELOC.05T", "PROCDATA/VELOC.05R"}}) {
    Line(2, 3);
    ASSERT_TRUE(Generate(PathOf(name), 2)) << name;
    EXPECT_TRUE(platform::FileExists(PathOf(header))) << header;
  }
}

TEST_F(VelocityFile2DTest, ACancelKeepsTheTracesUpToItsNoticeAndAFailureKeepsTheEarlierFile) {
  // Cancel pressed after 120 of 500 traces is noticed at trace 150.
  Line(500, 8);
  progress_.CancelAtPosition(120);
  ASSERT_TRUE(Generate(Velocities(), 2));
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 150);
  EXPECT_EQ(folder_.Read("ROHDATA/VELOC0001.DAT").size(), 150U * (64 + 4 * 8));
  ReadHeaderOf(Velocities());
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 150);
  const std::string before = folder_.Read("ROHDATA/VELOC0001.DAT");
  const std::string headerBefore = folder_.Read("ROHDATA/VELOC0001.PAR");

  struct Failure {
    const char* what;
    std::function<void(std::string& name)> spoil;  // of the input's header globals or the name
    std::string message;
  };
  const std::string input = PathOf("LINE1.DAT");
  const Failure failures[] = {
      {"input shorter than its header", [](std::string&) { shell::FileHeader.NumberOfTraces = 21; },
       "data file holds 20 of 21 traces - please check " + input},
      {"input named as the velocity file", [&](std::string& name) { name = input; },
       "inputfile name = output file name - please change processing label"},
      {"no sample interval", [](std::string&) { shell::FileHeader.TimeIncrement = 0; }, ""}};
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    platform::CancelProcessing = false;
    prompter_.Clear();
    Line(20, 8);
    std::string name = Velocities();
    f.spoil(name);
    EXPECT_FALSE(Generate(name, 2));
    EXPECT_EQ(prompter_.LastMessageText(), f.message);
    EXPECT_EQ(folder_.Read("ROHDATA/VELOC0001.DAT"), before);
    EXPECT_EQ(folder_.Read("ROHDATA/VELOC0001.PAR"), headerBefore);
  }
  EXPECT_TRUE(FilesOtherThan({"LINE1.DAT", "LINE1.PAR", "PROCDATA", "ROHDATA"}).empty());
}

TEST_F(VelocityFile2DTest, AGradientInALayerIsWarnedOnceAfterTheFileIsShown) {
  Line(3, 4);
  Model("GRADIENT.VEL", 0, 0.1, 0.2, 0.2);
  std::vector<std::string> events;
  ImageWindowHandOver.ShowSection = [&](const std::string& caption, bool) {
    events.push_back(caption + " " + shell::FileHeader.DataFileNames[6] + " " +
                     std::to_string(ImageWindow.ImageWindowPlotCode) + " after " +
                     std::to_string(prompter_.Messages().size()) + " messages");
  };
  ASSERT_TRUE(Generate2DVelocityFile({.VelocityFileName = Velocities(), .ShowResult = true, .ShowMode = 1}));
  EXPECT_EQ(events, std::vector<std::string>{"2D-velocity file " + Velocities() + " 4 after 0 messages"});
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{
                {platform::MessageKind::Warning, "a vertical gradient found within any vel-file - gradient will be ignored"}}));
  // The velocities stay those of the layer's top.
  EXPECT_NEAR(SampleAt(folder_.Read("ROHDATA/VELOC0001.DAT"), 4, 2, 1), 0.1, 1e-6);
}

}  // namespace
}  // namespace processing::steptest
