// The filter window's 2D-filter steps: every handler as a user's click and as a replay, the
// xy-filter windows, the range choices of "background removal" and the averaging kinds of
// "subtracting average".
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/RadioGroup.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/FilterWindowFixture.h"
#include "processing/tests/FilterWindowStepCases.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using FilterWindow2DFilterStepsTest = testsupport::FilterWindowLine2Test;

// Each case lists, in order, the step's name, which of the four parameter rows are enabled, their
// labels, their hints, the start values of the rows and pairs of integer slot and value. Row k
// belongs to FloatParams[k]: background removal's {0, 51.1, 0, 5} puts the end distance 5 in slot
// 4. The texts keep {T} and {D} where a time or distance unit belongs. A new 2D step needs its own
// case here to be covered by the click and replay check.
std::vector<testsupport::FilterStepCase> TwoDFilterCases() {
  const char* const traces = "nr. of traces(x)";
  const char* const samples = "nr. of samples(y)";
  return {
      {"running average", {true, true, true, false}, {"average traces", "start time", "end time"},
       {"enter the number of traces for horizontal smoothing", "enter the start time for performing running average in {T}",
        "enter the end time for performing running average in {T}"},
       {0, 0, 51.1F, 0}, {}},
      {"subtracting average", {true, true, true, false}, {"average traces", "start time", "end time", "average samples"},
       {"enter the number of traces for horizontal high pass filtering",
        "enter the start time for performing subtracting average in {T}",
        "enter the end time for performing subtracting average in {T}",
        "enter an additional average number in sample direction for defining the median horizontal high pass "
        "filtering value"},
       {0, 0, 51.1F, 0}, {{1, 0}, {2, 0}, {3, 0}}},
      {"background removal", {true, true, false, false}, {"start time", "end time", "start distance", "end distance"},
       {"enter the start time for creating the mean trace in {T}", "enter the end time for creating the mean trace in {T}",
        "enter the start distance for creating the mean trace in {D}",
        "enter the end distance for creating the mean trace in {D}"},
       {0, 51.1F, 0, 5}, {{1, 0}, {2, 0}, {3, 0}}},
      {"compress", {true, true, true, true}, {"factor (x-dir.)", "factor (y-dir.)", "start trace", "start sample"},
       {"enter the compress factor in x-(distance) direction", "enter the compress factor in y-(time) direction",
        "enter the start trace within the compress range remaining after compression",
        "enter the start sample within the compress range remaining after compression"},
       {0, 0, 1, 1}, {{5, 0}}},
      {"expand", {true, true, true, false}, {"factor (x-dir.)", "factor (y-dir.)", "keep 0 value(0,1)"},
       {"enter the expand factor in x-(distance) direction", "enter the expand factor in y-(time) direction",
        "restrict interpolation to non 0 values  no: 0 - yes: 1"},
       {0, 0, 0, 0}, {}},
      {"stack traces", {true, true, false, false}, {"nr. of traces", "nr. of tr./ensemble"},
       {"enter the number of traces to be stacked", "enter the number of traces within one ensemble (e.g. shot ensemble)"},
       {0, 1, 0, 0}, {}},
      {"subtract traces", {true, false, false, false}, {"nr. of traces"}, {"enter the number of traces to be subtracted"},
       {1, 0, 0, 0}, {}},
      {"median xy-filter", {true, true, true, true}, {traces, samples, "start time", "end time"},
       {"enter the number of traces for determining the median", "enter the number of samples for determining the median",
        "enter the start time for performing median xy-filter in {T}",
        "enter the end time for performing median xy-filter in {T}"},
       {1, 1, 0, 51.1F}, {}},
      {"average xy-filter", {true, true, true, true}, {traces, samples, "start time", "end time"},
       {"enter the number of traces for determining the average",
        "enter the number of samples for determining the average",
        "enter the start time for performing average xy-filter in {T}",
        "enter the end time for performing average xy-filter in {T}"},
       {1, 1, 0, 51.1F}, {}},
      {"compress 3D-file", {true, true, true, true},
       {"factor (line-dir.)", "factor (line-perp.)", "start trace", "start 2D-line"},
       {"enter the compress factor in line-direction", "enter the compress factor perpendicular to line-direction",
        "enter the start trace within the compress range remaining after compression",
        "enter the start 2D-line within the compress range remaining after compression"},
       {0, 0, 1, 1}, {}},
      // The filter size comes from its group: rows 1 and 2 stay 1, on a replay too.
      {"dilation xy-filter", {false, false, true, true}, {nullptr, nullptr, "start time", "end time"},
       {nullptr, nullptr, "enter the start time for the xy-filter in {T}", "enter the end time for the xy-filter in {T}"},
       {1, 1, 0, 51.1F}, {{1, 0}}, false, {{1, 1}, {2, 1}}},
      {"erosion xy-filter", {false, false, true, true}, {traces, samples, "start time", "end time"},
       {"enter the number of traces for determining the filterrange in x",
        "enter the number of samples for determining the filterrange in y",
        "enter the start time for the xy-filter in {T}", "enter the end time for the xy-filter in {T}"},
       {1, 1, 0, 51.1F}, {{1, 0}}, false, {{1, 1}, {2, 1}}},
      {"expand 3D-file", {true, true, false, false}, {"factor (line-dir.)", "factor (line-perp.)"},
       {"enter the expand factor in line-direction", "enter the expand factor perpendicular to line-direction"},
       {1, 1, 0, 0}, {}},
      {"constrain borders", {true, true, false, false}, {traces, samples},
       {"enter the number of points in x-direction for narrowing the borders",
        "enter the number of points in y-direction for narrowing the borders"},
       {1, 1, 0, 0}, {}},
      {"average 3D-filter", {true, true, true, false},
       {"nr. of voxels in time", "nr. of voxels inline", "nr. of voxels crossline", ""},
       {"enter the number of voxels in z(time)-direction for determining the average",
        "enter the number of voxels in inline direction for determining the average",
        "enter the number of voxels in crossline direction for determining the average"},
       {1, 1, 1, 0}, {}},
  };
}

