// The filter window's steps: the step-selection pattern every step handler follows, the step
// set-ups for a user selection and for a replay, the previews and the declipping maximum.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/FilterPreview.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "signal/ProcessingState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {

// The velocity factors take two calls: with false the plot engine fills the factor and its time
// factor, with true it gives the factor to profile units. The second time factor and the unit text
// are required by the call but not used here.
TraceFilterUnits TOneDProcessing::CurrentFilterUnits() {
  TraceFilterUnits units;
  units.DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter();
  shell::ShortString velocityUnit;
  plot::GetVelocityUnitAndFactors(units.VelocityFactor, units.VelocityTimeFactor, velocityUnit, false);
  float direct = 1;
  float timeFactor = 1;
  plot::GetVelocityUnitAndFactors(direct, timeFactor, velocityUnit, true);
  units.VelocityToProfileUnits = direct;
  units.TimeUnitPerBaseUnit = plot::GetTimeUnitPerBaseUnit();
  units.NsTimeUnitFactor = plot::GetNsTimeUnitFactor();
  return units;
}

// SequenceProcessing is null while its window does not exist, so without the null test a call
// without a sender would then count as a replay.
bool TOneDProcessing::IsReplay(QObject* Sender) const {
  return Sender != nullptr && Sender == SequenceProcessing;
}

// Row numbers run from 1 to 4. Both texts are Windows-1252 bytes and are converted for Qt here, so
// callers must not pass UTF-8.
void TOneDProcessing::SetParameterRow(int32_t k, const std::string& caption, const std::string& hint) {
  FilterLabels[static_cast<size_t>(k)]->setText(platform::FromWin1252(caption));
  FilterEdits[static_cast<size_t>(k)]->setToolTip(platform::FromWin1252(hint));
}

// Sets up the step behind a button in a fixed order: the name, the parameter rows, options or
// defaults, texts, panel, then previews. A replay keeps the stored values, while a user selection
// resets them. A button whose text has no entry in the step table changes nothing.
void TOneDProcessing::StepClick(QRadioButton* button, QObject* Sender) {
  // The name is the button text cut to 20 characters, so a table entry or a comparison must use
  // the cut form; "declipping/max.value" just fits with exactly 20.
  const std::string name = platform::ToWin1252(button->text().left(20));
  const FilterStepSpec* spec = FilterStepSpecOf(name);
  if (spec == nullptr) return;
  if (name == "bandpassfrequency") {
    BandpassfrequencyClick(Sender);
    return;
  }
  if (name == "shaping") {
    shapingClick(Sender);
    return;
  }
  CheckStepButton(button);
  shell::ProcessingStep& step = Step();
  // "3D-fk migration" chosen again (or through its option group) keeps its first two values.
  const bool reselection = name == "3D-fk migration" && step.StepName == name;
  // Must follow the reselection test, which compares the new name with the one still stored in the
  // step.
  step.StepName = name;
  // A step marked AlwaysFresh is set up like a user selection even when the sequence window sends
  // it.
  const bool replay = IsReplay(Sender) && !spec->AlwaysFresh;
  // Copied before the option widgets, EveryCall and the panel can change the step, so that
  // RestoreStepOptionsAfter still has the values that were to be replayed.
  const shell::ProcessingStep stored = step;
  const std::array<bool, 5> uses = StepUses(*spec, replay);
  if (replay) {
    RestoreStepOptionsBefore(name);
    RestoreParameterEdits(Sender, uses[1], uses[2], uses[3], uses[4]);
  } else {
    // With the flag off, EnableParameterEdits skips its full reset and zeroes just the unused
    // rows. The flag is switched on again right after, so this exception holds for a single
    // selection.
    if (reselection) FilterWindow.ResetStepParameters = false;
    EnableParameterEdits(uses[1], uses[2], uses[3], uses[4]);
    FilterWindow.ResetStepParameters = true;
    ReadStepOptions(name);
    if (reselection) {
      // A reselected migration skips Defaults, which would replace the values just kept; the
      // nominal frequency is still taken afresh from the file header.
      step.FloatParams[Fk3DMigrationParams::NominalFrequency] = shell::FileHeader.NominalFrequency;
    } else if (spec->Defaults != nullptr) {
      // Defaults must come after EnableParameterEdits, whose reset fills FloatParams with 0 and
      // would wipe them.
      spec->Defaults(step);
    }
  }
  if (spec->EveryCall != nullptr) spec->EveryCall(step);
  SetStepTexts(*spec);
  FinishParameterPanel();
  if (replay) RestoreStepOptionsAfter(name, stored);
  // Decides which images are visible, so it has to run before UpdateFilterPreview, which passes on
  // just the images that are not hidden.
  ShowStepPreviews(*spec);
  // Stored after the defaults and the replay restore, so the measured maximum of the primary file
  // replaces whatever limit either of them left, in a replay too.
  if (name == "declipping/max.value") step.FloatParams[AmplitudeRangeParams::Limit] = PrimaryFileMaxAmplitude();
  if (name == "mov.window spectrum") ShowStepPanel();
  FinishMigrationStep(name);
  UpdateFilterPreview();
  FinishDeconvolutionStep(name);
}

