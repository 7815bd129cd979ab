#pragma once
// The model of a 2D tomography as a profile file pair in the project's ROHDATA folder, named by
// the modelling window's final-model edit (+ ".DAT" and ".PAR"): one 32-bit float trace per x
// node, shown in the image window as "2D-velocity file". Called by the 2D tomography run after
// the start model is read, after every iteration's update and at the end (not built yet).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelling/TomographyRun.h"
#include "shell/profile/TraceRecord.h"

namespace modelling {

// Writes the current model (Slowness) as the profile and shows it in the image window. The
// header globals then describe the profile. The trace file replaces its old content only when it
// is complete. False, the old pair kept, when the trace file or its header cannot be written (the
// writers have shown why) or when the final-model name holds a folder.
bool StoreVelocityProfile(const TomographyRun& run);

// The model profile's path: the final-model edit's text + ".DAT" in the project's ROHDATA
// folder. False, shown, when the name holds a folder.
bool TomographyProfilePath(std::string& path);

// Fills the header of trace `trace` (1-based) of a model profile; the record starts cleared.
using TomographyTraceHeader = std::function<void(int32_t trace, shell::TTraceRecord& record)>;

// Writes a model profile whose header globals the caller has set (all but the plot scale, the
// zero level and the names): `values` trace by trace, `samples` a trace, its header with the plot
// scale of the value range min..max and a cleared processing history, and shows it in the image
// window as "2D-velocity file". The trace file replaces its old content only when complete.
bool WriteTomographyProfile(const std::string& path, const std::vector<float>& values, int32_t samples,
                            const TomographyTraceHeader& traceHeader, float min, float max, bool depthAxis);

}  // namespace modelling
