#pragma once
// Writing the block of 3D data the window holds as a 3D-file: one trace per point of the map
// plane, line after line in the sorting of the header globals, which describe the output.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "signal/SingleArrays.h"

namespace threed {

// Where the output traces take their trace headers from: the input trace (record from 0) of
// each point of the output's map plane, read from `InputFile` with `InputRecordLength` and
// `InputSamples`; with ZeroWhenInputZero a point whose input trace holds only zeros is written
// as zeros.
struct BlockTraceHeaders {
  std::string InputFile;
  int32_t InputRecordLength = 0;
  int32_t InputSamples = 0;
  std::function<int64_t(int32_t x, int32_t y)> InputRecord;
  bool ZeroWhenInputZero = false;
};

// Writes points 1..nx, 1..ny of `data` ([x][y][sample], samples 1..NumberOfSamples) into
// `output`: lines along x (X/Y sorting) run x fastest with the line number y, any other sorting
// y fastest with the line number x; EnsembleNumber is the line number, TraceNumber the running
// number from 1; with `scaling` the samples of point (x, y) (samples[0] is sample 1) are scaled
// before they are written. Without `headers` every trace carries the trace header last held.
// Then the header globals (NumberOfTraces := nx ny) go to the output's header. The output takes
// its name only when every trace is written; false (with the message shown) when it cannot be
// created ("error during assigning output file " + name) or a trace or the header cannot be
// written.
using BlockTraceScaling = std::function<void(int32_t x, int32_t y, std::span<float> samples)>;
bool WriteBlockAs3DFile(const std::string& output, const processing::T3DSmallIntArray& data, int32_t nx, int32_t ny,
                        bool linesAlongX, const BlockTraceHeaders* headers, const BlockTraceScaling& scaling = {});

}  // namespace threed
