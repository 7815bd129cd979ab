/*
 * Drives the filter window the way a user or the sequence window does and checks what reaches the
 * shared processing state. Open sets one group flag and shows the window. Button clicks, typed
 * text and spin clicks then change the current step, which the tests read back through Step()
 * beside the widgets and the preview images. Messages and file questions go to a scripted
 * prompter, and the locking and result hooks of AnalysisWindowHandOver are replaced by lambdas
 * that record their calls. The two tests at the end need no window and call the spin rule and the
 * preview read-out directly.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/FilterParameterSpin.h"
#include "processing/control/FilterPreview.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/tests/FilterWindowFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using testsupport::CurveExcursion;
using testsupport::ExcursionOf;
using testsupport::FilterWindowTest;

// Each row ties a group flag to the group box, caption and help number it must bring up. Flag and
// group are pointers to members, so the table can be built without an object and applied to the
// window inside the loop.
TEST_F(FilterWindowTest, EachFlagShowsItsOwnGroupCaptionAndHelpContext) {
  const struct {
    bool ProcessingWindowGroupFlags::*flag;
    QGroupBox* TOneDProcessing::*group;
    const char* caption;
    int32_t help;
  } modes[] = {
      {&ProcessingWindowGroupFlags::FilterGroup1D, &TOneDProcessing::FilterSettings, "1D-Filter", 11100},
      {&ProcessingWindowGroupFlags::FilterGroupDeclip, &TOneDProcessing::DeclippingSettings,
       "Declipping/arithmetic functions", 11400},
      {&ProcessingWindowGroupFlags::FilterGroupHilbert, &TOneDProcessing::HilbertSettings,
       "Complex traceanalysis/spectral analysis", 11500},
      {&ProcessingWindowGroupFlags::FilterGroup2D, &TOneDProcessing::TwoDFilterSettings,
       "Sonvexw - 2D filter processing", 11800},
      {&ProcessingWindowGroupFlags::FilterGroupMigration, &TOneDProcessing::MigrationSettings,
       "Sonvexw - migration", 12000},
      {&ProcessingWindowGroupFlags::FilterGroupDecon, &TOneDProcessing::SignalShapingSettings,
       "Sonvexw - deconvolution/shaping", 11450},
  };
  // All six group boxes are listed so that each mode also proves the other five hidden and
  // disabled, not just its own one shown.
  const std::array<QGroupBox*, 6> all{window_->FilterSettings,     window_->DeclippingSettings,
                                      window_->HilbertSettings,    window_->TwoDFilterSettings,
                                      window_->MigrationSettings,  window_->SignalShapingSettings};
  for (const auto& mode : modes) {
    // The window picks its group while it is being shown. Qt does nothing on show() for a window
    // that is already visible, so without this hide() the previous group would stay.
    window_->hide();
    Open(mode.flag);
    // mode.group is evaluated first and yields the member pointer, which is then applied to the
    // window.
    QGroupBox* shown = (*window_).*mode.group;
    EXPECT_EQ(window_->windowTitle().toStdString(), mode.caption);
    EXPECT_EQ(window_->HelpContext, mode.help) << mode.caption;
    for (QGroupBox* group : all) {
      EXPECT_EQ(group->isVisible(), group == shown) << mode.caption << ": " << group->title().toStdString();
      EXPECT_EQ(group->isEnabled(), group == shown) << mode.caption << ": " << group->title().toStdString();
    }
  }
  // With two flags set the first in the menu's order wins.
  window_->hide();
  // The flags are shared state, so the one left by the last loop pass has to go first. 2D is set
  // before declipping here on purpose: the winner follows from the order of the groups, not from
  // the order in which the flags were set.
  ProcessingWindowGroups = {};
  ProcessingWindowGroups.FilterGroup2D = true;
  ProcessingWindowGroups.FilterGroupDeclip = true;
  window_->show();
  EXPECT_TRUE(window_->DeclippingSettings->isVisible());
  EXPECT_EQ(shell::StepGlobals.CurrentStep.MenuCode, shell::FilterWindowMenuCode);
}

// The space the window needs depends on which option boxes the chosen step shows, so the fit is
// measured again after each choice instead of once per group.
TEST_F(FilterWindowTest, TheWindowFitsTheSmallestScreenWithWholeCaptions) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
  window_->hide();
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  // The button is passed as its own sender, which stands for the user's click. A step replayed by
  // the sequence window passes that window instead.
  window_->StepClick(window_->meanfilter, window_->meanfilter);
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
  // Each group with its widest option boxes shown.
  const struct {
    bool ProcessingWindowGroupFlags::*flag;
    const char* step;
  } panels[] = {{&ProcessingWindowGroupFlags::FilterGroup1D, "bandpassfrequency"},
                {&ProcessingWindowGroupFlags::FilterGroup1D, "crosscorrelation"},
                {&ProcessingWindowGroupFlags::FilterGroup1D, "resampling"},
                {&ProcessingWindowGroupFlags::FilterGroupHilbert, "texture attribute"},
                {&ProcessingWindowGroupFlags::FilterGroupHilbert, "mov.window spectrum"},
                {&ProcessingWindowGroupFlags::FilterGroupHilbert, "add random noise"}};
  for (const auto& panel : panels) {
    window_->hide();
    Open(panel.flag);
    window_->StepButton(panel.step)->click();
    // The fit helper reports failures from its own lines. The trace adds the step name, without
    // which a failure could not be matched to a panel.
    SCOPED_TRACE(panel.step);
    platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
  }
}

// Covers the two ways into the same step: a click resets the parameters to their defaults, while a
// replay must leave the stored ones alone because they are what the sequence is going to run.
TEST_F(FilterWindowTest, ChoosingMeanfilterClearsTheParametersAndAReplayKeepsThem) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  // Slots 1 to 4 and the range switch get values other than their defaults, so that the clearing
  // shows. With zeros here the checks below would pass even if the click reset nothing.
  Step().FloatParams = {0, 9, 8, 7, 6};
  Step().IntParams[TraceRangeParams::Limited] = 1;
  window_->meanfilter->click();

  EXPECT_EQ(Step().StepName, "meanfilter");
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0, 0, 0, 0}));
  // Only parameter 1 is used by this step. The same index decides which edit is enabled and which
  // label carries the caption, hence the checks on edit 1 against edit 2.
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{false, true, false, false, false}));
  // With the limit off the range still gets real bounds, 1 to 12, so switching to a limited range
  // starts from the whole profile.
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 0);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::First], 1);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 12) << "the last trace of the primary profile";
  EXPECT_TRUE(window_->FilterEdits[1]->isEnabled());
  EXPECT_FALSE(window_->FilterEdits[2]->isEnabled());
  EXPECT_EQ(window_->FilterLabels[1]->text().toStdString(), "mean range");
  EXPECT_EQ(window_->FilterLabels[1]->toolTip().toStdString(), "enter the wanted mean range in samples");
  EXPECT_TRUE(window_->DistanceRangeGroupBox->isVisible());
  EXPECT_TRUE(window_->DistanceRangeComplete->isChecked());
  EXPECT_FALSE(window_->Images[5]->isVisible());

  // A stored step replayed by the sequence window: every stored value stays and the controls
  // show them.
  window_->hide();
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  Step().StepName = "meanfilter";
  // The 3 in slot 2 belongs to a parameter this step does not use. It must survive as well: a
  // replay touches no stored value, used or not.
  Step().FloatParams = {0, 7, 3, 0, 0};
  Step().IntParams[TraceRangeParams::First] = 2;
  Step().IntParams[TraceRangeParams::Last] = 5;
  Step().IntParams[TraceRangeParams::Limited] = 1;
  // The sequence window as sender is what separates this call from a click. It also means the
  // button has to be checked by the window itself, since no click did it.
  window_->StepClick(window_->meanfilter, &sequence_);
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 7, 3, 0, 0}));
  EXPECT_EQ(Step().IntParams[TraceRangeParams::First], 2);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Last], 5);
  EXPECT_EQ(Step().IntParams[TraceRangeParams::Limited], 1);
  EXPECT_TRUE(window_->meanfilter->isChecked());
  EXPECT_EQ(window_->FilterEdits[1]->text().toStdString(), "7");
  EXPECT_EQ(window_->DistanceRangeFirstTrace->value(), 2);
  EXPECT_EQ(window_->DistanceRangeLastTrace->value(), 5);
  // Limited is 1, so "complete" must be off and the two trace fields open for input, showing 2 and
  // 5 as stored.
  EXPECT_FALSE(window_->DistanceRangeComplete->isChecked());
  EXPECT_TRUE(window_->DistanceRangeFirstTrace->isEnabled());

  // The user's own click on the same step starts afresh.
  window_->meanfilter->click();
  // The replayed 7 is gone and the range is back to the values seen after the first click: 0 for
  // the limit, 1 and 12 for the bounds.
  EXPECT_EQ(Step().FloatParams[1], 0);
  EXPECT_EQ(Step().IntParams[8], 0);
  EXPECT_EQ(Step().IntParams[3], 1);
  EXPECT_EQ(Step().IntParams[4], 12);
}

// The stored parameter follows the edit only while the text is a number. Text and stored value may
// therefore differ for a while, and the stored value is the one that counts.
TEST_F(FilterWindowTest, EditsTakeOnlyTheUsersNumbersAndOpeningAgainUnchecksTheStep) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  Type(1, "5");
  EXPECT_EQ(Step().FloatParams[1], 5);
  // A lone dash is the start of a negative number, so it has to pass without a message. "x1"
  // cannot become a number and is reported. Both leave the 5 in place.
  Type(1, "-");
  Type(1, "x1");
  EXPECT_EQ(Step().FloatParams[1], 5) << "a dash or a text that is no number changes nothing";
  EXPECT_EQ(prompter_.LastMessageText(), "'x1' is not a valid floating point value");
  // The spin button starts from the stored 5, not from the "x1" still in the edit, and writes its
  // result 6 back as text, so edit and parameter agree again.
  window_->SpinButton1UpClick(1);
  EXPECT_EQ(Step().FloatParams[1], 6);
  EXPECT_EQ(window_->FilterEdits[1]->text().toStdString(), "6");

  window_->ProcessingLabelSpinEdit->setText(QStringLiteral("150"));
  // The label is limited to 99 in the shared state only. The edit keeps "150", so code that needs
  // the label must read Sequence.ProcessingLabel rather than the text.
  EXPECT_EQ(Sequence.ProcessingLabel, 99);
  EXPECT_EQ(window_->ProcessingLabelSpinEdit->text().toStdString(), "150") << "the typed text stays";

  // The menu empties the step name: the next opening shows no step chosen.
  window_->hide();
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  EXPECT_FALSE(window_->meanfilter->isChecked());
}

// Every step button of the six groups chooses its step and shows its panel, and the window fits
// the smallest screen with whole captions after each, its title bar within the screen's free area.
TEST_F(FilterWindowTest, EveryStepButtonOfTheSixGroupsOpensItsPanelInsideTheSmallestScreen) {
  // flags and groups are read with the same index g, so both lists have to keep the same order:
  // entry 0 is the 1D filter in each, entry 5 the deconvolution.
  const std::array<bool ProcessingWindowGroupFlags::*, 6> flags{
      &ProcessingWindowGroupFlags::FilterGroup1D,  &ProcessingWindowGroupFlags::FilterGroupDeclip,
      &ProcessingWindowGroupFlags::FilterGroupHilbert, &ProcessingWindowGroupFlags::FilterGroup2D,
      &ProcessingWindowGroupFlags::FilterGroupMigration, &ProcessingWindowGroupFlags::FilterGroupDecon};
  const std::array<QGroupBox*, 6> groups{window_->FilterSettings,    window_->DeclippingSettings,
                                         window_->HilbertSettings,   window_->TwoDFilterSettings,
                                         window_->MigrationSettings, window_->SignalShapingSettings};
  int buttons = 0;
  for (size_t g = 0; g < flags.size(); ++g) {
    window_->hide();
    Open(flags[g]);
    // Only direct children count, because the text of each button found is taken as a step name.
    // Radio buttons inside nested option boxes would fail that check.
    for (QRadioButton* button : groups[g]->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
      const std::string name = button->text().toStdString();
      SCOPED_TRACE(name);
      // Messages pile up in the prompter. Clearing them before the click makes sure that one found
      // below comes from this step.
      prompter_.Clear();
      // "shaping" asks for its two wavelets.
      if (name == "shaping") {
        // One empty answer for each of the two file questions. The step must still be chosen and
        // must stay silent without the wavelets.
        prompter_.QueueOpenFiles({});
        prompter_.QueueOpenFiles({});
      }
      button->click();
      EXPECT_EQ(Step().StepName, name);
      EXPECT_TRUE(button->isChecked());
      EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
      platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
      platform::testsupport::ExpectFrameFitsFreeArea(*window_);
      ++buttons;
    }
  }
  // The terms are the buttons per group in the order of flags, 74 in total. The check also catches
  // a search that finds nothing, in which case the loop would pass without testing anything, and
  // it has to be adapted when a step is added or removed.
  EXPECT_EQ(buttons, 13 + 14 + 10 + 15 + 15 + 7);
}

// The spike of trace 1 at sample 20, before and after a mean over 5 samples: the filtered
// preview keeps the scale of the original, so the averaged spike is a fifth as wide and lasts
// five samples.
TEST_F(FilterWindowTest, ApplyOnExampleTraceRedrawsTheFilteredSpikeOnEachChange) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  const CurveExcursion original = ExcursionOf(Preview(1), 2);
  // The ratios below are checked to within 3, which says little about a narrow spike. At a width
  // of 50 the mean over 5 gives 10 and the mean over 7 about 7.1, both far from the original.
  ASSERT_GT(original.widest, 40) << "the spike spans most of the half width";

  // Image 2 is the filtered preview and image 1 the original. A copy is kept so that the whole
  // picture can be compared, not just the spike.
  const QImage before = Preview(2);
  Type(1, "5");
  EXPECT_EQ(Preview(2), before) << "no redraw while \"Apply on example trace\" is off";

  window_->ApplyFilterParameterChange->setChecked(true);
  Type(1, "5");
  const CurveExcursion smoothed = ExcursionOf(Preview(2), 2);
  EXPECT_NEAR(smoothed.widest, original.widest / 5.0, 3.0);
  // Five samples against one: twice the rows is a loose lower bound that leaves room for the
  // flanks of the curve.
  EXPECT_GT(smoothed.rowsOff, original.rowsOff * 2);

  window_->SpinButton1UpClick(1);
  window_->SpinButton1UpClick(1);  // 7 samples
  EXPECT_NEAR(ExcursionOf(Preview(2), 2).widest, original.widest / 7.0, 3.0);

  // Trace 5 shows its second spike; a trace number beyond the profile shows the last trace.
  window_->TraceNumberSpinEdit->setText(QStringLiteral("5"));
  const QImage fifth = Preview(1);
  window_->TraceNumberSpinEdit->setText(QStringLiteral("40"));
  // The number is limited to the last trace, 12. The preview must then differ from that of trace
  // 5, which proves that the limited number was also drawn.
  EXPECT_EQ(FilterWindow.ReferenceTraceNumber, 12);
  EXPECT_NE(Preview(1), fifth);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 64) << "the preview leaves the header values as it found them";
}

TEST_F(FilterWindowTest, StartRefusesWithoutStepOrPrimaryProfileAndLocksNothing) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  int locks = 0;
  // Counts calls of the locking hook for either direction. Zero at the end shows that both
  // refusals come before any window is locked, so nothing has to be unlocked again.
  AnalysisWindowHandOver.EnableWindows = [&](bool) { ++locks; };
  window_->StartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no processing step choosen");
  window_->meanfilter->click();
  // Entry 1 holds the name of the primary file. Emptying it after a step was chosen gets past the
  // first refusal and reaches the second.
  shell::FileHeader.DataFileNames[1].clear();
  window_->StartClick();
  EXPECT_EQ(prompter_.LastMessageText(), "no primary file loaded");
  EXPECT_EQ(locks, 0);
  EXPECT_TRUE(window_->isEnabled());
  // A refused start must not leave an output file behind either.
  EXPECT_EQ(platform::FindEntries(PathOf("PROCDATA"), "*").size(), 0U);
}

TEST_F(FilterWindowTest, ARunHandsItsOutputOverAndAnExceptionLeavesTheWindowsEnabled) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  Type(1, "3");
  std::vector<bool> lockStates;
  int shown = 0;
  // The hook runs before the filter window changes its own state, in both directions. On locking
  // it gets false while the window is still enabled, and on unlocking it gets true while the
  // window is still disabled, so isEnabled() is the opposite of the argument each time.
  AnalysisWindowHandOver.EnableWindows = [&](bool enabled) {
    lockStates.push_back(enabled);
    EXPECT_EQ(window_->isEnabled(), !enabled) << "the filter window is locked with the others";
  };
  AnalysisWindowHandOver.ShowProcessingResult = [&] { ++shown; };

  // A cancel left from before does not stop the next start.
  window_->ProcessingLabelSpinEdit->setText(QStringLiteral("7"));
  platform::CancelProcessing = true;
  window_->StartClick();
  EXPECT_FALSE(platform::CancelProcessing) << "Start clears the cancel flag";
  EXPECT_EQ(shown, 1);
  // Entry 2 takes the name of the output just written, which is how the run hands its result over
  // for display.
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], shell::Globals.OutputFileName);

  // The second run fails in the display step, after the locking has begun. The exception must
  // reach the caller, yet both windows have to be usable again.
  AnalysisWindowHandOver.ShowProcessingResult = [] { throw std::runtime_error("replot failed"); };
  EXPECT_THROW(window_->StartClick(), std::runtime_error);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(traceWindow_.isEnabled());
  // Two runs give one false and one true each. The true of the second run shows that the unlocking
  // does not depend on a normal return.
  ASSERT_EQ(lockStates.size(), 4U);
  EXPECT_EQ(lockStates, (std::vector<bool>{false, true, false, true}));
}

// The step size depends on the step name and on parameter number k. For the band pass it is a
// fifth of the value, so 100 goes to 120 or 80 and 0 stays 0. The mean filter moves by 1. Envelope
// keeps its 3, as does parameter 4 of the cross correlation its 9.
TEST(FilterParameterSpinTest, EachStepFamilyStepsItsParametersByItsRule) {
  const struct {
    const char* step;
    int32_t k;
    bool up;
    float value;
    float expected;
  } cases[] = {
      {"meanfilter", 1, true, 5, 6},          {"meanfilter", 4, false, 5, 4},
      {"bandpassfrequency", 2, true, 100, 120}, {"bandpassfrequency", 2, false, 100, 80},
      {"bandpassfrequency", 1, true, 0, 0},    {"crosscorrelation", 3, true, 1, 2},
      {"crosscorrelation", 4, true, 9, 9},     {"mov.window spectrum", 2, true, 16, 32},
      {"mov.window spectrum", 2, false, 16, 0}, {"running average", 1, false, 3, 2},
      {"spectrum spikes", 4, true, 10, 12},    {"envelope", 1, true, 3, 3},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SteppedFilterParameter(c.step, c.k, c.up, c.value, 0), c.expected) << c.step << " " << c.k;
  }
  // Going down with 0 as last argument takes off a fifth, 0.1 to 0.08. A fifth up would give 0.12,
  // but with 1 as last argument the value doubles to 0.2.
  EXPECT_FLOAT_EQ(SteppedFilterParameter("resampling", 1, true, 0.1F, 1), 0.2F);
  EXPECT_FLOAT_EQ(SteppedFilterParameter("resampling", 1, false, 0.1F, 0), 0.08F);
}

TEST(FilterPreviewReadOutTest, ValuesCarryTheirDecimalsAndUnits) {
  // The preview scales are global and no fixture restores them here, so the test resets them
  // before and after its own values.
  ResetProcessingState();
  TracePreviewScaleSet& s = TracePreviewScales;
  s.XOriginValue[3] = 125.4F;
  s.YOriginValue[3] = 12.5F;
  s.XOriginValue[1] = 150.2F;
  s.YOriginValue[1] = 55.5F;
  s.YUnitsPerPixel[1] = 0.5F;
  // Pixel 0, 0 gives the origin values themselves. X gets two decimals and Y three, and in preview
  // 3 the frequency unit goes to X while Y has none.
  const PreviewReadOut spectrum = PreviewReadOutAt(3, 0, 0, "ns", "MHZ");
  EXPECT_EQ(spectrum.X, "125.40 MHZ");
  EXPECT_EQ(spectrum.Y, "12.500");
  // Two pixels down at 0.5 per pixel: 55.5 + 2 * 0.5 = 56.5. In preview 1 the time unit goes to Y
  // and X stays bare.
  const PreviewReadOut trace = PreviewReadOutAt(1, 0, 2, "ns", "MHZ");
  EXPECT_EQ(trace.X, "150.20");
  EXPECT_EQ(trace.Y, "56.500 ns");
  ResetProcessingState();
}

}  // namespace
}  // namespace processing
