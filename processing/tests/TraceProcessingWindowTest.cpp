// The trace-processing window driven offscreen through its handlers: step groups per mode,
// the "AGC-Gain" panel, Start with its refusals and its run, the previews and the edit grid.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>
#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TraceProcessingStepNames.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

// The AGC chosen by the user with a window of 10 samples.
class TraceProcessingWindowTest : public TraceWindowTest {
 protected:
  // The order matters: the click writes the defaults, with a window length of 0, so the 10 has to
  // be typed afterwards.
  void ChooseAgc() {
    OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
    window_.AGCGain->click();
    TypeParameter(1, "10");
  }
};

TEST_F(TraceProcessingWindowTest, EachModeShowsOnlyItsStepGroupWithItsCaption) {
  struct Case {
    bool ProcessingWindowGroupFlags::*flag;
    TraceStepGroup group;
    const char* caption;
    const char* firstStep;
  };
  // The enum values double as indexes into StepGroups, which is why the loop below can compare g
  // with the group cast to int.
  const Case cases[] = {
      {&ProcessingWindowGroupFlags::TraceGroupInterpolation, TraceStepGroup::Interpolation,
       "Trace Interpolation/Resorting", "traceincr-resampling"},
      {&ProcessingWindowGroupFlags::TraceGroupEdit, TraceStepGroup::EditTraces, "EditTraces/TraceRanges", "interpolate"},
      {&ProcessingWindowGroupFlags::TraceGroupGain, TraceStepGroup::Gain, "Gain", "AGC-Gain"},
      {&ProcessingWindowGroupFlags::TraceGroupStatic, TraceStepGroup::StaticCorrection, "Static corrections/muting",
       "static correction"},
      {&ProcessingWindowGroupFlags::TraceGroupFK, TraceStepGroup::FKAnalysis, "fk analysis/data-fusion", "fk filter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Reset for each mode, so the menu code checked below must have been written by opening the
    // window and cannot be left from the previous pass.
    shell::StepGlobals.CurrentStep.MenuCode = 0;
    OpenInMode(c.flag);
    EXPECT_EQ(window_.Mode(), c.group);
    for (int g = 1; g <= 5; ++g) {
      QGroupBox* box = window_.StepGroups[static_cast<size_t>(g)];
      // One comparison covers both directions: the mode's own group must show and the other four
      // must be hidden.
      EXPECT_EQ(!box->isHidden(), g == static_cast<int>(c.group)) << g;
    }
    QGroupBox* own = window_.StepGroups[static_cast<size_t>(c.group)];
    EXPECT_EQ(own->title(), QString::fromLatin1(c.caption));
    // Relies on the order of the child widgets: the first radio button found in the box has to be
    // the group's first step.
    EXPECT_EQ(own->findChildren<QRadioButton*>().front()->text(), QString::fromLatin1(c.firstStep));
    EXPECT_EQ(Step().MenuCode, shell::TraceProcessingMenuCode);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  }
  // The flags are tested in their order: the first one set wins.
  ProcessingWindowGroups = {};
  // FK is assigned before Edit here and Edit still wins, so the order of assignment plays no part.
  ProcessingWindowGroups.TraceGroupFK = true;
  ProcessingWindowGroups.TraceGroupEdit = true;
  window_.FormActivate(nullptr);
  EXPECT_EQ(window_.Mode(), TraceStepGroup::EditTraces);
  // Five groups plus index 0, which the loops here skip because groups count from 1.
  EXPECT_EQ(window_.StepGroups.size(), 6U);
  int steps = 0;
  for (int g = 1; g <= 5; ++g) steps += static_cast<int>(window_.StepGroups[static_cast<size_t>(g)]->findChildren<QRadioButton*>().size());
  // EveryStepButtonOpensItsPanel expects the same total from the name lists, so adding or removing
  // a step changes both numbers.
  EXPECT_EQ(steps, 70);
}

// Takes the AGC step through three ways in: a user's click, which writes defaults; typed values,
// which must survive the normalize box; and a replay, which must keep the stored parameters.
TEST_F(TraceProcessingWindowTest, AgcClickWritesDefaultsAndTheNormalizeBoxOnlySwitchesTheFourthParameter) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  EXPECT_EQ(Step().StepName, "AGC-Gain");
  // Indexed by parameter number: 1 is the window length (0), 3 the maximum gain (10000). Parameter
  // 4 already holds 32000 although ParamUsed[4] is false.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0, 1, 10000, 32000}));
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{false, true, true, true, false}));
  EXPECT_EQ(window_.FilterLabels[1]->text(), QStringLiteral("window length"));
  EXPECT_EQ(window_.FilterLabels[3]->text(), QStringLiteral("max.gain"));
  EXPECT_EQ(window_.FilterEdits[1]->toolTip(), QStringLiteral("enter the window length for the AGC in ns"));
  EXPECT_EQ(window_.FilterEdits[3]->text(), QStringLiteral("10000"));
  // Follows ParamUsed[4]: the value is there, but its edit stays off until normalizing is chosen.
  EXPECT_FALSE(window_.FilterEdits[4]->isEnabled());
  // Panel of the gain steps: previews, parameters, the AGC box and the distance range.
  EXPECT_FALSE(window_.AGCGainGroupBox->isHidden());
  EXPECT_FALSE(window_.TraceGroupBox->isHidden());
  EXPECT_FALSE(window_.DistanceRangeGroupBox->isHidden());
  EXPECT_TRUE(window_.EditTraceGroupBox->isHidden());
  EXPECT_EQ(Step().IntParams[4], 120);  // the range covers the profile

  TypeParameter(1, "12.5");
  TypeParameter(2, "2");
  window_.AGCNormalize->click();
  // Parameter 4 is still 32000 after the click on the normalize box, and the typed 12.5 and 2 are
  // kept. 12.5 has an exact float value, so comparing the whole array is sound.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 12.5F, 2, 10000, 32000}));
  EXPECT_TRUE(window_.FilterEdits[4]->isEnabled());
  EXPECT_EQ(Step().IntParams[5], 1);
  EXPECT_EQ(window_.FilterLabels[4]->text(), QStringLiteral("max. normalize value"));

  // A replay keeps the stored values and sets the box from them.
  TSequenceProcessing sequence;
  // The global and the sender passed below both point to the local sequence, which makes this call
  // a replay rather than a user's click.
  SequenceProcessing = &sequence;
  // The box is still checked from the click above, so finding it unchecked later proves that it
  // was set from this stored 0.
  shell::StepGlobals.CurrentStep.IntParams[AgcGainParams::Normalize] = 0;
  shell::StepGlobals.CurrentStep.FloatParams[AgcGainParams::WindowLength] = 7;
  window_.AGCGainClick(&sequence);
  // The sequence lives on the stack, so the global must not keep pointing to it after the test
  // ends.
  SequenceProcessing = nullptr;
  EXPECT_FALSE(window_.AGCNormalize->isChecked());
  EXPECT_EQ(Step().FloatParams[AgcGainParams::WindowLength], 7.0F);
  EXPECT_EQ(window_.FilterEdits[1]->text(), QStringLiteral("7"));

  // The user's click goes back to the defaults.
  window_.AGCGain->click();
  // The 7 kept by the replay is replaced by the default 0, because this time the button itself is
  // the sender.
  EXPECT_EQ(Step().FloatParams[AgcGainParams::WindowLength], 0.0F);
}

