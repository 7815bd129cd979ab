#pragma once
// The start-up colours of the layer-show tables (ShellState.h).
#include "shell/state/ShellState.h"

namespace shell {

// The defaults: colours green, blue, fuchsia, red, purple, olive, aqua, maroon, lime, navy for
// layers 1..10, repeated for 11..100; no thick or dashed layers, codes and values 0.
void InitLayerShowColors();

}  // namespace shell
