#pragma once
// The state of one run of the trace-processing step runner and the pieces every loop step uses:
// counting and writing output traces under the output trace limit, and rebuilding the output
// trace header. The runner itself is TraceStepRunner.h; the loop steps are listed in
// TraceLoopSteps.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "processing/control/TraceFilterDispatch.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

// The most traces a run of a step that tests the limit writes.
inline constexpr int32_t MaxOutputTraces = 3000000;

// The controls of the trace-processing window that the runner reads, and what the plot engine
// derives for it.
struct TraceRunOptions {
  int32_t CMPCombineItemIndex = 0;         // `CMPCombineButtonBox`
  int32_t FKAntennaCharactItemIndex = 0;   // `FKAntennaCharactGroupBox`
  bool FKAntennaChecked = false;           // `FKAntennaCheckBox1`
  int32_t SpeckleItemIndex = 0;            // `SpeckleRadioGroup`
  bool TimeSlice = false;                  // `TimeSliceCheckBox`
  bool TrueDistanceSecondLine = false;     // "use coordinates"
  bool AttachSecondProfile = false;        // "Attach at end"
  bool MarkerInterpolUpdatePicks = false;  // "update actual picks"; unticked by the runner when it does not apply
  // Name of the program's main form: the output folder (BuildOutputFileName) and, for
  // "Snv3DScanForm", no preview drawing.
  std::string MainFormName;
  TraceFilterUnits Units;
  // Draws the current input trace into the window's preview every 50 traces; none draws nothing.
  std::function<void(const FilterArray& trace)> DrawPreviewTrace;
  // The 2D window's "sec.picks" button set down, before "markerinterpol" collects the carried
  // picks in the secondary picks; none does nothing.
  std::function<void()> ShowSecondaryPicks;
  // Opens the 2D window's pick-save form after "markerinterpol" replaced the actual picks by the
  // carried ones; none does nothing.
  std::function<void()> OpenPickSave;
  // The output trace limit (MaxOutputTraces; lower only to try the limit on small files).
  int32_t OutputTraceLimit = MaxOutputTraces;
  // Several traces at once on the kept worker threads (platform::RunParallelParts) for a step
  // that allows it (LoopStep::ComputeTrace); false: one trace after the other. The output is
  // the same.
  bool TracesAtOnce = true;
};

// What one input trace leads to.
enum class TraceAction {
  Continue,  // on with the next input trace
  EndLoop,   // the loop ends; the run finishes normally
  Abort,     // the run is aborted (AbortStepRun)
};

// Which limit a written trace is tested against: the regular output trace of an input trace
// ends the loop at the limit, an extra trace (duplicates, inserted and interpolated traces)
// aborts the run; some traces are not tested.
enum class TraceLimit { Regular, Extra, Untested };

// State a loop step keeps for one run beyond the common counters.
struct LoopStepState {
  virtual ~LoopStepState() = default;
};

struct TraceRun {
  TraceRun(TraceRunOptions& options, bool& cancel) : Options(options), Cancel(cancel) {}

  TraceRunOptions& Options;
  bool& Cancel;
  platform::RecordFile Input;
  platform::AtomicFileWriter Output;
  int32_t OutputTraceCount = 0;  // traces written so far
  int32_t CurrentTrace = 0;      // number of the input trace last read
  int32_t LoopIndex = 1;         // 1..InputNumberOfTraces; some steps advance it themselves
  int32_t EditIndex = 1;         // current entry of the edit list or range table
  int32_t InputFormat = 0;       // DataFormat of the input
  int32_t OutputFormat = 0;      // DataFormat of the output; a set-up may choose 32-bit floats
  bool FirstTrace = true;        // until the first trace has gone through ApplyFilterToTrace
  bool LimitReported = false;    // the trace-limit message has been shown
  bool WriteFailed = false;      // a trace could not be written
  // Edit ranges (EditValues.IntTable rows 1 and 3) after merging, and the value range of the
  // edit list.
  int32_t EditRangeCount = 0;
  float MinEditValue = 1e20F;
  float MaxEditValue = -1e20F;
  int32_t BaseShift = 0;  // samples
  // Samples of the input trace are Traces.TraceBuffer; these are the output trace, a per-sample
  // curve of the gain steps and the dispatcher's second trace.
  FilterArray Out{};
  FilterArray WorkCurve{};
  FilterArray Aux{};
  shell::TTraceRecord OutHeader{};
  TraceFilterRun Filter;
  std::unique_ptr<LoopStepState> StepState;
};

// A worker's own copies of the per-run state that a step reads while it works on a trace (the
// current step, the dispatcher's run state and the work curve), taken after the first trace,
// so that no two threads share them.
struct TraceWorkState {
  shell::ProcessingStep Step;
  TraceFilterRun Filter;
  std::unique_ptr<FilterArray> WorkCurve;
};

// One input trace handed to a worker: its samples (1..InputNumberOfSamples), the output trace
// to fill and the number the output trace gets.
struct TraceWork {
  TraceWorkState& State;
  FilterArray& In;
  FilterArray& Out;
  int32_t TraceNo = 0;
};

// OutHeader := the current trace header with TraceNumber := OutputTraceCount and
// NumberOfSamples := the output's sample count.
void BuildOutputTraceHeader(TraceRun& run);

// OutputTraceCount += 1, testing the limit unless `limit` is Untested. At the limit the count
// stays, "max. traces of 3000000 reached" is shown once and false is returned.
bool CountOutputTrace(TraceRun& run, TraceLimit limit);

// Writes samples 1..NumberOfSamples of `samples` with OutHeader. A failed write sets Cancel
// and WriteFailed and returns false.
bool WriteOutHeaderTrace(TraceRun& run, std::span<const float> samples);

// The usual write of a kept trace: counted with `limit`, header rebuilt, written. The action
// the loop takes afterwards: at the limit or after a failure EndLoop for a regular trace and
// Abort for an extra one.
TraceAction WriteRebuiltTrace(TraceRun& run, std::span<const float> samples, TraceLimit limit);

// The action after a trace whose write has succeeded or failed (`written`) at `limit`.
TraceAction ActionAfterWrite(const TraceRun& run, bool written, TraceLimit limit);

}  // namespace processing