// The table checks how each step starts; the clicks after it change options and look for the
// chosen value in IntParams.
TEST_F(FilterWindow2DFilterStepsTest, EveryTwoDimensionalFilterStepAsClickAndReplay) {
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  testsupport::CheckStepCases(*this, *window_, &sequence_, prompter_, TwoDFilterCases());
  // The option boxes of their steps.
  window_->StepButton("compress")->click();
  EXPECT_TRUE(window_->CompressGroupBox->isVisible());
  // Setting the index from code acts like a user's choice: it reaches the current step at once, so
  // the slot can be read without a further call.
  window_->CompressRadioGroup->SetItemIndex(1);
  EXPECT_EQ(Step().IntParams[CompressExpandParams::KeepTraceIncrement], 1);
  window_->StepButton("erosion xy-filter")->click();
  EXPECT_TRUE(window_->DilationErosionFilterSize->isVisible());
  window_->DilationErosionFilterSize->SetItemIndex(4);
  EXPECT_EQ(Step().IntParams[XYFilterParams::Element], 4);
  window_->StepButton("subtracting average")->click();
  EXPECT_TRUE(window_->TaperGroupBox->isVisible());
  window_->StartTaperWidthValue->setValue(7);
  window_->EndTaperWidthValue->setValue(9);
  EXPECT_EQ(Step().IntParams[RunningAverageParams::StartTaper], 7);
  EXPECT_EQ(Step().IntParams[RunningAverageParams::EndTaper], 9);
  // A replay sets the tapers and the averaging kind back from their slots.
  shell::ProcessingStep stored = Step();
  // The copy gets an averaging kind and a start taper that the controls do not show at this point,
  // 1 and 3, so finding them in the window later proves that they came from the slots. The end
  // taper keeps its 9.
  stored.IntParams[RunningAverageParams::Averaging] = 1;
  stored.IntParams[RunningAverageParams::StartTaper] = 3;
  // This changes the live step as well as the control, which is why the copy is taken before it
  // and assigned back after it.
  window_->StartTaperWidthValue->setValue(0);
  Step() = stored;
  // Passing sequence_ as the sender makes this a replay: the values stored in the step go to the
  // controls, instead of the step starting from its defaults.
  window_->StepClick(window_->StepButton("subtracting average"), &sequence_);
  EXPECT_EQ(window_->StartTaperWidthValue->value(), 3);
  EXPECT_EQ(window_->EndTaperWidthValue->value(), 9);
  EXPECT_EQ(window_->RadioGroup1->ItemIndex(), 1);
  // The slot is read again after the control, since a replay that moved the group too early could
  // have written the old choice over the stored 1.
  EXPECT_EQ(Step().IntParams[RunningAverageParams::Averaging], 1);
}

TEST_F(FilterWindow2DFilterStepsTest, TheXYFiltersStartWithTheWholeTimeRangeOfTheProfile) {
  shell::SetFileHeaderDefaults();
  // The start time is set before the profile is written, so that the file carries it.
  shell::FileHeader.StartTime = 5;
  const std::string late = WriteProfile("LATE.DAT", {.traces = 4, .samples = 201, .timeIncrement = 0.5F},
                                        [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  // The header in memory is reset and then given just the file's name, so 5 and 105 have to come
  // from the file.
  shell::SetFileHeaderDefaults();
  shell::FileHeader.DataFileNames[1] = late;
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  for (const char* name : {"median xy-filter", "average xy-filter"}) {
    SCOPED_TRACE(name);
    window_->StepButton(name)->click();
    // Slot 0 belongs to no row and stays 0; then come one trace, one sample, the start 5 and the
    // end 5 + 200 * 0.5 = 105, as 201 samples span 200 intervals.
    EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 1, 1, 5, 105}));
  }
}

