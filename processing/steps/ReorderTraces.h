#pragma once
// "XY-Exchange", "XFlipProfile", "XFlip-3DFile", "resort-traceheader" and "resort-group": a new
// profile whose traces are the input's in another order (the rows of its sample matrix for
// "XY-Exchange"). Besides the trace-processing runner, the import, the trace-header table and
// the 3D export reverse a file in place with it (output name = input name, ShowFileNames off).
#include <array>
#include <cstdint>
#include <string_view>

#include "processing/control/StepRoutines.h"
#include "shell/scans/DataFilesInMemory.h"

namespace processing {

struct ReorderRequest {
  // Set when the run is refused, fails or is cancelled (the cancel flag of the progress window).
  bool& StopFlag;
  std::string_view StepName;
  // The parameters 1..4; the derived flip mode, group size and trace difference are written
  // back, and the history entry records them.
  std::array<int32_t, 9>& IntParams;
  std::array<float, 5>& FloatParams;
  // The "input file: "/"output file: " lines and the refusal of output = input.
  bool ShowFileNames = true;
  // Inputs of at most this many traces are read into memory first; larger ones are read trace
  // by trace from the file.
  int32_t MemoryTraceLimit = shell::MaxRamTraces;
};

// Reads DataFileNames[1] (described by the header globals) and writes Globals.OutputFileName and
// OutputHeaderFileName; the header globals then describe the output. The output is written under
// a temporary name and put in place when complete, so a refused, failed or cancelled run leaves
// an earlier file of the name - the input itself when rewritten in place - as it was.
void ProcessReorderTraces(ReorderRequest& request);

// The trace-processing runner's call: CurrentStep with the file names shown.
void ProcessReorderStep(StepRoutineCall& call);

}  // namespace processing
