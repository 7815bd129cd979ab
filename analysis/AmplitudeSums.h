#pragma once
// The amplitude sums of a profile: a text file with one line per trace, the trace's position
// and its mean absolute amplitude.
#include <cstdint>
#include <span>
#include <string>

namespace analysis {

// Mean of |samples[1..n]| (1-based, as the trace buffers hold them); 0 for n < 1.
double MeanAbsoluteAmplitude(std::span<const float> samples, int32_t n);

// Writes, for every trace i of `dataFile` as the current header globals describe it, the line
// of ProfileStart + (i - 1) * TraceIncrement and the trace's mean absolute amplitude, both in
// the 23-character scientific text, one blank between, ended by CR LF; no header line. The text
// is written under a scratch name beside `textFile` and takes its place when complete. False,
// after a message, when the data file cannot be opened or read, or `textFile` cannot be created
// or written; `textFile` is then as it was.
bool WriteAmplitudeSums(const std::string& dataFile, const std::string& textFile);

}  // namespace analysis
