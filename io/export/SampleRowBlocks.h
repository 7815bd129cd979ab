#pragma once
// A profile read as rows of samples (sample j of every trace), for the text formats that write
// one line per sample. The rows come in blocks: one pass over the data file fills a block of as
// many rows as fit in the bound, so a profile that fits is read once, a larger one in a few
// passes, and memory stays bounded whatever the size of the profile.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace io {

class AsciiTextOutput;
class ExportTraceInput;

enum class SampleRowPass {
  Done,         // every row was handed over
  Stopped,      // the row callback asked to stop, or a trace could not be read (message shown)
  OutOfMemory,  // not even a block of one row could be allocated
};

// Hands rows 1..samples to `row(j, values)`, values[i - 1] being sample j of trace i, in order.
// Every pass starts at the first trace of `input` and reads `traces` traces into the trace
// globals. A block holds at most `maxBlockValues` samples, but always at least one row.
SampleRowPass ForEachSampleRow(ExportTraceInput& input, int32_t traces, int32_t samples, std::size_t maxBlockValues,
                               const std::function<bool(int32_t j, std::span<const float> values)>& row);

// The end of an export written by ForEachSampleRow: a pass that ran out of memory shows "not
// enough memory available for loading line into RAM", sets the cancel flag and drops the
// output; one stopped by an unreadable trace drops it (the reading told why); otherwise the
// output is finished (AsciiTextOutput::Finish). True when the file was written.
bool FinishSampleRowExport(SampleRowPass pass, AsciiTextOutput& out);

}  // namespace io
