// The filter window's panel set-up: the parameter edits, the shared option group RadioGroup1
// with its meaning per step, the option boxes of single steps and their handlers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/FilterWindowControls.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

// The steps that restrict their work to a range of traces.
constexpr std::array<std::string_view, 11> DistanceRangeSteps{
    "meanfilter",           "medianfilter",      "bandpassfrequency", "bandpassbutterworth",
    "filter/timedependent", "notchfilter/frequ.", "deconvolution",     "subtract-mean(dewow)",
    "subtract-DC-shift",    "multiplication",    "mov.window spectrum"};

// One meaning of the shared option group: the steps that show it, its caption and items; the
// taller rows are filled as a panel rebuild.
struct SharedOptionRow {
  // Step names as StepChecked takes them. If several rows match, the earlier row wins.
  std::vector<const char*> Steps;
  const char* Caption;
  // The position of an item is the number RadioGroup1Click stores in the step, so reordering would
  // change what stored steps mean. For averaging, "median" is item 2.
  std::vector<const char*> Items;
  // A tall row is laid out in three columns instead of one line, and ResetStepParameters is off
  // while it is filled.
  bool Tall = false;
};

// The table is built on the first call and lives until the program ends, so FillRadioGroup1 can
// keep a pointer to one of its rows.
const std::vector<SharedOptionRow>& SharedOptionRows() {
  static const std::vector<const char*> velocityModels{"CMP-analysis", "hyperb.adapt.", "rasterfile mean",
                                                       "rasterfile layer"};
  static const std::vector<SharedOptionRow> rows{
      {{"3D-diffraction stack", "3D-Kirchh. migration"}, "", {"3D-hyperb.", "sum over x-y"}},
      {{"semblance", "3D-semblance"}, "", {"semblance", "unnorm.corr."}},
      {{"timedepth conversion"}, "2D-velocity model", velocityModels},
      {{"Kirchhoff 2D-veloc", "diffraction 2D-veloc"}, "2D-velocity model", velocityModels},
      {{"prestack migration"}, "2D-velocity model", velocityModels},
      {{"topography migration"}, "line settings", {"whole profile", "line parts"}},
      {{"3D-Kirchh. 2D-vel."}, "2D-velocity model", {"CMP-analysis", "hyperb.adapt.", "CMP-1D-model", "hyp.1D-model"}},
      {{"FD-migration"}, "2D-velocity model", {"CMP-analysis", "hyperb.adapt.", "rasterfile layer"}},
      {{"background removal"},
       "range settings",
       {"whole line", "line parts", "distancerange", "dist.range only", "external trace"},
       true},
      {{"subtracting average"}, "averaging", {"mean1", "mean2", "median"}, true},
      {{"Kirchhoff migration", "diffraction stack", "fk migration (Stolt)", "crosscorrelation"},
       "line settings",
       {"whole profile", "line parts"}},
  };
  return rows;
}

