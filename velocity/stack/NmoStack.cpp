/*
 * Stacks or moveout-corrects the chosen ensembles of the current profile and writes the result as
 * a new data file with its header. RunNMOStack checks the request, prepares velocities and
 * statics, asks for the output name and hands the open files to one NmoStackRun. That run collects
 * the traces of each ensemble, reads those within the offset range and either sums them into one
 * output trace or writes each one corrected. Samples pass through the run's own buffers, while
 * each read replaces the header in shell::Traces that later steps change and write. The output is
 * committed only after a complete run, and only then do the header globals change from describing
 * the input to describing the output.
 */
#include "velocity/stack/NmoStack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/MappedReadFile.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/stack/NmoMoveout.h"
#include "velocity/stack/NmoVelocityTrace.h"
#include "velocity/stack/ResidualStatics.h"
#include "velocity/stack/StackOutputName.h"
#include "velocity/stack/StackSectionFinishing.h"

namespace velocity {
namespace {

constexpr int32_t kProgressStep = 10;  // ensemble numbers

// These modes write one trace per ensemble, at its end; the others write one per used input trace.
// The choice also decides whether section geometry is collected and finished.
bool StackMode(NMOStackMode mode) {
  return mode == NMOStackMode::NmoStack || mode == NMOStackMode::SlantStack ||
         mode == NMOStackMode::ResidualNmoStack || mode == NMOStackMode::ConstantVelocityStack;
}

// The modes that align every trace with the ensemble's pilot trace: two passes per ensemble.
bool AlignsResiduals(NMOStackMode mode) {
  return mode == NMOStackMode::ResidualNmoStack || mode == NMOStackMode::ResidualNmoCorrection;
}

// The slant stack takes its velocities from the request and the statics test moves nothing out, so
// neither is listed; the constant-velocity stack is not listed either.
bool NeedsTwoDModel(NMOStackMode mode) {
  return mode == NMOStackMode::NmoStack || mode == NMOStackMode::NmoCorrection ||
         mode == NMOStackMode::ResidualNmoStack || mode == NMOStackMode::ResidualNmoCorrection ||
         mode == NMOStackMode::InverseNmoCorrection;
}

const char* StepNameOf(NMOStackMode mode) {
  switch (mode) {
    case NMOStackMode::NmoStack:
    case NMOStackMode::ConstantVelocityStack:
      return "NMO-STACK";
    case NMOStackMode::SlantStack:
      return "SLANT-STACK";
    case NMOStackMode::NmoCorrection:
      return "NMO-correction";
    case NMOStackMode::InverseNmoCorrection:
      return "inverse NMO-correction";  // stored cut to 20 characters
    default:
      return "";
  }
}

std::string KindText(EnsembleKind kind) {
  switch (kind) {
    case EnsembleKind::Cmp:
      return "CMP-data";
    case EnsembleKind::Shot:
      return "shot-data";
    case EnsembleKind::Receiver:
      return "receiver-data";
    case EnsembleKind::Offset:
      return "";
  }
  return "";
}

// The message of the first check the request fails, none when it passes.
std::optional<std::string> RefusalOf(const NMOStackRequest& r) {
  const NMOStackMode mode = r.Mode;
  // Offset ensembles pass only for the three moveout corrections, which write trace by trace. They
  // have no common point at which a stack trace could be placed.
  if (r.Kind == EnsembleKind::Offset && mode != NMOStackMode::NmoCorrection &&
      mode != NMOStackMode::ResidualNmoCorrection && mode != NMOStackMode::InverseNmoCorrection) {
    return "stacking cannot be done on offset sorted data";
  }
  if (TwoDModelNames.empty() && NeedsTwoDModel(mode) && r.ModelKind == StackModelKind::NoModelFile) {
    return "no 1D model cuts found";
  }
  if (r.LastEnsemble <= 0) return "no ensembles choosen";
  // Run takes the ensemble number modulo this increment, so 0 must not get through. A negative one
  // may, since only its magnitude is used.
  if (r.EnsembleIncrement == 0) return "ensemble increment 0 - please enter an increment other than 0";
  // An increment of 0 is allowed and stacks the minimum velocity alone.
  if (mode == NMOStackMode::SlantStack && r.SlantVelocityIncrement < 0) {
    return "slant velocity increment < 0 - please enter an increment of at least 0";
  }
  // LinearOffsetLimits does an integer division by this value.
  if (r.MaxOffsetLinearIncrease && r.MaxOffsetLinearIncreaseValue == 0) {
    return "divisor of the max. offset linear increase 0 - please enter a divisor other than 0";
  }
  return std::nullopt;
}

// The signed offset of a trace in an ensemble of `kind`, from its header: twice the receiver's
// distance from the midpoint for CMP ensembles, the shot-receiver distance otherwise, negative
// where the receiver lies left of the midpoint or shot (right of the receiver for receiver
// ensembles).
float SignedOffset(EnsembleKind kind, const shell::TTraceRecord& h) {
  // Zero counts as positive: with a plain signum, a receiver at the midpoint's x but at another y
  // would lose its whole offset.
  const auto sign = [](double d) { return d < 0 ? -1.0 : 1.0; };
  switch (kind) {
    case EnsembleKind::Cmp:
      // A receiver at x = 110 with the midpoint at 100 and equal y gives 20, one at 90 gives -20.
      // The differences are formed in double and only the result is narrowed, so large coordinates
      // keep their precision. The moveouts use the square or the magnitude, so the sign does not
      // change which sample is taken.
      return static_cast<float>(2 * sign(h.RecX - h.CMPX) * std::hypot(h.RecX - h.CMPX, h.RecY - h.CMPY));
    case EnsembleKind::Receiver:
      return static_cast<float>(sign(h.ShotX - h.RecX) * std::hypot(h.ShotX - h.RecX, h.ShotY - h.RecY));
    default:
      return static_cast<float>(sign(h.RecX - h.ShotX) * std::hypot(h.RecX - h.ShotX, h.RecY - h.ShotY));
  }
}

// The position of an ensemble along the line: its first trace's midpoint, shot or receiver x.
double EnsemblePosition(EnsembleKind kind, const shell::TTraceRecord& h) {
  switch (kind) {
    case EnsembleKind::Cmp:
      return h.CMPX;
    case EnsembleKind::Receiver:
      return h.RecX;
    // Shot ensembles, and offset ensembles as well, take the shot x of their first trace.
    default:
      return h.ShotX;
  }
}

// The stack trace's coordinates become the ensemble point.
void PlaceAtEnsemblePoint(EnsembleKind kind, shell::TTraceRecord& h) {
  switch (kind) {
    case EnsembleKind::Cmp:
      // In each of the three kinds the receiver coordinates end up at the ensemble point, which is
      // why WriteStackTrace can read the point from RecX and RecY.
      h.RecX = h.ShotX = h.CMPX;
      h.RecY = h.ShotY = h.CMPY;
      break;
    case EnsembleKind::Shot:
      h.RecX = h.CMPX = h.ShotX;
      h.RecY = h.CMPY = h.ShotY;
      break;
    case EnsembleKind::Receiver:
      h.ShotX = h.CMPX = h.RecX;
      h.ShotY = h.CMPY = h.RecY;
      break;
    case EnsembleKind::Offset:
      break;
  }
}

// The passes of an ensemble: one, or the pilot and then the alignment in the residual statics
// correction.
enum class EnsemblePass { Single, Pilot, Alignment };
constexpr EnsemblePass kOnePass[] = {EnsemblePass::Single};
// The order matters: the pilot pass builds the velocity trace and the reference sum that the
// alignment pass uses.
constexpr EnsemblePass kTwoPasses[] = {EnsemblePass::Pilot, EnsemblePass::Alignment};

// One run over the ensembles, from the open input into the open output.
class NmoStackRun {
 public:
  // Keeps references to all five arguments, which must outlive the run. The sample count and
  // increment are declared before the buffers because members are initialised in declaration order
  // and the buffers depend on them. The pilot and the alignment get no samples in modes that do
  // not align.
  NmoStackRun(const NMOStackRequest& request, NmoVelocitySource& source, const ResidualStaticsTable& statics,
              const platform::MappedReadFile& input, platform::AtomicFileWriter& output)
      : r_(request),
        source_(source),
        statics_(statics),
        input_(input),
        output_(output),
        n_(shell::FileHeader.NumberOfSamples),
        dt_(shell::FileHeader.TimeIncrement),
        recordLength_(shell::TraceRecordLength()),
        trace_(static_cast<size_t>(n_) + 1, 0.0F),
        velocity_(static_cast<size_t>(n_) + 1, 0.0F),
        out_(static_cast<size_t>(n_) + 1, 0.0F),
        stack_(n_),
        pilot_(AlignsResiduals(request.Mode) ? n_ : 0),
        alignment_(AlignsResiduals(request.Mode) ? n_ : 0, request.ResidualTimeRange, dt_) {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    // The smallest of the three counts, so that no trace is used that the index, the geometry
    // arrays or the file lacks.
    traces_ = std::min({g.CMPIndexTraceCount, g.TraceCount, shell::FileHeader.NumberOfTraces});
    if (r_.MaxOffsetLinearIncrease) {
      // Without the option the table stays empty, which selects the plain loops in EnsembleStack.
      const int32_t nLin = LinearIncreaseSamples(r_.MaxOffsetLinearIncreaseMaxTime, dt_, n_);
      limits_ = LinearOffsetLimits(r_.MaximumStackOffset, r_.MaxOffsetLinearIncreaseValue, nLin, n_);
    }
  }

