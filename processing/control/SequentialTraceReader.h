#pragma once
// The input traces of a step run, read in order from the one after the input's position on:
// by a worker thread ahead of the loop where it can (records of TraceRecordLength(), as that
// reader takes them), else from the input itself. Nothing else may read or seek the input
// while the reader lives.
#include <cstdint>
#include <span>

#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"

namespace processing {

class SequentialTraceReader {
 public:
  // The input of a step run, of InputHeader.InputNumberOfTraces traces.
  explicit SequentialTraceReader(platform::RecordFile& input);
  // An input of `traces` traces.
  SequentialTraceReader(platform::RecordFile& input, int32_t traces);
  SequentialTraceReader(const SequentialTraceReader&) = delete;
  SequentialTraceReader& operator=(const SequentialTraceReader&) = delete;

  // The next trace into samples[1..n] and the trace-record header, as shell::ReadTrace.
  bool Read(std::span<float> samples, int32_t n);

 private:
  platform::RecordFile& input_;
  platform::ReadAheadFile ahead_;
  bool readingAhead_ = false;
};

}  // namespace processing
