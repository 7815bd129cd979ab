// The step routines from the running program: the Start of the filter and trace-processing
// windows shows a step's output in the 2D window, and a flow runs them through the sequence
// runner.
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/steps/StepRoutineInstall.h"
#include "processing/steps/tests/DiffractionSignals.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "processing/steps/tests/StepWindowsFixture.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

class StepsFromTheFilterWindowTest : public StepWindowsTest {
 protected:
  // Opens `input` in window 1 and starts from the filter window, with label 1, the step that
  // `setStep` puts in CurrentStep as the step's panel does; returns window 1's background colour.
  QRgb StartOn(const std::string& input, const std::function<void(shell::ProcessingStep&)>& setStep) {
    Open(window_.procdata1, {input});
    const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
    window_.N2DFilter1->trigger();
    EXPECT_TRUE(filterWindow_.isVisible());
    setStep(shell::StepGlobals.CurrentStep);
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    filterWindow_.StartClick();
    return background;
  }

  // The output SPIKE.01T shown in window 2 without a message, the spike's trace reaching trace 12
  // (as `why` says) but neither trace 13 nor sample 30.
  void ExpectSpikeOutputReachingTrace12(QRgb background, const char* why) {
    ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty());
    EXPECT_NE(Picture(2).pixel(PixelOf(2, 12, 20)), background) << why;
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, 13, 20)), background);
    EXPECT_EQ(Picture(2).pixel(PixelOf(2, 10, 30)), background);
  }

  // A diffraction hyperbola of 2 m/ns (traces 1 m apart, 1 ns samples, apex below trace 33 at
  // sample 41) migrated from the filter window by the step `setStep` puts in CurrentStep: in
  // window 2 the flank 15 traces off the apex fades to less than half its recorded contrast and
  // the apex stands out (the strongest of samples 39..45: a differentiated wavelet crosses zero
  // at the apex, its lobes within 3 samples of it).
  // `startChoice`, when given, is the file Start asks for.
  void ExpectMigratedHyperbolaCollapses(const std::function<void(shell::ProcessingStep&)>& setStep,
                                        const std::string& startChoice = {}) {
    const auto hyperbola = [](int32_t t, int32_t s) {
      return 2000 * DiffractionSample(s, static_cast<float>(t - 33), 40, 2);
    };
    Open(window_.procdata1, {Profile("DIFF.00T", 64, 128, hyperbola)});
    const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
    // How far a pixel's grey is from the background's.
    const auto contrast = [background](QRgb pixel) { return std::abs(qGray(pixel) - qGray(background)); };
    const int recordedFlank = contrast(Picture(1).pixel(PixelOf(1, 48, 44)));
    ASSERT_GT(recordedFlank, 0);

    window_.N2DFilter1->trigger();
    ASSERT_TRUE(filterWindow_.isVisible());
    setStep(shell::StepGlobals.CurrentStep);
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    if (!startChoice.empty()) prompter_.QueueOpenFiles({startChoice});
    filterWindow_.StartClick();

    ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/DIFF.01T") << prompter_.LastMessageText();
    EXPECT_TRUE(prompter_.Messages().empty());
    const int flank = contrast(Picture(2).pixel(PixelOf(2, 48, 44)));
    EXPECT_LT(flank, recordedFlank / 2) << "the flank fades";
    int apex = 0;
    for (int32_t s = 39; s <= 45; ++s) apex = std::max(apex, contrast(Picture(2).pixel(PixelOf(2, 33, s))));
    EXPECT_GT(apex, 2 * flank) << "the apex stands out";
  }
};

