/*
 * Carries a step's traces from the input to a pending output, keeps the progress display going and
 * finally commits the output with its header or drops it. Input lengths come from InputHeader and
 * output lengths from FileHeader, so the two may differ. Once failed_ is set it stays set: Write
 * then does nothing, AfterTrace ends the loop and Finish drops the output.
 */
#include "processing/steps/StepFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/StepRunSupport.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {

StepProgress::StepProgress(int32_t traces, const StepRoutineCall& call) : traces_(traces), call_(call) {
  platform::CurrentProgress().Start("", traces);
}

StepProgress::~StepProgress() { platform::CurrentProgress().Finish(); }

void StepProgress::Line(std::string_view text, int32_t n) {
  platform::CurrentProgress().SetText(std::string(text) + " no: " + std::to_string(n) + " of " +
                                      std::to_string(traces_) + " traces");
}

void StepProgress::Previews(const FilterArray& input, const FilterArray& output) {
  const StepPreviewImages& images = call_.Previews;
  if (images.Input == nullptr || images.Output == nullptr || call_.MainFormName == "Snv3DScanForm") return;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const auto start = static_cast<float>(header.StartTime);
  float scale = 0;
  // The input is drawn first because this call settles the scale that the output's drawing then
  // reuses.
  PlotTraceInImage(input, *images.Input, start, shell::InputHeader.InputTimeIncrement,
                   shell::InputHeader.InputNumberOfSamples, 0, 1, false, true, scale);
  PlotTraceInImage(output, *images.Output, start, header.TimeIncrement, header.NumberOfSamples, 0, 2, false, false,
                   scale);
  if (images.Repaint) images.Repaint();
}

void StepProgress::Step() {
  platform::Progress& progress = platform::CurrentProgress();
  // Moves on by a full 50 even when a stop between two progress points brings the call early.
  position_ += kTracesPerStep;
  progress.SetPosition(position_);
  progress.ProcessPendingEvents();
}

StepRun::StepRun(StepRoutineCall& call) : call_(call) {}

StepRun::~StepRun() = default;

bool StepRun::RefuseInputAsOutput() { return processing::RefuseInputAsOutput(call_.Cancel); }

// Leaves failed_ alone, so this is meant for checks made before the trace loop; Fail also stops a
// run under way.
void StepRun::Refuse(const std::string& message) {
  platform::ShowError(message);
  call_.Failed = true;
}

void StepRun::Fail() {
  call_.Failed = true;
  failed_ = true;
}

bool StepRun::Open() { return Open(shell::FileHeader.DataFormat); }

bool StepRun::Open(int32_t outputFormat) {
  // The input records hold the input's samples, also where the output's differ.
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t outputSamples = header.NumberOfSamples;
  // The shared header carries the input's length only while the input is opened; the output's must
  // be back before BeginStepOutput, which lays out its records by it.
  header.NumberOfSamples = shell::InputHeader.InputNumberOfSamples;
  const bool opened = OpenStepInput(input_, call_.ClearLog, call_.Failed);
  if (opened) header.NumberOfSamples = outputSamples;
  if (!opened) return false;
  if (!BeginStepOutput(output_, outputFormat, call_.Failed)) {
    input_.Close();
    return false;
  }
  record_ = std::make_unique<shell::TTraceRecord>();
  progress_ = std::make_unique<StepProgress>(shell::FileHeader.NumberOfTraces, call_);
  // A Cancel left from before would end the loop at the first AfterTrace.
  call_.Cancel = false;
  return true;
}

bool StepRun::Read(FilterArray& samples) {
  if (!reader_) reader_ = std::make_unique<SequentialTraceReader>(input_);
  if (reader_->Read(samples, shell::InputHeader.InputNumberOfSamples)) return true;
  platform::ShowError("error during reading file " + shell::FileHeader.DataFileNames[1]);
  failed_ = true;
  return false;
}

void StepRun::Rewind() {
  // The reader works ahead on the same file, so it has to be gone before the position is moved.
  reader_.reset();
  shell::SeekRecord64(input_, 0);
}

bool StepRun::ReadRecord(int64_t record, FilterArray& samples) {
  reader_.reset();
  shell::SeekRecord64(input_, record);
  if (shell::ReadTrace(input_, samples, shell::InputHeader.InputNumberOfSamples)) return true;
  platform::ShowError("error during reading file " + shell::FileHeader.DataFileNames[1]);
  failed_ = true;
  return false;
}

void StepRun::Write(std::span<const float> samples, const shell::TTraceHeader& header, int32_t n) {
  if (failed_) return;
  // Assigns just the header part of the record; the caller's header stays unchanged by the two
  // values set next.
  static_cast<shell::TTraceHeader&>(*record_) = header;
  record_->TraceNumber = n;
  record_->NumberOfSamples = shell::FileHeader.NumberOfSamples;
  bool writeFailed = false;
  shell::WriteTrace(output_.File(), samples, *record_, shell::FileHeader.NumberOfSamples, output_.TargetPath(),
                    shell::TraceRecordLength(), writeFailed);
  if (writeFailed) failed_ = true;
  else ++written_;
}

bool StepRun::AfterTrace(int32_t n, const FilterArray& input, const FilterArray& output) {
  // A write that fails at trace 73 is noticed here at once, without waiting for trace 100.
  if (n % StepProgress::kTracesPerStep != 0 && !Stopped()) return true;
  progress_->Line("processing trace", n);
  progress_->Previews(input, output);
  progress_->Step();
  // Asked again because the events handled in Step may have set Cancel.
  return !Stopped();
}

void StepRun::Finish() {
  progress_.reset();
  // The reader uses input_ and must end before the file is closed.
  reader_.reset();
  input_.Close();
  if (!CommitStepOutput(output_, failed_, call_.Failed)) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // A run cancelled after 150 of 500 traces gets a header that counts 150.
  header.NumberOfTraces = header.HeaderTraceCount = written_;
  shell::RecordCurrentStep(header.ProcessingHistory);
  if (!WriteStepOutputHeader()) call_.Failed = true;
}

int32_t SampleOfTime(float time) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // Far beyond any trace either way; room is left for the steps' additions.
  constexpr double kFarAway = 1e9;
  // Limited before rounding so that the result fits 32 bits. Halves go to the even neighbour: time
  // 12, start 2 and increment 4 give 2.5 and so 2. The increment must be above 0.
  return shell::RoundHalfEven(std::clamp((time - header.StartTime) / header.TimeIncrement, -kFarAway, kFarAway));
}

}  // namespace processing
