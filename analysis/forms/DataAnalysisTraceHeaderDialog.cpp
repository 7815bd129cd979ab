// The File menu's trace header dialog of the 2D data analysis window.
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/TraceHeaderForm.h"
#include "shell/profile/ProfileState.h"

namespace analysis {

void TDataAnalysis::TraceHeaderMenu1Click() {
  io::ShowTraceHeaderDialog(shell::FileHeader.DataFileNames[1], this, TraceHeaderMenu1);
}

}  // namespace analysis