TEST_F(StepsFromTheFilterWindowTest, ARunningAverageStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // A 3 x 3 block of 30000 around trace 10, sample 20 in a profile of zeros.
  // The step as the filter window's panel sets it: 3 traces over the whole time range.
  const QRgb background = StartOn(Profile("SPIKE.00T", 20, 40, Spike), [](shell::ProcessingStep& step) {
    step.StepName = "running average";
    step.FloatParams = {};
    step.FloatParams[RunningAverageParams::Width] = 3;
    step.FloatParams[RunningAverageParams::StartTime] = 0;
    step.FloatParams[RunningAverageParams::EndTime] = 40;
  });
  ASSERT_EQ(Picture(1).pixel(PixelOf(1, 12, 20)), background);
  ExpectSpikeOutputReachingTrace12(background, "a third of the block reaches trace 12");
}

TEST_F(StepsFromTheFilterWindowTest, AnAverage3DFilterStartedThereShowsTheSmoothedSpikeInWindowTwo) {
  // One line of a 3D-file: a 3 x 3 block of 30000 around trace 10, sample 20 in zeros.
  // The step as the filter window's panel sets it: 3 voxels in time and inline, 1 crossline.
  const QRgb background = StartOn(Profile("SPIKE.00T", 20, 40, Spike), [](shell::ProcessingStep& step) {
    step.StepName = "average 3D-filter";
    step.FloatParams = {};
    step.FloatParams[Average3DFilterParams::Time] = 3;
    step.FloatParams[Average3DFilterParams::Inline] = 3;
    step.FloatParams[Average3DFilterParams::Crossline] = 1;
  });
  ExpectSpikeOutputReachingTrace12(background, "the box around trace 12 reaches trace 11");
}

TEST_F(StepsFromTheFilterWindowTest, A3DSemblanceStartedThereShowsTheCoherentSpikeInWindowTwo) {
  // Two lines of 10 traces (ensembles 1 and 2): the 3 x 3 block of 30000 around trace 10,
  // sample 20 lies on traces 9 and 10 of line 1 and trace 1 of line 2.
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike, "Pointmode", 0,
                                    [](int32_t t, shell::TTraceRecord& record) { record.EnsembleNumber = (t + 9) / 10; });
  // The step as the filter window's panel sets it: semblance along flat hyperbolae one trace to
  // each side, scaled to the input's peak.
  const QRgb background = StartOn(input, [](shell::ProcessingStep& step) {
    step.StepName = "3D-semblance";
    step.IntParams[SemblanceParams::ThreeD] = 1;
    step.FloatParams[SemblanceParams::Velocity] = 1e9F;
    step.FloatParams[SemblanceParams::Width] = 2;
  });
  ExpectSpikeOutputReachingTrace12(background, "a third of the window around trace 12 is coherent");
}