// Every step button of the five groups opens its own panel: the step becomes the current one
// and its button stays checked; no step is refused.
TEST_F(TraceProcessingWindowTest, EveryStepButtonOpensItsPanel) {
  const std::pair<bool ProcessingWindowGroupFlags::*, TraceStepGroup> modes[] = {
      {&ProcessingWindowGroupFlags::TraceGroupInterpolation, TraceStepGroup::Interpolation},
      {&ProcessingWindowGroupFlags::TraceGroupEdit, TraceStepGroup::EditTraces},
      {&ProcessingWindowGroupFlags::TraceGroupGain, TraceStepGroup::Gain},
      {&ProcessingWindowGroupFlags::TraceGroupStatic, TraceStepGroup::StaticCorrection},
      {&ProcessingWindowGroupFlags::TraceGroupFK, TraceStepGroup::FKAnalysis},
  };
  int steps = 0;
  for (const auto& [flag, group] : modes) {
    OpenInMode(flag);
    // The names come from the step list and the buttons are looked up by the same names, so the
    // list and the window's captions have to agree.
    for (const char* name : TraceStepNamesOfGroup(group)) {
      SCOPED_TRACE(name);
      // Drops the messages of the previous step, so that a refusal is reported under the right
      // name.
      prompter_.Clear();
      window_.StepButton(name)->click();
      EXPECT_EQ(Step().StepName, name);
      EXPECT_EQ(window_.CheckedStepName(), name);
      // Other messages are allowed; a step fails here if one of its messages contains "not
      // available".
      for (const std::string& text : prompter_.MessageTexts()) {
        EXPECT_EQ(text.find("not available"), std::string::npos) << text;
      }
      ++steps;
    }
  }
  EXPECT_EQ(steps, 70);
}

