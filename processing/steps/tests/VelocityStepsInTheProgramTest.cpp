// The velocity steps from the running program: the filter window's Start asks for the velocity
// model, writes the project's 2D velocity file and shows it in the image window before the
// step's output appears in window 2; a flow writes the file before its entry runs.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/ShowImageForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "velocity/VelocityState.h"

namespace processing::steptest {
namespace {

using P = TimeDepthParams;

// Two 1D models of one velocity each: 0.1 m/ns at `left` m and 0.3 m/ns at `right` m, listed in
// `folder`/MODEL.2DM; returns the list's path.
std::string WriteTwoModels(const std::string& folder, double left, double right) {
  const auto model = [](double x, double v) {
    return "m\r\nMETER\r\n" + std::to_string(x) + " 0\r\n0 " + std::to_string(v) + "\r\n100 " + std::to_string(v) +
           "\r\n";
  };
  std::ofstream(folder + "/LEFT.VEL", std::ios::binary) << model(left, 0.1);
  std::ofstream(folder + "/RIGHT.VEL", std::ios::binary) << model(right, 0.3);
  std::ofstream(folder + "/MODEL.2DM", std::ios::binary) << "2\r\nLEFT.VEL\r\nRIGHT.VEL\r\n";
  return folder + "/MODEL.2DM";
}

// With the image window the program shows the velocity file in.
class VelocityStepsFromTheFilterWindowTest : public StepWindowsTest {
 protected:
  void SetUp() override {
    StepWindowsTest::SetUp();
    analysis::ShowImageForm = &imageWindow_;
    velocity::TwoDModelNames.clear();
  }
  void TearDown() override {
    imageWindow_.hide();
    analysis::ShowImageForm = nullptr;
    StepWindowsTest::TearDown();
  }
  // Opens SPIKE.00T (20 traces of 40 samples of 1 ns, the spike around trace 10, sample 20) in
  // window 1 and starts "timedepth conversion" from the 2D model (source "CMP-analysis") over
  // 0 .. 1.95 m from the filter window with label 1, its model dialog answered with `model`
  // (none: cancelled); returns window 1's background colour.
  QRgb StartTimeDepthConversion(const std::vector<std::string>& model) {
    Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
    const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
    window_.N2DFilter1->trigger();
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.StepName = "timedepth conversion";
    step.IntParams[P::Kind] = P::TwoDVelocity;
    step.IntParams[P::Source] = P::ModelSource;
    step.FloatParams[P::MinDepth] = 0;
    step.FloatParams[P::MaxDepth] = 1.95F;
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    prompter_.QueueOpenFiles(model);
    filterWindow_.StartClick();
    return background;
  }
  std::string VelocityFile() const { return folder_ / "proj/ROHDATA/VELOC0001.DAT"; }
  // The pixel of trace t, depth sample s (0.05 m apart from 0) in window 2.
  QPoint DepthPixelOf(int32_t t, int32_t s) const {
    const QPoint trace = PixelOf(2, t, 1);
    const plot::SectionWindowState& state = analysis::AnalysisWindow.Win[2];
    const float metresPerPixel = plot::PlotGlobals.YUnitsPerPixel[2];
    return {trace.x(), static_cast<int>(((s - 1) * 0.05 - state.ShownYMin) / metresPerPixel + 0.5)};
  }

  analysis::TShowImageForm imageWindow_;
};

TEST_F(VelocityStepsFromTheFilterWindowTest, ATimeDepthConversionShowsTheVelocityFileAndTheDepthSection) {
  const std::string model = WriteTwoModels(folder_ / "proj/ROHDATA", 0, 19);
  const QRgb background = StartTimeDepthConversion({model});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "2D-models(*.2DM)|*.2DM");
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "proj/ROHDATA");

  // The velocity file on the profile's traces and samples, shown in the image window: its
  // velocities grow from the left model to the right one, so the picture changes colour along
  // a row but not down a column.
  ASSERT_TRUE(platform::FileExists(VelocityFile()));
  EXPECT_TRUE(platform::FileExists(folder_ / "proj/ROHDATA/VELOC0001.PAR"));
  ASSERT_TRUE(imageWindow_.isVisible());
  EXPECT_EQ(imageWindow_.windowTitle().toStdString(), "2D-velocity file");
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], VelocityFile());
  const QImage& shown = imageWindow_.Image1->Picture().Image();
  std::set<QRgb> alongRow;
  std::set<QRgb> downColumn;
  for (int x = 0; x < shown.width(); ++x) alongRow.insert(shown.pixel(x, shown.height() / 2));
  for (int y = 0; y < shown.height(); ++y) downColumn.insert(shown.pixel(shown.width() / 2, y));
  EXPECT_GT(alongRow.size(), 4U);
  EXPECT_LE(downColumn.size(), 2U);

  // The depth section in window 2: under 0.1 + 0.2 * 9 / 19 m/ns the spike of trace 10 at 18 ..
  // 21 ns lies at 1.75 .. 2.04 m, samples 37 .. 40 of 0.05 m.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], folder_ / "proj/PROCDATA/SPIKE.00T");
  EXPECT_NE(Picture(2).pixel(DepthPixelOf(10, 38)), background);
  EXPECT_EQ(Picture(2).pixel(DepthPixelOf(10, 20)), background);
  EXPECT_EQ(Picture(2).pixel(DepthPixelOf(3, 38)), background);
}

