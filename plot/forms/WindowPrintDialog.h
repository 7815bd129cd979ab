#pragma once
// The print dialog as the windows with one-page prints show it (the modelling, travel-time and
// line map windows).
#include <cstdint>
#include <optional>

#include "plot/forms/PrintHostHooks.h"

namespace plot {

// Shows the print dialog modally for the print of window kind `printSource`, with the choices
// these prints do not offer ("fast print", page blocking, several files, file name and file
// comment) disabled while it is open, and `picture` in its preview. True when the print was
// confirmed.
bool ConfirmWindowPrint(int32_t printSource, PrintPreviewPictureHook picture);

// Starts the page of such a print in the print settings' orientation and reads the printer's
// metrics. The orientation the printer had before; none, after "error in printer device" with
// that orientation given back, when the printer cannot print.
std::optional<bool> BeginWindowPrintPage();

}  // namespace plot
