// The gain steps of the trace-processing window beside "AGC-Gain" driven offscreen: every
// handler as the user's click and as a replay, "scaled windowgain(x)" with its measured or fixed
// mean, the gain-curve editor of "manual gain (y)", "manual gain (x)" switching the header
// distances off, and Start naming the gain file in the output header.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/YGainManual.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"

namespace processing {
namespace gain_steps_test {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;

// The fixture registers its window and its curve editor in the global form pointers, opens the
// gain group and takes the pointers back at the end. One table-driven test runs six steps in
// sequence on the same window, and the remaining tests follow single steps through their edits,
// the editor, the plot options or a complete run. A click or replay leaves its result in the
// global current step, in shell::EditValues and in the widgets, and the checks compare these with
// each other. Stale values are planted beforehand so that a reset can be told from a value that
// was merely left alone.
class TraceProcessingGainStepsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    // Both pointers are set before the window is opened, so code that goes through the globals
    // finds the objects of this test from the first handler on.
    TraceInterpolationProcessing = &window_;
    YGainManual = &editor_;
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  }
  // The pointers are dropped while the forms still exist. Left set, they would dangle once the
  // fixture is destroyed and the next test starts.
  void TearDown() override {
    editor_.hide();
    YGainManual = nullptr;
    TraceInterpolationProcessing = nullptr;
    SequenceProcessing = nullptr;
    TraceWindowTest::TearDown();
  }

  // As a member of the derived fixture it is created anew for each test and destroyed before the
  // members of the base.
  TYGainManual editor_;
};

// Unchanged means that the step must not touch the widget: its state after the click is compared
// with the one recorded just before.
enum class Shown { Hidden, Visible, Unchanged };

// Describes what one click must leave behind. Arrays are indexed by parameter number 1 to 4 with
// slot 0 unused, and an empty hint1 skips the hint check.
struct GainCase {
  const char* step;
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;
  const char* hint1;
  std::array<float, 5> defaults;  // FloatParams[3] of "scaled windowgain(x)" is the measured mean
  bool gridShown;                 // with single traces only
  // An empty string differs from nullptr: it still demands an emptied list, with a blank heading.
  const char* heading2;           // after the grid reset, nullptr when the grid is kept
  Shown curve;                    // the gain-curve preview and its caption
  Shown caption;
  bool editorShown;
  // True when a replay sets the five FloatParams to zero instead of keeping the stored ones.
  bool replayClears;
};

// The rows share one window and run in this order, which matters. "scaled windowgain(x)" hides the
// curve and its caption, so the two manual gains must leave them hidden. "remove header gain"
// comes after "manual gain (y)" and therefore also proves that the editor is closed again.
const GainCase kCases[] = {
    {"energy decay", &W::EnergyDecayGainClick, {false, true, false, false, false}, {"", "scaling value", "", "", ""},
     "enter a multiplication factor for the filtered data", {0, 1, 0, 0, 0}, false, nullptr, Shown::Visible,
     Shown::Visible, false, false},
    {"gain function", &W::GainFunctionClick, {false, true, true, true, true},
     {"", "start time [ns]", "linear gain[1/pulsewidth]", "exponent [db/m]", "max.gain"},
     "enter the start time for applying the gain function", {0, 0, 0, 0, 10000}, false, nullptr, Shown::Visible,
     Shown::Hidden, false, false},
    {"scaled windowgain(x)", &W::GainscalWindowClick, {false, true, true, false, false},
     {"", "start window [ns]", "end window [ns]", "", ""}, "enter the start time for the scaling window",
     {0, 0, 0, 10, 0}, false, nullptr, Shown::Hidden, Shown::Hidden, false, false},
    {"manual gain (x)", &W::XGainInputClick, {false, true, true, false, false},
     {"", "start window [ns]", "end window [ns]", "", ""},
     "enter the start time for the scaling window for the option get factors for 3D-file", {}, true, "factor (lin.)",
     Shown::Unchanged, Shown::Unchanged, false, false},
    {"manual gain (y)", &W::YGainInputClick, {}, {}, "", {}, true, "factor (db)", Shown::Unchanged, Shown::Unchanged,
     true, true},
    {"remove header gain", &W::ApplyGainHeaderClick, {}, {}, "", {}, false, "", Shown::Hidden, Shown::Hidden,
     false, true},
};