  // The ensemble loop; false when it stopped (a failed read, write or velocity trace, or Cancel).
  // The residual statics correction passes every chosen ensemble twice, each pass followed by the
  // progress point.
  bool Run() {
    const EnsembleIndex index(r_.Kind, traces_, r_.FirstEnsemble, r_.LastEnsemble);
    const int32_t step = std::abs(r_.EnsembleIncrement);
    const bool twoPasses = AlignsResiduals(r_.Mode);
    // Counted in 64 bits, so that the increment after the last ensemble cannot overflow even at
    // the largest 32-bit number.
    for (int64_t l = r_.FirstEnsemble; l <= r_.LastEnsemble; ++l) {
      const auto number = static_cast<int32_t>(l);
      // First ensemble 3 with an increment of 4 takes 3, 7, 11 and so on. Skipped numbers still
      // reach the progress point, so the bar moves over the whole range and Cancel works between
      // chosen ensembles.
      if ((l - r_.FirstEnsemble) % step != 0) {
        if (!ProgressPoint(number)) return false;
        continue;
      }
      for (const EnsemblePass pass : twoPasses ? std::span<const EnsemblePass>(kTwoPasses)
                                               : std::span<const EnsemblePass>(kOnePass)) {
        if (!Ensemble(index, number, pass)) return false;
        // The pilot pass is left out, so an ensemble counts once in either mode. A number without
        // traces counts too.
        if (pass != EnsemblePass::Pilot) ++ensemblesDone_;
        if (!ProgressPoint(number)) return false;
      }
    }
    return true;
  }

