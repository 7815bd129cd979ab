#pragma once
// The shared state of the shell's window utilities. ResetShellWindowState gives it its
// start-up value back.
#include <cstdint>

#include "platform/SharedStateRegistry.h"

namespace shell {

// Width in pixels that the analysis windows (2D, 3D, modelling, CMP, fixed array) keep free
// beside their images: 8 digit widths of the number font + 40. Written by
// UpdatePlotMarginsFromFonts.
inline int32_t LayoutBoxWidth = 0;

// Every instance above back to its start-up value.
inline void ResetShellWindowState() { LayoutBoxWidth = 0; }

inline const bool ShellWindowStateResetRegistered = platform::RegisterSharedStateReset(&ResetShellWindowState);

}  // namespace shell