// The picture pixel of distance x and time y in window n, as the section plot maps them.
QPoint PixelAt(int32_t window, double x, double y) {
  const plot::SectionWindowState& state = analysis::AnalysisWindow.Win[static_cast<size_t>(window)];
  return {static_cast<int>((x - state.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[static_cast<size_t>(window)] + 0.5),
          static_cast<int>((y - state.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[static_cast<size_t>(window)] + 0.5)};
}

TEST_F(StepsFromTheFilterWindowTest, ADispersionCurveStartedFromTheTraceProcessingWindowShowsTheEventsVelocity) {
  // A wavelet of 50 MHz crossing 24 traces 1 m apart at 0.1 m/ns.
  const std::string input = Profile("SHOT.00T", 24, 512, [](int32_t t, int32_t s) {
    const double a = M_PI * 0.05 * ((s - 1) - 20 - (t - 1) / 0.1);
    return static_cast<float>(10000 * (1 - 2 * a * a) * std::exp(-a * a));
  });
  Open(window_.procdata1, {input});

  window_.FKfilter1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  // The step as the window's panel sets it: phase velocities 0.05 .. 0.2 m/ns by 0.005 up to
  // 100 MHz.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "dispersion curve";
  step.FloatParams[DispersionCurveParams::MinVelocity] = 0.05F;
  step.FloatParams[DispersionCurveParams::MaxVelocity] = 0.2F;
  step.FloatParams[DispersionCurveParams::VelocityIncrement] = 0.005F;
  step.FloatParams[DispersionCurveParams::MaxFrequency] = 100;
  step.IntParams[DispersionCurveParams::Slownesses] = 0;
  step.IntParams[DispersionCurveParams::Square] = 0;
  traceProcessing_.ProcessingLabelSpinEdit->setValue(2);
  traceProcessing_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SHOT.02T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // At 50 MHz the image peaks at 0.1 m/ns; the zero frequency is 0 everywhere.
  const QRgb zero = Picture(2).pixel(PixelAt(2, 0, 0.1));
  EXPECT_NE(Picture(2).pixel(PixelAt(2, 50, 0.1)), zero);
  EXPECT_NE(Picture(2).pixel(PixelAt(2, 50, 0.1)), Picture(2).pixel(PixelAt(2, 50, 0.2)))
      << "far from the event's velocity the image is weak";
}

using StepsFromTheTraceProcessingWindowTest = StepWindowsTest;

TEST_F(StepsFromTheTraceProcessingWindowTest, AProjectionStartedThereShowsTheMarkedReflectorInWindowTwo) {
  // A 3D-file of 2 lines of 20 traces, 1 m apart both ways: a block of 30000 around trace 10,
  // sample 20 of line 1 in zeros.
  const std::string input = Profile(
      "REFL.00T", 40, 40, [](int32_t t, int32_t s) { return t <= 20 ? Spike(t, s) : 0.0F; }, "Pointmode", 0,
      [](int32_t t, shell::TTraceRecord& record) { record.EnsembleNumber = t <= 20 ? 1 : 2; });
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.OutputHeaderFileName = shell::HeaderFileNameFor(input);
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  h.LineIncrement = 1;
  ASSERT_TRUE(shell::WriteFileHeader(false));
  shell::SetFileHeaderDefaults();
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));
  ASSERT_EQ(Picture(1).pixel(PixelOf(1, 10, 35)), background);

  window_.FKfilter1->trigger();
  ASSERT_TRUE(traceProcessing_.isVisible());
  // The step as the trace-processing window's panel sets it: cells of 4 wavelengths in every
  // direction, 100 MHz, 0.1 m/ns, threshold factors 1.5 and 1.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "3D-project/reconstr.";
  step.IntParams[ProjectReconstruct3DParams::CellSize] = 4;
  step.IntParams[ProjectReconstruct3DParams::Directions] = 0;
  step.FloatParams[ProjectReconstruct3DParams::Frequency] = 100;
  step.FloatParams[ProjectReconstruct3DParams::Velocity] = 0.1F;
  step.FloatParams[ProjectReconstruct3DParams::EnergyFactor] = 1.5F;
  step.FloatParams[ProjectReconstruct3DParams::EnvelopeFactor] = 1;
  traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
  traceProcessing_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/REFL.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 35)), background) << "the reflector's traces are marked at every sample";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 13, 20)), background);
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 30, 20)), background) << "line 2";
}

TEST_F(StepsFromTheFilterWindowTest, AStoltMigrationStartedThereShowsTheCollapsedHyperbolaInWindowTwo) {
  // As the filter window's panel sets it: the whole profile, velocity 2, all times.
  ExpectMigratedHyperbolaCollapses([](shell::ProcessingStep& step) {
    step.StepName = "fk migration (Stolt)";
    step.IntParams[FkMigrationParams::LineParts] = 0;
    step.FloatParams[FkMigrationParams::Scaling] = 1;
    step.FloatParams[FkMigrationParams::Velocity] = 2;
    step.FloatParams[FkMigrationParams::StartTime] = 0;
    step.FloatParams[FkMigrationParams::EndTime] = 127;
  });
}

