// The spectral steps of the trace-processing window's f-k group driven offscreen: every handler
// as the user's click and as a replay, the dispersion defaults by time unit and by the estimated
// frequency, the fusion boxes, and the options that reach the runner at Start.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"
#include "shell/scans/WholeFileScans.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;

// Checks the f-k group's steps in both directions: a click has to turn the window's options and
// defaults into step parameters, and a replay has to show stored parameters without changing them.
// SetUp opens the group and fixes the units and the velocity that captions and defaults are built
// from. The tests then work through window_, read the result with Step() and use MutableStep() to
// plant stored values directly in the step before Replay calls a handler.
class TraceProcessingSpectralStepsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupFK);
    // These go in after the window is open and before a step is chosen. The captions take the
    // units from here, as in "velocity m/ns", and the default velocity 0.1 of two steps is the
    // depth axis velocity.
    shell::FileHeader.VelocityDimension = "m/ns";
    plot::PlotGlobals.FrequencyDimension = "GHZ";
    plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  }
  static shell::ProcessingStep& MutableStep() { return shell::StepGlobals.CurrentStep; }
};

// One row of the step table. Index 0 of the arrays stands empty, since the window's parameter rows
// count from 1; the member pointers let one loop replay different handlers and look up different
// boxes, with a null box for a step that has none.
struct SpectralStepCase {
  const char* step;
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;
  const char* hint1;
  std::array<float, 5> defaults;
  QGroupBox* W::*box;
};

// The frequency of the zero crossings of the test profile, which has no nominal frequency.
float EstimatedFrequency(const std::string& file) {
  float estimate = 0;
  float maxAmplitude = 0;
  float meanAmplitude = 0;
  int32_t period = 0;
  shell::EstimateFrequencyFromZeroCrossings(file, estimate, maxAmplitude, meanAmplitude, period);
  return estimate;
}

TEST_F(TraceProcessingSpectralStepsTest, EachStepAsClickAndReplaySetsItsParametersAndClearsTheEditValues) {
  const float estimate = EstimatedFrequency(input_);
  const SpectralStepCase cases[] = {
      {"fk-antenna char.", &W::FKAntennaCharactClick, {false, true, false, false, false},
       {"", "velocity m/ns", "", "", ""}, "enter the velocity in m/ns", {0, 0.1F, 0, 0, 0}, &W::FKAntennaCharactBox},
      {"3D-project/reconstr.", &W::ProjectionFilter3DClick, {false, true, true, true, true},
       {"", "nom.frequ. GHZ", "velocity m/ns", "threshold factor 1", "threshold factor 2"},
       "enter the main frequency in GHZ", {0, 0, 0.1F, 1.5F, 2}, &W::ProjectionFilter3DBox},
      {"2D-Walsh spectrum", &W::Walsh2DSpectrumClick, {false, true, true, true, true},
       {"", "first trace", "last trace", "first sample", "last sample"},
       "enter the first trace for calculating the Walsh-spectrum", {0, 1, 120, 1, 120}, nullptr},
      {"2D-Walsh filter", &W::Walsh2DFilterClick, {false, true, true, true, true},
       {"", "first trace", "last trace", "first sample", "last sample"},
       "enter the first trace for calculating the Walsh-spectrum", {0, 1, 120, 1, 120}, &W::TwoDFilterGroupBox},
      {"speckle filter", &W::SpeckleFilterClick, {false, true, true, false, false},
       {"", "cell size", "filter strength", "", ""}, "enter the cell size in each direction in pixels",
       {0, 9, 3, 0, 0}, &W::SpeckleRadioGroup},
      {"dispersion curve", &W::FKDispersionCurveClick, {false, true, true, true, true},
       {"", "min. phase velocity", "max. phase velocity", "velocity increment", "max. frequency"},
       "enter the min phase velocity", {0, 0.02F, 0.3F, 0.001F, 3 * estimate}, &W::DispersionCurveGroupBox},
      {"data fusion", &W::DataFusionClick, {false, true, true, true, true},
       {"", "damping in db", "mix.time (in % of HF data)", "min. frequency", "max. frequency"},
       "enter the max.damping factor in db for the low frequency data until mixing time has been reached",
       {0, 20, 50, 0, 0}, &W::DataFusionGroupBox},
  };
  for (const SpectralStepCase& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_TRUE(IsTraceRoutineStep(c.step));
    shell::ResetEditValues();
    shell::EditPointAppender appender;
    // Append returns the index of the new point. One point and the single-trace mode are set up
    // first, so that the empty list and the checked range button below can only come from the
    // step's click.
    shell::EditValues.TraceNumbers[appender.Append()] = 4;
    window_.EditTracesButton->setChecked(true);
    // The 9s show up a slot that the click leaves alone: but for the cell size of the speckle
    // filter no default is 9, and unused slots must come out as 0.
    MutableStep().FloatParams = {0, 9, 9, 9, 9};
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    for (size_t i = 1; i <= 4; ++i) {
      // Captions are compared for used rows only; the empty strings in the table are placeholders
      // and not an expectation.
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text().toStdString(), c.captions[i]) << i;
      }
    }
    EXPECT_EQ(window_.FilterEdits[1]->toolTip().toStdString(), c.hint1);
    for (size_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Step().FloatParams[i], c.defaults[i]) << i;
    EXPECT_EQ(shell::EditValues.Count, 0);
    EXPECT_TRUE(window_.EditTraceRangesButton->isChecked());
    if (c.box != nullptr) {
      EXPECT_FALSE((window_.*c.box)->isHidden());
    }
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // A replay shows the stored parameters, so that "replace proc." keeps them.
    MutableStep().FloatParams = {0, 5, 60, 2, 90};
    Replay(c.handler);
    EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 5, 60, 2, 90}));
    EXPECT_EQ(EnabledEdits(), c.used);
    // Row 2 is unused by the antenna step alone; there the stored 60 stays in the parameters while
    // the edit is empty.
    EXPECT_EQ(window_.FilterEdits[2]->text(), c.used[2] ? QStringLiteral("60") : QString());
  }
}

