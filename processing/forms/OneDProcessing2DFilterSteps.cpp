// The filter window's 2D-filter steps: what each handler settles, the taper, compress and
// filter-size options, and the external trace of "background removal".
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/FilterWindowControls.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using namespace filterstepspec;
using StepRecord = shell::ProcessingStep;

// The default time window is the whole trace, from the header's start time to the last sample. The
// averaging width is left alone, so a caller must not expect this function to fill row 1. "running
// average" and "subtracting average" share it, which works only while both steps keep their two
// times in the same slots.
void TimeWindowFrom2(StepRecord& s) {
  s.FloatParams[RunningAverageParams::StartTime] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[RunningAverageParams::EndTime] = LastSampleTime();
}
// By default the mean trace is built from the whole profile, in time and in distance. All four
// rows are written, so nothing of an earlier window survives.
void BackgroundWindow(StepRecord& s) {
  s.FloatParams[BackgroundRemovalParams::StartTime] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[BackgroundRemovalParams::EndTime] = LastSampleTime();
  s.FloatParams[BackgroundRemovalParams::StartDistance] = static_cast<float>(shell::FileHeader.ProfileStart);
  s.FloatParams[BackgroundRemovalParams::EndDistance] = LastTraceDistance();
}
// Only the two start rows get a value; the two compress factors keep what the record holds.
// "compress 3D-file" uses this function as well, and there the StartSample slot carries the start
// 2D-line.
void StartTraceAndSample(StepRecord& s) {
  s.FloatParams[CompressExpandParams::StartTrace] = 1;
  s.FloatParams[CompressExpandParams::StartSample] = 1;
}
// The number of traces to be stacked is not settled here; only the ensemble size gets its neutral
// value of 1.
void OneTracePerEnsemble(StepRecord& s) { s.FloatParams[CompressExpandParams::TracesPerEnsemble] = 1; }
void OneTrace(StepRecord& s) { s.FloatParams[1] = 1; }
// A window of 1 trace by 1 sample holds a single value, and both the median and the average of one
// value are that value. The user therefore has to widen the window before either filter can smooth
// anything.
void XYWindow(StepRecord& s) {
  s.FloatParams[XYFilterParams::Traces] = 1;
  s.FloatParams[XYFilterParams::Samples] = 1;
  s.FloatParams[XYFilterParams::StartTime] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[XYFilterParams::EndTime] = LastSampleTime();
}
// Only the times are set here. For dilation and erosion the rows 1 and 2 are handled by
// UnitXYWindow, which their table entries name separately.
void XYTimeWindow(StepRecord& s) {
  s.FloatParams[XYFilterParams::StartTime] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[XYFilterParams::EndTime] = LastSampleTime();
}
// The morphological filters take their size from the filter-size group: rows 1 and 2 stay 1.
void UnitXYWindow(StepRecord& s) {
  s.FloatParams[XYFilterParams::Traces] = 1;
  s.FloatParams[XYFilterParams::Samples] = 1;
}
// What the two rows mean depends on the step: factors along and across the line for "expand
// 3D-file", numbers of points for "constrain borders". A factor of 1 stands for no expansion.
void FirstTwoOne(StepRecord& s) { s.FloatParams[1] = s.FloatParams[2] = 1; }
// The three rows are the voxel counts in time, inline and crossline. With 1 in each the averaging
// box is a single voxel, so its average is the voxel itself.
void FirstThreeOne(StepRecord& s) { s.FloatParams[1] = s.FloatParams[2] = s.FloatParams[3] = 1; }

// These captions and hints are shared by several entries of the table below, so changing one
// changes the text of each step that uses it.
constexpr auto kStartTime = Text("start time");
constexpr auto kEndTime = Text("end time");
constexpr auto kTracesX = Text("nr. of traces(x)");
constexpr auto kSamplesY = Text("nr. of samples(y)");
// The text stops after "in " because the time dimension is added behind it; keep the trailing
// blank.
constexpr auto kXYStartHint = InTime("enter the start time for the xy-filter in ");
constexpr auto kXYEndHint = InTime("enter the end time for the xy-filter in ");
constexpr auto kLineFactor = Text("factor (line-dir.)");
constexpr auto kPerpendicularFactor = Text("factor (line-perp.)");