TEST_F(StepsFromTheFilterWindowTest, AKirchhoffMigrationStartedThereShowsTheCollapsedHyperbolaInWindowTwo) {
  // As the migration panel sets it: 41 traces, velocity 2, all times, the whole profile.
  ExpectMigratedHyperbolaCollapses([](shell::ProcessingStep& step) {
    step.StepName = "Kirchhoff migration";
    step.IntParams[KirchhoffParams::LineParts] = 0;
    step.IntParams[KirchhoffParams::AdaptWidth] = 0;
    step.FloatParams[KirchhoffParams::Width] = 41;
    step.FloatParams[KirchhoffParams::Velocity] = 2;
    step.FloatParams[KirchhoffParams::StartTime] = 0;
    step.FloatParams[KirchhoffParams::EndTime] = 127;
  });
}

TEST_F(StepsFromTheFilterWindowTest, ATopographyMigrationStartedThereReadsTheTopographyFileOfStart) {
  // A flat surface from the file Start asked for ("altitudes/file", file-header coordinates).
  TopographyFileName = folder_ / "proj/TOPO.TXT";
  std::string points;
  for (int32_t x = 0; x <= 63; x += 9) points += std::to_string(x) + " 0 5\n";
  points += "63 0 5\n";
  folder_.Write("proj/TOPO.TXT", points);
  const auto setStep = [](shell::ProcessingStep& step) {
    step.StepName = "topography migration";
    step.IntParams[KirchhoffParams::LineParts] = 0;
    step.IntParams[KirchhoffParams::AdaptWidth] = 0;
    step.IntParams[KirchhoffParams::Elevations] = 0;
    step.IntParams[KirchhoffParams::TraceCoordinates] = 0;
    step.FloatParams[KirchhoffParams::Width] = 41;
    step.FloatParams[KirchhoffParams::Velocity] = 2;
    step.FloatParams[KirchhoffParams::StartTime] = 0;
    step.FloatParams[KirchhoffParams::EndTime] = 127;
  };
  ExpectMigratedHyperbolaCollapses(setStep, TopographyFileName);

  // A missing or empty file stops the step with its message, and no output appears.
  for (const auto& [name, message] :
       {std::pair{"NONE.TXT", "error during opening topography file "}, std::pair{"EMPTY.TXT", "no points in topography file "}}) {
    platform::DeleteFile(folder_ / "proj/PROCDATA/DIFF.01T");
    TopographyFileName = folder_ / (std::string("proj/") + name);
    if (std::string(name) == "EMPTY.TXT") folder_.Write("proj/EMPTY.TXT", "");
    prompter_.Clear();
    prompter_.QueueOpenFiles({TopographyFileName});
    window_.N2DFilter1->trigger();
    setStep(shell::StepGlobals.CurrentStep);
    filterWindow_.StartClick();
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{message + TopographyFileName}) << name;
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/PROCDATA/DIFF.01T")) << name;
  }
}

TEST_F(StepsFromTheFilterWindowTest, ADeconvolutionStartedThereShowsTheWhitenedBlockInWindowTwo) {
  const std::string input = Profile("SPIKE.00T", 20, 40, Spike);
  Open(window_.procdata1, {input});
  const QRgb background = Picture(1).pixel(PixelOf(1, 3, 5));

  window_.Deconvolution1->trigger();
  ASSERT_TRUE(filterWindow_.isVisible());
  // The step as the filter window's panel sets it: "0 lag spike", one run, the whole trace as
  // design window, a filter of 10 samples.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "deconvolution/shap.";
  step.IntParams = {};
  step.IntParams[DeconvolutionShapingParams::Mode] = 1;
  step.IntParams[DeconvolutionShapingParams::Runs] = 1;
  step.FloatParams[DeconvolutionShapingParams::WindowStart] = 0;
  step.FloatParams[DeconvolutionShapingParams::WindowEnd] = 39;
  step.FloatParams[DeconvolutionShapingParams::FilterLength] = 10;
  step.FloatParams[DeconvolutionShapingParams::Lag] = 0;
  filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
  filterWindow_.StartClick();

  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_NE(Picture(2).pixel(PixelOf(2, 10, 20)), background) << "the block keeps its energy";
  EXPECT_EQ(Picture(2).pixel(PixelOf(2, 3, 20)), background) << "a trace of zeros stays zeros";
}

