#pragma once
// Numbers as the io windows show them in their edits and read-outs.
#include <QString>

#include "shell/text/NumberFormat.h"

namespace io {

// `value` in the general format with 7 significant digits.
inline QString GeneralText7(double value) { return QString::fromStdString(shell::FormatGeneral(value, 7)); }

}  // namespace io