// Each entry describes one step: its name, the usable rows, captions, hints, the function for the
// defaults, the state of the previews and a description. The name is the key: it must be spelled
// exactly as in the StepChecked calls and name comparisons below, or the option boxes and stored
// options no longer find their step. A nullptr for the defaults, as in "expand", means that no
// function fills the rows. The array size must grow with each added entry.
const std::array<FilterStepSpec, 15> kTwoDFilterSpecs{{
    {"running average", Uses(true, true, true, false), Rows(Text("average traces"), kStartTime, kEndTime),
     Rows(Text("enter the number of traces for horizontal smoothing"),
          InTime("enter the start time for performing running average in "),
          InTime("enter the end time for performing running average in ")),
     TimeWindowFrom2, H, H, H, "performs a running average over the entered number of traces - horizontal smoothing"},
    {"subtracting average", Uses(true, true, true, false),
     Rows(Text("average traces"), kStartTime, kEndTime, Text("average samples")),
     Rows(Text("enter the number of traces for horizontal high pass filtering"),
          InTime("enter the start time for performing subtracting average in "),
          InTime("enter the end time for performing subtracting average in "),
          Text("enter an additional average number in sample direction for defining the median horizontal high pass "
               "filtering value")),
     TimeWindowFrom2, H, H, H,
     "performs a subtracting average over the entered number of traces  - horizontal highpass"},
    {"background removal", Uses(true, true, false, false),
     Rows(kStartTime, kEndTime, Text("start distance"), Text("end distance")),
     Rows(InTime("enter the start time for creating the mean trace in "),
          InTime("enter the end time for creating the mean trace in "),
          InDistance("enter the start distance for creating the mean trace in "),
          InDistance("enter the end distance for creating the mean trace in ")),
     BackgroundWindow, S, S, S, "creates a mean trace and subtract this trace from each trace"},
    {"compress", Uses(true, true, true, true),
     Rows(Text("factor (x-dir.)"), Text("factor (y-dir.)"), Text("start trace"), Text("start sample")),
     Rows(Text("enter the compress factor in x-(distance) direction"),
          Text("enter the compress factor in y-(time) direction"),
          Text("enter the start trace within the compress range remaining after compression"),
          Text("enter the start sample within the compress range remaining after compression")),
     StartTraceAndSample, H, H, H, "allows to compress the data in x- and time-direction"},
    {"expand", Uses(true, true, true, false),
     Rows(Text("factor (x-dir.)"), Text("factor (y-dir.)"), Text("keep 0 value(0,1)")),
     Rows(Text("enter the expand factor in x-(distance) direction"), Text("enter the expand factor in y-(time) direction"),
          Text("restrict interpolation to non 0 values  no: 0 - yes: 1")),
     nullptr, H, H, H, "allows to expand the data in x- and time-direction"},
    {"stack traces", Uses(true, true, false, false), Rows(Text("nr. of traces"), Text("nr. of tr./ensemble")),
     Rows(Text("enter the number of traces to be stacked"),
          Text("enter the number of traces within one ensemble (e.g. shot ensemble)")),
     OneTracePerEnsemble, H, H, H, "stack traces - the total number of traces decreases according the stack number"},
    {"subtract traces", Uses(true, false, false, false), Rows(Text("nr. of traces")),
     Rows(Text("enter the number of traces to be subtracted")), OneTrace, H, H, H,
     "subtraction of a selectable number of traces from the first trace within the each group"},
    {"median xy-filter", Uses(true, true, true, true), Rows(kTracesX, kSamplesY, kStartTime, kEndTime),
     Rows(Text("enter the number of traces for determining the median"),
          Text("enter the number of samples for determining the median"),
          InTime("enter the start time for performing median xy-filter in "),
          InTime("enter the end time for performing median xy-filter in ")),
     XYWindow, H, H, H, "calculates the median over a data range specified below"},
    {"average xy-filter", Uses(true, true, true, true), Rows(kTracesX, kSamplesY, kStartTime, kEndTime),
     Rows(Text("enter the number of traces for determining the average"),
          Text("enter the number of samples for determining the average"),
          InTime("enter the start time for performing average xy-filter in "),
          InTime("enter the end time for performing average xy-filter in ")),
     XYWindow, H, H, H, "calculates the average over a data range specified below"},
    {"compress 3D-file", Uses(true, true, true, true),
     Rows(kLineFactor, kPerpendicularFactor, Text("start trace"), Text("start 2D-line")),
     Rows(Text("enter the compress factor in line-direction"),
          Text("enter the compress factor perpendicular to line-direction"),
          Text("enter the start trace within the compress range remaining after compression"),
          Text("enter the start 2D-line within the compress range remaining after compression")),
     StartTraceAndSample, H, H, H, "allows to compress the 3D-data in and perpendicular to the line direction"},
    {"dilation xy-filter", Uses(false, false, true, true), Rows(Leave, Leave, kStartTime, kEndTime),
     Rows(Leave, Leave, kXYStartHint, kXYEndHint), XYTimeWindow, H, H, H, nullptr, false, UnitXYWindow},
    {"erosion xy-filter", Uses(false, false, true, true), Rows(kTracesX, kSamplesY, kStartTime, kEndTime),
     Rows(Text("enter the number of traces for determining the filterrange in x"),
          Text("enter the number of samples for determining the filterrange in y"), kXYStartHint, kXYEndHint),
     XYTimeWindow, H, H, H, nullptr, false, UnitXYWindow},
    {"expand 3D-file", Uses(true, true, false, false), Rows(kLineFactor, kPerpendicularFactor),
     Rows(Text("enter the expand factor in line-direction"), Text("enter the expand factor perpendicular to line-direction")),
     FirstTwoOne, H, H, H, nullptr},
    {"constrain borders", Uses(true, true, false, false), Rows(kTracesX, kSamplesY),
     Rows(Text("enter the number of points in x-direction for narrowing the borders"),
          Text("enter the number of points in y-direction for narrowing the borders")),
     FirstTwoOne, H, H, H, nullptr},
    {"average 3D-filter", Uses(true, true, true, false),
     Rows(Text("nr. of voxels in time"), Text("nr. of voxels inline"), Text("nr. of voxels crossline"), Text("")),
     Rows(Text("enter the number of voxels in z(time)-direction for determining the average"),
          Text("enter the number of voxels in inline direction for determining the average"),
          Text("enter the number of voxels in crossline direction for determining the average")),
     FirstThreeOne, H, H, H, nullptr},
}};

