/*
 * Converts the text of an edit, reports a refused one in a message and writes the value in force
 * back into the edit.
 */
#include "threed/forms/CubeTypedNumbers.h"

#include <QLineEdit>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace threed {

bool TakeTypedReal(QLineEdit& edit, double& value) {
  const std::string text = platform::ToWin1252(edit.text());
  const bool taken = shell::TextToDouble(text, value);
  if (!taken) platform::ShowError("'" + text + "' is not a valid floating point value");
  // A complete number stays as typed; other texts are replaced by the value with up to ten digits.
  if (!taken || !shell::IsValueText(text) || text == "." || text == ",") {
    edit.setText(QString::number(value, 'g', 10));
  }
  return taken;
}

bool TakeTypedPointLimit(QLineEdit& edit, int32_t& value) {
  const std::string text = platform::ToWin1252(edit.text());
  // Starts from the value taken last, so a text that changes nothing still passes the minimum
  // check.
  int32_t typed = value;
  bool taken = shell::TextToInteger(text, typed);
  if (!taken) {
    platform::ShowError("'" + text + "' is not a valid integer value");
  } else if (typed < 1) {
    platform::ShowError("max.nr. of points must be at least 1");
    taken = false;
  } else {
    value = typed;
  }
  edit.setText(QString::number(value));
  return taken;
}

}  // namespace threed