// A step of a flow by its name, real parameters 1..4 and first integer parameter, the window it
// comes from and further integer parameters (slot, value).
struct FlowEntry {
  const char* name;
  std::array<float, 5> floats;
  int32_t kind;
  int32_t menuCode = shell::FilterWindowMenuCode;
  std::vector<std::pair<size_t, int32_t>> ints = {};
};

class StepFlowTest : public StepTest {
 protected:
  // A flow of `entries` over `input` gives what the steps give one after the other (kept in
  // stepsOutput_), each run by the runner of its window.
  void ExpectFlowGivesTheStepsOneAfterTheOther(const std::string& input, std::span<const FlowEntry> entries) {
    // The steps one after the other, with labels 5, 6, ...
    std::vector<OutputTrace>& expected = stepsOutput_;
    std::string intermediate = input;
    Sequence.ProcessingLabel = 5;
    for (const FlowEntry& entry : entries) {
      PrepareStep(intermediate, entry.name);
      Step().MenuCode = entry.menuCode;
      Step().FloatParams = entry.floats;
      Step().IntParams[1] = entry.kind;
      for (const auto& [slot, value] : entry.ints) Step().IntParams[slot] = value;
      const RunResult result = entry.menuCode == shell::TraceProcessingMenuCode ? Run() : RunFilter();
      ASSERT_FALSE(result.failed || platform::CancelProcessing) << prompter_.LastMessageText();
      intermediate = shell::Globals.OutputFileName;
      expected = ReadOutput();
      ++Sequence.ProcessingLabel;
    }

    Sequence.ProcessingLabel = 1;
    for (size_t k = 1; k <= entries.size(); ++k) {
      shell::ProcessingStepRecord& record = Sequence.SequenceList[k];
      const FlowEntry& entry = entries[k - 1];
      record.StepName = entry.name;
      record.MenuCode = entry.menuCode;
      for (size_t i = 1; i <= 4; ++i) record.FloatParams[i] = entry.floats[i];
      record.IntParams[1] = static_cast<int16_t>(entry.kind);
      for (const auto& [slot, value] : entry.ints) record.IntParams[slot] = static_cast<int16_t>(value);
    }
    Sequence.SequenceStepCount = static_cast<int32_t>(entries.size());
    PrepareStep(input, "");
    bool keepLabel = false;
    bool failed = false;
    SequenceRunOptions options;
    RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
    ASSERT_FALSE(failed || platform::CancelProcessing) << prompter_.LastMessageText();
    EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.01T"));
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), expected.size());
    for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t].samples) << t;
    for (size_t k = 1; k <= entries.size(); ++k) {
      EXPECT_EQ(shell::FileHeader.ProcessingHistory[k].StepName, entries[k - 1].name) << k;
    }
  }

  std::vector<OutputTrace> stepsOutput_;
};

TEST_F(StepFlowTest, AFlowOfSubtractingAverageAndMedianXYFilterGivesTheTwoStepsOneAfterTheOther) {
  const std::string input =
      Input(30, 16, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 0.7 + s) * 50 + t); });
  const FlowEntry entries[] = {{"subtracting average", {0, 5, 0, 15, 0}, 1}, {"median xy-filter", {0, 3, 3, 0, 15}, 0}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
}

