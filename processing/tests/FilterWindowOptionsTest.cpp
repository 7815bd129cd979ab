// The filter window's option controls of single steps, the shared option group, the spectrum
// click, the preview shifts and the declipping maximum.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/FilterWindowFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace processing {
namespace {

using FilterWindowOptionsTest = testsupport::FilterWindowLine2Test;

// Drives the filter window through its controls and handlers and checks the result in the current
// step, in the controls themselves and in the preview scales. A button click stands for the user's
// choice and sets a step up with fresh values. StepClick with sequence_ as its second argument
// replays a stored step instead, and the stored slots then mostly win over what the controls show.
// Each test opens a group of steps before it touches a button. Parameter rows count from 1, so
// index 0 of FloatParams and ParamUsed stays unused.
TEST_F(FilterWindowOptionsTest, TheBandpassTypeChoosesItsRowsAndKeepsTheEnteredFrequencies) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->StepButton("bandpassfrequency")->click();
  EXPECT_TRUE(window_->BandpassfrequencyPanel->isVisible());
  // Typing 100, 200, 300 and 400 gives each row its own value, so a later type change that cleared
  // or moved a row would show.
  for (int32_t k = 1; k <= 4; ++k) Type(k, std::to_string(100 * k).c_str());

  window_->BandpassfrequencyRadioGroup->SetItemIndex(2);  // "butterworth"
  // Butterworth needs two cutoffs and takes them from rows 2 and 3, not from 1 and 2. The values
  // typed there, 200 and 300, therefore stay in their slots when the type changes.
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{false, false, true, true, false}));
  for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(window_->FilterEdits[k]->isEnabled(), k == 2 || k == 3) << k;
  EXPECT_EQ(window_->FilterLabels[1]->text().toStdString(), "");
  EXPECT_EQ(window_->FilterLabels[2]->text().toStdString(), "lower cutoff");
  EXPECT_EQ(window_->FilterLabels[3]->text().toStdString(), "upper cutoff");
  EXPECT_EQ(window_->FilterLabels[4]->text().toStdString(), "");
  EXPECT_EQ(Step().IntParams[1], 2);

  window_->BandpassfrequencyRadioGroup->SetItemIndex(0);  // "cos-taper"
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{false, true, true, true, true}));
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 100, 200, 300, 400})) << "a type change clears nothing";
  EXPECT_EQ(window_->FilterLabels[1]->text().toStdString(), "lower cutoff");

  // The order applies to items 2 and 3 only. The loop also leaves the group on item 3, which the
  // checks after the later click rely on.
  for (int item = 0; item < 4; ++item) {
    window_->BandpassfrequencyRadioGroup->SetItemIndex(item);
    EXPECT_EQ(window_->BandpassfrequencyOrder->isEnabled(), item > 1) << item;
  }
  window_->BandpassfrequencyOrder->setValue(6);
  EXPECT_EQ(Step().IntParams[2], 6);
  // The user's click on the step starts afresh with the type shown.
  window_->StepButton("bandpassfrequency")->click();
  // The click clears the four frequencies but takes the type from the group, so slot 1 holds 3 and
  // again only rows 2 and 3 are used.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Step().IntParams[1], 3);
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{false, false, true, true, false}));
}

