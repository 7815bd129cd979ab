#include "processing/forms/TypedParameterValue.h"

#include <QLineEdit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace processing {

std::optional<float> TypedParameterValue(const QLineEdit& edit) {
  const std::string text = platform::ToWin1252(edit.text());
  // A half-typed text leaves the value as it was: starting from NaN tells it from a number.
  float value = std::numeric_limits<float>::quiet_NaN();
  if (shell::TextToSingle(text, value) && !std::isnan(value)) return value;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return std::nullopt;
}

}  // namespace processing
