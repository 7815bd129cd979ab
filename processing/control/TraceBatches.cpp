#include "processing/control/TraceBatches.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ParallelParts.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"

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

// What a thread works in: its compute and its trace buffers.
struct TraceWorkspace {
  TraceBatchCompute Compute;
  std::unique_ptr<FilterArray> In = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> Out = std::make_unique<FilterArray>();
};

// Workspaces for the parts that run at the same time, made on first demand.
class TraceWorkspaces {
 public:
  explicit TraceWorkspaces(const std::function<TraceBatchCompute()>& make) : make_(make) {}

  std::unique_ptr<TraceWorkspace> Take() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        std::unique_ptr<TraceWorkspace> workspace = std::move(free_.back());
        free_.pop_back();
        return workspace;
      }
    }
    auto workspace = std::make_unique<TraceWorkspace>();
    workspace->Compute = make_();
    return workspace;
  }

  void Give(std::unique_ptr<TraceWorkspace> workspace) {
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(workspace));
  }

 private:
  const std::function<TraceBatchCompute()>& make_;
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
  int32_t FirstTraceNo = 0;  // traceNo of the first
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

// Traces first..last-1 of the batch through the compute of one workspace.
void ComputeTraceBatchPart(TraceBatch& batch, TraceWorkspace& workspace, int32_t first, int32_t last,
                           int32_t cleared) {
  for (int32_t k = first; k < last; ++k) {
    const std::span<const float> in = batch.InTrace(k);
    std::copy(in.begin() + 1, in.end(), workspace.In->begin() + 1);
    ClearTraceBuffer(*workspace.In, cleared, batch.InSamples);
    ClearTraceBuffer(*workspace.Out, cleared);
    workspace.Compute(*workspace.In, *workspace.Out, batch.FirstTraceNo + k);
    std::copy(workspace.Out->begin() + 1, workspace.Out->begin() + 1 + batch.OutSamples, batch.OutTrace(k).begin() + 1);
  }
}

// Begins the traces of the batch on the kept threads, each part in a workspace.
void StartTraceBatch(TraceBatch& batch, TraceWorkspaces& workspaces, int32_t cleared) {
  const int32_t count = batch.Count;
  const int32_t parts = std::min(count, kPartsPerThread * platform::ParallelWidth());
  if (parts == 0) return;
  batch.Work = std::make_unique<platform::ParallelPartsRun>(parts, [&batch, &workspaces, count, parts, cleared](int part) {
    std::unique_ptr<TraceWorkspace> workspace = workspaces.Take();
    const auto bound = [count, parts](int p) { return static_cast<int32_t>(int64_t{count} * p / parts); };
    ComputeTraceBatchPart(batch, *workspace, bound(part), bound(part + 1), cleared);
    workspaces.Give(std::move(workspace));
  });
}

void FinishTraceBatch(TraceBatch& batch) {
  if (batch.Work) batch.Work->Finish();
  batch.Work.reset();
}

// Hands the outputs of the batch to Take in order; false when the loop ends there.
bool TakeTraceBatch(const TraceBatchLoop& loop, TraceBatch& batch) {
  for (int32_t k = 0; k < batch.Count; ++k) {
    static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = batch.Headers[static_cast<size_t>(k)];
    if (!loop.Take(batch.InTrace(k), batch.OutTrace(k), k == batch.Count - 1)) return false;
  }
  return true;
}

}  // namespace

void ClearTraceBuffer(FilterArray& trace, int32_t cleared, int32_t kept) {
  if (kept < cleared) std::fill(trace.begin() + 1 + kept, trace.begin() + 1 + cleared, 0.0F);
}

TraceBatchesEnd RunTraceBatches(SequentialTraceReader& reader, const TraceBatchLoop& loop) {
  TraceWorkspaces workspaces(loop.MakeCompute);
  TraceBatch batches[2] = {{loop.InSamples, loop.OutSamples}, {loop.InSamples, loop.OutSamples}};
  int32_t traceNo = loop.FirstTraceNo;
  int32_t left = loop.Traces;
  const auto read = [&](TraceBatch& batch) {
    ReadTraceBatch(reader, batch, std::clamp(left, 0, batch.Capacity));
    batch.FirstTraceNo = traceNo;
    traceNo += batch.Count;
    left -= batch.Count;
  };
  TraceBatch* current = &batches[0];
  TraceBatch* next = &batches[1];
  read(*current);
  StartTraceBatch(*current, workspaces, loop.Cleared);
  for (;;) {
    next->Count = 0;
    next->ReadFailed = false;
    if (!current->ReadFailed && left > 0) read(*next);
    // The threads serve one batch at a time.
    FinishTraceBatch(*current);
    StartTraceBatch(*next, workspaces, loop.Cleared);
    if (!loop.WriteWhileWorking) FinishTraceBatch(*next);
    if (!TakeTraceBatch(loop, *current)) {
      FinishTraceBatch(*next);
      return TraceBatchesEnd::Stopped;
    }
    if (current->ReadFailed) {
      FinishTraceBatch(*next);
      return TraceBatchesEnd::ReadFailed;
    }
    if (next->Count == 0) {
      FinishTraceBatch(*next);
      if (!next->ReadFailed) return TraceBatchesEnd::Done;
      return TraceBatchesEnd::ReadFailed;
    }
    std::swap(current, next);
  }
}

}  // namespace processing
