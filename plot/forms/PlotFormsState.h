#pragma once
// The shared state of the plot engine's windows: a pointer to each window, null while it does not
// exist. ResetPlotFormsState sets them back to their start-up values.
#include "platform/SharedStateRegistry.h"

namespace plot {

class TColorPalettesEditForm;
class TPlotOptions;
class TSonvexPrint;

// The palette editor, nullptr until the plot options dialog first opens it.
inline TColorPalettesEditForm* ColorPalettesEditForm = nullptr;

// The plot options dialog, the one instance created at start-up.
inline TPlotOptions* PlotOptions = nullptr;

// The print dialog, the one instance created at start-up.
inline TSonvexPrint* SonvexPrint = nullptr;

// Every instance above back to its start-up value.
inline void ResetPlotFormsState() {
  ColorPalettesEditForm = nullptr;
  PlotOptions = nullptr;
  SonvexPrint = nullptr;
}

inline const bool PlotFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetPlotFormsState);

}  // namespace plot
