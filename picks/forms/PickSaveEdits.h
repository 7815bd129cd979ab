#pragma once
// What the save-picks form's handlers share: the text and the number of an edit, and the plot
// engine's velocity factor of the current units.
#include <QLineEdit>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace picks {

inline std::string PickSaveEditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text().trimmed()); }

// The edit's number into `value` (rounded for whole numbers) when it holds one; empty and "-"
// keep the value; false after the conversion error for any other text that is not a number.
template <typename T>
bool ReadPickSaveEdit(const QLineEdit* edit, T& value) {
  const std::string text = PickSaveEditText(edit);
  if (!shell::IsValueText(text)) return true;
  const std::optional<double> number = shell::TextToFloat(text);
  if (!number) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  if constexpr (std::is_integral_v<T>) {
    value = shell::RoundHalfEven(*number);
  } else {
    value = static_cast<T>(*number);
  }
  return true;
}

// The first factor of the plot engine's velocity units: display velocity to distance per time.
inline float PickSaveVelocityFactor() {
  float f1 = 1, f2 = 1;
  plot::GetVelocityUnitAndFactors(f1, f2, shell::FileHeader.VelocityDimension, true);
  return f1;
}

}  // namespace picks