  int32_t TracesWritten() const { return written_; }
  int32_t EnsemblesDone() const { return ensemblesDone_; }
  double StartPosition() const { return startPosition_.value_or(0); }
  const StackSectionGeometry& Geometry() const { return geometry_; }

 private:
  // After every ensemble number divisible by 10: the progress line, the bar and the pending
  // window messages; false when Cancel was clicked.
  bool ProgressPoint(int32_t number) {
    // Cancel is therefore noticed only at numbers divisible by 10: in a run over 1 to 25, after
    // ensembles 10 and 20.
    if (number % kProgressStep != 0) return true;
    platform::Progress& progress = platform::CurrentProgress();
    progress.SetText("processing trace no: " + std::to_string(number) + " of " + std::to_string(r_.LastEnsemble) +
                     " ensembles");
    progressPosition_ += kProgressStep;
    progress.SetPosition(progressPosition_);
    // Must come before the flag is read, so that a click still waiting in the queue stops the run
    // here.
    progress.ProcessPendingEvents();
    return !platform::CancelProcessing;
  }

  bool Read(int32_t trace) {
    // Trace numbers start at 1, positions in the file at 0. The samples go to trace_ and the
    // header to shell::Traces.TraceHeader, replacing the one read before.
    if (shell::ReadTraceAt(input_, trace - 1, trace_, n_)) return true;
    platform::ShowError("error during reading inputfile " + shell::FileHeader.DataFileNames[1]);
    return false;
  }