// Serves three cases: a fresh selection, a replay, and a change of the filter type with the radio
// group as sender. A type change keeps the typed values and changes just which rows are in use.
void TOneDProcessing::BandpassfrequencyClick(QObject* Sender) {
  CheckStepButton(StepButton("bandpassfrequency"));
  shell::ProcessingStep& step = Step();
  step.StepName = "bandpassfrequency";
  const bool replay = IsReplay(Sender);
  if (replay) {
    // The stored order and type go into the controls first, because the lines below read both back
    // from the controls into the step; otherwise a replay would take over whatever the window last
    // showed. The blocked signals keep the controls' handlers from running halfway through.
    const QSignalBlocker quietOrder(BandpassfrequencyOrder);
    const QSignalBlocker quietType(BandpassfrequencyRadioGroup);
    BandpassfrequencyOrder->setValue(step.IntParams[BandpassParams::Order]);
    BandpassfrequencyRadioGroup->SetItemIndex(step.IntParams[BandpassParams::FilterType]);
    ShowStepPanel();
  }
  step.IntParams[BandpassParams::FilterType] = BandpassfrequencyRadioGroup->ItemIndex();
  BandpassfrequencyOrder->setEnabled(step.IntParams[BandpassParams::FilterType] > 1);
  step.IntParams[BandpassParams::Order] = BandpassfrequencyOrder->value();
  const bool butterworth = step.IntParams[BandpassParams::FilterType] >= 2;
  // Index 0 is a filler so that the indexes match rows 1 to 4. Type 2 gives {false, false, true,
  // true, false}, which leaves rows 2 and 3; types 0 and 1 use all four rows.
  const std::array<bool, 5> uses{false, !butterworth, true, true, !butterworth};
  if (replay || Sender == BandpassfrequencyRadioGroup) {
    // For a replay or a type change the step is the source and the box follows; in the other
    // branch the box is the source and the step follows.
    BandpassfrequencyExpandTime->setChecked(step.IntParams[BandpassParams::ZeroPadding] == 1);
    RestoreParameterEdits(Sender, uses[1], uses[2], uses[3], uses[4]);
  } else {
    step.IntParams[BandpassParams::ZeroPadding] = BandpassfrequencyExpandTime->isChecked() ? 1 : 0;
    EnableParameterEdits(uses[1], uses[2], uses[3], uses[4]);
  }
  step.IntParams[BandpassParams::FilterType] = BandpassfrequencyRadioGroup->ItemIndex();
  step.IntParams[BandpassParams::Order] = BandpassfrequencyOrder->value();
  const FilterStepSpec& spec = *FilterStepSpecOf("bandpassfrequency");
  if (butterworth) {
    // The two Butterworth cut-offs sit in rows 2 and 3; rows 1 and 4 lose their captions.
    SetParameterRow(1, "", platform::ToWin1252(FilterEdits[1]->toolTip()));
    // The two cut-offs borrow the table's hints of rows 1 and 4, while their captions are fixed
    // here.
    SetParameterRow(2, "lower cutoff", FilterStepTextWithUnits(spec.Hints[1]));
    SetParameterRow(3, "upper cutoff", FilterStepTextWithUnits(spec.Hints[4]));
    SetParameterRow(4, "", platform::ToWin1252(FilterEdits[4]->toolTip()));
  } else {
    SetStepTexts(spec);
  }
  FinishParameterPanel();
  ShowStepPreviews(spec);
  UpdateFilterPreview();
}

