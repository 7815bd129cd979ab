#pragma once
// The model of a 2D tomography as a profile file pair in the project's ROHDATA folder, named by
// the modelling window's final-model edit (+ ".DAT" and ".PAR"): one 32-bit float trace per x
// node, shown in the image window as "2D-velocity file". Called by the 2D tomography run after
// the start model is read, after every iteration's update and at the end (not built yet).
#include "modelling/TomographyRun.h"

namespace modelling {

// Writes the current model (Slowness) as the profile and shows it in the image window. The
// header globals then describe the profile. The trace file replaces its old content only when it
// is complete. False, the old pair kept, when the trace file or its header cannot be written (the
// writers have shown why) or when the final-model name holds a folder.
bool StoreVelocityProfile(const TomographyRun& run);

}  // namespace modelling