TEST_F(FilterWindowOptionsTest, AClickIntoTheOriginalSpectrumWritesItsFrequencyIntoTheFocusedEdit) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->StepButton("bandpassfrequency")->click();
  const TracePreviewScaleSet& s = TracePreviewScales;
  // The scale is a divisor in the next statement, so the test must stop here if the spectrum
  // preview has not set it.
  ASSERT_GT(s.XUnitsPerPixel[3], 0);
  // Turns frequency 100 into a pixel column, the reverse of what the click handler does: origin
  // pixel plus the distance from the origin value in pixels. Rounding to a whole pixel loses up to
  // half a pixel, hence the tolerance of one pixel's worth of frequency below.
  const int x = static_cast<int>(std::lround(s.XOriginPixel[3] + (100 - s.XOriginValue[3]) / s.XUnitsPerPixel[3]));
  window_->Image3MouseDown(x, 10);
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0, 0, 0, 0})) << "no edit had the focus";

  // Calls the enter handler directly, so the target row does not depend on real keyboard focus.
  // From here on a click in the spectrum belongs to row 3.
  window_->Filter1EditEnter(3);
  window_->Image3MouseDown(x, 10);
  EXPECT_NEAR(Step().FloatParams[3], 100, s.XUnitsPerPixel[3]);
  EXPECT_EQ(window_->FilterEdits[3]->text().toStdString(), shell::FormatGeneral(Step().FloatParams[3], 7));
  EXPECT_EQ(Step().FloatParams[1], 0);

  // Only the frequency filters take clicks.
  window_->meanfilter->click();
  window_->Image3MouseDown(x, 10);
  // The click on meanfilter has reset slot 3 to 0. A spectrum click that was still accepted would
  // put about 100 back.
  EXPECT_EQ(Step().FloatParams[3], 0);
}

TEST_F(FilterWindowOptionsTest, DewowStartsWithOnePeriodOfTheNominalFrequency) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  // A frequency of 0 has no period, so the window length must stay 0 and not become the result of
  // a division by zero. With 100 the default is 1000 / 100 = 10.
  shell::FileHeader.NominalFrequency = 0;
  window_->StepButton("subtract-mean(dewow)")->click();
  EXPECT_EQ(Step().FloatParams[1], 0);
  shell::FileHeader.NominalFrequency = 100;
  window_->StepButton("subtract-mean(dewow)")->click();
  EXPECT_FLOAT_EQ(Step().FloatParams[1], 10);
}

TEST_F(FilterWindowOptionsTest, ResamplingSnapsToPowersOfTwoInTheFrequencyRangeAndAReplayKeepsItsRange) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->StepButton("resampling")->click();
  EXPECT_TRUE(window_->ResamplingGroupBox->isVisible());
  window_->ResamplingGroupBox->SetItemIndex(1);  // "frequency"
  EXPECT_EQ(Step().IntParams[ResamplingParams::WorkingRange], 1);
  // Each value snaps against the profile's own interval, also while the previews follow.
  window_->ApplyFilterParameterChange->setChecked(true);
  const struct {
    const char* typed;
    // The ratio to the interval 0.1 moves to a power of two, away from 1: 0.37 gives 3.7 and
    // becomes 4, 0.12 gives 1.2 and becomes 2, 0.03 gives 0.3 and becomes 0.25. A ratio of exactly
    // 1 stays.
    float snapped;
  } cases[] = {{"0.37", 0.4F}, {"0.12", 0.2F}, {"0.03", 0.025F}, {"0.1", 0.1F}};
  for (const auto& c : cases) {
    Type(1, c.typed);
    EXPECT_NEAR(Step().FloatParams[ResamplingParams::SampleInterval], c.snapped, 1e-6) << c.typed;
    EXPECT_EQ(window_->FilterEdits[1]->text().toStdString(),
              shell::FormatGeneral(Step().FloatParams[ResamplingParams::SampleInterval], 7));
    // The header must keep its interval while the previews follow the edit. If it took over the
    // snapped value, the next entry would be measured against the wrong base.
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.1F);
  }
  // The last case left 0.1 in the row, so one step up gives 0.2.
  window_->SpinButton1UpClick(1);
  EXPECT_FLOAT_EQ(Step().FloatParams[ResamplingParams::SampleInterval], 0.2F)
      << "the spinner doubles in the frequency range";
  window_->ResamplingGroupBox->SetItemIndex(0);  // "time"
  Type(1, "0.37");
  EXPECT_FLOAT_EQ(Step().FloatParams[ResamplingParams::SampleInterval], 0.37F);

  // A stored step in the frequency range, replayed while the group shows "time".
  Step().IntParams[ResamplingParams::WorkingRange] = 1;
  Step().FloatParams[ResamplingParams::SampleInterval] = 0.4F;
  window_->StepClick(window_->StepButton("resampling"), &sequence_);
  EXPECT_EQ(window_->ResamplingGroupBox->ItemIndex(), 1);
  EXPECT_EQ(Step().IntParams[ResamplingParams::WorkingRange], 1);
  EXPECT_FLOAT_EQ(Step().FloatParams[ResamplingParams::SampleInterval], 0.4F);
}