  bool Write(shell::TTraceRecord& header, std::span<const float> samples) {
    shell::TraceGlobals& t = shell::Traces;
    shell::WriteTrace(output_.File(), samples, header, n_, output_.TargetPath(), recordLength_, t.WriteError);
    // No message here: the false result ends the run and RunNMOStack reports it. The count below
    // covers successful writes only and becomes the trace count of the output header.
    if (t.WriteError) return false;
    ++written_;
    return true;
  }

  bool Used(const EnsembleEntry& e) const {
    // Both ends belong to the range. The test uses the offset number of the trace, not its
    // distance.
    return e.OffsetNumber >= r_.MinimumStackOffset && e.OffsetNumber <= r_.MaximumStackOffset;
  }

  bool Ensemble(const EnsembleIndex& index, int32_t number, EnsemblePass pass) {
    // The list is shared state that every ensemble refills; after the run it holds the entries of
    // the last one.
    std::vector<EnsembleEntry>& entries = CMPGeometryArrays.EnsembleLists;
    CollectEnsembleTraces(index, number, entries);
    SortEnsembleTraces(r_.Kind, entries);
    // Entries start at index 1, so a size below 2 means no traces. Such an ensemble writes nothing
    // and is no error.
    if (entries.size() < 2) return true;
    stack_.Clear();
    if (pass == EnsemblePass::Pilot) pilot_.Clear();
    // Read for its header alone: the first trace after sorting gives the position, even if its
    // offset number lies outside the stacked range.
    if (!Read(entries[1].TraceNumber)) return false;
    const double position = EnsemblePosition(r_.Kind, shell::Traces.TraceHeader);
    if (!startPosition_) startPosition_ = position;
    // The alignment pass moves the traces out with the velocities of the pilot pass.
    if (NeedsVelocityTrace(r_.Mode) && pass != EnsemblePass::Alignment &&
        !BuildNmoVelocityTrace(source_, position, velocity_)) {
      return false;
    }
    if (r_.Mode == NMOStackMode::SlantStack) {
      if (!SlantStack(entries)) return false;
    } else {
      // Built anew in each pass. In a mode that needs no velocity trace, velocity_ still holds its
      // initial zeros and every sample would stay at its own time.
      const NormalMoveout moveout(velocity_, n_, dt_);
      for (size_t j = 1; j < entries.size(); ++j) {
        if (!Used(entries[j])) continue;
        if (!Read(entries[j].TraceNumber)) return false;
        if (!UseTrace(moveout, entries[j], pass)) return false;
      }
    }
    // The pilot pass writes nothing; it only hands its sum and trace count to the alignment.
    if (pass == EnsemblePass::Pilot) {
      alignment_.SetPilot(pilot_.Sum(), pilot_.Traces());
      return true;
    }
    // The corrections have already written their traces in UseTrace. A stack mode writes a trace
    // even when no trace lay in the offset range; its samples are then 0.
    return !StackMode(r_.Mode) || WriteStackTrace(position);
  }