// Both steps keep their taper widths in the slots named by BackgroundRemovalParams, so the
// "subtracting average" record is read and written through those names too. Moving the slots
// affects both steps.
bool UsesTaper(const std::string& name) { return name == "background removal" || name == "subtracting average"; }

// Buffer 1 holds the external trace of "background removal": empty until one is loaded.
void ClearExternalTrace() {
  ShapingWaveletBuffers& wavelets = Wavelets;
  // The allocation has to come first: on a buffer without elements, begin() + 1 would already lie
  // outside it.
  wavelets.EnsureAllocated();
  // Samples count from 1, so element 0 is skipped and keeps its value.
  std::fill(wavelets.ShapingWavelets[1].begin() + 1, wavelets.ShapingWavelets[1].end(), 0.0);
}

}  // namespace

// The caller gets a view, not a copy. The table has static storage, so the view stays valid for as
// long as the program runs.
std::span<const FilterStepSpec> TwoDFilterStepSpecs() { return kTwoDFilterSpecs; }

// Creates the option boxes and wires them up. It has to run before the show, restore and read
// methods below, because they use the control pointers without checking them. Each box has a Qt
// parent, which deletes it.
void TOneDProcessing::BuildTwoDFilterBoxes() {
  TaperGroupBox = new QGroupBox(QStringLiteral("taper width in samples"), this);
  TaperGroupBox->setObjectName(QStringLiteral("TaperGroupBox"));
  StartTaperWidthValue = NewFilterSpinBox(0, 65500, 0, TaperGroupBox);
  EndTaperWidthValue = NewFilterSpinBox(0, 65500, 0, TaperGroupBox);
  auto* taper = new QHBoxLayout(TaperGroupBox);
  taper->addWidget(new QLabel(QStringLiteral("for start"), TaperGroupBox));
  taper->addWidget(StartTaperWidthValue);
  taper->addWidget(new QLabel(QStringLiteral("for end"), TaperGroupBox));
  taper->addWidget(EndTaperWidthValue);
  // The stretch takes up the spare width, so labels and fields stay together on the left.
  taper->addStretch(1);

  CompressGroupBox = new QGroupBox(QStringLiteral("compress"), this);
  // The position of an item is the value stored in KeepTraceIncrement: "fix profile length" is 0
  // and "fix traceincrement" is 1. Swapping the texts would change what already stored steps mean.
  CompressRadioGroup = NewFilterRadioGroup("", {QStringLiteral("fix profile length"), QStringLiteral("fix traceincrement")},
                                      2, CompressGroupBox);
  (new QHBoxLayout(CompressGroupBox))->addWidget(CompressRadioGroup);

  // The item index is stored unchanged as the filter element, so "3*3 square", the third item, is
  // stored as 2. New sizes belong at the end of the list, otherwise the indices in existing steps
  // point to another size.
  DilationErosionFilterSize =
      NewFilterRadioGroup("filter size",
                     {QStringLiteral("3*3 disk/li."), QStringLiteral("3*3 disk"), QStringLiteral("3*3 square"),
                      QStringLiteral("5*5 disk"), QStringLiteral("5*5 square"), QStringLiteral("7*7 disk")},
                     3, this);
  // The boxes start hidden, and ShowTwoDFilterBoxes brings up the one that suits the checked step.
  // The list stepOptionBoxes_ only refers to them; the window remains their owner.
  for (QWidget* box : std::initializer_list<QWidget*>{TaperGroupBox, CompressGroupBox, DilationErosionFilterSize}) {
    box->hide();
    stepOptionBoxes_.push_back(box);
  }
  using platform::RadioGroup;
  // The signals are connected after the controls have their starting values, so building the
  // window does not write into the current step. With `this` as context the connections end
  // together with the window.
  connect(StartTaperWidthValue, &QSpinBox::valueChanged, this, [this] { StartTaperWidthValueChange(); });
  connect(EndTaperWidthValue, &QSpinBox::valueChanged, this, [this] { EndTaperWidthValueChange(); });
  connect(CompressRadioGroup, &RadioGroup::Clicked, this, [this] { CompressRadioGroupClick(); });
  connect(DilationErosionFilterSize, &RadioGroup::Clicked, this, [this] { DilationErosionFilterSizeClick(); });
}