TEST_F(TraceProcessingWindowTest, SpinButtonsAndProcessingLabelFollowTheirRules) {
  ChooseAgc();
  // The spin buttons change a value by this percentage: 10 goes up by 10 % to 11, and 10000 goes
  // down to 9000.
  window_.FilterChangePercent->setValue(10);
  window_.SpinButtonClick(1, true);
  EXPECT_FLOAT_EQ(Step().FloatParams[AgcGainParams::WindowLength], 11.0F);
  window_.SpinButtonClick(3, false);
  EXPECT_FLOAT_EQ(Step().FloatParams[AgcGainParams::MaxGain], 9000.0F);
  // Written straight into the step, since a percentage of 0 is 0 and no number of clicks could
  // lead away from it.
  shell::StepGlobals.CurrentStep.FloatParams[AgcGainParams::MaxGain] = 0;
  window_.SpinButtonClick(3, true);
  EXPECT_EQ(Step().FloatParams[AgcGainParams::MaxGain], 0.0F);  // 0 stays 0 under the percentage rule
  EXPECT_EQ(window_.FilterEdits[1]->text(), QStringLiteral("11"));

  // The label is limited to 0..99: 150 becomes 99, -3 becomes 0 and 42 stays. That range fits the
  // two digits in output names such as LINE.03T.
  for (const auto& [typed, label] : {std::pair{150, 99}, std::pair{-3, 0}, std::pair{42, 42}}) {
    window_.ProcessingLabelSpinEdit->setValue(typed);
    EXPECT_EQ(Sequence.ProcessingLabel, label) << typed;
  }
}

TEST_F(TraceProcessingWindowTest, StartRefusesWithoutStepOrPrimaryFile) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.StartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no processing step choosen");
  window_.AGCGain->click();
  // Index 1 is the primary file and index 2 the second line. A step is chosen by now, so the
  // missing file is the one reason left to refuse.
  shell::FileHeader.DataFileNames[1].clear();
  window_.StartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no primary file loaded");
  // A refused start must not enter an output name as the second line.
  EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
  // One message for each of the two refused starts, with nothing reported twice.
  EXPECT_EQ(prompter_.Messages().size(), 2U);
  EXPECT_TRUE(window_.isEnabled());
}

TEST_F(TraceProcessingWindowTest, StartWritesTheLabelledOutputAndMakesItTheSecondLine) {
  ChooseAgc();
  window_.ProcessingLabelSpinEdit->setValue(3);
  window_.StartClick();
  // The label 3 is padded to two digits in the extension, giving .03T.
  const std::string output = PathOf("PROCDATA/LINE.03T");
  ASSERT_TRUE(platform::FileExists(output)) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);  // point mode without a split
  // The last progress text belongs to plotting, so the window goes on to plot after the run has
  // finished.
  EXPECT_EQ(progress_.Texts().back(), "plotting data");
  EXPECT_TRUE(window_.isEnabled());
  EXPECT_TRUE(window_.isVisible());

  // With "close after processing" the window closes and the edit values are gone.
  shell::EditValues.Count = 5;
  // The count was set to 5 by hand just above, so the 0 expected after closing has to come from
  // the window clearing the edit values.
  window_.CloseAfterProcessing->setChecked(true);
  window_.StartClick();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(shell::EditValues.Count, 0);
}

