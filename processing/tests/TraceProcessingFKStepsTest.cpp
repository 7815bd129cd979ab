// The f-k steps of the trace-processing window driven offscreen: the three step handlers as the
// user's click and as a replay, the polygon kept over the spectrum, the input choice, the
// polygon reset and the taper edits.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>

#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;

// These tests drive one window, opened in the f-k group, by clicking its step buttons, choices and
// edits, or by calling a handler as a replay. The results are read from three places that outlive
// a single click: the current step in shell::StepGlobals, the polygon points in shell::EditValues,
// and the dialog state in TraceProcessingDialog. Because that state is global, the fixture clears
// its two f-k flags around each test, and the table-driven tests set their starting state again
// before each case. The polygon helper writes to the edit list alone, so a test that looks at the
// grid has to copy the list there first.
class TraceProcessingFKStepsTest : public TraceWindowTest {
 protected:
  // The flags are cleared before OpenInMode, so the window opens as if no polygon were kept and no
  // spectrum shown, whatever ran earlier in the process.
  void SetUp() override {
    TraceWindowTest::SetUp();
    TraceProcessingDialog.FKPolygonKept = false;
    TraceProcessingDialog.FKSpectrumShown = false;
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupFK);
  }
  // The flags are global and survive the window, so they are put back here as well; otherwise
  // tests of other fixtures in the same process could start with a kept polygon.
  void TearDown() override {
    TraceProcessingDialog.FKPolygonKept = false;
    TraceProcessingDialog.FKSpectrumShown = false;
    TraceWindowTest::TearDown();
  }

  // A polygon of two points in the edit list, as the spectrum's clicks leave it.
  static void EnterPolygon() {
    // The list is emptied first so that exactly two points remain, however often a loop calls
    // this.
    shell::ResetEditValues();
    shell::EditPointAppender appender;
    for (int32_t trace : {3, 9}) {
      // Append returns the index of the new entry, and the two assignments below fill it. Traces 3
      // and 9 get the values 30 and 90; the grid check in the reset test relies on the 30.
      const int32_t i = appender.Append();
      shell::EditValues.TraceNumbers[i] = trace;
      shell::EditValues.Values[i] = 10.0F * static_cast<float>(trace);
    }
  }

  // Keys typed into `edit` over its selected text, as the user types them.
  static void TypeOver(QSpinBox* edit, const QString& keys) {
    // With the whole text selected, the first key replaces the old content instead of extending
    // it.
    edit->selectAll();
    for (const QChar key : keys) {
      // The key code is 0 and the character travels in the event's text, which is what the edit
      // inserts. One event is sent per character, so "12" passes through "1" on its way, as it
      // does with real typing.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
      // sendEvent delivers synchronously, so the dialog state can be checked as soon as the helper
      // returns.
      QApplication::sendEvent(edit, &press);
    }
  }
  static void DeleteSelection(QSpinBox* edit) {
    edit->selectAll();
    // Delete carries no text, so it removes the selection and leaves the edit empty.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
  }

};

// One row of the step table. The arrays are indexed by parameter number 1 to 4, and slot 0 stays
// false and empty. A caption is compared only where the same slot of `used` is true, so "first
// trace" in the line-parts row is never checked.
struct StepCase {
  const char* step;
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;
  const char* hint2;
  // Expected state of EditTraceRangesButton after the click.
  bool rangesChecked;
  bool controlPanelShown;  // phase 1 of the filters hides Start
};