TEST_F(FilterWindowOptionsTest, OptionControlsFillTheirSlotsAndAReplaySetsThemBack) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->SpectrumSpikesGroupBox->SetItemIndex(1);
  window_->StepButton("spectrum spikes")->click();
  EXPECT_EQ(Step().IntParams[SpectrumSpikesParams::CalculationType], 1) << "the type the group shows";
  // Only the slot changes here while the group still shows item 1, so the replay has to move the
  // control and not the other way round.
  Step().IntParams[SpectrumSpikesParams::CalculationType] = 0;
  window_->StepClick(window_->StepButton("spectrum spikes"), &sequence_);
  EXPECT_EQ(window_->SpectrumSpikesGroupBox->ItemIndex(), 0);

  window_->CrosscorrelationKeepCorTrace->setChecked(true);
  window_->StepButton("crosscorrelation")->click();
  EXPECT_EQ(window_->RadioGroup1->title().toStdString(), "line settings");
  EXPECT_TRUE(window_->CrosscorrelationGroupBox->isVisible());
  EXPECT_TRUE(window_->Images[5]->isVisible());
  EXPECT_TRUE(window_->SaveReferenceTrace->isVisible());
  EXPECT_EQ(Step().IntParams[CrosscorrelationParams::KeepReferenceTrace], 1);
  window_->RadioGroup1->SetItemIndex(1);
  EXPECT_EQ(Step().IntParams[CrosscorrelationParams::LineParts], 1);
  // Clearing the slots and setting a single flag makes the replay work in both directions: it must
  // uncheck the box set earlier and check one that was off. RadioGroup1 must also return from item
  // 1 to 0.
  Step().IntParams = {};
  Step().IntParams[CrosscorrelationParams::FrequencyDomain] = 1;
  window_->StepClick(window_->StepButton("crosscorrelation"), &sequence_);
  EXPECT_FALSE(window_->CrosscorrelationKeepCorTrace->isChecked());
  EXPECT_TRUE(window_->CrosscorrelationWorkInFrequencyDomain->isChecked());
  EXPECT_EQ(window_->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Step().IntParams[CrosscorrelationParams::LineParts], 0);

  window_->hide();
  Open(&ProcessingWindowGroupFlags::FilterGroupHilbert);
  // No button was clicked in this group yet, so the name is set by hand to make the current step
  // look like a stored one.
  Step().StepName = "mov.window spectrum";
  Step().IntParams[MovingWindowSpectrumParams::FrequencyResampling] = 5;
  Step().IntParams[MovingWindowSpectrumParams::EachTraceSeparately] = 1;
  window_->StepClick(window_->StepButton("mov.window spectrum"), &sequence_);
  EXPECT_TRUE(window_->MovSpectrumEachTrace->isChecked());
  EXPECT_TRUE(window_->TraceSpectrumResampling->isVisible());
  EXPECT_FALSE(window_->Images[2]->isVisible());

  window_->RandomNoiseGroupBox->SetItemIndex(2);
  // Here the control wins even on a replay: the stored 0 is replaced by the 2 that the group
  // shows, unlike the calculation type of the spectrum spikes above.
  Step().IntParams[RandomNoiseParams::NoiseType] = 0;
  window_->StepClick(window_->StepButton("add random noise"), &sequence_);
  EXPECT_EQ(Step().IntParams[RandomNoiseParams::NoiseType], 2) << "the noise type is read on every call";

  Step().IntParams = {};
  Step().IntParams[TextureParams::Statistic] = 3;
  Step().IntParams[TextureParams::Vertical] = 1;
  Step().IntParams[TextureParams::Diagonal45] = 1;
  window_->StepClick(window_->StepButton("texture attribute"), &sequence_);
  EXPECT_EQ(window_->TextureAttributeRadioGroup->ItemIndex(), 3);
  EXPECT_FALSE(window_->TextureAttributeHorizontal->isChecked());
  EXPECT_TRUE(window_->TextureAttributeVertical->isChecked());
  EXPECT_TRUE(window_->TextureAttribute45Degree->isChecked());
  // The three directions before this were set from the slots. This one goes the other way, from
  // the user's click on the box into its slot.
  window_->TextureAttribute135Degree->click();
  EXPECT_EQ(Step().IntParams[TextureParams::Diagonal135], 1);
}