  // One used trace (Traces holds it) in `pass`: added to the stack or the pilot, or written
  // corrected or shifted.
  bool UseTrace(const NormalMoveout& moveout, const EnsembleEntry& e, EnsemblePass pass) {
    shell::TTraceRecord& header = shell::Traces.TraceHeader;
    // Handled before any moveout: the trace is only shifted by the static of its shot and
    // receiver, and its header is written as it was read.
    if (r_.Mode == NMOStackMode::ResidualTestData) {
      ShiftTraceSamples(trace_, statics_.ShiftOf(e.ShotNumber, e.ReceiverNumber), n_, out_);
      return Write(header, out_);
    }
    const float x = SignedOffset(r_.Kind, header);
    if (pass == EnsemblePass::Pilot) {
      // Counted in the pilot and not in stack_, whose divisor must cover the alignment pass alone.
      pilot_.CountTrace();
      pilot_.AddMovedOut(moveout, x, trace_, e.OffsetNumber, limits_);
      return true;
    }
    stack_.CountTrace();
    if (pass == EnsemblePass::Alignment) {
      // The buffer belongs to alignment_. It has to hold the corrected trace before LagOf is
      // called, since LagOf gets no trace as an argument.
      processing::FilterArray& corrected = alignment_.Corrected();
      stack_.MoveOutInto(moveout, x, trace_, e.OffsetNumber, limits_, corrected);
      stack_.AddShifted(corrected, alignment_.LagOf());
    } else if (r_.Mode == NMOStackMode::InverseNmoCorrection) {
      stack_.AddInverseMovedOut(moveout, x, trace_, e.OffsetNumber, limits_);
    } else {
      stack_.AddMovedOut(moveout, x, trace_, e.OffsetNumber, limits_);
    }
    // In a stack mode the trace stays in the sum until WriteStackTrace takes the mean.
    if (StackMode(r_.Mode)) return true;
    header.EnsembleNumber = 1;
    header.FieldRecordNumber = 1;
    const bool written = Write(header, stack_.Sum());
    // Each correction starts from an empty sum; otherwise the next trace would be added to this
    // one or, in the inverse correction, compete with its magnitudes.
    stack_.Clear();
    return written;
  }

  bool SlantStack(const std::vector<EnsembleEntry>& entries) {
    // Counts both ends: 1000 to 3000 in steps of 500 gives 4 + 1 = 5 velocities. With a maximum of
    // 2900 the quotient 3.8 is cut to 3, so 4 velocities are used and the last is 2500.
    const int32_t velocities = r_.SlantVelocityIncrement > 0
                                   ? static_cast<int32_t>(std::trunc((r_.SlantMaximumVelocity - r_.SlantMinimumVelocity) /
                                                                     r_.SlantVelocityIncrement)) + 1
                                   : 1;
    for (int32_t j = 1; j <= velocities; ++j) {
      // AddSlant divides the offset by this value to get a time, so the factor has to bring it to
      // distance units per time unit. Multiplying by j - 1 avoids the rounding error that repeated
      // adding would build up.
      const float v = (r_.SlantMinimumVelocity + static_cast<float>(j - 1) * r_.SlantVelocityIncrement) *
                      source_.VelocityFactor;
      for (size_t k = 1; k < entries.size(); ++k) {
        if (!Used(entries[k])) continue;
        if (!Read(entries[k].TraceNumber)) return false;
        // All velocities go into the same sum, so a trace counts once for each: 24 traces at 5
        // velocities are divided by 120.
        stack_.CountTrace();
        stack_.AddSlant(SignedOffset(r_.Kind, shell::Traces.TraceHeader), v, dt_, trace_);
      }
    }
    return true;
  }

