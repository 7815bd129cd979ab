#pragma once
// The shared state of the 2D data analysis window and the windows beside it: a pointer to each
// window, null while it does not exist. ResetAnalysisFormsState sets them back to their start-up
// values.
#include "platform/SharedStateRegistry.h"

namespace analysis {

class TAdditional2ColumDataForm;
class TDataAnalysis;
class TDataZoomForm;
class TShowImageForm;
class TVideoSynchroForm;
class TWiggleWindowForm;

// The 2D data analysis window, the one instance created at start-up.
inline TDataAnalysis* DataAnalysis = nullptr;

// The options of the two-column data, created on first use by the 2D window.
inline TAdditional2ColumDataForm* Additional2ColumDataForm = nullptr;

// The zoom window (magnifying glass), the one instance created at start-up.
inline TDataZoomForm* DataZoomForm = nullptr;

// The image window, the one instance created at start-up.
inline TShowImageForm* ShowImageForm = nullptr;

// The video synchronisation window, the one instance created at start-up.
inline TVideoSynchroForm* VideoSynchroForm = nullptr;

// The single-trace wiggle window, the one instance created at start-up.
inline TWiggleWindowForm* WiggleWindowForm = nullptr;

// Every instance above back to its start-up value.
inline void ResetAnalysisFormsState() {
  DataAnalysis = nullptr;
  Additional2ColumDataForm = nullptr;
  DataZoomForm = nullptr;
  ShowImageForm = nullptr;
  VideoSynchroForm = nullptr;
  WiggleWindowForm = nullptr;
}

inline const bool AnalysisFormsStateResetRegistered = platform::RegisterSharedStateReset(&ResetAnalysisFormsState);

}  // namespace analysis