// isHidden is used rather than isVisible because a child of a hidden parent is not visible even
// when nobody hid the child itself. `before` counts only for Unchanged.
void ExpectShown(const QWidget* w, Shown expected, bool before) {
  if (expected == Shown::Unchanged) {
    EXPECT_EQ(!w->isHidden(), before);
  } else {
    EXPECT_EQ(!w->isHidden(), expected == Shown::Visible);
  }
}

TEST_F(TraceProcessingGainStepsTest, EveryStepAsClickAndReplaySetsItsParametersPanelAndGrid) {
  for (const GainCase& c : kCases) {
    SCOPED_TRACE(c.step);
    EXPECT_TRUE(FindLoopStep(c.step) != nullptr || IsTraceRoutineStep(c.step));  // the runner knows it
    // With the box cleared, "scaled windowgain(x)" measures its mean, which gives the 10 in slot 3
    // of its defaults.
    window_.FixWindowValue->setChecked(false);
    // Three stale entries and the nines below are planted so that an emptied list and fresh
    // defaults are visible as the work of the click.
    shell::EditValues.Count = 3;
    shell::StepGlobals.CurrentStep.FloatParams = {0, 9, 9, 9, 9};
    // Both states must be taken before the click, as they are the reference for Unchanged.
    const bool curveBefore = !window_.Images[9]->isHidden();
    const bool captionBefore = !window_.FilterTraceLabel->isHidden();
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(window_.CheckedStepName(), c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    // The whole array is compared here, so slot 0 must be unused too; the caption loop below
    // starts at 1.
    EXPECT_EQ(Step().ParamUsed, c.used);
    for (size_t i = 1; i <= 4; ++i) {
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text().toStdString(), c.captions[i]) << i;
      }
    }
    if (*c.hint1 != '\0') {
      EXPECT_EQ(window_.FilterEdits[1]->toolTip().toStdString(), c.hint1);
      EXPECT_EQ(window_.FilterLabels[1]->toolTip().toStdString(), c.hint1);
    }
    EXPECT_EQ(Step().FloatParams, c.defaults);
    EXPECT_EQ(!window_.StringGrid1->isHidden() && !window_.EditTraceGroupBox->isHidden(), c.gridShown);
    // These steps take single traces only, so the range button has to be disabled and the other
    // one checked.
    if (c.gridShown) {
      EXPECT_FALSE(window_.EditTraceRangesButton->isEnabled());
      EXPECT_TRUE(window_.EditTracesButton->isChecked());
    }
    // A reset leaves no entry of the three planted ones and puts the unit of the values in the
    // heading row, column 2. For steps with nullptr the list is not checked, since "energy decay"
    // fills it with its own curve.
    if (c.heading2 != nullptr) {
      EXPECT_EQ(shell::EditValues.Count, 0);
      EXPECT_EQ(window_.StringGrid1->item(0, 2)->text().toStdString(), c.heading2);
    }
    ExpectShown(window_.Images[9], c.curve, curveBefore);
    ExpectShown(window_.FilterTraceLabel, c.caption, captionBefore);
    EXPECT_EQ(editor_.isVisible(), c.editorShown);
    // The distance range belongs to every gain step here but "scaled windowgain(x)".
    EXPECT_EQ(window_.DistanceRangeGroupBox->isHidden(), std::string(c.step) == "scaled windowgain(x)");
    EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 0);
    // The limit is off, yet the last trace is already filled in with the 120 traces of the
    // profile.
    EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 120);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // Four different values, none of them a default of its slot, show whether the replay kept,
    // cleared or reset the parameters.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 5, 6, 7, 8};
    Replay(c.handler);
    EXPECT_EQ(Step().StepName, c.step);
    // A replay ends in zeros for the clearing steps and in the stored values for the others.
    // "scaled windowgain(x)" is compared in neither branch, because its slot 3 may hold a measured
    // mean; its own test below covers that.
    if (c.replayClears) {
      EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{}));
    } else if (std::string(c.step) != "scaled windowgain(x)") {
      EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 5, 6, 7, 8}));
    }
    EXPECT_EQ(EnabledEdits(), c.used);
  }
}