// Enabled rows and ParamUsed flags are two separate things here: the range choice switches the
// rows, while the flags keep the pattern set at the click. Deriving one from the other would break
// this step, although for row 4 of "subtracting average" the two go together.
TEST_F(FilterWindow2DFilterStepsTest, BackgroundRemovalRangesEnableTheirRowsAndKeepTheirUsedFlags) {
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  window_->StepButton("background removal")->click();
  ASSERT_EQ(window_->RadioGroup1->Count(), 5);
  EXPECT_TRUE(window_->TaperGroupBox->isVisible());
  EXPECT_TRUE(window_->Images[5]->isVisible());
  const auto enabled = [this] {
    std::array<bool, 4> rows{};
    for (size_t k = 1; k <= 4; ++k) rows[k - 1] = window_->FilterEdits[k]->isEnabled();
    return rows;
  };
  window_->RadioGroup1->SetItemIndex(2);  // "distancerange"
  EXPECT_EQ(enabled(), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_FLOAT_EQ(Step().FloatParams[3], 0) << "the profile's start";
  EXPECT_FLOAT_EQ(Step().FloatParams[4], 5) << "the profile's end";
  // Choosing the external trace opens its file dialog at once, so the answer must be queued before
  // the index is set. The empty list stands for a dialog left without a file.
  prompter_.QueueOpenFiles({});
  window_->RadioGroup1->SetItemIndex(4);  // "external trace"
  EXPECT_EQ(prompter_.FileDialogs().back().title, "external trace");
  EXPECT_EQ(enabled(), (std::array<bool, 4>{false, false, false, false}));
  // Rows 3 and 4 have been enabled and rows 1 and 2 disabled by now, yet the flags of neither pair
  // have moved.
  for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(Step().ParamUsed[k], k <= 2) << "ParamUsed stays 1, 1, 0, 0";
  // The choice stands even though no file was picked, unlike the unreadable file below, which
  // drops the step.
  EXPECT_EQ(Step().IntParams[1], 4);
  // An external trace that cannot be read: the step is no longer chosen.
  const std::string missing = PathOf("GONE.00T");
  prompter_.QueueOpenFiles({missing});
  window_->LoadShapingWaveletsClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + missing);
  // An empty name means that no step is chosen, and the button must show the same; otherwise the
  // window would offer a step whose trace is not loaded.
  EXPECT_TRUE(Step().StepName.Empty());
  EXPECT_FALSE(window_->StepButton("background removal")->isChecked());
}

TEST_F(FilterWindow2DFilterStepsTest, MedianAveragingSwitchesOnAverageSamplesWithoutClearing) {
  Open(&ProcessingWindowGroupFlags::FilterGroup2D);
  window_->StepButton("subtracting average")->click();
  // The 11 is typed before the switch so that a cleared or refilled row would show up in the
  // checks below.
  Type(1, "11");
  EXPECT_FALSE(window_->FilterEdits[4]->isEnabled());
  window_->RadioGroup1->SetItemIndex(2);  // "median"
  EXPECT_TRUE(window_->FilterEdits[4]->isEnabled());
  EXPECT_TRUE(Step().ParamUsed[4]);
  EXPECT_EQ(Step().IntParams[SubtractingMedianParams::Averaging], 2);
  EXPECT_FLOAT_EQ(Step().FloatParams[SubtractingMedianParams::Traces], 11);
  EXPECT_NEAR(Step().FloatParams[SubtractingMedianParams::EndTime], 51.1F, 1e-3);
  // Replayed, a median step keeps its fourth row.
  Step().FloatParams[SubtractingMedianParams::Samples] = 3;
  // Taken while median is chosen, so the copy holds kind 2, the flag of row 4 and the value 3.
  const shell::ProcessingStep stored = Step();
  // This clears the flag of row 4 in the live step, so the replay has to bring the row back from
  // the stored step and cannot rely on what the window was left with.
  window_->RadioGroup1->SetItemIndex(0);
  EXPECT_FALSE(Step().ParamUsed[4]);
  Step() = stored;
  window_->StepClick(window_->StepButton("subtracting average"), &sequence_);
  EXPECT_TRUE(window_->FilterEdits[4]->isEnabled());
  // A fresh click would give 0 here, as the case table has it; the replay keeps 3.
  EXPECT_FLOAT_EQ(Step().FloatParams[SubtractingMedianParams::Samples], 3);
}

}  // namespace
}  // namespace processing