void TOneDProcessing::CheckStepButton(QRadioButton* button) {
  // The groups' buttons exclude each other only within their own group: one step is checked.
  for (const auto& [name, other] : stepButtons_) {
    if (other == button || !other->isChecked()) continue;
    // Signals stay blocked so that unchecking a button does not start a handler while another step
    // is being set up.
    const QSignalBlocker quiet(other);
    other->setAutoExclusive(false);
    other->setChecked(false);
    other->setAutoExclusive(true);
  }
  const QSignalBlocker quiet(button);
  button->setChecked(true);
}

// A null Before means that the table has no text for that row, and the row then keeps the one it
// had.
void TOneDProcessing::SetStepTexts(const FilterStepSpec& spec) {
  for (int32_t k = 1; k <= 4; ++k) {
    const auto i = static_cast<size_t>(k);
    if (spec.Captions[i].Before != nullptr) {
      FilterLabels[i]->setText(platform::FromWin1252(FilterStepTextWithUnits(spec.Captions[i])));
    }
    if (spec.Hints[i].Before != nullptr) {
      FilterEdits[i]->setToolTip(platform::FromWin1252(FilterStepTextWithUnits(spec.Hints[i])));
    }
  }
}

// HideCaption hides the label and leaves the image as it is; a state that matches none of the
// three branches changes neither of them.
void TOneDProcessing::ShowStepPreviews(const FilterStepSpec& spec) {
  const auto apply = [](PreviewState state, QWidget* image, QWidget* label) {
    if (state == PreviewState::Show) {
      image->show();
      label->show();
    } else if (state == PreviewState::Hide) {
      image->hide();
      label->hide();
    } else if (state == PreviewState::HideCaption) {
      label->hide();
    }
  };
  apply(spec.Filtered, Images[2], Label2);
  apply(spec.FilteredSpectrum, Images[4], Label4);
  apply(spec.Reference, Images[5], FilterTraceLabel);
}

// The maximum is cached under the file's name, size and modification time, and a difference in one
// of them causes a new measurement. Choosing the step again for an unchanged file therefore costs
// two file queries.
float TOneDProcessing::PrimaryFileMaxAmplitude() {
  const std::string& file = shell::FileHeader.DataFileNames[1];
  std::error_code error;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(file, error));
  const std::optional<platform::FileTime> modified = platform::FileModificationTime(file);
  const int64_t stamp = modified ? static_cast<int64_t>(modified->time_since_epoch().count()) : 0;
  MaxAmplitudeOfFile& cached = maxAmplitude_;
  if (error || cached.File != file || cached.Size != size || cached.Modified != stamp) {
    // The key is stored with a value of 0 first, and GetFileMaxAbsAmplitude then fills that value
    // in place.
    cached = {file, error ? -1 : size, stamp, 0};
    GetFileMaxAbsAmplitude(file, cached.Value);
    // A file that could not be measured is measured again next time.
    if (error) cached.File.clear();
  }
  return cached.Value;
}

