#pragma once
// The state of one run of the filter step runner and the preparations its steps need before
// the first trace (FilterStepPreparations.cpp).
#include <cstdint>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "processing/control/TraceFilterDispatch.h"

namespace processing {

struct FilterRun {
  platform::RecordFile Input;
  platform::AtomicFileWriter Output;
  FilterArray In{};
  FilterArray Out{};
  FilterArray Reference{};  // reference or mean trace of "crosscorrelation", "background removal"
  TraceFilterRun Filter;
  ShapingFilterState Shaping;  // "shaping": the filter designed from the loaded wavelets
  int32_t OutputTraceCount = 0;
  int32_t ReferenceStart = 0;     // "crosscorrelation": the reference trace at the start
  int32_t LastEnsemble = 0;       // ensemble of the previous trace
  int32_t ReferenceEnsemble = 0;  // "background removal": the ensemble of the mean trace
  int32_t InputFormat = 0;
  int32_t OutputFormat = 0;       // 32-bit for the phase attributes of 16-bit data
  bool WriteFailed = false;
};

// The preparations by step name before the output file is created: thresholds, reference and
// mean traces, the output's sample axis and format. False (with a message, `failed` set) when
// the step cannot run on this input.
bool PrepareFilterStep(FilterRun& run, bool& failed);

// "crosscorrelation": the reference of the trace round(ReferenceTrace); the file is rewound.
void BuildCrosscorrelationReference(FilterRun& run);

// "background removal": the mean trace of the traces whose distances lie in
// StartDistance..EndDistance; the file is rewound.
void BuildMeanTrace(FilterRun& run);

// "background removal" by ensembles: StartDistance and EndDistance := the distances of the first
// and last trace of the ensemble starting at trace `first`, which becomes the reference ensemble.
void TakeEnsembleDistances(FilterRun& run, int32_t first);

}  // namespace processing