// Each box is set to shown or hidden on every call, so a box of the step just left disappears
// without extra work. The decision follows the checked button and not the name in the step record.
void TOneDProcessing::ShowTwoDFilterBoxes() {
  TaperGroupBox->setVisible(StepChecked("background removal") || StepChecked("subtracting average"));
  CompressGroupBox->setVisible(StepChecked("compress"));
  DilationErosionFilterSize->setVisible(StepChecked("dilation xy-filter") || StepChecked("erosion xy-filter"));
}

// Carries stored options from the step record into the controls; ReadTwoDFilterOptions goes the
// other way. A name without options of its own passes through all branches and changes nothing.
void TOneDProcessing::RestoreTwoDFilterOptions(const std::string& name) {
  const shell::ProcessingStep& step = Step();
  if (UsesTaper(name)) {
    // An external trace is not part of the options restored here, so the buffer starts empty
    // again. Clearing comes before the choice below, so that it cannot wipe anything the choice
    // may bring in.
    if (name == "background removal") ClearExternalTrace();
    ChooseSharedItemAtRebuild(step.IntParams[BackgroundRemovalParams::RangeChoice]);
    SetFilterValue(StartTaperWidthValue, step.IntParams[BackgroundRemovalParams::StartTaper]);
    SetFilterValue(EndTaperWidthValue, step.IntParams[BackgroundRemovalParams::EndTaper]);
  } else if (name == "compress") {
    SetFilterItem(CompressRadioGroup, step.IntParams[CompressExpandParams::KeepTraceIncrement]);
  } else if (name == "dilation xy-filter" || name == "erosion xy-filter") {
    SetFilterItem(DilationErosionFilterSize, step.IntParams[XYFilterParams::Element]);
  }
}

// Takes over what the controls show at the moment into the current step, so that the record holds
// valid options even if the user never touches a control.
void TOneDProcessing::ReadTwoDFilterOptions(const std::string& name) {
  shell::ProcessingStep& step = Step();
  if (UsesTaper(name)) {
    if (name == "background removal") {
      // A trace loaded for an earlier use must not carry over into this step.
      ClearExternalTrace();
      // RadioGroup1 is a control shared with other steps, so its index is stored only under the
      // name that gives it this meaning.
      step.IntParams[BackgroundRemovalParams::RangeChoice] = RadioGroup1->ItemIndex();
    }
    step.IntParams[BackgroundRemovalParams::StartTaper] = StartTaperWidthValue->value();
    step.IntParams[BackgroundRemovalParams::EndTaper] = EndTaperWidthValue->value();
  } else if (name == "compress") {
    step.IntParams[CompressExpandParams::KeepTraceIncrement] = CompressRadioGroup->ItemIndex();
  } else if (name == "dilation xy-filter" || name == "erosion xy-filter") {
    step.IntParams[XYFilterParams::Element] = DilationErosionFilterSize->ItemIndex();
  }
}

// Serves both taper steps, since they share the slot. The value goes straight to the current step,
// and no preview is redrawn.
void TOneDProcessing::StartTaperWidthValueChange() {
  Step().IntParams[BackgroundRemovalParams::StartTaper] = StartTaperWidthValue->value();
}

// Stored independently of the start taper; the two widths are not compared with each other here.
void TOneDProcessing::EndTaperWidthValueChange() {
  Step().IntParams[BackgroundRemovalParams::EndTaper] = EndTaperWidthValue->value();
}

// The index is written without conversion, matching the way RestoreTwoDFilterOptions hands it back
// to the group.
void TOneDProcessing::CompressRadioGroupClick() {
  Step().IntParams[CompressExpandParams::KeepTraceIncrement] = CompressRadioGroup->ItemIndex();
}

// One group serves dilation and erosion. Since the size goes to the current step only, each of the
// two can have its own.
void TOneDProcessing::DilationErosionFilterSizeClick() {
  Step().IntParams[XYFilterParams::Element] = DilationErosionFilterSize->ItemIndex();
}

}  // namespace processing
