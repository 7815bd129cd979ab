#pragma once
// The NMO run of the CMP panel: the chosen ensembles of the active profile (DataFileNames[1],
// described by the header globals, with the CMP geometry arrays and their sorting numbers)
// become one new profile <project>/PROCDATA/<name>.00t with its header <name>.00R: each
// ensemble stacked into one trace after normal moveout, every trace NMO-corrected or
// inverse-corrected, or the receiver ensembles slant-stacked. The ensembles are gathered
// through the ensemble index; only one trace of the input is held at a time.
#include <cstdint>
#include <string>

#include "velocity/stack/NmoStackRequest.h"
#include "velocity/stack/StackSectionGeometry.h"

namespace velocity {

// What a run leaves besides its files.
struct NMOStackOutcome {
  std::string DataFile{};  // the output written, empty when none
  int32_t TracesWritten = 0;
  // The stack section's geometry (stack modes only).
  StackSectionFinish Section{};
};

// Runs `request`. `error` is set on entry and cleared only when the output and its header were
// written whole. Checks refused with a message before any question: offset ensembles outside NMO
// correction, its residual statics variant and inverse correction ("stacking cannot be done on
// offset sorted data"), a mode that needs a 2D model without one ("no 1D model cuts found"), a
// last ensemble <= 0 ("no ensembles choosen"), an ensemble increment of 0, a negative slant
// increment of the slant stack and a divisor 0 of the offset limit. The residual test data
// write residuals.txt before the name question. A cancelled name question, an output or input
// that cannot be opened, a failed write and Cancel of the progress window leave no output and
// the file that stood under the name unchanged; the last two say after how many ensembles the
// run stopped. Progress after every ensemble number divisible by 10 (after each of the two
// passes of the residual statics correction). The header globals then describe the output
// (traces written, "zero offset", x-axis "distance [<unit>]", the step in the history; a stack
// section its trace increment and start and end). A stack section off an axis-parallel line
// gets its distances recalculated, and one whose traces are not equidistant the offer to make
// it so (StackSectionFinishing.h); then a message says the run finished.
// Called by the CMP panel of the 2D window ("stack", "correct", "inverse", "residuals" and the
// slant "start").
NMOStackOutcome RunNMOStack(const NMOStackRequest& request, bool& error);

}  // namespace velocity