// Compares the text exactly, including case, and returns false for an empty list.
bool NameIn(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

// Brings the whole panel in line with the checked step: parameter edits first, then everything
// hidden, then the boxes that belong to the step. The hiding has to come before FillRadioGroup1,
// because that call may show LoadShapingWavelets for the external trace of a background removal.
void TOneDProcessing::ShowStepPanel() {
  shell::ProcessingStep& step = Step();
  // A reference into the step, so the snapped interval below is stored and not merely displayed.
  float& interval = step.FloatParams[ResamplingParams::SampleInterval];
  // The header keeps the profile's own interval: the previews and the run take it as the input's.
  if (StepChecked("resampling") && step.IntParams[ResamplingParams::WorkingRange] == 1 && interval > 0) {
    // Done before the edits are filled, so they show the snapped value. An interval of zero or
    // less is left as it is.
    interval = SnappedResamplingInterval(interval, shell::InputHeader.InputTimeIncrement);
  }
  // setText emits textChanged even when code calls it. The flag marks these changes and must be
  // dropped again right after the loop, or later typing would count as filling too.
  showingStepPanel_ = true;
  // Edit and parameter share the index, 1 to 4; element 0 is not displayed.
  for (size_t k = 1; k <= 4; ++k) {
    // Texts written here are no user change: setText leaves the edit unmodified.
    FilterEdits[k]->setText(platform::FromWin1252(shell::FormatGeneral(step.FloatParams[k], 7)));
  }
  showingStepPanel_ = false;
  const QString traceNumber = QString::number(FilterWindow.ReferenceTraceNumber);
  // Written only on a difference, so an unchanged number triggers no setText and no change signal.
  if (TraceNumberSpinEdit->text() != traceNumber) TraceNumberSpinEdit->setText(traceNumber);
  const QString label = QString::number(Sequence.ProcessingLabel);
  if (ProcessingLabelSpinEdit->text() != label) ProcessingLabelSpinEdit->setText(label);

  // Clears what the previous step showed, as most of the calls below only add boxes. RadioGroup1
  // is absent because FillRadioGroup1 decides on it in either case.
  for (QWidget* box : std::initializer_list<QWidget*>{
           BandpassfrequencyPanel, CrosscorrelationGroupBox, ResamplingGroupBox, SpectrumSpikesGroupBox,
           TraceSpectrumResamplingLabel, TraceSpectrumResampling, MovSpectrumEachTrace, RandomNoiseGroupBox,
           TextureAttributeGroupBox, Images[6], Label6, LoadShapingWavelets}) {
    box->hide();
  }
  for (QWidget* box : stepOptionBoxes_) box->hide();
  FillRadioGroup1();
  // Depends on FillRadioGroup1 having just shown or hidden the group. isHidden reports the
  // explicit state, whereas isVisible would also be false while the window itself is not yet on
  // screen.
  if (RadioGroup1->isHidden()) ShowOptionBoxOfStep();
  ShowTwoDFilterBoxes();
  ShowMigrationBoxes();
  ShowDeconvolutionBoxes();
  UpdateDistanceRangeVisibility();
  RandomNoiseGroupBox->setVisible(StepChecked("add random noise"));
  if (StepChecked("shaping")) {
    for (QWidget* w : std::initializer_list<QWidget*>{Images[6], Label6, LoadShapingWavelets}) w->show();
  }
  ResamplingGroupBox->setVisible(StepChecked("resampling"));
  BandpassfrequencyPanel->setVisible(StepChecked("bandpassfrequency"));
  // The window takes the size of the panel shown, smaller again after a large one.
  adjustSize();
}

// Looks up the row of the checked step, refills the group with its caption and items, chooses the
// item to select and then runs RadioGroup1Click directly so that the step takes it over. Without a
// matching row the group is hidden and the step is not touched.
void TOneDProcessing::FillRadioGroup1() {
  const SharedOptionRow* match = nullptr;
  for (const SharedOptionRow& row : SharedOptionRows()) {
    for (const char* name : row.Steps) {
      // Once a row is found, the null test keeps later rows from replacing it.
      if (match == nullptr && StepChecked(name)) match = &row;
    }
  }
  if (match == nullptr) {
    RadioGroup1->hide();
    // -2 means that no stored item is waiting. Resetting it here keeps an item meant for this step
    // from being applied to a later one.
    sharedGroupItem_ = -2;
    return;
  }
  RadioGroup1->show();
  // The first filling starts at the first item; a replay brings its stored item.
  int kept = RadioGroup1->Count() == 0 ? 0 : RadioGroup1->ItemIndex();
  // A waiting stored item takes precedence over the current selection and is used once, as the
  // next line clears it.
  if (sharedGroupItem_ != -2) kept = sharedGroupItem_;
  sharedGroupItem_ = -2;
  // With the flag off, the RadioGroup1Click below does not load the external trace again; a click
  // by the user, with the flag on, does.
  if (match->Tall) FilterWindow.ResetStepParameters = false;
  {
    // Keeps the group's signals from running the handler on a half-filled list. The handler is
    // called once by hand after this block.
    const QSignalBlocker quiet(RadioGroup1);
    RadioGroup1->setTitle(QString::fromLatin1(match->Caption));
    QStringList items;
    for (const char* item : match->Items) items << QString::fromLatin1(item);
    RadioGroup1->SetItems(items);
    // The five range settings of the background removal take two rows of three columns, while a
    // two-item row gets two columns and stays on one line.
    RadioGroup1->SetColumns(match->Tall ? 3 : static_cast<int>(items.size()));
    // The selection survives a change of step as long as the new list is long enough. Coming from
    // item 4, "external trace", to a list of two items, 4 < 2 fails and item 0 is selected.
    RadioGroup1->SetItemIndex(kept < static_cast<int>(items.size()) ? kept : 0);
  }
  // The step's slot always holds the item the group shows.
  RadioGroup1Click();
  // Switched back on only after the handler has run, since the handler reads it.
  FilterWindow.ResetStepParameters = true;
  // This box appears beside the shared group, so it is shown here: ShowOptionBoxOfStep is skipped
  // while the group is on display.
  if (StepChecked("crosscorrelation")) CrosscorrelationGroupBox->show();
}

// Only shows widgets and relies on ShowStepPanel having hidden them before. It is reached by steps
// without a row in the shared table.
void TOneDProcessing::ShowOptionBoxOfStep() {
  if (StepChecked("spectrum spikes")) {
    SpectrumSpikesGroupBox->show();
  } else if (StepChecked("mov.window spectrum")) {
    // Uses the same factor spin box as the trace spectra, plus a tick of its own.
    for (QWidget* w : std::initializer_list<QWidget*>{MovSpectrumEachTrace, TraceSpectrumResampling,
                                                      TraceSpectrumResamplingLabel}) {
      w->show();
    }
  } else if (StepChecked("trace-spectrum") || StepChecked("trace phase-spectrum")) {
    TraceSpectrumResampling->show();
    TraceSpectrumResamplingLabel->show();
  } else if (StepChecked("texture attribute")) {
    TextureAttributeGroupBox->show();
  }
}

void TOneDProcessing::UpdateDistanceRangeVisibility() {
  bool shown = false;
  // The name is copied to a std::string because a string_view does not promise a terminating zero.
  // After the first hit the remaining names are no longer looked up.
  for (const std::string_view name : DistanceRangeSteps) shown = shown || StepChecked(std::string(name).c_str());
  DistanceRangeGroupBox->setVisible(shown);
}

// Stores the selected item in the parameter that the current step uses for it, then adjusts the
// controls that depend on it. It runs both for a click and from FillRadioGroup1 after each
// filling.
void TOneDProcessing::RadioGroup1Click() {
  // Hidden up front, so that every path which does not end at a usable external trace leaves the
  // button away.
  LoadShapingWavelets->hide();
  shell::ProcessingStep& step = Step();
  const std::string_view name = step.StepName.View();
  const int32_t k = RadioGroup1->ItemIndex();
  if (NameIn(name, {"background removal", "Kirchhoff migration", "diffraction stack", "3D-diffraction stack",
                    "3D-Kirchh. migration", "fk migration (Stolt)", "semblance", "3D-semblance",
                    "topography migration"})) {
    step.IntParams[1] = k;
  } else if (NameIn(name, {"Kirchhoff 2D-veloc", "diffraction 2D-veloc", "prestack migration"})) {
    // Only parameter 2 changes here, whereas the group with "timedepth conversion" below also sets
    // parameter 1 to zero.
    step.IntParams[2] = k;
  } else if (name == "crosscorrelation") {
    step.IntParams[CrosscorrelationParams::LineParts] = k;
  } else if (NameIn(name, {"timedepth conversion", "FD-migration", "3D-Kirchh. 2D-vel."})) {
    step.IntParams[1] = 0;
    step.IntParams[2] = k;
  } else if (name == "subtracting average") {
    step.IntParams[1] = k;
    // The last argument is true for "median" alone, which is item 2.
    RestoreParameterEdits(RadioGroup1, true, true, true, k == 2);
  }
  if (name != "background removal") return;
  // The enabled rows follow the range: times only, times and distances, or an external trace.
  for (size_t row = 1; row <= 4; ++row) {
    // Items 0 and 1 enable rows 1 and 2, items 2 and 3 enable all four, and item 4 enables none.
    // With item 1, row 3 gives 3 <= 2 and is disabled.
    const bool enabled = k == 2 || k == 3 ? true : k == 4 ? false : row <= 2;
    FilterEdits[row]->setEnabled(enabled);
    FilterLabels[row]->setEnabled(enabled);
  }
  if (k == BackgroundRemovalParams::ExternalTrace) {
    // The trace is loaded only when ResetStepParameters is on. If loading fails, the step is
    // dropped and the handler returns at once, with the button still hidden.
    if (FilterWindow.ResetStepParameters && !LoadWaveletTrace(5, false)) {
      DropStepOfUnreadableWavelet();
      return;
    }
    LoadShapingWavelets->show();
  }
}

// --- Option boxes of single steps ------------------------------------------------------------

void TOneDProcessing::RestoreStepOptionsBefore(const std::string& name) {
  const shell::ProcessingStep& step = Step();
  if (name == "resampling") {
    // A replay keeps the stored working range.
    ResamplingGroupBox->SetItemIndex(step.IntParams[ResamplingParams::WorkingRange]);
  } else if (name == "spectrum spikes") {
    SpectrumSpikesGroupBox->SetItemIndex(step.IntParams[1]);
  } else if (name == "crosscorrelation") {
    // Crosscorrelation has no box for this choice; its line setting is an item of the shared
    // group.
    RadioGroup1->SetItemIndex(step.IntParams[CrosscorrelationParams::LineParts]);
  } else if (name == "trace-spectrum" || name == "trace phase-spectrum") {
    // If this changes the spin box, TraceSpectrumResamplingChange runs and writes the value back.
    // The box limits it to 1 to 64, so a stored 100 is shown as 64.
    TraceSpectrumResampling->setValue(step.IntParams[TraceSpectrumParams::FrequencyResampling]);
  } else if (name == "mov.window spectrum") {
    SetFilterTick(MovSpectrumEachTrace, step.IntParams[2]);
  } else if (name == "add random noise") {
    ReadStepOptions(name);
  } else if (name == "texture attribute") {
    {
      // Selecting the stored item must not run the click handler, which would write to the step
      // being read.
      const QSignalBlocker quiet(TextureAttributeRadioGroup);
      TextureAttributeRadioGroup->SetItemIndex(step.IntParams[1]);
    }
    // Parameters 5 to 8 hold the four directions, as in ReadStepOptions.
    SetFilterTick(TextureAttributeHorizontal, step.IntParams[5]);
    SetFilterTick(TextureAttributeVertical, step.IntParams[6]);
    SetFilterTick(TextureAttribute45Degree, step.IntParams[7]);
    SetFilterTick(TextureAttribute135Degree, step.IntParams[8]);
  }
  RestoreTwoDFilterOptions(name);
  RestoreMigrationOptions(name);
  RestoreDeconvolutionOptions(name);
}

// Takes its values from the passed step instead of the current one, whose line setting
// RadioGroup1Click overwrites whenever the shared group is filled.
void TOneDProcessing::RestoreStepOptionsAfter(const std::string& name, const shell::ProcessingStep& stored) {
  if (name != "crosscorrelation") return;
  SetFilterTick(CrosscorrelationKeepCorTrace, stored.IntParams[CrosscorrelationParams::KeepReferenceTrace]);
  SetFilterTick(CrosscorrelationWorkInFrequencyDomain, stored.IntParams[CrosscorrelationParams::FrequencyDomain]);
  RadioGroup1->SetItemIndex(stored.IntParams[CrosscorrelationParams::LineParts]);
  // Written directly as well, so the step holds the stored item whether or not the selection above
  // triggers the handler.
  Step().IntParams[CrosscorrelationParams::LineParts] = stored.IntParams[CrosscorrelationParams::LineParts];
}

// Copies the controls into the current step, the opposite direction to the restore methods. The
// slots must agree with those of the single click handlers, or a choice would land in a different
// parameter depending on the path.
void TOneDProcessing::ReadStepOptions(const std::string& name) {
  shell::ProcessingStep& step = Step();
  if (name == "resampling") {
    step.IntParams[ResamplingParams::WorkingRange] = ResamplingGroupBox->ItemIndex();
  } else if (name == "spectrum spikes") {
    step.IntParams[1] = SpectrumSpikesGroupBox->ItemIndex();
  } else if (name == "crosscorrelation") {
    step.IntParams[CrosscorrelationParams::KeepReferenceTrace] = FilterTickValue(CrosscorrelationKeepCorTrace);
    step.IntParams[CrosscorrelationParams::FrequencyDomain] = FilterTickValue(CrosscorrelationWorkInFrequencyDomain);
    step.IntParams[CrosscorrelationParams::LineParts] = RadioGroup1->ItemIndex();
  } else if (name == "trace-spectrum" || name == "trace phase-spectrum") {
    step.IntParams[TraceSpectrumParams::FrequencyResampling] = TraceSpectrumResampling->value();
  } else if (name == "mov.window spectrum") {
    // For this step the tick goes to parameter 2 and the resampling factor to parameter 1.
    step.IntParams[2] = FilterTickValue(MovSpectrumEachTrace);
    step.IntParams[1] = TraceSpectrumResampling->value();
  } else if (name == "add random noise") {
    step.IntParams[RandomNoiseParams::NoiseType] = RandomNoiseGroupBox->ItemIndex();
  } else if (name == "texture attribute") {
    step.IntParams[1] = TextureAttributeRadioGroup->ItemIndex();
    step.IntParams[5] = FilterTickValue(TextureAttributeHorizontal);
    step.IntParams[6] = FilterTickValue(TextureAttributeVertical);
    step.IntParams[7] = FilterTickValue(TextureAttribute45Degree);
    step.IntParams[8] = FilterTickValue(TextureAttribute135Degree);
  }
  // These three are called for every name, including those handled above.
  ReadTwoDFilterOptions(name);
  ReadMigrationOptions(name);
  ReadDeconvolutionOptions(name);
}

void TOneDProcessing::BandpassfrequencyRadioGroupClick() {
  // Stored before the call below, so that anything it reads from the step already has the new
  // type.
  Step().IntParams[BandpassParams::FilterType] = BandpassfrequencyRadioGroup->ItemIndex();
  BandpassfrequencyClick(BandpassfrequencyRadioGroup);
}

void TOneDProcessing::BandpassfrequencyOrderChange() {
  Step().IntParams[BandpassParams::Order] = BandpassfrequencyOrder->value();
  // The order is in the step before the preview is refreshed, and the refresh happens only while
  // ApplyFilterParameterChange is ticked.
  if (ApplyFilterParameterChange->isChecked()) UpdateFilterPreview();
}

void TOneDProcessing::BandpassfrequencyExpandTimeClick() {
  // Stores the tick without refreshing the preview, unlike a change of the order.
  Step().IntParams[BandpassParams::ZeroPadding] = FilterTickValue(BandpassfrequencyExpandTime);
}

void TOneDProcessing::CrosscorrelationKeepCorTraceClick() {
  Step().IntParams[CrosscorrelationParams::KeepReferenceTrace] = FilterTickValue(CrosscorrelationKeepCorTrace);
}

void TOneDProcessing::CrosscorrelationWorkInFrequencyDomainClick() {
  Step().IntParams[CrosscorrelationParams::FrequencyDomain] = FilterTickValue(CrosscorrelationWorkInFrequencyDomain);
  // Changing the domain can refresh the preview, while the tick for keeping the reference trace is
  // only stored.
  if (ApplyFilterParameterChange->isChecked()) UpdateFilterPreview();
}

// Stores the working range first, because the test that follows reads it back from the step. For
// the frequency range it then snaps the sample interval, as ShowStepPanel does, and updates the
// one edit affected.
void TOneDProcessing::ResamplingGroupBoxClick() {
  shell::ProcessingStep& step = Step();
  step.IntParams[ResamplingParams::WorkingRange] = ResamplingGroupBox->ItemIndex();
  float& interval = step.FloatParams[ResamplingParams::SampleInterval];
  if (!StepChecked("resampling") || step.IntParams[ResamplingParams::WorkingRange] != 1 || interval <= 0) return;
  // An interval exactly equal to the input's is kept and the edit is not rewritten.
  if (interval == shell::InputHeader.InputTimeIncrement) return;
  interval = SnappedResamplingInterval(interval, shell::InputHeader.InputTimeIncrement);
  // Marks the new text as written by code, as in ShowStepPanel.
  showingStepPanel_ = true;
  FilterEdits[ResamplingParams::SampleInterval]->setText(platform::FromWin1252(shell::FormatGeneral(interval, 7)));
  showingStepPanel_ = false;
}

void TOneDProcessing::SpectrumSpikesGroupBoxClick() { Step().IntParams[1] = SpectrumSpikesGroupBox->ItemIndex(); }

// Runs for typed values and also when RestoreStepOptionsBefore changes the spin box.
void TOneDProcessing::TraceSpectrumResamplingChange() {
  Step().IntParams[TraceSpectrumParams::FrequencyResampling] = TraceSpectrumResampling->value();
}

void TOneDProcessing::MovSpectrumEachTraceClick() { Step().IntParams[2] = FilterTickValue(MovSpectrumEachTrace); }

void TOneDProcessing::RandomNoiseGroupBoxClick() {
  Step().IntParams[RandomNoiseParams::NoiseType] = RandomNoiseGroupBox->ItemIndex();
}

void TOneDProcessing::TextureAttributeRadioGroupClick() { Step().IntParams[1] = TextureAttributeRadioGroup->ItemIndex(); }

void TOneDProcessing::TextureAttributeDirectionClick(int32_t slot) {
  // The array is indexed by parameter number, so five null entries fill places 0 to 4. Slot 6, for
  // example, picks the vertical tick.
  const std::array<QCheckBox*, 9> boxes{nullptr, nullptr, nullptr, nullptr, nullptr, TextureAttributeHorizontal,
                                        TextureAttributeVertical, TextureAttribute45Degree, TextureAttribute135Degree};
  // The range test keeps the null entries and indexes past the end from being used.
  if (slot >= 5 && slot <= 8) Step().IntParams[static_cast<size_t>(slot)] = FilterTickValue(boxes[static_cast<size_t>(slot)]);
}

}  // namespace processing
