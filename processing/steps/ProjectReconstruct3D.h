#pragma once
// "3D-project/reconstr.": marks the compact strong reflectors of a 3D-file (its lines one after
// the other, a line ending where the trace-header EnsembleNumber changes), or of the 16-bit data
// a 3D window holds, by projection and reconstruction (ProjectAndReconstruct). Positions a
// shorter line lacks enter as zeros.
#include <array>
#include <cstdint>

#include "processing/control/StepRoutines.h"
#include "signal/SingleArrays.h"

namespace processing {

// The step over the current data file as a 3D-file, into the output profile.
void Process3DProjectReconstruct(StepRoutineCall& call);

// The data of a 3D window, of the dimensions of the 3D-file read last (its NumberOfSamples and
// increments in the header globals).
struct ProjectReconstructWindowRequest {
  // From 1 in every index: [line][trace][sample] with LinesFirst, else [trace][line][sample].
  T3DSmallIntArray& Data;
  int32_t LineCount = 0;
  int32_t TracesPerLine = 0;
  bool LinesFirst = false;
  // The window's display-processing values in the step's slots 1..4.
  std::array<int32_t, 9> IntParams{};
  std::array<float, 5> FloatParams{};
  // The stop flag: polled at the progress points, set when the run cannot be made.
  bool& Cancel;
};

// The step over a window's data: the array is overwritten in place with the rounded result; a
// refused or cancelled run leaves it as it was. No file is written. Called by
// threed::Read3DDataIntoRam for the display processing "project/reconstruct".
void Process3DProjectReconstructWindow(const ProjectReconstructWindowRequest& request);

}  // namespace processing
