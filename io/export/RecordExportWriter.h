#pragma once
// What the record-format export driver hands to the writer of one output format: the writer
// writes the format's file header once and then each trace, all into the one output file the
// driver has opened (or, for a writer of its own files, into those).
#include <cstdint>
#include <span>

#include "platform/BinaryFile.h"

namespace io {

// One trace as the driver prepared it.
struct RecordExportTrace {
  int32_t Counter = 0;                // 1-based number of the trace, its position in the profile
  std::span<const float> Samples;     // NumberOfSamples samples as read
  std::span<const int16_t> Samples16; // the same as nearest integers clipped to +-32000
};

class RecordFormatWriter {
 public:
  virtual ~RecordFormatWriter() = default;
  // Writes the file header. False stops the export; the writer has shown why.
  virtual bool WriteHeader(platform::BinaryFile& output) = 0;
  // Writes one trace (its header from shell::Traces.TraceHeader). False stops the export; the
  // writer has shown why (write errors are found by the driver).
  virtual bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) = 0;
  // Whether the traces handed over need their 16-bit samples (left empty otherwise).
  virtual bool UsesSamples16() const = 0;
  // Whether the 16-bit samples are made of the samples times ExportOptions.DataScaling.
  virtual bool AppliesDataScaling() const { return false; }
  // Puts in place what the writer wrote besides the driver's output (companion files), after
  // the last trace and before the output is. False stops the export; the writer has shown why.
  virtual bool Finish() { return true; }
};

// Writes the 16-bit samples of `trace` least significant byte first, as they lie in memory.
inline void WriteRecordSamples16(platform::BinaryFile& output, const RecordExportTrace& trace) {
  output.Write(trace.Samples16.data(), trace.Samples16.size_bytes());
}

// A sample of the 16-bit outputs: the nearest integer to x (halves to even) when |x| <= 32000,
// otherwise 32000 with the sign of x; 0 for NaN.
int16_t RecordExportSample16(float x);

}  // namespace io
