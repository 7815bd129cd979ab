/*
 * Leaves the numbering to the trace header dialog's own button handler, after making sure that the
 * 2D window exists, that the file needs it and that the dialog is there.
 */
#include "analysis/forms/ThreeCompTraceHeaders.h"

#include <QToolButton>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/Prompter.h"
#include "signal/ThreeCompTraceHeaders.h"

namespace analysis {

void Check3CompTraceHeaders(const std::string& DataFileName) {
  if (DataAnalysis == nullptr || !processing::ThreeCompComponentsNeedNumbering(DataFileName)) return;
  if (io::TraceHeaderForm == nullptr) io::TraceHeaderForm = new io::TTraceHeaderForm(DataAnalysis);
  // The handler below is given only the button, so the file name has to be in the shared dialog
  // state before the call.
  io::TraceHeaderDialog.TraceHeaderFileName = DataFileName;
  // The 3-component button as Sender numbers components and ensembles in threes.
  io::TraceHeaderForm->Create3DButtonClick(DataAnalysis->Speed3Comp);
  platform::ShowInformation("3component traceheader values (ensembleno and component) have been automatically set");
}

}  // namespace analysis
