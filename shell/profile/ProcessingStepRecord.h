#pragma once
// One processing step as stored in processing-flow files and in the processing history of a
// file header, and the flow of 40 steps. Also the form of a step being set up or run
// (ProcessingStep, the current one being StepGlobals.CurrentStep), which holds wider numbers
// than the record: storing keeps the low 16 bits, loading sign-extends.
#include <array>
#include <cstddef>
#include <cstdint>

#include "shell/profile/PackedRecord.h"
#include "shell/profile/ShortString.h"

namespace shell {

// Menu codes: which window, and so which step runner, a step belongs to.
inline constexpr int16_t FilterWindowMenuCode = 0;
inline constexpr int16_t TraceProcessingMenuCode = 10;

// 61 bytes, packed. An empty step name marks a free entry.
struct ProcessingStepRecord {
  ShortString StepName;                       // 0
  OneBasedArray<PackedInt16, 9> IntParams;    // 21; 1..8 used, 9 is 0 in history entries
  PackedInt16 MenuCode;                       // 39
  OneBasedArray<PackedFloat, 4> FloatParams;  // 41
  OneBasedArray<uint8_t, 4> ParamUsed;        // 57; 1 when FloatParams[i] belongs to the step
};

static_assert(sizeof(ProcessingStepRecord) == 61);
static_assert(offsetof(ProcessingStepRecord, IntParams) == 21);
static_assert(offsetof(ProcessingStepRecord, MenuCode) == 39);
static_assert(offsetof(ProcessingStepRecord, FloatParams) == 41);
static_assert(offsetof(ProcessingStepRecord, ParamUsed) == 57);

// Entries 1..40 in the order in which they run; the used entries are contiguous from entry 1.
inline constexpr int MaxProcessingSteps = 40;
using ProcessingFlow = OneBasedArray<ProcessingStepRecord, MaxProcessingSteps>;
static_assert(sizeof(ProcessingFlow) == 2440);

// The step being set up in a processing window or run by a step runner.
struct ProcessingStep {
  ShortString StepName;
  int32_t MenuCode = 0;
  std::array<int32_t, 9> IntParams{};  // 1..8, index 0 unused
  std::array<float, 5> FloatParams{};  // 1..4, index 0 unused
  std::array<bool, 5> ParamUsed{};     // 1..4, index 0 unused
};

}  // namespace shell
