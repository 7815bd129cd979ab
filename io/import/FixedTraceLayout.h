#pragma once
// Files of traces that each hold a trace header and then their samples, one after another from
// a data start to the end of the file (SEG-Y, PulseEkko .DT1): which sample count the traces
// really hold, tested against the size of the file and the trace headers found at the places
// a count puts them, since a count read from a file may be wrong.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace io {

struct FixedTraceLayout {
  int64_t dataStart = 0;    // byte of the first trace header
  int64_t fileSize = 0;
  int64_t headerBytes = 0;  // per trace
  int64_t sampleBytes = 0;  // per sample
};

// The sample count stored in the trace header at byte `position`; none when the file ends before.
using TraceHeaderCount = std::function<std::optional<int64_t>(int64_t position)>;

// Bytes of one trace of `count` samples.
int64_t TraceBytes(const FixedTraceLayout& layout, int64_t count);

// True when the data are one or more whole traces of `count` samples, with no byte left.
bool TracesFillFile(const FixedTraceLayout& layout, int64_t count);

// The count of each trace read from its own header, when these counts lead from trace to trace
// exactly to the end of the file and none is below 1; `largest` gets the largest of them.
bool TraceHeaderCountsFillFile(const FixedTraceLayout& layout, const TraceHeaderCount& countAt, int64_t& largest);

// The sample count of a file whose traces all have one length: `declared` (by the file's own
// header) or `firstTraceCount` (by the first trace header). A count is taken, in this order,
// when its traces fill the file; when the second trace header, where the count puts it, repeats
// the first one's count (a file cut off within a later trace); or when the file ends before a
// second trace header (nothing contradicts it). None when neither count can be taken.
std::optional<int64_t> ChooseTraceCount(const FixedTraceLayout& layout, int64_t declared, int64_t firstTraceCount,
                                        const TraceHeaderCount& countAt);

// ChooseTraceCount for the file `path`, telling the user when the first trace header's count
// replaces the declared one (a warning) or when neither fits the file (an error).
std::optional<int64_t> TakeTraceCount(const std::string& path, const FixedTraceLayout& layout, int64_t declared,
                                      int64_t firstTraceCount, const TraceHeaderCount& countAt);

}  // namespace io