TEST_F(StepFlowTest, AFlowOfKirchhoffMigrationGivesTheStepsOutput) {
  const std::string input = Input(40, 64, [](int32_t t, int32_t s) {
    return 100 * DiffractionSample(s, static_cast<float>(t - 20), 30, 2);
  });
  const FlowEntry entries[] = {{"Kirchhoff migration", {0, 21, 2, 0, 63}, 0, shell::FilterWindowMenuCode,
                                {{KirchhoffParams::AdaptWidth, 0}}}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
}

TEST_F(StepFlowTest, AFlowOfSpectrumSpikesGivesTheStepsOwnOutput) {
  // A line of 1/16 of the sampling frequency in the even traces over an irregular background.
  const std::string input = Input(30, 64, [](int32_t t, int32_t s) {
    return static_cast<float>(std::sin(t * 1.7 + s * s * 0.37) * 10 + (t % 2 == 0 ? 40 * std::cos(M_PI * s / 8) : 0));
  });
  const FlowEntry entries[] = {{"spectrum spikes", {0, 2, 200, 40, 0}, 1}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
  const std::vector<OutputTrace> output = ReadOutput();
  double change = 0;
  for (int32_t s = 1; s <= 64; ++s) {
    const double line = 40 * std::cos(M_PI * s / 8);
    change = std::max(change, std::fabs(output[1].samples[static_cast<size_t>(s - 1)] - (std::sin(2 * 1.7 + s * s * 0.37) * 10 + line)));
  }
  EXPECT_GT(change, 20) << "the line of trace 2 is gone";
}

// --- Compress, expand, reordering, equidistant traces and split file from the windows ---------

class ResizingStepsFromTheWindowsTest : public StepsFromTheFilterWindowTest {
 protected:
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // A 3 x 3 block of 30000 around trace 4, sample 20 in a profile of 20 traces of 40 zeros.
  static float EarlySpike(int32_t t, int32_t s) { return std::abs(t - 4) <= 1 && std::abs(s - 20) <= 1 ? 30000.0F : 0.0F; }

  // Runs `name` with `floats` from the filter window's Start with processing label 1.
  void StartFilterStep(const std::string& name, std::array<float, 5> floats) {
    window_.N2DFilter1->trigger();
    ASSERT_TRUE(filterWindow_.isVisible());
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.StepName = name;
    step.FloatParams = floats;
    filterWindow_.ProcessingLabelSpinEdit->setText(QStringLiteral("1"));
    filterWindow_.StartClick();
  }
  // Runs `name` with `floats` from the trace-processing window's Start with processing label 1.
  void StartTraceStep(const std::string& name, std::array<float, 5> floats) {
    traceProcessing_.show();
    traceProcessing_.FormActivate(nullptr);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step = {};
    step.StepName = name;
    step.MenuCode = shell::TraceProcessingMenuCode;
    step.FloatParams = floats;
    traceProcessing_.ProcessingLabelSpinEdit->setValue(1);
    traceProcessing_.StartClick();
    traceProcessing_.hide();
  }
};

TEST_F(ResizingStepsFromTheWindowsTest, CompressAndExpandStartedInTheFilterWindowShowTheSpikeWhereItLies) {
  // The windows place traces by distance and samples by time, so the block around distance 9,
  // time 19 shows there in both outputs. (Pixels are named by the input's trace and sample.)
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  // Every second trace and sample: input traces 9 and 11, samples 19 and 21 are kept.
  StartFilterStep("compress", {0, 2, 2, 1, 1});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 9, 19), background);
  EXPECT_EQ(At(2, 15, 19), background);
  EXPECT_EQ(At(2, 9, 31), background);

  // Two traces and samples per input one.
  StartFilterStep("expand", {0, 2, 2, 0, 0});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 4, 20), background);
  EXPECT_EQ(At(2, 10, 32), background);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ResizingStepsFromTheWindowsTest, XFlipProfileStartedInTheTraceWindowShowsTheSpikeAtTheOtherEnd) {
  Open(window_.procdata1, {Profile("EARLY.00T", 20, 40, EarlySpike)});
  const QRgb background = At(1, 10, 5);
  ASSERT_NE(At(1, 4, 20), background);
  StartTraceStep("XFlipProfile", {});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/EARLY.01T") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 17, 20), background);
  EXPECT_EQ(At(2, 4, 20), background);
  EXPECT_NE(At(1, 4, 20), background) << "window 1 keeps the input";
}

