/*
 * Keeps a whole number within its range: typed text is parsed when editing finishes and then takes
 * the same path through setValue as a value set by code.
 */
#include "maps/forms/MapSpinEdit.h"

#include <algorithm>

#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace maps {

MapSpinEdit::MapSpinEdit(int32_t minimum, int32_t maximum, int32_t value, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), value_(std::clamp(value, minimum, maximum)) {
  setText(QString::number(value_));
  setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  connect(this, &QLineEdit::editingFinished, this, [this] { TakeTypedText(); });
}

void MapSpinEdit::setValue(int32_t value) {
  const int32_t clamped = std::clamp(value, minimum_, maximum_);
  // The text is rewritten even when the value stays: with 100 as maximum and value, a typed 500
  // must show 100 again.
  setText(QString::number(clamped));
  if (clamped == value_) return;
  // Stored before OnChange runs, so the callback reads the new value.
  value_ = clamped;
  if (OnChange) OnChange();
}

void MapSpinEdit::TakeTypedText() {
  const std::string text = platform::ToWin1252(this->text().trimmed());
  int32_t typed = 0;
  if (!shell::TextToInteger(text, typed)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    setText(QString::number(value_));
    return;
  }
  setValue(typed);
}

}  // namespace maps
