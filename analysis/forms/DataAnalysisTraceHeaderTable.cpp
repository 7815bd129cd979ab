// The trace-header table of the 2D data analysis window: the File menu's table item and what
// the table asks of this window.
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"

#include <QPushButton>

namespace analysis {

void TDataAnalysis::InstallTraceHeaderTableHooks() {
  io::TraceHeaderTable2DWindow.Replot2DWindow = [this] { SpeedButton6Click(Plot1); };
  io::TraceHeaderTable2DWindow.Reload2DWindowData = [this] { LoadDataClick(Plot1); };
  io::TraceHeaderTable2DWindow.UntickTraceGainMenu = [this] { adjusttracegain1->setChecked(false); };
}

void TDataAnalysis::TraceHeaderTabella1Click() {
  if (io::TraceHeaderTabellaForm == nullptr) io::TraceHeaderTabellaForm = new io::TTraceHeaderTabellaForm(this);
  io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm;
  table->ActualizeFileHeader->setVisible(true);
  table->ActualizeFromFileheader->setVisible(false);
  io::TabellaMode = 2;
  table->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  table->exec();
}

}  // namespace analysis