TEST_F(FilterWindowOptionsTest, AStepWithoutParametersDisablesEveryRowAlsoOnAReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroupDeclip);
  // Unwrapping uses rows 1 and 2, so the following step has enabled rows to switch off.
  window_->StepButton("unwrapping")->click();
  window_->StepButton("square")->click();
  // Values left in the slots must not make a replay treat the rows as used.
  Step().FloatParams = {0, 4, 3, 2, 1};
  window_->StepClick(window_->StepButton("square"), &sequence_);
  EXPECT_EQ(Step().ParamUsed, (std::array<bool, 5>{}));
  for (size_t k = 1; k <= 4; ++k) EXPECT_FALSE(window_->FilterEdits[k]->isEnabled()) << k;
}

TEST_F(FilterWindowOptionsTest, TheDeclippingMaximumIsMeasuredAgainWhenTheProfileChanges) {
  Open(&ProcessingWindowGroupFlags::FilterGroupDeclip);
  window_->StepButton("declipping/max.value")->click();
  // The measured maximum goes into slot 2, although this step offers only row 1 for input.
  EXPECT_EQ(Step().FloatParams[2], 812);
  // The profile is written anew with a larger amplitude: the next selection measures it.
  WriteProfile("LINE2.DAT", {.traces = 6, .samples = 512, .timeIncrement = 0.1F},
               [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) { s[7] = t == 6 ? 2000.0F : 1.0F; });
  // Both writes could fall within one tick of the file clock. A time one hour ahead makes sure
  // that the file looks changed since the first measurement.
  platform::SetFileModificationTime(line2_, std::chrono::system_clock::now() + std::chrono::hours(1));
  window_->StepButton("declipping/max.value")->click();
  EXPECT_EQ(Step().FloatParams[2], 2000);
}

TEST_F(FilterWindowOptionsTest, TextureAttributeTellsOnceThatPlotOptionsComeFromEachHeader) {
  Open(&ProcessingWindowGroupFlags::FilterGroupHilbert);
  window_->StepButton("texture attribute")->click();
  const std::string notice = "plotoptions load from fileheader is set to always each file";
  window_->StartClick();
  window_->StartClick();
  int shown = 0;
  // Counts only messages with exactly this text, so other messages from the two starts do not
  // disturb the result.
  for (const std::string& text : prompter_.MessageTexts()) shown += text == notice ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(plot::PlotGlobals.HeaderOptionsAlways);
  EXPECT_EQ(plot::PlotOptionDialogControls.LoadFromFileHeader.ItemIndex, 2);
}

