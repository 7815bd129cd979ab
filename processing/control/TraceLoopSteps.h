#pragma once
// The steps of the trace-processing runner that run in its own trace loop, by group. Each
// group file defines its steps; FindLoopStep looks a name up in all groups.
#include <span>
#include <string_view>

#include "processing/control/TraceRun.h"

namespace processing {

struct LoopStep {
  std::string_view Name;
  // After the input file is opened and before the output file is created: edit lists,
  // curves, and the output's sample count, start time and increments. False ends the run
  // (the step has shown its message and set Cancel or the failure flag).
  bool (*SetUp)(TraceRun& run) = nullptr;
  // One input trace (read into Traces.TraceBuffer with its header in Traces.TraceHeader).
  TraceAction (*Trace)(TraceRun& run) = nullptr;
  // Corrections of the output header before it is written; null when none.
  void (*Finish)(TraceRun& run) = nullptr;
  // Messages after the output header is written; null when none.
  void (*AfterHeader)(TraceRun& run) = nullptr;
  // What the step hands back after the header globals are the input's again; null when none.
  void (*AfterRun)(TraceRun& run) = nullptr;
  // For a step whose output trace comes from its input trace alone, once the first trace has
  // gone through Trace: the output of one trace, made on a worker thread from the work's own
  // state, reading no globals but the header values (FileHeader, InputHeader) and writing
  // none. The runner then works on several traces at once and writes each output like an
  // untested regular trace (WriteRebuiltTrace), in input order. Null when a trace needs the
  // run's counters, the trace record, other traces or what earlier traces left.
  void (*ComputeTrace)(TraceWork& work) = nullptr;
};

// The groups, each a list of its steps.
std::span<const LoopStep> TraceEditingLoopSteps();        // TraceEditingSteps.cpp
std::span<const LoopStep> TraceRangeLoopSteps();          // TraceRangeSteps.cpp
std::span<const LoopStep> TraceInterpolationLoopSteps();  // TraceInterpolationSteps.cpp
std::span<const LoopStep> ThreeDFileShiftLoopSteps();     // ThreeDFileShiftSteps.cpp
std::span<const LoopStep> GainLoopSteps();                // GainSteps.cpp
std::span<const LoopStep> TimeCorrectionLoopSteps();      // TimeCorrectionSteps.cpp
std::span<const LoopStep> SecondProfileLoopSteps();       // SecondProfileSteps.cpp

// The loop step of `name` (exact comparison), or null.
const LoopStep* FindLoopStep(std::string_view name);

}  // namespace processing
