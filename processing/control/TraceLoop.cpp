#include "processing/control/TraceLoop.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/SequentialTraceReader.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

// Samples (input and output) one batch holds: batches long enough that the threads, woken once
// per batch, stay busy for a while, small enough that the two kept (8 MiB) mostly stay in the
// processor's caches between reading, working and writing.
constexpr int64_t kBatchSamples = int64_t{1} << 20;
constexpr int64_t kFewestBatchTraces = 64;
constexpr int64_t kMostBatchTraces = 8192;
// Parts of a batch per thread: a thread that is held up delays the batch by a small part only.
constexpr int32_t kPartsPerThread = 4;

// Clears samples kept+1..cleared of the trace (from 1 when none is kept).
void ClearTraceLoopBuffer(FilterArray& trace, int32_t cleared, int32_t kept = 0) {
  if (kept < cleared) std::fill(trace.begin() + 1 + kept, trace.begin() + 1 + cleared, 0.0F);
}

// The next input trace read and handed to the step; false when the loop ends there (`end`
// says how).
bool RunNextTraceAlone(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared,
                       TraceLoopEnd& end) {
  FilterArray& in = shell::Traces.TraceBuffer;
  ++run.CurrentTrace;
  ClearTraceLoopBuffer(in, cleared);
  ClearTraceLoopBuffer(run.Out, cleared);
  if (!shell::ReadTrace(run.Input, in, shell::InputHeader.InputNumberOfSamples)) {
    end = TraceLoopEnd::ReadFailed;
    return false;
  }
  const TraceAction action = step.Trace(run);
  if (action == TraceAction::Abort) {
    end = TraceLoopEnd::Aborted;
    return false;
  }
  progress.AfterTrace(run.LoopIndex, in);
  return !(run.Cancel || action == TraceAction::EndLoop);
}

// What a thread works in: its copy of the run state and its trace buffers, which are cleared
// like the loop's own before every trace.
struct TraceWorkspace {
  TraceWorkState State;
  std::unique_ptr<FilterArray> In = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> Out = std::make_unique<FilterArray>();
};

// Workspaces for the parts that run at the same time, made on first demand from the run state
// as the traces before the batches left it.
class TraceWorkspaces {
 public:
  explicit TraceWorkspaces(const TraceRun& run) : run_(run) {}

  std::unique_ptr<TraceWorkspace> Take() {
    const std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      std::unique_ptr<TraceWorkspace> workspace = std::move(free_.back());
      free_.pop_back();
      return workspace;
    }
    auto workspace = std::make_unique<TraceWorkspace>();
    workspace->State.Step = shell::StepGlobals.CurrentStep;
    workspace->State.Filter = run_.Filter;
    workspace->State.WorkCurve = std::make_unique<FilterArray>(run_.WorkCurve);
    return workspace;
  }

  void Give(std::unique_ptr<TraceWorkspace> workspace) {
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(workspace));
  }

 private:
  const TraceRun& run_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<TraceWorkspace>> free_;
};

// Input traces of a batch, their headers and their outputs, the samples packed, and the work
// of the threads on them. The samples of trace k (0-based) follow one place that stands for
// index 0 of a 1-based trace (the last sample of trace k - 1), so that the trace readers and
// writers take them where they lie.
struct TraceBatch {
  TraceBatch(int32_t inSamples, int32_t outSamples) : InSamples(inSamples), OutSamples(outSamples) {
    const int64_t perTrace = std::max<int64_t>(int64_t{inSamples} + outSamples, 1);
    Capacity = static_cast<int32_t>(std::clamp(kBatchSamples / perTrace, kFewestBatchTraces, kMostBatchTraces));
    In.resize(static_cast<size_t>(Capacity) * static_cast<size_t>(InSamples) + 1);
    Out.resize(static_cast<size_t>(Capacity) * static_cast<size_t>(OutSamples) + 1);
    Headers.resize(static_cast<size_t>(Capacity));
  }
  // Trace k as a 1-based trace: indices 1..InSamples (or OutSamples) are its samples.
  std::span<float> InTrace(int32_t k) { return {In.data() + Offset(k, InSamples), static_cast<size_t>(InSamples) + 1}; }
  std::span<float> OutTrace(int32_t k) {
    return {Out.data() + Offset(k, OutSamples), static_cast<size_t>(OutSamples) + 1};
  }
  static size_t Offset(int32_t k, int32_t samples) { return static_cast<size_t>(k) * static_cast<size_t>(samples); }

