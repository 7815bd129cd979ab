// The edits of the hyperbola and CMP panels into their values and back. The hyperbola panel
// reads each field alone and silently keeps a value whose text is not a number; the CMP panel
// reports such a text and stops reading.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/text/NumberFormat.h"
#include "velocity/AdaptationParameterChange.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Trimming makes a field of blanks count as empty, so it keeps its value. The text is converted
// because the number routines and the messages work on Windows-1252 strings.
std::string EditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text().trimmed()); }

// A non-empty text as a number of the value's type (an Integer rounded); no value when the text
// is not a number or lies beyond the type's range.
template <typename Value>
std::optional<Value> NonEmptyNumber(const std::string& text) {
  // A lone sign or separator gives no value. ReadReported therefore shows an error for "-", while
  // ReadTolerant accepts it and keeps the old value.
  if (text == "-" || text == "." || text == ",") return std::nullopt;
  const std::optional<double> number = shell::TextToFloat(text);
  // 2e9 lies just below the largest 32-bit integer, 2147483647, so the cast to such a type cannot
  // overflow; 2100000000 is refused although it would fit. For reals the limit is the largest
  // float.
  const double largest = std::is_integral_v<Value> ? 2e9 : std::numeric_limits<float>::max();
  if (!number || std::abs(*number) > largest) return std::nullopt;
  // nearbyint follows the current rounding mode, by default to the nearest number and halves to
  // the even one: 2.4 gives 2, 2.5 gives 2 and 3.5 gives 4.
  return std::is_integral_v<Value> ? static_cast<Value>(std::nearbyint(*number)) : static_cast<Value>(*number);
}

// Rule of the hyperbola panel: an empty text or one that is not a number keeps the value.
template <typename Value>
void ReadQuietly(const QLineEdit* edit, Value& value) {
  const std::string text = EditText(edit);
  if (text.empty()) return;
  // The value is written only after a successful conversion, so a refused text cannot leave it
  // half changed.
  if (const std::optional<Value> number = NonEmptyNumber<Value>(text)) value = *number;
}

// Rule of the CMP panel: an empty text keeps the value; one that is not a number is reported,
// keeps the value and gives false.
template <typename Value>
bool ReadReported(const QLineEdit* edit, Value& value) {
  const std::string text = EditText(edit);
  // An empty field counts as success, so the chain in CMPConvertTextToInput goes on to the next
  // one.
  if (text.empty()) return true;
  const std::optional<Value> number = NonEmptyNumber<Value>(text);
  if (!number) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    // This false ends the && chain of the caller, so at most one message appears for each reading
    // of the panel.
    return false;
  }
  value = *number;
  return true;
}

