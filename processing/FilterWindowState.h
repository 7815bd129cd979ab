#pragma once
// The state of the filter processing window that its previews, its Start and the 2D window's
// clicks share: the example trace, the parameter edit focused last, and the preview's flags.
// ResetFilterWindowState gives them their start-up values back.
#include <array>
#include <cstdint>

#include "platform/SharedStateRegistry.h"

namespace processing {

struct FilterWindowGlobals {
  // Number of the example trace of the previews (1 after creation); set by the trace number
  // edit and by a click on a trace in the 2D window.
  int32_t ReferenceTraceNumber = 1;
  // [1..4]: the parameter edit that received the focus last (all false before the first).
  std::array<bool, 5> FocusedParameterEdit{};
  // While true a user selection of a step clears all four parameters; panel rebuilds that
  // refill the shared option group hold it false.
  bool ResetStepParameters = true;
  // The last preview or wavelet load failed.
  bool FilterWindowError = false;
  // The step's output is not comparable in amplitude with its input (spectra, attributes): the
  // filtered preview and the run's trace display scale it on their own.
  bool RescaleOutputPlot = false;
};

// The filter window's shared state.
inline FilterWindowGlobals FilterWindow;

inline void ResetFilterWindowState() { FilterWindow = {}; }

inline const bool FilterWindowStateResetRegistered = platform::RegisterSharedStateReset(&ResetFilterWindowState);

}  // namespace processing
