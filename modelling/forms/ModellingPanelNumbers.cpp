/*
 * Moves numbers between line edits and the fields behind them, where the fields are reached
 * through the Get and Set functions of a PanelNumber. ParsePanelNumber is the one place that reads
 * a text, and both the check and the taking go through it, so they agree on what counts as a
 * number. Texts travel as Windows-1252 strings to the number parser and back.
 */
#include "modelling/forms/ModellingPanelNumbers.h"

#include <QLineEdit>
#include <cmath>
#include <cstdint>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// The texts that leave the field as it is: nothing typed yet, or only a sign or separator.
bool KeepsField(const std::string& text) { return text.empty() || text == "-" || text == "." || text == ","; }

// The edit's number, or none for a text that keeps the field; `valid` false for no number.
std::optional<double> ParsePanelNumber(const PanelNumber& number, bool& valid) {
  const std::string text = platform::ToWin1252(number.Edit->text());
  valid = true;
  if (KeepsField(text)) return std::nullopt;
  switch (number.Kind) {
    case PanelNumberKind::Single: {
      // Parsed as float and then widened, so the field receives the value at single precision.
      float value = 0;
      valid = shell::TextToSingle(text, value);
      return valid ? std::optional<double>(value) : std::nullopt;
    }
    case PanelNumberKind::Integer: {
      int32_t value = 0;
      valid = shell::TextToInteger(text, value);
      return valid ? std::optional<double>(value) : std::nullopt;
    }
    case PanelNumberKind::Double: {
      double value = 0;
      valid = shell::TextToDouble(text, value);
      return valid ? std::optional<double>(value) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PanelNumberRefusal(const PanelNumber& number) {
  bool valid = true;
  ParsePanelNumber(number, valid);
  if (valid) return std::nullopt;
  const std::string text = platform::ToWin1252(number.Edit->text());
  return "'" + text + "' is not a valid " +
         (number.Kind == PanelNumberKind::Integer ? "integer value" : "floating point value");
}

bool TakePanelNumbers(const std::vector<PanelNumber>& numbers) {
  for (const PanelNumber& number : numbers) {
    if (const std::optional<std::string> refusal = PanelNumberRefusal(number)) {
      platform::ShowError(*refusal);
      return false;
    }
  }
  // This loop starts after the whole list has passed, so a bad third edit cannot leave the first
  // two fields already changed. Here an empty result means a kept text, and Set is skipped.
  for (const PanelNumber& number : numbers) {
    bool valid = true;
    if (const std::optional<double> value = ParsePanelNumber(number, valid); value && number.Set) number.Set(*value);
  }
  return true;
}

bool TakePanelNumber(const PanelNumber& number) {
  if (TakePanelNumbers({number})) return true;
  ShowPanelNumber(number);
  return false;
}

void ShowPanelNumber(const PanelNumber& number) {
  if (!number.Get) return;
  if (const std::optional<double> value = number.Get()) {
    number.Edit->setText(platform::FromWin1252(PanelNumberText(*value, number.Kind)));
  }
}

std::string PanelNumberText(double value, PanelNumberKind kind) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
  if (kind == PanelNumberKind::Integer) return std::to_string(static_cast<int64_t>(std::llround(value)));
  if (kind == PanelNumberKind::Single) return shell::FormatGeneral(static_cast<float>(value), 7);
  return shell::FormatGeneral(value, 7);
}

}  // namespace modelling
