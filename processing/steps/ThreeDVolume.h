#pragma once
// What the steps that hold a whole file as a volume share: the volume, [line][position][sample]
// with the sample running fastest (all 0-based), and the pass that finds each input trace's place
// in it (3D-files: a line ends where the trace-header EnsembleNumber changes; profiles: one line).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "processing/steps/StepFrame.h"

namespace processing {

template <class Value, class Allocator = std::allocator<Value>>
struct TraceVolume {
  int32_t Samples = 0;
  int32_t Positions = 0;
  int32_t Lines = 0;
  std::vector<Value, Allocator> Values;

  size_t Offset(int32_t position, int32_t line) const {
    return (static_cast<size_t>(line) * static_cast<size_t>(Positions) + static_cast<size_t>(position)) *
           static_cast<size_t>(Samples);
  }
  Value* Trace(int32_t position, int32_t line) { return Values.data() + Offset(position, line); }
  const Value* Trace(int32_t position, int32_t line) const { return Values.data() + Offset(position, line); }
  size_t Size() const {
    return static_cast<size_t>(Samples) * static_cast<size_t>(Positions) * static_cast<size_t>(Lines);
  }
};

// Position and line (from 0) of every input trace, the longest line and the number of lines
// (both 0 without traces), and the trace headers.
struct TraceLayout {
  std::vector<std::pair<int32_t, int32_t>> Places;
  std::vector<shell::TTraceHeader> Headers;
  int32_t Positions = 0;
  int32_t Lines = 0;
};

// Reads the input traces once from the run's current place into `buffer` and finds their
// layout: the lines of a 3D-file, or with `asProfile` one line of all traces. False when a trace
// cannot be read.
bool ReadTraceLayout(StepRun& run, FilterArray& buffer, bool asProfile, TraceLayout& layout);

// The start of a step over the whole volume: refuses input = output, opens the run with the
// output's data format and reads the layout (ReadTraceLayout). False when one of them fails; a
// run that was opened is finished then.
bool OpenWithTraceLayout(StepRun& run, int32_t outputFormat, FilterArray& buffer, bool asProfile,
                         TraceLayout& layout);

}  // namespace processing