// Takes back a click on a button whose step was not taken over. It relies on Step() still holding
// the previous name, whose button is checked again; if the name has no button, none is checked.
void TOneDProcessing::UncheckKeepingCurrentStep(QRadioButton* button) {
  {
    const QSignalBlocker quiet(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  if (QRadioButton* current = StepButton(Step().StepName.Str())) {
    const QSignalBlocker quiet(current);
    current->setChecked(true);
  }
}

// The name has to be emptied first, because ResetAllFilterChecked returns at once while a step
// name is set.
void TOneDProcessing::DropStepOfUnreadableWavelet() {
  Step().StepName = "";
  ResetAllFilterChecked();
  ShowStepPanel();
}

void TOneDProcessing::ResetAllFilterChecked() {
  if (!Step().StepName.View().empty()) return;
  for (const auto& [name, button] : stepButtons_) {
    // An exclusive radio button cannot be unchecked on its own.
    const QSignalBlocker quiet(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

// Keeps the edit, its label and the step's ParamUsed flag in agreement for each row;
// EnableParameterEdits relies on these flags right afterwards.
void TOneDProcessing::UseParameterRows(bool use1, bool use2, bool use3, bool use4) {
  const std::array<bool, 5> uses{false, use1, use2, use3, use4};
  for (size_t k = 1; k <= 4; ++k) {
    FilterEdits[k]->setEnabled(uses[k]);
    FilterLabels[k]->setEnabled(uses[k]);
    Step().ParamUsed[k] = uses[k];
  }
}

// Prepares the rows for a fresh selection. Values of unused rows become 0 in any case; with
// ResetStepParameters set, the whole FloatParams array is cleared and the trace range goes back to
// the complete profile.
void TOneDProcessing::EnableParameterEdits(bool use1, bool use2, bool use3, bool use4) {
  shell::ProcessingStep& step = Step();
  UseParameterRows(use1, use2, use3, use4);
  for (size_t k = 1; k <= 4; ++k) {
    if (!step.ParamUsed[k]) step.FloatParams[k] = 0;
  }
  if (FilterWindow.ResetStepParameters) {
    step.FloatParams.fill(0);
    step.IntParams[TraceRangeParams::Limited] = 0;
    DistanceRangeComplete->setChecked(true);
  }
  DistanceRangeFirstTrace->setValue(1);
  DistanceRangeLastTrace->setValue(shell::FileHeader.NumberOfTraces);
  // Called directly, because setChecked on a button that is checked already emits no signal.
  DistanceRangeCompleteClick();
}

// The counterpart of EnableParameterEdits that zeroes no value; the trace range is restored for a
// replay but not for a type change within the band-pass step.
void TOneDProcessing::RestoreParameterEdits(QObject* Sender, bool use1, bool use2, bool use3, bool use4) {
  UseParameterRows(use1, use2, use3, use4);
  if (IsReplay(Sender)) RestoreDistanceRange();
}

void TOneDProcessing::RestoreDistanceRange() {
  // The group belongs to the step being replayed, whose button is checked already.
  UpdateDistanceRangeVisibility();
  if (DistanceRangeGroupBox->isHidden()) return;
  // Works from a copy, since setting the controls can run handlers that write to the current step
  // before the remaining values have been read.
  const shell::ProcessingStep stored = Step();
  DistanceRangeFirstTrace->setValue(stored.IntParams[TraceRangeParams::First]);
  DistanceRangeLastTrace->setValue(stored.IntParams[TraceRangeParams::Last]);
  DistanceRangeComplete->setChecked(stored.IntParams[TraceRangeParams::Limited] != 1);
  DistanceRangeCompleteClick();
}

// Has to run after the hints are set, because the labels copy the tool tips of their edits.
void TOneDProcessing::FinishParameterPanel() {
  for (size_t k = 1; k <= 4; ++k) FilterLabels[k]->setToolTip(FilterEdits[k]->toolTip());
  ShowStepPanel();
}

// Draws the previews for the current step. Images 1 and 3 are passed in every case, images 2, 4
// and 5 if they are not hidden, so visibility must be settled beforehand.
void TOneDProcessing::UpdateFilterPreview() {
  SaveReferenceTrace->setVisible(!Images[5]->isHidden());
  FilterPreviewImages images;
  images.Original = &Images[1]->Picture().GetCanvas();
  images.Spectrum = &Images[3]->Picture().GetCanvas();
  if (!Images[2]->isHidden()) images.Filtered = &Images[2]->Picture().GetCanvas();
  if (!Images[4]->isHidden()) images.FilteredSpectrum = &Images[4]->Picture().GetCanvas();
  if (!Images[5]->isHidden()) images.Reference = &Images[5]->Picture().GetCanvas();
  images.ReferenceTrace = referenceTrace_.get();
  bool error = false;
  // The namespace is needed: inside the class the plain name would find this member function
  // instead of the free one.
  processing::UpdateFilterPreview(error, images, CurrentFilterUnits());
  FilterWindow.FilterWindowError = error;
  for (size_t w = 1; w <= 6; ++w) Images[w]->update();
}

void TOneDProcessing::ResetPreviewScales() {
  for (QSpinBox* upDown : {UpDown1, UpDown2, UpDown4, UpDown5}) {
    // Blocked so that no zoom handler works with scales that are reset just in part. Position 0
    // matches the zoom of 1 set below: 0 / 5 + 1 = 1.
    const QSignalBlocker quiet(upDown);
    upDown->setValue(0);
  }
  TracePreviewScaleSet& scales = TracePreviewScales;
  for (size_t w = 1; w <= 6; ++w) {
    scales.Zoom[w] = 1;
    scales.FirstSample[w] = 1;
    scales.XUnitsPerPixel[w] = scales.YUnitsPerPixel[w] = 0;
    scales.XOriginValue[w] = scales.YOriginValue[w] = 0;
    scales.XOriginPixel[w] = scales.YOriginPixel[w] = 0;
  }
}

}  // namespace processing
