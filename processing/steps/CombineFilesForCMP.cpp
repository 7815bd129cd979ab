#include "processing/steps/CombineFilesForCMP.h"

#include <algorithm>
#include <memory>

#include "platform/Progress.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/MultiFileLines.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using P = CombineFilesParams;

class CombineRun {
 public:
  CombineRun(StepRun& run, const StepRoutineCall& call, StepLines& lines)
      : run_(run), limit_(call.OutputTraceLimit), lines_(lines) {}

  // "single shots": every trace of file j (0 the primary) with ensemble and shot number j + 1
  // and its number in the file as receiver number.
  void SingleShots() {
    platform::Progress& progress = platform::CurrentProgress();
    const auto files = static_cast<int32_t>(lines_.size()) + 1;
    for (int32_t j = 0; j < files; ++j) {
      progress.SetText("processing file no: " + std::to_string(j + 1) + " of " + std::to_string(files) + " files");
      progress.ProcessPendingEvents();
      if (run_.Stopped()) return;
      const int32_t traces = j == 0 ? shell::InputHeader.InputNumberOfTraces : lines_[j - 1]->Traces;
      if (j > 0 && !OpenLine(*lines_[j - 1])) return FailOpen(*lines_[j - 1]);
      for (int32_t t = 1; t <= traces; ++t) {
        if (!Read(j)) return;
        shell::TTraceHeader header = shell::Traces.TraceHeader;
        header.EnsembleNumber = j + 1;
        header.ShotNumber = j + 1;
        header.ReceiverNumber = t;
        if (!Write(header)) return;
      }
      if (j > 0) lines_[j - 1]->File.Close();
    }
  }

  // "zero offset lines": for every position the primary trace, then the trace of each line at
  // it; with `geometry` the positions from the line's start and each file's separation.
  void ZeroOffsetLines(bool geometry) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const int32_t traces = shell::InputHeader.InputNumberOfTraces;
    for (int32_t t = 1; t <= traces; ++t) {
      if (!Read(0)) return;
      shell::TTraceHeader header = shell::Traces.TraceHeader;
      header.EnsembleNumber = 1;
      if (geometry) {
        header.ReceiverNumber = 1;
        header.ShotNumber = t;
        const double shot = h.ProfileStart + (t - 1) * static_cast<double>(h.TraceIncrement);
        SetPositions(header, shot, h.SRDistance);
      }
      if (!Write(header)) return;
      for (size_t i = 1; i <= lines_.size(); ++i) {
        if (!Read(static_cast<int32_t>(i))) return;
        shell::TTraceHeader second = shell::Traces.TraceHeader;
        if (geometry) {
          second.EnsembleNumber = static_cast<int32_t>(i) + 1;
          second.ReceiverNumber = static_cast<int32_t>(i) + 1;
          SetPositions(second, second.ShotX, lines_[i - 1]->SRDistance);
        } else {
          second.EnsembleNumber = 1;
          second.ReceiverNumber = static_cast<int32_t>(i) + 1;
        }
        if (!Write(second)) return;
      }
      if (!run_.AfterTrace(t, *in_, *in_)) return;
    }
  }

 private:
  static void SetPositions(shell::TTraceHeader& header, double shot, float separation) {
    header.ShotX = shot;
    header.RecX = shot + separation;
    header.CMPX = shot + (header.RecX - shot) * 0.5;
  }

  // The next trace of file j into the trace buffer, padded with zeros to the output's samples.
  bool Read(int32_t j) {
    if (j == 0) return run_.Read(*in_);
    StepLine& line = *lines_[static_cast<size_t>(j) - 1];
    if (ReadLineTrace(line, *in_, shell::FileHeader.NumberOfSamples)) return true;
    run_.Refuse("error during reading file " + line.DataFile);
    run_.Fail();
    return false;
  }

  bool Write(const shell::TTraceHeader& header) {
    if (written_ >= limit_) {
      ReportTraceLimit(run_, limit_);
      return false;
    }
    ++written_;
    run_.Write(*in_, header, written_);
    return !run_.Stopped();
  }

  void FailOpen(const StepLine& line) {
    run_.Refuse("error during opening second datafile " + line.DataFile);
    run_.Fail();
  }

  StepRun& run_;
  int32_t limit_;
  StepLines& lines_;
  int32_t written_ = 0;
  std::unique_ptr<FilterArray> in_ = std::make_unique<FilterArray>();
};

}  // namespace

void ProcessCombineFilesForCMP(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (shell::FileHeader.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  for (size_t i = 1; i <= 4; ++i) step.IntParams[i] = shell::RoundHalfEven(std::clamp(step.FloatParams[i], -1e9F, 1e9F));
  const std::vector<std::string>& names = ChosenSecondLines();
  if (RefuseTooManyLines(names.size(), run)) return;
  const bool zeroOffset = step.IntParams[P::Arrangement] == P::ZeroOffsetLines;

  // Every line is looked at before the output is begun: its header, that it opens, and for the
  // interleaving that it has a trace at every position of the primary line.
  if (zeroOffset && RefuseWithoutOpenFileRoom(names.size(), run)) return;
  StepLines lines;
  for (const std::string& name : names) {
    std::unique_ptr<StepLine> line = ReadLineHeader(name);
    if (!line) return run.Fail();
    if (!OpenLine(*line)) return run.Refuse("error during opening second datafile " + name);
    if (zeroOffset && line->Traces < shell::InputHeader.InputNumberOfTraces) {
      return run.Refuse("second datafile holds fewer traces than the original file " + name);
    }
    if (!zeroOffset) line->File.Close();
    lines.push_back(std::move(line));
  }
  if (!run.Open()) return;
  CombineRun combine(run, call, lines);
  if (zeroOffset) combine.ZeroOffsetLines(step.IntParams[P::NoGeometry] == 0);
  else combine.SingleShots();
  if (call.Cancel) run.DropOutput();
  run.Finish();
}

}  // namespace processing