// Rule T: "", "-", "." and "," keep the value; reported as above when the text is not a number.
bool ReadTolerant(const QLineEdit* edit, float& value) {
  const std::string text = EditText(edit);
  // TextToSingle writes the value itself; its result only tells whether a message is due.
  if (shell::TextToSingle(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

// The way back from EditText: the number becomes Windows-1252 text and then a QString.
QString General(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

}  // namespace

// Takes the numbers as typed, without checking their range; CheckAdaptationParameters limits them
// in a separate step. The values are shared through velocity::HyperbolaParameters, so a change is
// seen at once by the rest of the velocity code.
void TDataAnalysis::HypConvertTextToInput() {
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  // The result is ignored on purpose: this panel shows no message for a text that cannot be read.
  shell::TextToSingle(EditText(HypEdit1), h.HyperbolaVelocity);
  ReadQuietly(HypEdit2, h.HyperbolaWidth);
  ReadQuietly(HypEdit3, h.HyperbolaRadius);
  ReadQuietly(HypEdit4, h.HyperbolaAngle);
  ReadQuietly(HypEdit6, h.HyperbolaChangePercent);
  ReadQuietly(HypEdit7, h.HyperbolaXWeight);
}

// Only writes the edits and switches no control on or off. A text that was refused when reading is
// replaced here by the value still in force.
void TDataAnalysis::HypEnableOrDisablePlotOptions() {
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  HypEdit1->setText(General(h.HyperbolaVelocity));
  HypEdit2->setText(QString::number(h.HyperbolaWidth));
  HypEdit3->setText(General(h.HyperbolaRadius));
  HypEdit4->setText(General(h.HyperbolaAngle));
  HypEdit6->setText(General(h.HyperbolaChangePercent));
  HypEdit7->setText(General(h.HyperbolaXWeight));
}

// Changes the parameters only, so the edits go on showing the old numbers until
// HypEnableOrDisablePlotOptions runs. The state of LineAdaptation is handed on because the
// parameters alone do not tell the tool in use.
void TDataAnalysis::CheckAdaptationParameters() {
  velocity::ClampAdaptationParameters(velocity::HyperbolaParameters, LineAdaptation->isChecked());
}

void TDataAnalysis::ThreeCompConvertTextToInput() {
  shell::TextToSingle(EditText(ThreeCompAnalysisLength), plot::PlotHost.ThreeCompAnalysisWindow);
}

// The counterpart of ThreeCompConvertTextToInput: shows the stored window length. The sender is
// not used, so null may be passed.
void TDataAnalysis::ThreeCompEnableOrDisableOptions(QObject*) {
  ThreeCompAnalysisLength->setText(General(plot::PlotHost.ThreeCompAnalysisWindow));
}

// Reads in the order of the chain and stops at the first bad text. If DeltaEnsembleEdit holds
// "abc", both ensemble limits are already stored, all later edits keep their old values and the
// result is false. The steps after the chain run in either case.
bool TDataAnalysis::CMPConvertTextToInput() {
  CMPPanelState& c = CMPPanel;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const bool read = ReadReported(MinEnsembleEdit, c.MinEnsemble) && ReadReported(MaxEnsembleEdit, c.MaxEnsemble) &&
                    ReadReported(DeltaEnsembleEdit, c.DeltaEnsemble) &&
                    ReadReported(SlantMinVelEdit, c.SlantMinVelocity) &&
                    ReadReported(SlantMaxVelEdit, c.SlantMaxVelocity) &&
                    ReadReported(SlantDeltaVelEdit, c.SlantVelocityStep) &&
                    ReadReported(NMOCorrResRangeEdit, c.ResidualTimeRange) &&
                    ReadReported(StdChannelNrEdit, c.StdChannelCount) &&
                    ReadReported(StdFirstTraceEdit, c.StdFirstTrace) && ReadReported(StdLastTraceEdit, c.StdLastTrace) &&
                    ReadReported(StdShotStartEdit, c.StdShotStart) && ReadReported(StdShotIncEdit, c.StdShotIncrement) &&
                    ReadReported(StdShotOffsetEdit, c.StdShotOffset) &&
                    ReadReported(StdRecIncEdit, c.StdReceiverIncrement) &&
                    ReadReported(StdRecOffsetEdit, c.StdReceiverOffset) &&
                    ReadReported(StdFirstRecEdit, c.StdFirstReceiver) &&
                    ReadReported(StdLeftRecEdit, c.StdLeftReceiver) &&
                    ReadReported(StdRightRecEdit, c.StdRightReceiver) &&
                    ReadReported(StdLastRecEdit, c.StdLastReceiver) && ReadTolerant(CMPBinEdit, header.CMPBinSize) &&
                    ReadTolerant(OffsetBinEdit, header.OffsetBinSize);
  // The spin boxes always hold a valid number and need no check. They must be read before the
  // limits below, because CMPEnableOrDisableOptions sets them from the state and would overwrite a
  // new entry with the old offset.
  c.MinStackOffset = MinStackOffsetEdit->value();
  c.MaxStackOffset = MaxStackOffsetEdit->value();
  // With a first ensemble of 10, an entry of 4 becomes 10 and the whole panel is written again to
  // show it. After a failed reading this also replaces the bad text by the value kept.
  if (c.MinEnsemble < c.FirstEnsembleNumber) {
    c.MinEnsemble = c.FirstEnsembleNumber;
    CMPEnableOrDisableOptions(nullptr);
  }
  // The same from above: with a last ensemble of 200, an entry of 500 becomes 200.
  if (c.MaxEnsemble > c.LastEnsembleNumber) {
    c.MaxEnsemble = c.LastEnsembleNumber;
    CMPEnableOrDisableOptions(nullptr);
  }
  // Tells only whether the texts could be read; a number moved to its limit still counts as read.
  return read;
}

// Writes every value that CMPConvertTextToInput reads back into its control, so a new field has to
// be added to both methods. The sender is not used.
void TDataAnalysis::CMPEnableOrDisableOptions(QObject*) {
  const CMPPanelState& c = CMPPanel;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // Integers are written digit by digit, while the reals below go through the general number
  // format; the two lists keep them apart.
  const std::initializer_list<std::pair<QLineEdit*, int32_t>> integers = {
      {MinEnsembleEdit, c.MinEnsemble},         {MaxEnsembleEdit, c.MaxEnsemble},
      {DeltaEnsembleEdit, c.DeltaEnsemble},     {StdChannelNrEdit, c.StdChannelCount},
      {StdFirstTraceEdit, c.StdFirstTrace},     {StdLastTraceEdit, c.StdLastTrace}};
  for (const auto& [edit, value] : integers) edit->setText(QString::number(value));
  const std::initializer_list<std::pair<QLineEdit*, float>> reals = {
      {SlantMinVelEdit, c.SlantMinVelocity},     {SlantMaxVelEdit, c.SlantMaxVelocity},
      {SlantDeltaVelEdit, c.SlantVelocityStep},  {NMOCorrResRangeEdit, c.ResidualTimeRange},
      {StdShotStartEdit, c.StdShotStart},        {StdShotIncEdit, c.StdShotIncrement},
      {StdShotOffsetEdit, c.StdShotOffset},      {StdRecIncEdit, c.StdReceiverIncrement},
      {StdRecOffsetEdit, c.StdReceiverOffset},   {StdFirstRecEdit, c.StdFirstReceiver},
      {StdLeftRecEdit, c.StdLeftReceiver},       {StdRightRecEdit, c.StdRightReceiver},
      {StdLastRecEdit, c.StdLastReceiver},       {CMPBinEdit, header.CMPBinSize},
      {OffsetBinEdit, header.OffsetBinSize}};
  for (const auto& [edit, value] : reals) edit->setText(General(value));
  // Shows the name without its folder; the full name stays in the state.
  NMO2Dmodel->setText(QStringLiteral("2D-file: ") +
                      platform::FromWin1252(shell::ExtractFileNameUpper(c.NMOModelFileName)));
  // A spin box limits the number to its own range, so a stored offset outside it comes back
  // changed at the next reading.
  MinStackOffsetEdit->setValue(c.MinStackOffset);
  MaxStackOffsetEdit->setValue(c.MaxStackOffset);
}

}  // namespace analysis