// Each row goes through a click, which must set the defaults, and then a replay over changed
// values, which must respect them or cover the profile again depending on the step.
TEST_F(TraceProcessingFKStepsTest, EachStepAsClickAndReplaySetsItsWindowCaptionsAndPanel) {
  const StepCase cases[] = {
      {"fk filter", &W::FKFilterClick, {false, true, true, true, true},
       {"", "first trace", "last trace", "first sample", "last sample"},
       "enter the last trace for calculating the fk-spectrum", true, false},
      {"fk spectrum", &W::FKSpectrumClick, {false, true, true, true, true},
       {"", "first trace", "last trace", "first sample", "last sample"},
       "enter the last trace for calculating the fk-spectrum", true, true},
      {"fk filter-lineparts", &W::FKFilterLinePartsClick, {false, false, true, false, false},
       {"", "first trace", "trace number", "first sample", "last sample"},
       "enter the number of traces per linepart the profile is subdivided in for fk-filtering", false, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_TRUE(IsTraceRoutineStep(c.step));
    // The grid is switched to single traces first, so a filter or spectrum step that expects
    // ranges has to switch it itself and cannot pass on a leftover state.
    window_.EditTracesButton->setChecked(true);
    // A stale limit of 1 is planted here; the click has to bring it back to 0.
    shell::StepGlobals.CurrentStep.IntParams[TraceRangeParams::Limited] = 1;
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(window_.CheckedStepName(), c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    for (size_t i = 1; i <= 4; ++i) {
      EXPECT_EQ(Step().ParamUsed[i], c.used[i]) << i;
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text(), QString::fromLatin1(c.captions[i])) << i;
      }
    }
    EXPECT_EQ(window_.FilterEdits[2]->toolTip(), QString::fromLatin1(c.hint2));
    EXPECT_EQ(window_.FilterLabels[2]->toolTip(), QString::fromLatin1(c.hint2));
    // The defaults: the whole profile of 120 traces x 120 samples.
    EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 1, 120, 1, 120}));
    // Edit 2 shows 120 for the line parts too, where it is the number of traces per part: the
    // profile of 120 traces starts as one part.
    EXPECT_EQ(window_.FilterEdits[2]->text(), QStringLiteral("120"));
    EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 0);
    EXPECT_EQ(window_.EditTraceRangesButton->isChecked(), c.rangesChecked);
    EXPECT_FALSE(window_.StringGrid1->isHidden());
    EXPECT_FALSE(window_.GroupBox1->isHidden());
    // Exactly one of the two panels is showing: the filters show FKFilterBox1 and hide
    // ControlPanel, while the spectrum does the reverse.
    EXPECT_EQ(window_.FKFilterBox1->isHidden(), c.controlPanelShown);
    EXPECT_EQ(window_.ControlPanel->isHidden(), !c.controlPanelShown);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // A replay keeps the stored window; only "fk filter-lineparts" covers the profile again.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 5, 60, 2, 90};
    Replay(c.handler);
    // The std::string is needed for a comparison by content; two const char pointers would be
    // compared by address.
    const bool lineParts = std::string(c.step) == "fk filter-lineparts";
    // The stored 5, 60, 2 and 90 differ from the defaults 1, 120, 1 and 120 in all four slots, so
    // a slot that was reset or kept by mistake shows up.
    EXPECT_EQ(Step().FloatParams, lineParts ? (std::array<float, 5>{0, 1, 120, 1, 120})
                                            : (std::array<float, 5>{0, 5, 60, 2, 90}));
    EXPECT_EQ(EnabledEdits(), c.used);
  }
}

TEST_F(TraceProcessingFKStepsTest, FilterStepsKeepTheSpectrumsPolygonAndTheSpectrumClearsIt) {
  struct Case {
    const char* step;
    bool kept;
    int32_t pointsLeft;
  };
  // The filter steps follow the flag: kept leaves both points, not kept leaves none. The spectrum
  // row sets the flag and still expects 0, because a new spectrum drops the polygon regardless.
  const Case cases[] = {{"fk filter", false, 0},           {"fk filter", true, 2},
                        {"fk filter-lineparts", true, 2}, {"fk filter-lineparts", false, 0},
                        {"fk spectrum", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + (c.kept ? " kept" : " not kept"));
    // The flag and the points must be in place before the click, since the click decides what
    // happens to the list. Both are set again per case because a clearing case leaves the list
    // empty.
    TraceProcessingDialog.FKPolygonKept = c.kept;
    EnterPolygon();
    window_.StepButton(c.step)->click();
    EXPECT_EQ(shell::EditValues.Count, c.pointsLeft);
  }
}