  int32_t InSamples;
  int32_t OutSamples;
  int32_t Capacity = 0;
  std::vector<float> In;
  std::vector<float> Out;
  std::vector<shell::TTraceHeader> Headers;  // without the stored samples
  int32_t Count = 0;         // traces read
  bool ReadFailed = false;   // the trace after them could not be read
  int32_t FirstTraceNo = 0;  // output trace number of the first
  std::unique_ptr<platform::ParallelPartsRun> Work;
};

// Reads up to `wanted` traces into the batch; a read failure ends them.
void ReadTraceBatch(SequentialTraceReader& reader, TraceBatch& batch, int32_t wanted) {
  batch.Count = 0;
  batch.ReadFailed = false;
  for (; batch.Count < wanted; ++batch.Count) {
    if (!reader.Read(batch.InTrace(batch.Count), batch.InSamples)) {
      batch.ReadFailed = true;
      return;
    }
    batch.Headers[static_cast<size_t>(batch.Count)] = static_cast<const shell::TTraceHeader&>(shell::Traces.TraceHeader);
  }
}

// Traces first..last-1 of the batch through the step in one workspace.
void ComputeTraceBatchPart(const LoopStep& step, TraceBatch& batch, TraceWorkspace& workspace, int32_t first,
                           int32_t last, int32_t cleared) {
  for (int32_t k = first; k < last; ++k) {
    const std::span<const float> in = batch.InTrace(k);
    std::copy(in.begin() + 1, in.end(), workspace.In->begin() + 1);
    ClearTraceLoopBuffer(*workspace.In, cleared, batch.InSamples);
    ClearTraceLoopBuffer(*workspace.Out, cleared);
    TraceWork work{workspace.State, *workspace.In, *workspace.Out, batch.FirstTraceNo + k};
    step.ComputeTrace(work);
    std::copy(workspace.Out->begin() + 1, workspace.Out->begin() + 1 + batch.OutSamples, batch.OutTrace(k).begin() + 1);
  }
}

// Begins the step on the traces of the batch on the kept threads, each part in a workspace.
void StartTraceBatch(const LoopStep& step, TraceBatch& batch, TraceWorkspaces& workspaces, int32_t cleared) {
  const int32_t count = batch.Count;
  const int32_t parts = std::min(count, kPartsPerThread * platform::ParallelWidth());
  if (parts == 0) return;
  batch.Work = std::make_unique<platform::ParallelPartsRun>(
      parts, [&step, &batch, &workspaces, count, parts, cleared](int part) {
        std::unique_ptr<TraceWorkspace> workspace = workspaces.Take();
        const auto bound = [count, parts](int p) { return static_cast<int32_t>(int64_t{count} * p / parts); };
        ComputeTraceBatchPart(step, batch, *workspace, bound(part), bound(part + 1), cleared);
        workspaces.Give(std::move(workspace));
      });
}

void FinishTraceBatch(TraceBatch& batch) {
  if (batch.Work) batch.Work->Finish();
  batch.Work.reset();
}

// Puts input trace k of the batch into the trace buffer, cleared as after a read.
void PutBatchInputTrace(TraceBatch& batch, int32_t k, int32_t cleared) {
  FilterArray& in = shell::Traces.TraceBuffer;
  const std::span<const float> samples = batch.InTrace(k);
  std::copy(samples.begin() + 1, samples.end(), in.begin() + 1);
  ClearTraceLoopBuffer(in, cleared, batch.InSamples);
}

