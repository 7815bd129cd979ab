/*
 * Merges the primary trace file with the chosen second files into one output, by position, by
 * ensemble or as a mean. ProcessMergeFiles opens and checks the lines and hands them to a
 * MergeRun, which reads trace by trace and sends its output through one counting Write. The lines'
 * TracesRead counters tell which trace comes next in each file. A read leaves its trace header in
 * the global shell::Traces, from where it is copied before the next read.
 */
#include "processing/steps/MergeFiles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "headers/TraceHeaderInterpolation.h"
#include "platform/FileSystem.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/MultiFileLines.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

using P = MergeFilesParams;

// The counter written_ covers real and zero traces alike and numbers the output. A false from
// Read, PutBack, CopyEnsemble or Write ends the merge. The lines are only referenced and must stay
// until the merging method returns.
class MergeRun {
 public:
  // `lines`: the primary line first.
  MergeRun(StepRun& run, const StepRoutineCall& call, StepLines& lines, int32_t total)
      : run_(run), limit_(call.OutputTraceLimit), lines_(lines), total_(total) {
    run_.Progress().SetTotal(total);
  }

  // "attach profiles" (`attach`) and "merge inline": the traces in the order of their positions.
  void ByPosition(bool attach, double smallestStart) {
    const float increment = shell::FileHeader.TraceIncrement;
    for (int32_t j = 1; j <= total_; ++j) {
      size_t chosen = lines_.size();
      double x = 0;
      for (size_t k = 0; k < lines_.size(); ++k) {
        const StepLine& line = *lines_[k];
        if (line.TracesRead >= line.Traces) continue;
        const float lineIncrement = k == 0 ? increment : line.TraceIncrement;
        const double position = line.Start + line.TracesRead * static_cast<double>(lineIncrement);
        if (chosen == lines_.size() || position < x) chosen = k, x = position;
      }
      if (chosen == lines_.size()) return;
      // Output place n stands at smallestStart + n * increment. With start 0, increment 1, ten
      // traces written and the next at 12.4, 11.9 exceeds 10 and 11 but not 12, so two zero traces
      // go in first. An increment of 0 would never close the gap, hence the test.
      while (attach && increment > 0 && x - 0.5 * increment > smallestStart + written_ * static_cast<double>(increment)) {
        if (!WriteZeroTrace()) return;
      }
      if (!Read(*lines_[chosen])) return;
      // Checked after the read, so the line's counter moves on even when the trace is dropped.
      if (attach && OverlapDrops(chosen)) continue;
      shell::TTraceHeader header = shell::Traces.TraceHeader;
      header.EnsembleNumber = static_cast<int32_t>(chosen) + 1;
      if (!Write(header) || !run_.AfterTrace(j, *in_, *in_)) return;
    }
  }

  // "3D-files" and "3D-files meand.": ensemble by ensemble, the line of each file in turn (in
  // reverse order for every second ensemble with `meander`) as a line of its own.
  void ThreeDFiles(bool meander) {
    int32_t ensemble = 0;
    if (!FirstEnsemble(ensemble)) return;
    int32_t outputLine = ensemble;
    while (written_ < total_) {
      const bool reverse = meander && (ensemble - 1) % 2 != 0;
      for (size_t i = 0; i < lines_.size(); ++i) {
        StepLine& line = *lines_[reverse ? lines_.size() - 1 - i : i];
        if (!CopyEnsemble(line, ensemble, outputLine)) return;
        ++outputLine;
      }
      ++ensemble;
    }
  }

  // "stack profiles": the mean of the traces at each position.
  void Stack() {
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    const auto lines = static_cast<float>(lines_.size());
    const int32_t traces = lines_[0]->Traces;
    for (int32_t t = 1; t <= traces; ++t) {
      if (!Read(*lines_[0])) return;
      // Copied before the other lines are read, because their headers replace the global one; the
      // stacked trace carries the primary's.
      const shell::TTraceHeader header = shell::Traces.TraceHeader;
      std::copy_n(in_->begin(), samples + 1, sum_->begin());
      for (size_t i = 1; i < lines_.size(); ++i) {
        if (!Read(*lines_[i])) return;
        for (int32_t s = 1; s <= samples; ++s) (*sum_)[s] += (*in_)[s];
      }
      // Values 2, 4 and 6 of three lines give 4.
      for (int32_t s = 1; s <= samples; ++s) (*sum_)[s] /= lines;
      if (!Write(header, *sum_) || !run_.AfterTrace(t, *in_, *sum_)) return;
    }
  }