TEST_F(TraceProcessingFKStepsTest, InputChoiceEnablesItsParametersAndBuildsThePolygon) {
  struct Case {
    int item;
    std::array<bool, 5> used;
    // A value of -1 stands for a fan of lines whose size is not fixed here; the test then asks for
    // more than the two clicked points.
    int32_t points;  // in the edit list afterwards
    const char* caption4;
    bool taperShown;
  };
  // Edit 4 has two roles: it takes the second positive velocity, or the exponent for noise
  // suppression. That is why the last row has another caption and no taper panel. Its caption is
  // compared even for items that disable the edit.
  const Case cases[] = {
      {FkFilterParams::ManualInput, {}, 0, "2.pos. vel.[m/ns]", true},
      {FkFilterParams::VelocityRange, {false, true, true, true, true}, -1, "2.pos. vel.[m/ns]", true},
      {FkFilterParams::NegativeKx, {}, 4, "2.pos. vel.[m/ns]", true},
      {FkFilterParams::PositiveKx, {}, 4, "2.pos. vel.[m/ns]", true},
      {FkFilterParams::SingleVelocity, {false, false, false, false, true}, -1, "2.pos. vel.[m/ns]", true},
      {FkFilterParams::NoiseSuppression, {false, false, false, false, true}, 0, "exponential power", false},
  };
  // The unit has to be in the header before the step is chosen, because it becomes part of the
  // velocity caption, "2.pos. vel.[m/ns]".
  shell::FileHeader.VelocityDimension = "m/ns";
  window_.StepButton("fk filter")->click();
  // The input choice belongs to the second phase, after the spectrum has been shown. The phase and
  // the flag are set by hand instead of calculating a spectrum, and ShowStepPanel then brings the
  // panel in line with them.
  window_.SetPolygonPhase2(window_.StepButton("fk filter"), true);
  TraceProcessingDialog.FKSpectrumShown = true;
  window_.ShowStepPanel(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step.FloatParams[FkFilterParams::FirstNegativeVelocity] = -0.1F;
    step.FloatParams[FkFilterParams::SecondNegativeVelocity] = -0.05F;
    step.FloatParams[FkFilterParams::FirstPositiveVelocity] = 0.05F;
    step.FloatParams[FkFilterParams::SecondPositiveVelocity] = 0.1F;
    // Two points are entered before each choice, so 0, 4 or a fan afterwards is the work of the
    // choice and not of the previous case.
    EnterPolygon();
    window_.FKSpectrumInput->Button(c.item)->click();
    EXPECT_EQ(window_.FKSpectrumInput->ItemIndex(), c.item);
    EXPECT_EQ(TraceProcessingDialog.FKSpectrumInput, c.item);
    EXPECT_EQ(EnabledEdits(), c.used);
    if (c.points >= 0) {
      EXPECT_EQ(shell::EditValues.Count, c.points);
    } else {
      EXPECT_GT(shell::EditValues.Count, 2);  // the fan replaced the two clicked points
    }
    EXPECT_EQ(window_.FilterLabels[4]->text(), QString::fromLatin1(c.caption4));
    EXPECT_EQ(window_.FKFilterPanel1->isHidden(), !c.taperShown);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  }
  // "random noise suppression" starts at 1, although its hint names 1.5 as the default.
  EXPECT_EQ(Step().FloatParams[FkFilterParams::Power], 1.0F);
  EXPECT_EQ(window_.FilterEdits[4]->text(), QStringLiteral("1"));
  EXPECT_TRUE(window_.FilterEdits[4]->toolTip().contains(QStringLiteral("default: 1.5")));

  // A replay's choice of the item builds nothing and keeps the stored exponent.
  shell::StepGlobals.CurrentStep.FloatParams[FkFilterParams::Power] = 2.5F;
  // The loop ended on noise suppression, so another item is set first to make the next call a real
  // change. Unlike Button()->click(), SetItemIndex must leave 2.5 alone instead of starting at 1
  // again.
  window_.FKSpectrumInput->SetItemIndex(FkFilterParams::PositiveKx);
  window_.FKSpectrumInput->SetItemIndex(FkFilterParams::NoiseSuppression);
  EXPECT_EQ(Step().FloatParams[FkFilterParams::Power], 2.5F);
  EXPECT_EQ(TraceProcessingDialog.FKSpectrumInput, FkFilterParams::NoiseSuppression);
}

TEST_F(TraceProcessingFKStepsTest, ResetButtonRemovesThePolygon) {
  window_.StepButton("fk filter")->click();
  window_.SetPolygonPhase2(window_.StepButton("fk filter"), true);
  window_.ShowStepPanel(nullptr);
  EnterPolygon();
  // The clicked points live in the edit list only, so they are copied to the grid here to give the
  // button something to clear in both places.
  window_.SetEditToStringGrid();
  // Row 1, column 2 holds the value of the first point, 10 * 3 = 30. Asserting it first proves
  // that the 0 below comes from the reset.
  ASSERT_EQ(window_.StringGrid1->item(1, 2)->text(), QStringLiteral("30"));
  window_.ResetFKPolygon->click();
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_EQ(window_.StringGrid1->item(1, 2)->text(), QStringLiteral("0"));  // an empty row
}

TEST_F(TraceProcessingFKStepsTest, TaperEditsAndChoicesSetTheDialogState) {
  // Both widths start at 0, so the 12 read later can only come from the typed keys.
  TraceProcessingDialog.FKTaperWidthF = 0;
  TraceProcessingDialog.FKTaperWidthK = 0;
  // Pairs an edit with the dialog field it feeds, as member pointers, so that both widths go
  // through the same typing sequence.
  struct Case {
    QSpinBox* W::*edit;
    int32_t TraceProcessingDialogState::*width;
  };
  for (const Case c : {Case{&W::FKTaperWidthF, &TraceProcessingDialogState::FKTaperWidthF},
                       Case{&W::FKTaperWidthK, &TraceProcessingDialogState::FKTaperWidthK}}) {
    QSpinBox* edit = window_.*c.edit;
    TypeOver(edit, QStringLiteral("12"));
    EXPECT_EQ(TraceProcessingDialog.*c.width, 12);
    // The start of a negative number stores nothing; an emptied edit neither.
    TypeOver(edit, QStringLiteral("-"));
    EXPECT_EQ(TraceProcessingDialog.*c.width, 12);
    DeleteSelection(edit);
    EXPECT_EQ(TraceProcessingDialog.*c.width, 12);
  }
  // Different indexes, 1 and 2, are clicked so that a mix-up of the two choices would be noticed.
  window_.FKSpectrumFilterRange->Button(1)->click();
  window_.FKSpectrumTaper->Button(2)->click();
  EXPECT_EQ(TraceProcessingDialog.FKSpectrumFilterRange, 1);
  EXPECT_EQ(TraceProcessingDialog.FKSpectrumTaper, 2);
}

}  // namespace
}  // namespace processing