  bool WriteStackTrace(double position) {
    stack_.StackTrace(out_);
    // This is the header of the trace read last; fields not set below are carried into the stack
    // trace from it.
    shell::TTraceRecord& header = shell::Traces.TraceHeader;
    header.Distance = position;
    header.EnsembleNumber = 1;
    header.FieldRecordNumber = 1;
    PlaceAtEnsemblePoint(r_.Kind, header);
    // Must follow PlaceAtEnsemblePoint, which makes RecX and RecY the ensemble point.
    geometry_.AddStackTrace(position, header.RecX, header.RecY);
    return Write(header, out_);
  }

  const NMOStackRequest& r_;
  NmoVelocitySource& source_;
  const ResidualStaticsTable& statics_;
  const platform::MappedReadFile& input_;
  platform::AtomicFileWriter& output_;
  int32_t n_;
  float dt_;
  int32_t recordLength_;
  int32_t traces_ = 0;
  // The input trace, the ensemble's velocities and the output trace, each with n_ + 1 values and
  // index 0 unused. The velocities must survive from the pilot pass to the alignment pass.
  std::vector<float> trace_, velocity_, out_;
  std::vector<int32_t> limits_;
  EnsembleStack stack_;
  EnsembleStack pilot_;  // the sum of the pilot pass
  ResidualAlignment alignment_;
  // Empty until the first ensemble that has traces; StartPosition gives 0 if there was none.
  std::optional<double> startPosition_;
  StackSectionGeometry geometry_;
  int32_t written_ = 0;
  int32_t ensemblesDone_ = 0;
  int32_t progressPosition_ = 0;
};

bool OpenInput(const std::string& dataFile, platform::MappedReadFile& mapped) {
  platform::RecordFile file;
  // The record file serves only to find the data file and its path. It is closed again before the
  // same path is mapped for reading.
  if (!shell::OpenRewriteSource(file, dataFile)) return false;
  const std::string path = file.Path();
  file.Close();
  file.ClearIoResult();
  return mapped.Open(path);
}

void StartProgress(const NMOStackRequest& r) {
  const std::string range = ("from nr. " + std::to_string(r.FirstEnsemble) + " to " + std::to_string(r.LastEnsemble))
                                .substr(0, 20);
  platform::CurrentProgress().Start("Stacking will be done for " + KindText(r.Kind) + "\n" + range +
                                        " - please wait\n\n",
                                    r.LastEnsemble - r.FirstEnsemble + 1);
}

// The header globals for the output of `run`.
void DescribeOutput(const NMOStackRequest& r, const StackOutputName& name, const NmoStackRun& run,
                    NMOStackOutcome& outcome) {
  // These globals still describe the input, so whatever is not set here, such as the sample count
  // and time increment, carries over to the output.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = h.HeaderTraceCount = run.TracesWritten();
  h.ProfileName = name.Name;
  h.FileNameSpec = "NEIN";
  h.XAxisText = "distance [" + std::string(h.DistanceDimension.View()) + "]";
  h.SortingType = "zero offset";
  h.DataType = 0;
  // For the corrections outcome.Section keeps its defaults, and RunNMOStack skips the finishing
  // steps.
  if (StackMode(r.Mode)) outcome.Section = FinishStackSectionGeometry(run.Geometry(), r.Kind, run.StartPosition());
  shell::ProcessingStepRecord& entry = shell::StepGlobals.CurrentHistoryEntry;
  // Clears the shared entry, so that no field of an earlier step gets into this one. The same
  // entry then goes to the profile's history and to the sequence list.
  shell::ClearProcessingStep(entry);
  entry.StepName = StepNameOf(r.Mode);
  shell::AppendProcessingStep(entry, h.ProcessingHistory);
  shell::AppendProcessingStep(entry, processing::Sequence.SequenceList);
  h.OutputHeaderFileName = shell::HeaderFileNameFor(name.DataFile);
}

std::string FinishedText(NMOStackMode mode, const std::string& dataFile) {
  if (mode == NMOStackMode::NmoCorrection) return "NMO-correction finished for file " + dataFile;
  if (mode == NMOStackMode::InverseNmoCorrection) return "inverse NMO-correction finished for file " + dataFile;
  return "stack finished for file " + dataFile;
}

}  // namespace

// Sets `error` at the start and clears it only once data file and header are both written, so
// every early return reports failure. The outcome's DataFile is filled as soon as the data is
// committed; it can therefore be set although `error` is true, when the header could not be
// written.
NMOStackOutcome RunNMOStack(const NMOStackRequest& request, bool& error) {
  NMOStackOutcome outcome;
  shell::SaveFileHeaderGlobals();
  error = true;
  if (const std::optional<std::string> refusal = RefusalOf(request)) {
    platform::ShowError(*refusal);
    return outcome;
  }
  NmoVelocitySource source;
  // Velocities and statics come before the name dialog, so a failure there ends the run before the
  // user is asked or a file is begun.
  if (!PrepareNmoVelocitySource(request, source)) return outcome;
  ResidualStaticsTable statics;
  // Only the statics test draws shifts; in the other modes the table stays empty and is not read.
  if (request.Mode == NMOStackMode::ResidualTestData &&
      !DrawAndWriteResidualStatics(statics, CMPGeometryArrays.LastShot, CMPGeometryArrays.LastReceiver)) {
    return outcome;
  }
  const std::optional<StackOutputName> name = AskStackOutputName();
  if (!name) return outcome;

  platform::AtomicFileWriter output;
  if (!output.Begin(name->DataFile, shell::TraceRecordLength())) {
    output.IoResult();
    platform::ShowError("error during opening stack outputfile");
    return outcome;
  }
  platform::MappedReadFile input;
  if (!OpenInput(shell::FileHeader.DataFileNames[1], input)) {
    // The output has already been begun at this point and must be given up before returning.
    output.Abandon();
    platform::ShowError("error during opening inputfile");
    return outcome;
  }
  StartProgress(request);
  // Both flags are shared. A Cancel or write error left from an earlier run would otherwise count
  // against this one.
  platform::CancelProcessing = false;
  shell::Traces.WriteError = false;
  NmoStackRun run(request, source, statics, input, output);
  const bool completed = run.Run();
  platform::CurrentProgress().Finish();
  input.Close();
  platform::CancelProcessing = false;
  if (!completed) {
    output.Abandon();
    platform::ShowError("run stopped after " + std::to_string(run.EnsemblesDone()) +
                        " ensembles - nothing has been written to " + name->DataFile);
    return outcome;
  }
  // Up to here the header globals are unchanged, so a failed commit leaves them describing the
  // input.
  if (!output.Commit()) {
    output.IoResult();
    platform::ShowError("error during writing " + name->DataFile);
    return outcome;
  }
  outcome.DataFile = name->DataFile;
  outcome.TracesWritten = run.TracesWritten();
  shell::Globals.OutputFileName = name->DataFile;
  DescribeOutput(request, *name, run, outcome);
  if (!shell::WriteFileHeader(false)) return outcome;
  const StackSectionFinish& section = outcome.Section;
  StackSectionRange range{run.Geometry().MinimumPosition(), run.Geometry().MaximumPosition()};
  bool finishing = true;
  if (StackMode(request.Mode) && section.DistancesToRecalculate) {
    // A failed recalculation suppresses the equidistant offer below but is not reported as an
    // error of the run, since data file and header are already written.
    finishing = RecalculateStackDistances(name->DataFile, run.TracesWritten(), run.Geometry().LinearDistance(), range);
  }
  error = false;
  // Reset again, so that a Cancel during the recalculation does not carry over into the
  // equidistant step.
  platform::CancelProcessing = false;
  if (finishing && StackMode(request.Mode) && section.NotEquidistant) {
    OfferEquidistantStackSection(name->DataFile, section.NominalIncrement, range);
  }
  platform::ShowInformation(FinishedText(request.Mode, name->DataFile));
  return outcome;
}

}  // namespace velocity