// The runner's output of a failed or cancelled run is not complete: it must not become the
// second line.
TEST_F(TraceProcessingWindowTest, FailedOrCancelledRunIsNotShownAsSecondLine) {
  ChooseAgc();
  // A marker value: both overwriting the second line and clearing it would be noticed.
  shell::FileHeader.DataFileNames[2] = "kept";
  // Stops the run part of the way through, when its output is still incomplete.
  progress_.CancelAtPosition(50);
  window_.StartClick();
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], "kept");
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(window_.isEnabled());

  // A position this short run does not reach, so the second run is not cancelled and fails for the
  // missing folder alone.
  progress_.CancelAtPosition(1000000);
  // Without PROCDATA the output has no folder to go into; the failure shows in ParameterErrorFlag
  // below.
  std::filesystem::remove_all(PathOf("PROCDATA"));
  window_.StartClick();
  EXPECT_TRUE(TraceProcessingDialog.ParameterErrorFlag);
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], "kept");
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
}

// Share of the image's rows in which the black curve reaches beyond `distance` pixels from the
// middle column.
double RowsWithWideSwing(const QImage& image, int firstRow, int lastRow, int distance) {
  // Both end rows count, so rows 2 to 40 are 39 rows, and 20 wide ones give about 0.51. lastRow
  // must not be below firstRow, or the divisor can become 0.
  int wide = 0;
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so opaque black, 0xFF000000, compares equal to 0.
      if ((image.pixel(x, y) & 0xFFFFFF) == 0 && std::abs(x - image.width() / 2) > distance) {
        ++wide;
        // A row counts once, however many of its pixels lie beyond the distance.
        break;
      }
    }
  }
  // The cast comes before the division; dividing integers would give 0 for any share below 1.
  return static_cast<double>(wide) / (lastRow - firstRow + 1);
}

TEST_F(TraceProcessingWindowTest, PreviewsShowTheReferenceTraceBeforeAndAfterTheGain) {
  ChooseAgc();
  // These are references, not copies: filtered is read again after the parameter changes and has
  // to show the redrawn picture.
  const QImage& original = window_.Images[5]->Picture().Image();
  const QImage& filtered = window_.Images[6]->Picture().Image();
  const int h = original.height();
  // Time runs down over samples 1..120: the first half is quiet in the original and as strong
  // as the loud half after the gain.
  const int quietEnd = h * 40 / 120;
  EXPECT_EQ((original.pixel(1, 1) & 0xFFFFFF), 0x00FFFFU);  // aqua background
  // The quiet range ends at sample 40 and the loud one starts at 70, both well away from the
  // change in the middle. With h = 240 these are rows 2 to 80 and 140 to 237.
  EXPECT_LT(RowsWithWideSwing(original, 2, quietEnd, 10), 0.1);
  EXPECT_GT(RowsWithWideSwing(original, h * 70 / 120, h - 3, 10), 0.5);
  // The same rows that were nearly flat in the original now swing wide, because the gain raises
  // the quiet half.
  EXPECT_GT(RowsWithWideSwing(filtered, 2, quietEnd, 10), 0.5);

  // "apply on example trace" redraws on every change; a window below two samples copies.
  TypeParameter(1, "0");
  // With a window length of 0 the filtered preview is a plain copy, so its quiet half is flat
  // again, as in the original.
  EXPECT_LT(RowsWithWideSwing(filtered, 2, quietEnd, 10), 0.1);
  EXPECT_FALSE(window_.Images[7]->Picture().Image().isNull());
}

// QTableWidget::item() returns null for a cell that was never filled, so such a cell is read as an
// empty string here.
QString CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item == nullptr ? QString() : item->text();
}

