// The filter panels of the quick-2D geometry and processing dialog: the filter set as they show
// it and back, and the place of the static-correction panel against the dewow panel.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/forms/TypedParameterValue.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// Numbers are shown with up to 7 significant digits.
void ShowNumber(QLineEdit* edit, double value) {
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
}

// A whole number typed into `edit` (the trace numbers of the part extraction).
bool ReadTraceNumber(const QLineEdit& edit, int32_t& value) {
  // Writes to `value` on success alone, so after the message the caller still holds its earlier
  // number. Text such as "12a" or an empty edit does not get as far as an assignment.
  const std::string text = platform::ToWin1252(edit.text());
  int32_t typed = 0;
  if (shell::IsValueText(text) && shell::TextToInteger(text, typed)) {
    value = typed;
    return true;
  }
  platform::ShowError("'" + text + "' is not a valid integer value");
  return false;
}

}  // namespace

// Reads without touching the edit: text that is no number gives nothing and stays in place, where
// ChangedValue would restore the old value.
std::optional<float> TSonvexw2DQuickGeometry_Processing::EditValue(const QLineEdit& edit) {
  return processing::TypedParameterValue(edit);
}

// Reads the panels into a copy and hands it over at the end, so a false return leaves `set`
// unchanged. An unticked filter keeps the parameters it had before, ready for when it is ticked
// again.
bool TSonvexw2DQuickGeometry_Processing::ReadQuickFilterSet(QuickFilterSet& set) {
  QuickFilterSet typed = set;
  // Each ticked filter's parameters, top to bottom; the first that is no number stops the read.
  const auto take = [](const QLineEdit* edit, float& value) {
    const std::optional<float> number = EditValue(*edit);
    if (number) value = *number;
    return number.has_value();
  };
  // The switch is read first, and && then skips the edit of an unticked filter. An empty or
  // half-typed parameter of an unused filter therefore does not stop the apply.
  typed.SubtractDCShift = SubtractDCShift->isChecked();
  if (typed.SubtractDCShift && !take(SubtractDCShiftEdit1, typed.DCShiftWindow)) return false;
  typed.StackTraces = StackTraces->isChecked();
  if (typed.StackTraces && !take(StackTracesEdit1, typed.StackTraceCount)) return false;
  typed.StaticCorrection = StaticCorrection->isChecked();
  // A radio group without a selection gives a negative index; max turns -1 into 0, the first mode.
  // The cast relies on the items standing in the enum's order.
  typed.StaticMode = static_cast<QuickStaticMode>(std::max(0, StaticCorrectionGroup->ItemIndex()));
  typed.StaticUseMean = StaticCorrectionUseMean->isChecked();
  // Item 0 is "pos." and item 1 "neg.".
  typed.StaticNegative = StaticCorrectionPolarity->ItemIndex() == 1;
  // The time window is read for the max.phase mode alone. In the other modes its panel is hidden,
  // and the user could not see or correct a bad entry there.
  if (typed.StaticCorrection && typed.StaticMode == QuickStaticMode::MaxPhase &&
      !(take(StaticCorrectionStartTimeEdit, typed.StaticStartTime) &&
        take(StaticCorrectionEndTimeEdit, typed.StaticEndTime))) {
    return false;
  }
  typed.SubtractMean = SubtractMean->isChecked();
  if (typed.SubtractMean && !take(SubtractMeanEdit1, typed.DewowWindow)) return false;
  typed.TimeCut = TimeCut->isChecked();
  if (typed.TimeCut && !take(TimeCutEdit, typed.TimeCutRange)) return false;
  typed.Compress = Compress->isChecked();
  // With two or more edits, && stops at the first bad one. The values already taken went into the
  // copy and are dropped with it.
  if (typed.Compress && !(take(CompressEdit1, typed.CompressX) && take(CompressEdit2, typed.CompressY))) return false;
  typed.GainFunction = GainFunction->isChecked();
  if (typed.GainFunction &&
      !(take(GainFunctionEdit1, typed.GainStartTime) && take(GainFunctionEdit2, typed.GainLinear) &&
        take(GainFunctionEdit3, typed.GainDamping) && take(GainFunctionEdit4, typed.GainMaximum))) {
    return false;
  }
  typed.Bandpass = Bandpassbutterworth->isChecked();
  if (typed.Bandpass && !(take(BandpassbutterworthEdit1, typed.BandpassLower) &&
                          take(BandpassbutterworthEdit2, typed.BandpassUpper))) {
    return false;
  }
  // The background removal has no parameter, so its switch is all there is to read.
  typed.BackgroundRemoval = BackgroundRemoval->isChecked();
  typed.RunAverage = RunAverage->isChecked();
  if (typed.RunAverage && !take(RunAverageEdit1, typed.RunAverageTraces)) return false;
  typed.SubAverage = SubAverage->isChecked();
  if (typed.SubAverage && !take(SubAverageEdit1, typed.SubAverageTraces)) return false;
  typed.FKMigration = FKMigration->isChecked();
  if (typed.FKMigration && !take(FKMigrationEdit1, typed.FKVelocity)) return false;
  typed.CorrectTopography = CorrectTopography->isChecked();
  if (typed.CorrectTopography && !take(CorrectTopographyEdit1, typed.TopographyVelocity)) return false;
  typed.XFlipProfile = XFlipProfile->isChecked();
  typed.ExtractDataPart = ExtractDataPart->isChecked();
  typed.ExtractUpdateCoordinates = ExtractDataUpdateCoordinates->isChecked();
  // Trace numbers are whole, so they go through ReadTraceNumber and not `take`, which yields
  // floats.
  if (typed.ExtractDataPart && !(ReadTraceNumber(*ExtractDataPartEdit1, typed.ExtractFirstTrace) &&
                                 ReadTraceNumber(*ExtractDataPartEdit2, typed.ExtractLastTrace))) {
    return false;
  }
  // The order of dewow and static correction has no switch of its own; it is read from where the
  // two panels stand.
  typed.DewowBeforeStatic = DewowBeforeStatic();
  // The one place where the caller's set changes, reached after the ticked filters have given
  // valid numbers.
  set = typed;
  return true;
}