  int32_t ZeroTraces() const { return zeroTraces_; }

 private:
  // A line under way that has had fewer of its traces read than `chosen` holds the place.
  bool OverlapDrops(size_t chosen) const {
    // With 8 traces read from the chosen line and 3 of 10 from another, the chosen trace is
    // dropped. Lines not yet begun or already finished hold no place, so a line can carry on once
    // the other has ended.
    for (size_t k = 0; k < lines_.size(); ++k) {
      const StepLine& other = *lines_[k];
      if (k != chosen && other.TracesRead > 0 && other.TracesRead < other.Traces &&
          other.TracesRead < lines_[chosen]->TracesRead) {
        return true;
      }
    }
    return false;
  }

  // Reads one trace to learn the first ensemble number, then puts it back for CopyEnsemble. The
  // files' lines interleave in the output, so the line increment is divided by their number: 3
  // becomes 1 with three files.
  bool FirstEnsemble(int32_t& ensemble) {
    StepLine& primary = *lines_[0];
    if (primary.Traces == 0) return true;
    if (!Read(primary)) return false;
    ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    shell::FileHeader.LineIncrement /= static_cast<float>(lines_.size());
    return PutBack(primary);
  }

  // The traces of `ensemble` that come next in `line`, written as line `outputLine`. A line that
  // has traces left but not of this ensemble breaks the order of the 3D-files.
  bool CopyEnsemble(StepLine& line, int32_t ensemble, int32_t outputLine) {
    bool first = true;
    while (line.TracesRead < line.Traces) {
      if (!Read(line)) return false;
      shell::TTraceHeader header = shell::Traces.TraceHeader;
      // Only a mismatch on the first trace is an error; a later one marks the end of this
      // ensemble, and the trace goes back for the next pass.
      if (header.EnsembleNumber != ensemble) {
        if (first) {
          run_.Refuse("ensemble numbers of the 3D-files do not follow on - please check " + line.DataFile);
          run_.Fail();
          return false;
        }
        return PutBack(line);
      }
      first = false;
      header.EnsembleNumber = outputLine;
      if (!Write(header) || !run_.AfterTrace(written_, *in_, *in_)) return false;
    }
    return true;
  }

  // The trace just read of `line` stays unread.
  bool PutBack(StepLine& line) {
    // The counter goes down first because the seek uses the reduced value.
    --line.TracesRead;
    return line.File.Seek(line.TracesRead) || ReadFailed(line);
  }

  bool Read(StepLine& line) {
    return ReadLineTrace(line, *in_, shell::FileHeader.NumberOfSamples) || ReadFailed(line);
  }

  bool ReadFailed(const StepLine& line) {
    run_.Refuse("error during reading file " + line.DataFile);
    run_.Fail();
    return false;
  }

  bool WriteZeroTrace() {
    // The blank header would carry gain 0. The count kept here decides whether coordinates are
    // interpolated at the end.
    shell::TTraceHeader header{};
    header.Gain = 1;
    ++zeroTraces_;
    return Write(header, *zero_);
  }

  bool Write(const shell::TTraceHeader& header) { return Write(header, *in_); }

  bool Write(const shell::TTraceHeader& header, const FilterArray& samples) {
    // Zero traces count towards the limit too. With a limit of 1000 the thousandth trace is
    // written and the next attempt ends the merge.
    if (written_ >= limit_) {
      ReportTraceLimit(run_, limit_);
      return false;
    }
    ++written_;
    run_.Write(samples, header, written_);
    return !run_.Stopped();
  }

  StepRun& run_;
  int32_t limit_;
  StepLines& lines_;
  int32_t total_;
  int32_t written_ = 0;
  int32_t zeroTraces_ = 0;
  std::unique_ptr<FilterArray> in_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> sum_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> zero_ = std::make_unique<FilterArray>();
};