// Writes the outputs of the batch in order, the header fields of the trace record holding each
// input trace again, and the trace buffer the input trace where the progress shows it and when
// the batch or the loop ends; false when the loop ends there (`end` says how).
bool WriteTraceBatch(TraceRun& run, TraceBatch& batch, TraceLoopProgress& progress, int32_t cleared,
                     TraceLoopEnd& end) {
  FilterArray& in = shell::Traces.TraceBuffer;
  for (int32_t k = 0; k < batch.Count; ++k) {
    ++run.CurrentTrace;
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = batch.Headers[static_cast<size_t>(k)];
    const TraceAction action = WriteRebuiltTrace(run, batch.OutTrace(k), TraceLimit::Untested);
    const bool put = k == batch.Count - 1 || action != TraceAction::Continue || progress.ShowsTrace(run.LoopIndex);
    if (put) PutBatchInputTrace(batch, k, cleared);
    if (action == TraceAction::Abort) {
      end = TraceLoopEnd::Aborted;
      return false;
    }
    progress.AfterTrace(run.LoopIndex, in);
    if (run.Cancel || action == TraceAction::EndLoop) {
      if (!put) PutBatchInputTrace(batch, k, cleared);
      return false;
    }
    ++run.LoopIndex;
  }
  if (!batch.ReadFailed) return true;
  ++run.CurrentTrace;
  end = TraceLoopEnd::ReadFailed;
  return false;
}

// The traces from run.LoopIndex on in batches, one output trace per input trace. While the
// kept threads work on one batch, the next is read and the one before is written (in order,
// with the progress, Cancel and write failures of the loop one trace at a time). The threads
// read the header globals meanwhile, so the writing waits for them when it changes the format.
TraceLoopEnd RunTraceBatches(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared) {
  const int32_t inputTraces = shell::InputHeader.InputNumberOfTraces;
  const int32_t outSamples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  const bool writeWhileWorking = run.OutputFormat == run.InputFormat;
  TraceWorkspaces workspaces(run);
  SequentialTraceReader reader(run.Input);
  TraceBatch batches[2] = {{shell::InputHeader.InputNumberOfSamples, outSamples},
                           {shell::InputHeader.InputNumberOfSamples, outSamples}};
  int32_t nextTrace = run.LoopIndex;
  int32_t nextTraceNo = run.OutputTraceCount + 1;
  const auto read = [&](TraceBatch& batch) {
    const auto wanted = static_cast<int32_t>(std::min<int64_t>(batch.Capacity, int64_t{inputTraces} - nextTrace + 1));
    ReadTraceBatch(reader, batch, std::max(wanted, 0));
    batch.FirstTraceNo = nextTraceNo;
    nextTrace += batch.Count;
    nextTraceNo += batch.Count;
  };
  TraceBatch* current = &batches[0];
  TraceBatch* next = &batches[1];
  read(*current);
  StartTraceBatch(step, *current, workspaces, cleared);
  TraceLoopEnd end = TraceLoopEnd::Done;
  for (;;) {
    next->Count = 0;
    next->ReadFailed = false;
    if (!current->ReadFailed && nextTrace <= inputTraces) read(*next);
    // The threads serve one batch at a time.
    FinishTraceBatch(*current);
    StartTraceBatch(step, *next, workspaces, cleared);
    if (!writeWhileWorking) FinishTraceBatch(*next);
    const bool goOn = WriteTraceBatch(run, *current, progress, cleared, end);
    if (!goOn || next->Count == 0) {
      FinishTraceBatch(*next);
      if (goOn && next->ReadFailed) WriteTraceBatch(run, *next, progress, cleared, end);
      return end;
    }
    std::swap(current, next);
  }
}

}  // namespace

TraceLoopEnd RunTraceLoop(TraceRun& run, const LoopStep& step, TraceLoopProgress& progress, int32_t cleared) {
  const int32_t inputTraces = shell::InputHeader.InputNumberOfTraces;
  TraceLoopEnd end = TraceLoopEnd::Done;
  for (run.LoopIndex = 1; run.LoopIndex <= inputTraces; ++run.LoopIndex) {
    // The first trace goes alone: what it sets up for the run is then in every workspace.
    if (run.LoopIndex > 1 && step.ComputeTrace != nullptr && run.Options.TracesAtOnce) {
      return RunTraceBatches(run, step, progress, cleared);
    }
    if (!RunNextTraceAlone(run, step, progress, cleared, end)) break;
  }
  return end;
}

}  // namespace processing
