#pragma once
// The shared state of the processing windows: a pointer to each window, null while it does not
// exist. ResetProcessingFormsState sets them back to their start-up values.
#include "platform/SharedStateRegistry.h"

namespace processing {

class TOneDProcessing;
class TSequenceProcessing;
class TTraceInterpolationProcessing;
class TYGainManual;

// The filter window, the one instance created at start-up.
inline TOneDProcessing* OneDProcessing = nullptr;

// The sequence window, the one instance created at start-up.
inline TSequenceProcessing* SequenceProcessing = nullptr;

// The trace-processing window, the one instance created at start-up.
inline TTraceInterpolationProcessing* TraceInterpolationProcessing = nullptr;

// The manual gain-curve editor, the one instance created at start-up.
inline TYGainManual* YGainManual = nullptr;

// Every instance above back to its start-up value.
inline void ResetProcessingFormsState() {
  OneDProcessing = nullptr;
  SequenceProcessing = nullptr;
  TraceInterpolationProcessing = nullptr;
  YGainManual = nullptr;
}

inline const bool ProcessingFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetProcessingFormsState);

}  // namespace processing