TEST_F(TraceProcessingWindowTest, EditGridReadsNumberRowsSkipsOthersAndSortsByTrace) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  window_.ResetEditGrid(true);
  QTableWidget& grid = *window_.StringGrid1;
  EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("1.trace nr."));
  // The first and last rows hold two numbers and are kept. "abc" and the empty trace number make
  // the middle two be skipped. Sorted by trace, the result is (5, 9), (30, 35).
  const char* rows[][2] = {{"30", "35"}, {"12", "abc"}, {"", "7"}, {"5", "9"}};
  for (int r = 0; r < 4; ++r) {
    // Row 0 holds the headings, so data starts at row 1. The grid takes ownership of the new
    // items.
    grid.setItem(r + 1, 1, new QTableWidgetItem(QString::fromLatin1(rows[r][0])));
    grid.setItem(r + 1, 2, new QTableWidgetItem(QString::fromLatin1(rows[r][1])));
  }
  window_.ReadEditGrid(nullptr);
  // A reference to the global table, so the checks after the second reset see its current state.
  const shell::EditPointTable& t = shell::EditValues;
  ASSERT_EQ(t.Count, 2);
  // Table entries count from 1, like the grid rows.
  EXPECT_EQ(t.TraceNumbers[1], 5);
  EXPECT_EQ(t.Values[1], 9.0F);
  EXPECT_EQ(t.TraceNumbers[2], 30);
  EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("5"));  // written back in trace order
  // Two rows were kept, so grid row 3 must show no trace number; CellText accepts an empty item as
  // well as none.
  EXPECT_EQ(CellText(grid, 3, 1), QString());

  // Resetting without clearing keeps the table but empties the grid rows.
  window_.ResetEditGrid(false);
  EXPECT_EQ(t.Count, 2);
  EXPECT_EQ(grid.rowCount(), 10);
  EXPECT_EQ(CellText(grid, 1, 1), QString());
  // A reset row has 0 in its second column but no trace number, and a row without a trace number
  // is skipped on reading.
  EXPECT_EQ(CellText(grid, 1, 2), QStringLiteral("0"));
}

TEST_F(TraceProcessingWindowTest, EditGridRefusesEntriesBeyondTheTableWithAMessage) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  QTableWidget& grid = *window_.StringGrid1;
  // Three rows more than the table holds. The expected message below spells out 32000 and 3, so it
  // depends on both the capacity and this surplus.
  const int entries = shell::EditPointCapacity + 3;
  // One more row for the headings in row 0. The rows have to exist before items can be placed in
  // them.
  grid.setRowCount(entries + 1);
  for (int r = 1; r <= entries; ++r) {
    grid.setItem(r, 1, new QTableWidgetItem(QString::number(r)));
    grid.setItem(r, 2, new QTableWidgetItem(QString::number(r + 1)));
  }
  window_.ReadEditGrid(nullptr);
  EXPECT_EQ(shell::EditValues.Count, shell::EditPointCapacity);
  // Row r holds trace r, so finding the capacity itself in the last entry shows that the first
  // rows were kept and the surplus at the end was dropped.
  EXPECT_EQ(shell::EditValues.TraceNumbers[shell::EditPointCapacity], shell::EditPointCapacity);
  EXPECT_EQ(prompter_.LastMessageText(), "too many edit points - only the first 32000 are kept (3 dropped)");
}

TEST_F(TraceProcessingWindowTest, CumulativeMarkerColumnSumsTheIncrementsAbove) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  window_.ResetEditGrid(true);
  QTableWidget& grid = *window_.StringGrid1;
  // Stops the test if the fourth column is missing, because the checks below dereference its
  // items.
  ASSERT_EQ(grid.columnCount(), 4);
  EXPECT_EQ(grid.item(0, 3)->text(), QStringLiteral("cum.marker"));
  const char* increments[] = {"2", "3", "-", "5"};
  // Uses the items already in the grid, so ResetEditGrid must have created them for these rows.
  for (int r = 0; r < 4; ++r) grid.item(r + 1, 2)->setText(QString::fromLatin1(increments[r]));
  // A row gets the sum of the increments above it, without its own: rows 1 to 5 become 0, 2, 5, 5
  // and 10. The "-" in row 3 is no number and adds nothing, so row 4 still shows 5.
  window_.UpdateCumulativeMarkers();
  EXPECT_EQ(grid.item(1, 3)->text(), QStringLiteral("0"));
  EXPECT_EQ(grid.item(2, 3)->text(), QStringLiteral("2"));
  EXPECT_EQ(grid.item(4, 3)->text(), QStringLiteral("5"));
  EXPECT_EQ(grid.item(5, 3)->text(), QStringLiteral("10"));
}

}  // namespace
}  // namespace processing
