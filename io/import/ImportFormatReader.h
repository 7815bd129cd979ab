#pragma once
// The part of a conversion run that knows one input format: its header phase, its trace read
// and its end test. The driver (ConvertImportFiles) owns everything else and shares its frame
// values with the reader.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/profile/ProfileState.h"

namespace platform {
class ReadAheadFile;
}  // namespace platform

namespace io {

// Frame values of a conversion run that the readers set or read.
struct ImportFrame {
  int32_t FormatCode = 0;
  int32_t ChannelCount = 1;        // channels interleaved in the input; 1..32 after the header phase
  int32_t InputSampleCount = 0;    // samples per trace stored in the input
  int32_t TraceCounter = 0;        // input traces read for the current output
  int32_t FileTraceCounter = 0;    // input traces read from the current input file
  int32_t WrittenTraceCount = 0;   // traces written to the current output
  bool SkipTrace = false;          // the trace just read is not to be written
  // Channel (0-based) of the trace just read, for a format that names it; -1: the channels
  // follow each other trace by trace. Code 38 names the channel of every record (its channel
  // byte less 1): a record outside 0..ChannelCount-1 there goes to no output.
  int32_t ChannelIndex = -1;
  int32_t RecordLength = 0;        // bytes of one output trace record
  // Samples per trace of each channel (0-based) for a format whose channels have headers of
  // their own; empty when every channel has NumberOfSamples.
  std::vector<int32_t> ChannelSampleCounts;
  // Traces (scans of all channels) the input holds by its size, when the reader counts them
  // for deriving the trace increment from the line; 0 otherwise.
  int32_t TracesFromFileSize = 0;
  // Largest InputSampleCount of the listed files (at most 65500), when the combined NICOLET and
  // SEG2 files are to be padded to the longest trace ("check tracelength"); 0 otherwise.
  int32_t MaxSampleCount = 0;
  // Smallest StartTime of the first headers of the listed files (codes 7 and 12, which align
  // their traces to it); 1e20 when no file could be read.
  double EarliestStartTime = 1e20;
  // Samples 1..NumberOfSamples of the second channel of a two-channel record (codes 16 and 36,
  // whose records hold both channels side by side; TraceBuffer holds the first).
  shell::SampleArray TraceBuffer2{};
  // Lines the header phase adds to the import report, written by the driver after it.
  std::vector<std::string> ReportLines;
  // Set by a reader that found its input damaged (a record cut off, fewer traces than its header
  // counts) and said so: the traces before are converted, but the run did not complete.
  bool Aborted = false;
  // False in a dry run, which writes no file.
  bool LoadResult = true;
};

class ImportFormatReader {
 public:
  virtual ~ImportFormatReader() = default;
  // Header phase: opens the input file `path` and reads its file header into the header
  // globals and the frame. False when the input cannot be opened.
  virtual bool OpenInput(const std::string& path, ImportFrame& frame) = 0;
  // Reads the next trace: samples 1..NumberOfSamples into shell::Traces.TraceBuffer, header
  // fields into shell::Traces.TraceHeader. False when the trace could not be read whole; the
  // trace is then not written and the input file ends.
  virtual bool ReadTrace(ImportFrame& frame) = 0;
  // True when the input holds nothing more after the last trace read.
  virtual bool AtEnd() const = 0;
  virtual void CloseInput() = 0;
  // Puts the header values of channel k (0-based) into the header globals, for a format whose
  // channels have headers of their own; the driver calls it before it creates and before it
  // finishes channel k's output. Formats with one header keep the globals as they are.
  virtual void UseChannelHeader(int32_t /*k*/) {}
  // Pre-pass over the list: reads the file header of `path` as OpenInput does and closes the
  // input again. A reader that copies headers elsewhere while converting copies nothing here.
  // False when the input cannot be opened.
  virtual bool ReadHeaderOnly(const std::string& path, ImportFrame& frame) {
    const bool opened = OpenInput(path, frame);
    CloseInput();
    return opened;
  }
  // Called once by the closing steps of the run, also after errors: a reader that collects
  // companion files over the run puts them in place.
  virtual void EndRun() {}
};

// Passes over `count` bytes of header in `input` when 1 <= count <= 200000 (larger header sizes
// are not usable, smaller ones skip nothing). Returns the bytes passed over.
int64_t SkipInputBytes(platform::ReadAheadFile& input, int64_t count);

}  // namespace io
