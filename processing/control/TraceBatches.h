#pragma once
// Input traces of a step run worked on in batches by the kept worker threads, for steps whose
// output trace comes from its input trace alone. While the threads work on one batch, the next
// is read and the one before is handed back in input order to the calling thread, which writes
// it. Both step runners use it.
#include <cstdint>
#include <functional>
#include <span>

#include "processing/control/SequentialTraceReader.h"
#include "signal/TraceFilters.h"

namespace processing {

// The output of one input trace, made on a worker thread: `in` holds the input samples from 1
// (cleared beyond them as after a read), `out` is cleared; `traceNo` counts on from the loop's
// first number. It reads no globals but the header values (FileHeader, InputHeader) and writes
// none.
using TraceBatchCompute = std::function<void(FilterArray& in, FilterArray& out, int32_t traceNo)>;

struct TraceBatchLoop {
  int32_t Traces = 0;        // input traces to read from the reader's position on
  int32_t InSamples = 0;     // samples of an input trace
  int32_t OutSamples = 0;    // samples of an output trace
  int32_t Cleared = 0;       // samples of the work buffers cleared from 1 before every trace
  int32_t FirstTraceNo = 1;  // traceNo of the first trace
  // False when the writing changes header globals that the threads read (the number format):
  // the writing of a batch then waits until no thread works.
  bool WriteWhileWorking = true;
  // Makes the compute of one thread, with its own copy of what the step keeps for the run;
  // called on the threads, at most once per part at the same time.
  std::function<TraceBatchCompute()> MakeCompute;
  // Takes the output of the next trace in input order, on the calling thread, with the trace
  // record header of its input trace in Traces.TraceHeader. `lastOfBatch` marks the last trace
  // read so far. False ends the loop.
  std::function<bool(std::span<const float> in, std::span<const float> out, bool lastOfBatch)> Take;
};

enum class TraceBatchesEnd {
  Done,        // every trace was taken
  Stopped,     // Take ended the loop; traces read after that one are dropped
  ReadFailed,  // every trace before the one that could not be read was taken
};

TraceBatchesEnd RunTraceBatches(SequentialTraceReader& reader, const TraceBatchLoop& loop);

// Clears samples kept+1..cleared of the trace (from 1 when none is kept).
void ClearTraceBuffer(FilterArray& trace, int32_t cleared, int32_t kept = 0);

}  // namespace processing