TEST_F(TraceProcessingGainStepsTest, EnergyDecayFillsTheEditValuesWithTheCurveOfTheScaling) {
  window_.StepButton("energy decay")->click();
  ASSERT_EQ(shell::EditValues.Count, 120);  // one entry per sample
  // The curve is stored from index 1, so this is the factor of the first sample.
  const float first = shell::EditValues.Values2[1];
  EXPECT_GT(first, 1.0F);  // the quiet early part is lifted
  // The step starts with a scaling of 1, so entering 2 must double the curve: a first factor of 3
  // would become 6. This also shows that an edit recalculates the list without another click on
  // the step.
  TypeParameter(1, "2");
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[1], 2 * first);
}

TEST_F(TraceProcessingGainStepsTest, ScaledWindowGainMeasuresTheMeanUnlessItIsFixed) {
  window_.FixWindowValue->setChecked(false);
  // Item 1 is chosen before the step is clicked; the click has to carry it into the step as
  // LineParts = 1.
  window_.NormalizeProfilesChoice->SetItemIndex(1);
  window_.StepButton("scaled windowgain(x)")->click();
  // The window 0..0 covers sample 1 of every trace: 10. The disabled edit shows it.
  EXPECT_EQ(Step().FloatParams[3], 10.0F);
  EXPECT_FALSE(window_.FilterEdits[3]->isEnabled());
  EXPECT_EQ(window_.FilterEdits[3]->text(), QStringLiteral("10"));
  EXPECT_EQ(Step().IntParams[ScaledWindowGainParams::LineParts], 1);
  EXPECT_EQ(Step().IntParams[ScaledWindowGainParams::FixedMean], 0);
  // The radio group takes its item texts from the step, so they are checked after the click.
  EXPECT_EQ(window_.NormalizeProfilesChoice->ItemText(0), QStringLiteral("whole profile"));
  EXPECT_EQ(window_.NormalizeProfilesChoice->ItemText(1), QStringLiteral("line parts"));
  EXPECT_TRUE(window_.NormalizeProfilesAllTraces->isHidden());

  // A wider window takes in loud samples.
  TypeParameter(2, "61");
  // The mean was 10 for the first sample alone. With the window now reaching to 61 it must be
  // measured anew and more than double.
  EXPECT_GT(Step().FloatParams[3], 20.0F);
  // The edit shows the value with up to seven significant digits, so the expected text is
  // formatted the same way.
  EXPECT_EQ(window_.FilterEdits[3]->text(), QString::number(Step().FloatParams[3], 'g', 7));

  // Fixed: the edit is enabled and keeps what the user enters.
  window_.FixWindowValue->click();
  EXPECT_TRUE(window_.FilterEdits[3]->isEnabled());
  EXPECT_EQ(window_.FilterLabels[3]->text(), QStringLiteral("mean ampl."));
  EXPECT_EQ(Step().FloatParams[2], 61.0F);  // no reset
  EXPECT_EQ(Step().IntParams[ScaledWindowGainParams::FixedMean], 1);
  // After 55 is entered, a window edge is typed again. That is the kind of edit that measured a
  // new mean above, and with the box checked the 55 must survive it.
  TypeParameter(3, "55");
  TypeParameter(1, "0");
  EXPECT_EQ(Step().FloatParams[ScaledWindowGainParams::MeanAmplitude], 55.0F);

  // A replay sets the choice and the box from the stored step.
  shell::StepGlobals.CurrentStep.IntParams[ScaledWindowGainParams::LineParts] = 0;
  shell::StepGlobals.CurrentStep.IntParams[ScaledWindowGainParams::FixedMean] = 1;
  shell::StepGlobals.CurrentStep.FloatParams[ScaledWindowGainParams::MeanAmplitude] = 77;
  // The box is cleared although the stored step says fixed, so the replay has to check it from the
  // step. Were the box to win, the 77 would be replaced by a measured mean.
  window_.FixWindowValue->setChecked(false);
  Replay(&W::GainscalWindowClick);
  EXPECT_TRUE(window_.FixWindowValue->isChecked());
  EXPECT_EQ(window_.NormalizeProfilesChoice->ItemIndex(), 0);
  EXPECT_EQ(Step().FloatParams[ScaledWindowGainParams::MeanAmplitude], 77.0F);
  EXPECT_EQ(window_.FilterEdits[3]->text(), QStringLiteral("77"));
}

