#pragma once
// The frame that the step routines share: the entry refusals, the input and output of a run,
// the progress of its passes with the two previews, and the history entry and output header at
// its end. A trace-by-trace routine runs
//
//   StepRun run(call);
//   if (TimeIncrement <= 0 || run.RefuseInputAsOutput() || <its own checks>) return;
//   if (!run.Open()) return;
//   for n = 1 .. NumberOfTraces: Read, compute, Write, and AfterTrace until it says stop;
//   run.Finish();
//
// A Cancel ends the loop at the next progress point (every 50 traces); the output then holds
// the traces written, with a header that counts them and the step in its history. A run that
// failed (a trace that cannot be read or written) leaves no output: an earlier output of the
// name stays as it was.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "processing/control/SequentialTraceReader.h"
#include "processing/control/StepRoutines.h"
#include "shell/profile/TraceRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

// The progress of a routine's passes over `traces` traces: its text line, the previews, the
// progress bar and the pending window messages (where a click on Cancel sets the cancel flag).
class StepProgress {
 public:
  static constexpr int32_t kTracesPerStep = 50;

  StepProgress(int32_t traces, const StepRoutineCall& call);
  ~StepProgress();
  StepProgress(const StepProgress&) = delete;
  StepProgress& operator=(const StepProgress&) = delete;

  // `text` + " no: " + n + " of " + traces + " traces" ("processing trace no: 50 of 500 traces").
  void Line(std::string_view text, int32_t n);
  // The total of the text from now on (a run over several files counts all their traces).
  void SetTotal(int32_t traces) { traces_ = traces; }
  // The input trace into the first preview, scaled to its largest amplitude, and the output
  // trace at the same scale into the second; nothing without images or in the 3D scan edition.
  void Previews(const FilterArray& input, const FilterArray& output);
  // The progress bar steps once and the pending window messages are handled.
  void Step();

 private:
  int32_t traces_;
  int32_t position_ = 0;
  const StepRoutineCall& call_;
};

class StepRun {
 public:
  explicit StepRun(StepRoutineCall& call);
  ~StepRun();
  StepRun(const StepRun&) = delete;
  StepRun& operator=(const StepRun&) = delete;

  // "inputfile name = output file name - please change processing label" when the input and the
  // output are one file: Cancel set, true.
  bool RefuseInputAsOutput();
  // An error box with `message`; Failed set.
  void Refuse(const std::string& message);
  // The run failed for a reason already told: Failed set, and Finish drops the output.
  void Fail();
  // Opens the input (and logs the step) and starts the output in the current data format with
  // records of the current sample count; clears Cancel for the trace loop. False, with a message
  // and Failed set, when either cannot be opened.
  bool Open();
  // Open with the output in `outputFormat`; the input is read in the current data format, which
  // the routine sets to the output's before its first Write.
  bool Open(int32_t outputFormat);
  // The next input trace (InputNumberOfSamples samples) into `samples` and Traces.TraceHeader,
  // read ahead of the routine on a thread of its own. A trace that cannot be read: "error during
  // reading file " + name, the run failed, false.
  bool Read(FilterArray& samples);
  // The next Read takes the first input trace again.
  void Rewind();
  // Input record `record` (from 0) as Read does; the next Read takes the record after it.
  bool ReadRecord(int64_t record, FilterArray& samples);
  // Writes samples[1..NumberOfSamples] (index 0 unused) as output trace `n` with `header` (its
  // TraceNumber := n, its NumberOfSamples := the output's). A failed write ends the run at the
  // next AfterTrace.
  void Write(std::span<const float> samples, const shell::TTraceHeader& header, int32_t n);
  // After output trace n: at every 50th trace, or when the run stops, the line "processing trace
  // no: ...", the previews of `input` and `output` and the progress step. False when the loop
  // ends here (Cancel or a failure).
  bool AfterTrace(int32_t n, const FilterArray& input, const FilterArray& output);
  bool Stopped() const { return call_.Cancel || failed_; }
  StepProgress& Progress() { return *progress_; }
  int32_t WrittenTraces() const { return written_; }
  // Finish drops the output, as after a failure: for the routines whose cancelled runs leave
  // nothing behind.
  void DropOutput() { failed_ = true; }

  // Ends the run. After a failure the output is dropped. Otherwise the output is put in place
  // and its header written with NumberOfTraces := the traces written and the step appended to
  // the processing history (a full history gets it as its 40th entry).
  void Finish();

 private:
  StepRoutineCall& call_;
  platform::RecordFile input_;
  std::unique_ptr<SequentialTraceReader> reader_;
  platform::AtomicFileWriter output_;
  std::unique_ptr<shell::TTraceRecord> record_;
  std::unique_ptr<StepProgress> progress_;
  int32_t written_ = 0;
  bool failed_ = false;
};

// Round((time - StartTime) / TimeIncrement), the sample index of a time on the current axis
// before any 1 is added (within +-1e9).
int32_t SampleOfTime(float time);

}  // namespace processing