// The lines of the merge, the primary first, each open; false after the refusal's message.
bool OpenMergeLines(StepRun& run, int32_t arrangement, StepLines& lines) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::InputHeaderGlobals& input = shell::InputHeader;
  const std::vector<std::string>& names = ChosenSecondLines();
  for (const std::string& name : names) {
    if (platform::EqualsIgnoreCase(name, header.DataFileNames[1])) {
      run.Refuse("any secondary file = original file - not allowed");
      return false;
    }
  }
  if (RefuseWithoutOpenFileRoom(names.size() + 1, run)) return false;
  lines.push_back(PrimaryLine());
  for (const std::string& name : names) {
    std::unique_ptr<StepLine> line = ReadLineHeader(name);
    if (!line) {
      run.Fail();
      return false;
    }
    if (std::abs(line->TraceIncrement - input.InputTraceIncrement) > 1e-5F) {
      run.Refuse("traceincrements of the chosen profiles different");
      return false;
    }
    if (std::abs(line->TimeIncrement - input.InputTimeIncrement) > 1e-5F) {
      run.Refuse("timeincrements of the chosen profiles different");
      return false;
    }
    if (!OpenLine(*line)) {
      run.Refuse("error during opening second datafile " + name);
      return false;
    }
    // Stack reads one trace of each line per primary trace, so a shorter file would run out
    // midway.
    if (arrangement == P::Stack && line->Traces < input.InputNumberOfTraces) {
      run.Refuse("second datafile holds fewer traces than the original file " + name);
      return false;
    }
    lines.push_back(std::move(line));
  }
  if (!OpenLine(*lines[0])) {
    run.Refuse("error during opening inputfile " + header.DataFileNames[1]);
    return false;
  }
  return true;
}

// Secondary lines of one trace each at a regular spacing D > 0 give the output the increment D.
void TakeSingleTraceSpacing(const StepLines& lines) {
  const size_t m = lines.size() - 1;
  if (m < 2) return;
  for (size_t k = 1; k <= m; ++k) {
    if (lines[k]->Traces != 1) return;
  }
  float& increment = shell::FileHeader.TraceIncrement;
  // Starts 1, 1.5 and 2 give D = (2 - 1) / 2 = 0.5. A step that differs from D by more than a
  // tenth of the old increment leaves that increment as it is.
  const double d = (lines[m]->Start - lines[1]->Start) / static_cast<double>(m - 1);
  for (size_t k = 2; k <= m; ++k) {
    if (std::abs(lines[k]->Start - lines[k - 1]->Start - d) > 0.1 * increment) return;
  }
  if (d > 0) increment = static_cast<float>(d);
}

}  // namespace

void ProcessMergeFiles(StepRoutineCall& call) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput() || RefuseTooManyLines(ChosenSecondLines().size(), run)) return;
  const int32_t arrangement = step.IntParams[P::Arrangement];
  StepLines lines;
  if (!OpenMergeLines(run, arrangement, lines)) return;
  TakeSingleTraceSpacing(lines);
  int64_t total = 0;
  double smallestStart = lines[0]->Start;
  for (const auto& line : lines) {
    total += line->Traces;
    smallestStart = std::min(smallestStart, line->Start);
  }
  if (!run.Open()) return;
  MergeRun merge(run, call, lines, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
  if (arrangement == P::Attach || arrangement == P::Inline) merge.ByPosition(arrangement == P::Attach, smallestStart);
  else if (arrangement == P::ThreeDFiles || arrangement == P::ThreeDMeander) merge.ThreeDFiles(arrangement == P::ThreeDMeander);
  else if (arrangement == P::Stack) merge.Stack();
  // From here on merge refers to an emptied list, so only ZeroTraces may still be called on it.
  lines.clear();
  if (call.Cancel) run.DropOutput();
  // Divided only after the merge because ByPosition needs the undivided increment for the
  // primary's positions. Two files at 0.5 give 0.25.
  if (arrangement == P::Inline) header.TraceIncrement /= static_cast<float>(ChosenSecondLines().size() + 1);
  if (arrangement == P::Attach) {
    // 101 traces at 0.5 from 0 end at 50; with nothing written the end equals the start.
    const double end = smallestStart + std::max(run.WrittenTraces() - 1, 0) * static_cast<double>(header.TraceIncrement);
    shell::SetProfileStartEnd(smallestStart, end);
    header.ProfileStart = smallestStart;
    header.ProfileEnd = end;
  }
  run.Finish();
  if (!call.Failed && arrangement == P::Attach && merge.ZeroTraces() > 0) {
    // The zero traces get positions between their neighbours; a failure there has told its
    // message and leaves the merged traces as they are.
    const std::string output = shell::Globals.OutputFileName;
    bool failed = false;
    // Takes the output file by name, so it runs after Finish; the name is put back afterwards in
    // case the call changes it.
    io::InterpolateTraceHeaderCoordinates(output, false, true, false, failed, 0);
    shell::Globals.OutputFileName = output;
  }
}

}  // namespace processing
