/*
 * Converts typed text to a Single and reports text that is no number.
 */
#include "velocity/TypedNumber.h"

#include "platform/Prompter.h"
#include "shell/text/NumberFormat.h"

namespace velocity {

bool TypedSingle(const std::string& text, float& value) {
  // Starts as the old value, which half-typed texts keep.
  float typed = value;
  if (!shell::TextToSingle(text, typed)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  value = typed;
  return true;
}

}  // namespace velocity
