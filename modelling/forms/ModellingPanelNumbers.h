#pragma once
// The numeric edits of the modelling window's panels and the record fields behind them: a typed
// text is checked and taken with the program's number format, and a field is shown back in
// general format with 7 significant digits (whole numbers plainly).
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace modelling {

enum class PanelNumberKind { Single, Integer, Double };

struct PanelNumber {
  QLineEdit* Edit = nullptr;
  PanelNumberKind Kind = PanelNumberKind::Single;
  // The field's value to show; none (or an empty function) leaves the edit as it is, for the
  // edits that are only read.
  std::function<std::optional<double>()> Get;
  std::function<void(double)> Set;
};

// The message refusing the edit's text: "'x' is not a valid floating point value" ("integer
// value" for whole-number fields); none for a number and for the texts that keep the field
// ("", "-", ".", ",").
std::optional<std::string> PanelNumberRefusal(const PanelNumber& number);

// Checks every edit before any is taken: the first refusal is shown and false returned, and no
// field changes. Otherwise every field takes its edit's number (the kept texts leave it).
bool TakePanelNumbers(const std::vector<PanelNumber>& numbers);

// One edit left by the user: its number is taken, or the text is refused with a message and the
// field's value shown again. True when taken.
bool TakePanelNumber(const PanelNumber& number);

// The field's value into its edit (when it has one to show).
void ShowPanelNumber(const PanelNumber& number);

// The text of a field value: general format with 7 significant digits, or a plain integer.
std::string PanelNumberText(double value, PanelNumberKind kind);

}  // namespace modelling
