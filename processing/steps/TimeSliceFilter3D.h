#pragma once
// The time-slice filter of 3D-files: "2D-Walsh filter" and "speckle filter" with the
// trace-processing window's "use 3D-data" ticked run their 2D filter on every time slice (all
// traces of all lines at one sample) of the 3D-file, and the filtered volume becomes the output,
// trace for trace in the order and with the headers of the input.
//
// The 3D-file is held in memory as one volume of Singles (VolumeMatrix, [sample][trace in
// line][line]; positions missing from short lines are 0). Each slice is filtered in memory by the
// step's slice filter (TimeSliceFilter.h), with the values rounded and clipped before and after
// it as a profile in the input's data format would store them, so that the result is the one of
// writing the slice as a profile, filtering that and reading it back.
#include <cstdint>

#include "processing/control/StepRoutines.h"
#include "processing/steps/TimeSliceFilter.h"

namespace processing {

// The filter mode with `filter` as the slice filter: refuses input = output and a line increment
// of 0 or less with a message and asks when the volume exceeds 80 % of the physical memory. A
// Cancel between the slices or a slice the filter refuses writes no output. A `concurrent`
// filter (StepSliceFilter) filters groups of slices at once on the worker threads, the progress
// of each slice of a group shown and the Cancel tested before the group.
void FilterTimeSlicesOf3DFile(StepRoutineCall& call, TimeSliceFilter filter, bool concurrent = false);

// Filter mode (sliceOnly false): the step's slice filter (FindTimeSliceFilter; a step without
// one is refused with a message) through FilterTimeSlicesOf3DFile.
// Slice-only mode: writes time slice `sliceIndex` (from 1) of the input as the scratch pair
// DUMMYDAT.DAT / DUMMYDAT.PAR of the project folder (threed::Write3DCutAsDummyFile with
// `cutType`), which stays for the window that reads it; no output and no history entry.
void ProcessTimeSliceFilter3D(StepRoutineCall& call, bool sliceOnly, int32_t sliceIndex, int32_t cutType);

// The runner's routine for the steps with "use 3D-data": the filter mode.
void ProcessTimeSliceSteps(StepRoutineCall& call);

// The trace-processing window's Walsh spectrum of a 3D-file: time slice 1 as the scratch pair
// DUMMYDAT (the slice-only mode with cut type 3).
void WriteFirstTimeSliceSection(StepRoutineCall& call);

}  // namespace processing