TEST_F(TraceProcessingSpectralStepsTest, DispersionDefaultsFollowTheExactTimeUnitAndTheEstimatedFrequency) {
  shell::FileHeader.TimeDimension = "NS";
  window_.StepButton("dispersion curve")->click();
  // The comparison with "ns" minds the case: in capitals the unit gets 50, 1000 and 10, where the
  // table above has 0.02, 0.3 and 0.001.
  EXPECT_EQ(Step().FloatParams[1], 50.0F);
  EXPECT_EQ(Step().FloatParams[2], 1000.0F);
  EXPECT_EQ(Step().FloatParams[3], 10.0F);

  // Without a nominal frequency in the header the data give it; the maximum is three times that.
  const float estimate = EstimatedFrequency(input_);
  // With an estimate of 0 the check of the maximum frequency would show nothing, since 3 * 0 is
  // also what an unwritten slot may hold.
  ASSERT_GT(estimate, 0.0F);
  // Checked before the step is chosen again, so that the step has to take the option from the box.
  window_.DispersionCurveSquare->click();
  window_.StepButton("dispersion curve")->click();
  EXPECT_FLOAT_EQ(Step().FloatParams[4], 3 * estimate);
  EXPECT_EQ(window_.FilterEdits[4]->text().toFloat(), Step().FloatParams[4]);
  EXPECT_EQ(Step().IntParams[DispersionCurveParams::Square], 1);
  EXPECT_EQ(Step().IntParams[DispersionCurveParams::Slownesses], 0);

  MutableStep().IntParams[DispersionCurveParams::Slownesses] = 1;
  MutableStep().IntParams[DispersionCurveParams::Square] = 0;
  Replay(&W::FKDispersionCurveClick);
  EXPECT_TRUE(window_.DispersionCurveSlowness->isChecked());
  EXPECT_FALSE(window_.DispersionCurveSquare->isChecked());
}

TEST_F(TraceProcessingSpectralStepsTest, EachFusionBoxSetsOnlyItsOwnParameter) {
  window_.StepButton("data fusion")->click();
  // A value of 5 cannot come from a check box, which stores 0 or 1. A handler that wrote all the
  // options back on a click would therefore be noticed here.
  MutableStep().IntParams[DataFusionParams::HighFrequencyDamping] = 5;
  window_.DataFusionBandpass->click();
  EXPECT_EQ(Step().IntParams[DataFusionParams::Bandpass], 1);
  EXPECT_EQ(Step().IntParams[DataFusionParams::HighFrequencyDamping], 5);
  window_.DataFusionDCShift->click();
  EXPECT_EQ(Step().IntParams[DataFusionParams::Dewow], 1);

  MutableStep().IntParams = {};
  MutableStep().IntParams[DataFusionParams::TimeZero] = 1;
  MutableStep().IntParams[DataFusionParams::HighFrequencyDamping] = 1;
  Replay(&W::DataFusionClick);
  // Bandpass and this box are still checked from the clicks above, so the replay has to clear
  // boxes as well as set them.
  EXPECT_FALSE(window_.DataFusionDCShift->isChecked());
  EXPECT_TRUE(window_.DataFusionTimeZero->isChecked());
  EXPECT_TRUE(window_.DataFusionHighFrequencyDamping->isChecked());
  EXPECT_FALSE(window_.DataFusionBandpass->isChecked());
}

TEST_F(TraceProcessingSpectralStepsTest, ProjectionOptionsAreStoredAndReplayed) {
  using P = ProjectReconstruct3DParams;
  window_.ProjectionFilter3DCellSize->setValue(3);
  window_.StepButton("3D-project/reconstr.")->click();
  EXPECT_EQ(Step().IntParams[P::CellSize], 3);
  window_.ProjectionFilter3DGroupBox->Button(2)->click();
  // The first cell size was taken when the step was chosen; with the step active a change goes
  // straight to its slot.
  window_.ProjectionFilter3DCellSize->setValue(4);
  EXPECT_EQ(Step().IntParams[P::Directions], 2);
  EXPECT_EQ(Step().IntParams[P::CellSize], 4);
  MutableStep().IntParams[P::CellSize] = 6;
  MutableStep().IntParams[P::Directions] = 3;
  Replay(&W::ProjectionFilter3DClick);
  EXPECT_EQ(window_.ProjectionFilter3DCellSize->value(), 6);
  EXPECT_EQ(window_.ProjectionFilter3DGroupBox->ItemIndex(), 3);
}

// The runner sets the antenna mode from the options, so a run of "show spect." and of "divide
// data" differ in what the step keeps.
TEST_F(TraceProcessingSpectralStepsTest, AntennaAndSpeckleChoicesReachTheRunnerAtStart) {
  window_.StepButton("speckle filter")->click();
  window_.SpeckleChoice->Button(4)->click();
  window_.StartClick();
  EXPECT_EQ(Step().IntParams[SpeckleParams::FilterType], 4);

  window_.StepButton("fk-antenna char.")->click();
  window_.FKAntennaCharactGroupBox->Button(2)->click();
  window_.FKAntennaCheckBox1->setChecked(true);
  // The checks follow the run, so they cover what is left in the step after the runner has had it
  // and not just what the click stored.
  window_.StartClick();
  EXPECT_EQ(Step().IntParams[FkAntennaParams::Mode], 2);
  EXPECT_EQ(Step().IntParams[FkAntennaParams::LinearInterpolation], 1);
}

}  // namespace
}  // namespace processing