TEST_F(TraceProcessingGainStepsTest, ManualGainYShowsTheEditorWhichTheOtherGainsHide) {
  window_.StepButton("manual gain (y)")->click();
  EXPECT_TRUE(editor_.isVisible());
  // 0 means that the curve was not read from a file; the last test sets 1 for the opposite case.
  EXPECT_EQ(Step().IntParams[1], 0);
  EXPECT_TRUE(window_.GroupBox1->isHidden());
  EXPECT_TRUE(window_.ChangeMarker->isEnabled());
  // Hidden as if the user had closed it, so that the double click has something to bring back
  // while the step stays checked.
  editor_.hide();
  window_.YGainInputDblClick();
  EXPECT_TRUE(editor_.isVisible());
  window_.StepButton("energy decay")->click();
  EXPECT_FALSE(editor_.isVisible());
  window_.YGainInputDblClick();  // only while "manual gain (y)" is checked
  EXPECT_FALSE(editor_.isVisible());
}

TEST_F(TraceProcessingGainStepsTest, ManualGainXSwitchesTheHeaderDistancesOffOnceAndReplots) {
  QObject analysisWindow;
  int replots = 0;
  plot::PlotOptionsHostWindow host;
  host.Window = &analysisWindow;
  // The callback counts the replots, so the test needs no real analysis plot.
  host.ResetPlot = [&replots](QObject*) { ++replots; };
  plot::RegisterPlotOptionsHost(plot::HostDataAnalysis, host);
  // The switch exists twice, in the plot state and as the check box of the options dialog. Both
  // are turned on here and both must be off afterwards, or the dialog would show a setting the
  // plot no longer has.
  plot::PlotGlobals.TraceHeaderDistances = true;
  plot::PlotOptionDialogControls.TraceHeaderDist.Checked = true;
  window_.StepButton("manual gain (x)")->click();
  // The second click finds the switch already off. The checks therefore expect exactly one message
  // and one replot for two clicks.
  window_.StepButton("manual gain (x)")->click();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"manual gain(x) only available with plotoption TraceHeaderDistancies deactivated"});
  EXPECT_FALSE(plot::PlotGlobals.TraceHeaderDistances);
  EXPECT_FALSE(plot::PlotOptionDialogControls.TraceHeaderDist.Checked);
  EXPECT_EQ(replots, 1);
  // The message does not stop the choice: the step is set and its panel is shown all the same.
  EXPECT_EQ(Step().StepName, "manual gain (x)");
  EXPECT_FALSE(window_.GetFactorsFor3DFile->isHidden());
  EXPECT_EQ(window_.GetFactorsFor3DFile->text(), QStringLiteral("get factors for 3D-file"));
  EXPECT_FALSE(window_.ChangeMarker->isEnabled());
  EXPECT_EQ(window_.StringGrid1->item(1, 2)->text(), QStringLiteral("1"));  // a factor of 1 per row
}

TEST_F(TraceProcessingGainStepsTest, StartNamesTheGainFileInTheOutputHeader) {
  window_.StepButton("manual gain (y)")->click();
  // Column 1 gets a new item, which the table then owns, while column 2 reuses the item the grid
  // reset put there. Together they make one curve point, 10 with a gain of 6 db.
  window_.StringGrid1->setItem(1, 1, new QTableWidgetItem(QStringLiteral("10")));
  window_.StringGrid1->item(1, 2)->setText(QStringLiteral("6"));
  shell::StepGlobals.CurrentStep.IntParams[1] = 1;  // the curve came from a file
  TraceProcessingDialog.OpenFileName = PathOf("ygain.curve_of_the_first_line");
  window_.StartClick();
  // Asserted because the header read below needs the output file in entry 2; on failure the last
  // message of the window is printed as the likely reason.
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], PathOf("PROCDATA/LINE.00T")) << prompter_.LastMessageText();
  // The header is loaded again from the listed file, so the name checked next is the one that was
  // stored with the output.
  shell::ReadListedFileHeader(2);
  // The folder is dropped, the name is put in capitals and cut: the 29 characters of
  // "ygain.curve_of_the_first_line" end after the "f" of "first".
  EXPECT_EQ(shell::FileHeader.SourceFileName, "YGAIN.CURVE_OF_THE_F");  // 20 characters
}

}  // namespace gain_steps_test
}  // namespace processing
