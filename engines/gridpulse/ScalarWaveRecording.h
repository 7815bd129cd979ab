#pragma once
// The output of the seismic runs: snapshots of the previous level after each step, and the
// receiver line sampled from the new level, for each output component with its field (acoustic
// and SH runs: component 1; elastic runs: w as component 1 and u as component 2).
#include <vector>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

struct RecordedField {
  int Component;          // 1..6: the output file and receiver buffer
  const HaloGrid* Field;  // the level to record
};

// Sets the snapshot trace-header words and, at the steps 1, 1 + TimeScale, ..., writes every
// XZScale-th column of each field (the field of the step before: the first snapshot is zero).
// An own-format column counts as one trace number in every component file.
void WriteFieldSnapshots(FDRunState& state, const std::vector<RecordedField>& fields);

// Clears column TimeStep of the receiver traces of each component and fills it from its field.
void SampleFieldLine(FDRunState& state, const std::vector<RecordedField>& fields);

}  // namespace gridpulse
