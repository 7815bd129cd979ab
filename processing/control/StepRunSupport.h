#pragma once
// What both step runners do alike: the refusals before a run, the progress of the trace loop
// and the output file of a run.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "signal/TraceFilters.h"

namespace processing {

// "inputfile name = output file name - please change processing label" and Cancel set when
// DataFileNames[1] and Globals.OutputFileName are one file. True when refused.
bool RefuseInputAsOutput(bool& cancel);

// The steps that a file routine of the processing steps library carries out are refused with
// a message until that library has them; `failed` is set.
void RefuseStepWithoutRoutine(std::string_view stepName, bool& failed);

// The common start of a run: the input's header values saved (SaveFileHeaderGlobals),
// HeaderFileName := the project's PROCDATA/PROCESS.PAR (the runners' primary header name) and,
// with `buildName`, the output names from the processing label.
void StartStepRun(bool buildName, std::string_view mainFormName);

// Opens the input DataFileNames[1] (its messages when it cannot be opened or is shorter than
// its header says: `failed` set, the header globals restored, false) and logs the step.
bool OpenStepInput(platform::RecordFile& input, bool clearLog, bool& failed);

// Starts the output of a run (Globals.OutputFileName, records of `format` and the current sample
// count), written out in the background (BinaryFile::WriteOutInBackground). When it cannot be created: "error during opening output file " + name, `failed` set
// and the header globals restored; false.
bool BeginStepOutput(platform::AtomicFileWriter& output, int32_t format, bool& failed);

// Puts the output written in place, made durable unless it is the scratch data file of a flow's
// chain (Sequence.EntryScratchOutput). When a trace could not be written (`writeFailed`) or that
// fails, the new output is dropped, an earlier output of that name stays as it was, `failed` is
// set and the header globals are restored; false.
bool CommitStepOutput(platform::AtomicFileWriter& output, bool writeFailed, bool& failed);

// Writes the output header (FileHeader.OutputHeaderFileName) from the header globals, made
// durable unless the run's output is the scratch data file of a flow's chain; false, with the
// message of the header writer, when it cannot be written.
bool WriteStepOutputHeader();

// How many samples from index 1 a trace loop clears in its trace buffers before every trace:
// every place a step may have written for traces of `samples` samples (the transforms use up to
// twice the next power of two, at least 256 places), within the 65536 places of a buffer.
int32_t ClearedSampleCount(int64_t samples);

// Progress of a trace loop over `traces` input traces: every 50th trace the text "process trace
// no: " + index + " of " + traces, the preview of the current trace (not in the 3D scan edition,
// whose main form is "Snv3DScanForm"), the progress bar and the pending window messages (a click
// on Cancel among them).
class TraceLoopProgress {
 public:
  static constexpr int32_t kTracesPerStep = 50;

  TraceLoopProgress(int32_t traces, std::string_view mainFormName, std::function<void(const FilterArray&)> drawPreview);
  ~TraceLoopProgress();
  void AfterTrace(int32_t index, const FilterArray& trace);
  // Whether AfterTrace at `index` draws the trace it is given.
  bool ShowsTrace(int32_t index) const { return index % kTracesPerStep == 0 && drawPreview_; }

 private:
  int32_t traces_;
  int32_t position_ = 0;
  std::function<void(const FilterArray&)> drawPreview_;
};

}  // namespace processing
