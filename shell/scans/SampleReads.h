#pragma once
// Single samples and single traces of a data file for the cursor read-outs.
#include <cstdint>
#include <string>

namespace shell {

// sample := sample `sampleNumber` of trace `traceNumber` (both 1-based, within the current
// header globals' counts) of `dataFile`, distance := that trace's header Distance. The sample
// is 0, and the distance unchanged, when an index is out of range or the trace cannot be read.
// Called by the modelling window's cursor read-out (not built yet); the tests reach it directly.
void ReadSampleAndDistanceSingle(const std::string& dataFile, int32_t& traceNumber, int32_t& sampleNumber,
                                 float& sample, float& distance);
void ReadSampleAndDistance(const std::string& dataFile, int32_t& traceNumber, int32_t& sampleNumber, float& sample,
                           double& distance);

// Reads the header of `dataFile` (slot 1, distance range from its coordinates) and the trace
// with 0-based index trunc((distance - ProfileStart) / TraceIncrement) into Traces.TraceHeader
// and Traces.TraceBuffer; nothing is read before the first or beyond the last trace or when
// TraceIncrement is 0. Called by the fixed-array window's cursor read-out over its slice.
void ReadTraceAtDistance(const std::string& dataFile, double distance);

}  // namespace shell
