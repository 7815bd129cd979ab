#pragma once
// Reading the number edits of the 2D window's pick panel.
#include <QLineEdit>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace analysis {

// Rule of the pick panel's number edits: an empty text or a lone "-" keeps the value; a text
// that is not a number (or out of the value's range) is reported, keeps the value and gives
// false.
template <typename Value>
bool ReadPickPanelNumber(const QLineEdit* edit, Value& value) {
  const std::string text = platform::ToWin1252(edit->text().trimmed());
  if (!shell::IsValueText(text)) return true;
  const std::optional<double> number = shell::TextToFloat(text);
  const double largest = std::is_integral_v<Value> ? 2e9 : std::numeric_limits<float>::max();
  if (!number || std::abs(*number) > largest) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  value = std::is_integral_v<Value> ? static_cast<Value>(std::nearbyint(*number)) : static_cast<Value>(*number);
  return true;
}

}  // namespace analysis
