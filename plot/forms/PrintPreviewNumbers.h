#pragma once
// Numbers in the edits of the print preview: positions and sizes in cm.
#include <QLineEdit>
#include <QString>

#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "shell/text/NumberFormat.h"

namespace plot {

// A value as the preview's edits show it: 7 significant digits, general format.
inline QString PreviewNumberText(float value) { return QString::fromStdString(FloatToTextGeneral(value, 7)); }

// An edit's number into `value`; an empty or partial entry ("-", ".", ",") keeps it.
inline void ReadPreviewNumber(const QLineEdit* edit, float& value) {
  shell::TextToSingle(platform::ToWin1252(edit->text()), value);
}

}  // namespace plot