TEST_F(ResizingStepsFromTheWindowsTest, EquidistantTracesStartedInTheTraceWindowShowTheSpikeAtItsDistance) {
  // Traces at distances 0..19; the block around trace 10 lies at distance 9, output trace 19 of
  // 39 at an increment of 0.5.
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  StartTraceStep("make equidist.traces", {0, 0.5F, 0, 19, 0});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/SPIKE.01T") << prompter_.LastMessageText();
  // Pixels named by the input's trace (distance + 1): the windows place traces by distance.
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 5, 20), background);
  EXPECT_EQ(At(2, 10, 32), background);
}

TEST_F(ResizingStepsFromTheWindowsTest, SplitFileStartedInTheTraceWindowShowsItsPartFromPROCDATA) {
  Open(window_.procdata1, {Profile("SPIKE.00T", 20, 40, Spike)});
  const QRgb background = At(1, 3, 5);
  // Split points 5 and 15 in the edit grid: one part of traces 5..14 (distances 4..13), shown
  // where they lie in the input.
  QTableWidget& grid = *traceProcessing_.StringGrid1;
  grid.setRowCount(std::max(grid.rowCount(), 3));
  grid.setColumnCount(std::max(grid.columnCount(), 3));
  for (const auto& [row, trace] : {std::pair{1, "5"}, std::pair{2, "15"}}) {
    grid.setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(trace)));
    grid.setItem(row, 2, new QTableWidgetItem(QStringLiteral("0")));
  }
  prompter_.QueueText("PART");
  StartTraceStep("split file", {});
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], folder_ / "proj/PROCDATA/PART0001.00t") << prompter_.LastMessageText();
  EXPECT_NE(At(2, 10, 20), background);
  EXPECT_EQ(At(2, 6, 20), background);
  EXPECT_EQ(At(2, 13, 20), background);
}

TEST_F(StepFlowTest, AFlowOfXFlipProfileAndCompressGivesTheTwoStepsOneAfterTheOther) {
  const std::string input = Input(30, 16, [](int32_t t, int32_t s) { return static_cast<float>(t * 100 + s); });
  const FlowEntry entries[] = {{"XFlipProfile", {}, 0, shell::TraceProcessingMenuCode},
                               {"compress", {0, 2, 2, 1, 1}, 0}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
  ASSERT_EQ(stepsOutput_.size(), 15U);
  EXPECT_EQ(stepsOutput_[0].samples[0], 3001) << "trace 30 first";
}

TEST_F(StepFlowTest, ASemblanceInAFlowGivesTheStepsOutput) {
  const std::string input =
      Input(12, 32, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 0.4 + s * 0.9) * 80 + s); });
  std::array<float, 5> floats{};
  floats[SemblanceParams::Velocity] = 0.1F;
  floats[SemblanceParams::Width] = 4;
  const FlowEntry entries[] = {
      {"semblance", floats, 0, shell::FilterWindowMenuCode, {{SemblanceParams::NormToOne, 1}}}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
  EXPECT_EQ(ReadOutput().size(), 12U);
  EXPECT_EQ(shell::FileHeader.DataFormat, 1);
}

TEST_F(StepFlowTest, ATextureAttributeInAFlowGivesTheStepsOutput) {
  const std::string input =
      Input(12, 32, [](int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 0.4 + s * 0.9) * 80 + s); });
  // "entropy" of 8 levels over 5 x 3 samples and traces, horizontally and vertically.
  const FlowEntry entries[] = {{"texture attribute", {0, 8, 5, 3, 0}, 1, shell::FilterWindowMenuCode,
                                {{TextureParams::Horizontal, 1}, {TextureParams::Vertical, 1}}}};
  ExpectFlowGivesTheStepsOneAfterTheOther(input, entries);
  EXPECT_GT(stepsOutput_[5].samples[10], 0);
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
}

}  // namespace
}  // namespace processing::steptest