// The counterpart of ReadQuickFilterSet. It fills the parameters of unticked filters too, so they
// are at hand when the user ticks one.
void TSonvexw2DQuickGeometry_Processing::ShowQuickFilterSet(const QuickFilterSet& set, bool frequencyParameters) {
  SubtractDCShift->setChecked(set.SubtractDCShift);
  ShowNumber(SubtractDCShiftEdit1, set.DCShiftWindow);
  StackTraces->setChecked(set.StackTraces);
  ShowNumber(StackTracesEdit1, set.StackTraceCount);
  StaticCorrection->setChecked(set.StaticCorrection);
  // The enum's value serves as item index, the reverse of the cast in ReadQuickFilterSet.
  StaticCorrectionGroup->SetItemIndex(static_cast<int>(set.StaticMode));
  StaticCorrectionUseMean->setChecked(set.StaticUseMean);
  ShowNumber(StaticCorrectionStartTimeEdit, set.StaticStartTime);
  ShowNumber(StaticCorrectionEndTimeEdit, set.StaticEndTime);
  StaticCorrectionPolarity->SetItemIndex(set.StaticNegative ? 1 : 0);
  SubtractMean->setChecked(set.SubtractMean);
  TimeCut->setChecked(set.TimeCut);
  ShowNumber(TimeCutEdit, set.TimeCutRange);
  Compress->setChecked(set.Compress);
  ShowNumber(CompressEdit1, set.CompressX);
  ShowNumber(CompressEdit2, set.CompressY);
  GainFunction->setChecked(set.GainFunction);
  ShowNumber(GainFunctionEdit1, set.GainStartTime);
  ShowNumber(GainFunctionEdit2, set.GainLinear);
  ShowNumber(GainFunctionEdit3, set.GainDamping);
  ShowNumber(GainFunctionEdit4, set.GainMaximum);
  Bandpassbutterworth->setChecked(set.Bandpass);
  // With the flag off, the dewow window and the two bandpass limits keep the text they have, while
  // the switches of both filters are still set from the set.
  if (frequencyParameters) {
    ShowNumber(SubtractMeanEdit1, set.DewowWindow);
    ShowNumber(BandpassbutterworthEdit1, set.BandpassLower);
    ShowNumber(BandpassbutterworthEdit2, set.BandpassUpper);
  }
  BackgroundRemoval->setChecked(set.BackgroundRemoval);
  RunAverage->setChecked(set.RunAverage);
  ShowNumber(RunAverageEdit1, set.RunAverageTraces);
  SubAverage->setChecked(set.SubAverage);
  ShowNumber(SubAverageEdit1, set.SubAverageTraces);
  FKMigration->setChecked(set.FKMigration);
  ShowNumber(FKMigrationEdit1, set.FKVelocity);
  CorrectTopography->setChecked(set.CorrectTopography);
  ShowNumber(CorrectTopographyEdit1, set.TopographyVelocity);
  XFlipProfile->setChecked(set.XFlipProfile);
  // Going from ticked to unticked here emits `toggled`, and the handler from ConnectControls then
  // resets the 2D window.
  ExtractDataPart->setChecked(set.ExtractDataPart);
  // Trace numbers are written as integers, since 7 significant digits would round a long one:
  // 12345678 would lose its last digit.
  ExtractDataPartEdit1->setText(QString::number(set.ExtractFirstTrace));
  ExtractDataPartEdit2->setText(QString::number(set.ExtractLastTrace));
  ExtractDataUpdateCoordinates->setChecked(set.ExtractUpdateCoordinates);
}

// The layout itself holds the processing order. Both panels have to be in FilterPanels, as indexOf
// gives -1 for a missing one. In the order built at first the static correction is at 2 and the
// dewow at 3, so the result is false.
bool TSonvexw2DQuickGeometry_Processing::DewowBeforeStatic() const {
  return FilterPanels->indexOf(DewowPanel) < FilterPanels->indexOf(StaticCorrectionPanel);
}

// Puts the static-correction panel directly above the dewow panel (up) or directly below it
// (down), which changes the order in which ReadQuickFilterSet reports the two filters.
void TSonvexw2DQuickGeometry_Processing::SpeedPickClick(bool up) {
  // Taken out first, so that the dewow index is counted without this panel. removeWidget takes it
  // out of the layout but does not delete it.
  FilterPanels->removeWidget(StaticCorrectionPanel);
  const int dewow = FilterPanels->indexOf(DewowPanel);
  // Down from the first order: static at 2 and dewow at 3; after the removal dewow is at 2, so
  // static goes in at 3. Up again: dewow is at 2, static goes in there and pushes dewow to 3.
  FilterPanels->insertWidget(up ? dewow : dewow + 1, StaticCorrectionPanel);
  // One arrow shows at a time, the one that undoes the last move.
  SpeedPickUp->setVisible(!up);
  SpeedPickDown->setVisible(up);
}

}  // namespace analysis
