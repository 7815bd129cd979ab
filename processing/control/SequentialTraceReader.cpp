/*
 * Decides once, at construction, whether traces come from a read-ahead file or from the caller's
 * input, and sends each later read to that source.
 */
#include "processing/control/SequentialTraceReader.h"

#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {

SequentialTraceReader::SequentialTraceReader(platform::RecordFile& input)
    : SequentialTraceReader(input, shell::InputHeader.InputNumberOfTraces) {}

SequentialTraceReader::SequentialTraceReader(platform::RecordFile& input, int32_t traces) : input_(input) {
  const int64_t recordSize = input.RecordSize();
  const int64_t first = input.Position();
  const int64_t left = int64_t{traces} - first;
  // With 100 traces and the input at 10, the range starts at record 10 and spans 90 records. A
  // failed open leaves reads on input_.
  readingAhead_ = first >= 0 && recordSize == shell::TraceRecordLength() &&
                  ahead_.Open(input.Path(), first * recordSize, left * recordSize);
}

bool SequentialTraceReader::Read(std::span<float> samples, int32_t n) {
  return readingAhead_ ? shell::ReadTrace(ahead_, samples, n) : shell::ReadTrace(input_, samples, n);
}

}  // namespace processing