TEST_F(VelocityStepsFromTheFilterWindowTest, AnFDMigrationStartedThereWritesTheVelocityFileFirst) {
  const std::string model = WriteTwoModels(folder_ / "proj/ROHDATA", 0, 19);
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  window_.N2DFilter1->trigger();
  // As the migration panel sets it: the 2D model, 20 MHz, two levels a step.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "FD-migration";
  step.IntParams[VelocityModelParams::ModelKind] = 0;
  step.IntParams[FDMigrationParams::LevelSpan] = 0;
  step.FloatParams = {};
  step.FloatParams[FDMigrationParams::MainFrequency] = 20;
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  prompter_.QueueOpenFiles({model});
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_TRUE(platform::FileExists(VelocityFile()));
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background) << "the spike stays where it lies";
}

TEST_F(VelocityStepsFromTheFilterWindowTest, ACancelledDialogOrAnUnreadableModelRunsNothing) {
  struct Case {
    const char* what;
    std::vector<std::string> answer;
    std::vector<std::string> messages;
  };
  const std::string missing = folder_ / "proj/ROHDATA/NONE.2DM";
  for (const Case& c : {Case{"cancelled", {}, {}}, Case{"unreadable", {missing}, {"error during opening 2D-file"}}}) {
    SCOPED_TRACE(c.what);
    prompter_.Clear();
    StartTimeDepthConversion(c.answer);
    EXPECT_EQ(prompter_.MessageTexts(), c.messages);
    EXPECT_FALSE(platform::FileExists(VelocityFile()));
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/PROCDATA/SPIKE.01T"));
    EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
    EXPECT_FALSE(imageWindow_.isVisible());
    EXPECT_TRUE(filterWindow_.isEnabled());
  }
}

class VelocityStepFlowTest : public StepTest {
 protected:
  // A flow of the one entry `name` (IntParams[2] = 0, the 2D model) over `input` with the 2D
  // model `model` as the entry's file; the flow's messages.
  std::vector<std::string> RunFlowOf(const std::string& input, const std::string& name, const std::string& model) {
    shell::ProcessingStepRecord& record = Sequence.SequenceList[1];
    record.StepName = name;
    record.MenuCode = shell::FilterWindowMenuCode;
    record.FloatParams[P::MaxDepth] = 3.9F;
    Sequence.SequenceEditCurveFiles[1] = model;
    Sequence.SequenceStepCount = 1;
    Sequence.ProcessingLabel = 1;
    PrepareStep(input, "");
    prompter_.Clear();
    bool keepLabel = false;
    bool failed = false;
    SequenceRunOptions options;
    RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
    return prompter_.MessageTexts();
  }
};

TEST_F(VelocityStepFlowTest, AFlowWritesTheVelocityFileBeforeItsVelocityStepRuns) {
  platform::CreateFolder(PathOf("ROHDATA"));
  const std::string model = WriteTwoModels(PathOf("ROHDATA"), 0, 19);
  const std::string input = Input(20, 40, [](int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); });

  // The step alone on the model the flow reads.
  velocity::TwoDModelNames = {"LEFT.VEL", "RIGHT.VEL"};
  PrepareStep(input, "timedepth conversion");
  Step().FloatParams[P::MaxDepth] = 3.9F;
  Sequence.ProcessingLabel = 5;
  ASSERT_FALSE(RunFilter().failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> alone = ReadOutput();
  velocity::TwoDModelNames.clear();

  EXPECT_TRUE(RunFlowOf(input, "timedepth conversion", model).empty()) << prompter_.LastMessageText();
  EXPECT_EQ(velocity::TwoDModelNames, (std::vector<std::string>{"LEFT.VEL", "RIGHT.VEL"}));
  ASSERT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.01T"));
  const std::vector<OutputTrace> flowed = ReadOutput();
  ASSERT_EQ(flowed.size(), alone.size());
  for (size_t t = 0; t < flowed.size(); ++t) EXPECT_EQ(flowed[t].samples, alone[t].samples) << t;
  shell::FileHeader.HeaderFileName = PathOf("ROHDATA/VELOC0001.PAR");
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 20);
  EXPECT_EQ(shell::FileHeader.DataFormat, 1);

  // "FD-migration" gets its velocity file too (interval velocities), then migrates at 20 MHz.
  std::filesystem::remove(PathOf("ROHDATA/VELOC0001.DAT"));
  std::filesystem::remove(PathOf("PROCDATA/LINE1.01T"));
  Sequence.SequenceList[1].FloatParams[FDMigrationParams::MainFrequency] = 20;
  EXPECT_TRUE(RunFlowOf(input, "FD-migration", model).empty()) << prompter_.LastMessageText();
  Sequence.SequenceList[1].FloatParams[FDMigrationParams::MainFrequency] = 0;
  EXPECT_TRUE(platform::FileExists(PathOf("ROHDATA/VELOC0001.DAT")));
  EXPECT_EQ(ReadOutput().size(), 20U);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "FD-migration");

  // An unreadable model stops the flow before the velocity file.
  std::filesystem::remove(PathOf("ROHDATA/VELOC0001.DAT"));
  std::filesystem::remove(PathOf("PROCDATA/LINE1.01T"));
  EXPECT_EQ(RunFlowOf(input, "timedepth conversion", PathOf("ROHDATA/NONE.2DM")),
            std::vector<std::string>{"error during opening 2D-file"});
  EXPECT_FALSE(platform::FileExists(PathOf("ROHDATA/VELOC0001.DAT")));
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.01T")));
}

}  // namespace
}  // namespace processing::steptest