TEST_F(FilterWindowOptionsTest, SpectrumShiftAtZeroKeepsItsStartAndTheTraceShiftMovesThreeWindows) {
  Open(&ProcessingWindowGroupFlags::FilterGroup1D);
  window_->meanfilter->click();
  window_->UpDown5->setValue(10);
  EXPECT_EQ(TracePreviewScales.FirstSample[3], 10);
  EXPECT_EQ(TracePreviewScales.FirstSample[4], 10);
  // Going back to 0 leaves the spectrum previews at 10, while a value above 0 moves windows 3 and
  // 4 together.
  window_->UpDown5->setValue(0);
  EXPECT_EQ(TracePreviewScales.FirstSample[3], 10);
  window_->UpDown4->setValue(25);
  EXPECT_EQ(TracePreviewScales.FirstSample[1], 25);
  EXPECT_EQ(TracePreviewScales.FirstSample[2], 25);
  EXPECT_EQ(TracePreviewScales.FirstSample[5], 25);
}

TEST_F(FilterWindowOptionsTest, ExternalTraceIsAskedForOnceAndARebuiltPanelOffersLoadWavelets) {
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  // The step is chosen as its own handler leaves it: the button checked, the name current.
  QRadioButton* background = window_->StepButton("background removal");
  background->setChecked(true);
  Step().StepName = "background removal";
  window_->FinishParameterPanel();
  EXPECT_EQ(window_->RadioGroup1->title().toStdString(), "range settings");
  ASSERT_EQ(window_->RadioGroup1->Count(), 5);
  // Queues the answer for one file dialog, a cancelled one. Item 4 stays chosen all the same, and
  // its slot, the load button and the disabled rows follow the item, not the outcome of the
  // dialog.
  prompter_.QueueOpenFiles({});
  window_->RadioGroup1->SetItemIndex(4);
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].title, "external trace");
  EXPECT_EQ(Step().IntParams[1], 4);
  EXPECT_TRUE(window_->LoadShapingWavelets->isVisible());
  for (size_t k = 1; k <= 4; ++k) EXPECT_FALSE(window_->FilterEdits[k]->isEnabled()) << k;

  // The button as its own sender marks this as a user's click. Moving to another step hides the
  // shared group, so the panel for background removal has to be built again below.
  window_->StepClick(window_->meanfilter, window_->meanfilter);
  EXPECT_FALSE(window_->RadioGroup1->isVisible());
  background->setChecked(true);
  Step().StepName = "background removal";
  window_->ShowStepPanel();
  EXPECT_EQ(prompter_.FileDialogs().size(), 1U) << "a rebuilt panel does not ask again";
  EXPECT_TRUE(window_->LoadShapingWavelets->isVisible());
  window_->RadioGroup1->SetItemIndex(2);
  EXPECT_FALSE(window_->LoadShapingWavelets->isVisible());
  for (size_t k = 1; k <= 4; ++k) EXPECT_TRUE(window_->FilterEdits[k]->isEnabled()) << k;
}

TEST_F(FilterWindowOptionsTest, TheSharedGroupKeepsItsItemWhereTheNewItemsAllow) {
  Open(&ProcessingWindowGroupFlags::FilterGroupMigration);
  // Builds the panel without running the step's click handler, so whatever the shared group
  // carries over comes from the panel code alone.
  const auto choose = [this](const char* name) {
    window_->StepButton(name)->setChecked(true);
    Step().StepName = name;
    window_->ShowStepPanel();
  };
  choose("timedepth conversion");
  window_->RadioGroup1->SetItemIndex(3);
  EXPECT_EQ(Step().IntParams[2], 3);
  choose("prestack migration");
  EXPECT_EQ(window_->RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(Step().IntParams[2], 3) << "the slot holds the item the group shows";
  choose("FD-migration");
  // Item 3 is not kept for this step, so the group and its slot fall back to 0 together. A slot
  // left at 3 would differ from the item the user sees.
  EXPECT_EQ(window_->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Step().IntParams[2], 0);
  EXPECT_EQ(Step().IntParams[1], 0);
}

}  // namespace
}  // namespace processing
