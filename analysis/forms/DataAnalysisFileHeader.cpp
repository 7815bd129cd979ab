// The file header edit of the 2D data analysis window's primary profile (File menu and tool
// button).
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/FileHeaderForm.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/Prompter.h"
#include "plot/PlotChecks.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

#include <QPushButton>

namespace analysis {

void TDataAnalysis::EditFileHeader1Click(QObject* /*Sender*/) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (shell::Globals.CrossholeMode) {
    // The trace-header table writes into the primary profile's header.
    if (io::TraceHeaderTabellaForm == nullptr) io::TraceHeaderTabellaForm = new io::TTraceHeaderTabellaForm(this);
    io::TabellaMode = 2;
    shell::ReadListedFileHeader(1);
    h.OutputHeaderFileName = h.HeaderFileName4;
    io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm;
    table->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    table->exec();
    delete table;
    io::TraceHeaderTabellaForm = nullptr;
    return;
  }
  const std::string dataFile = h.DataFileNames[1];
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  if (!io::EditFileHeaderOf(dataFile, this)) return;
  bool failed = false;
  plot::CheckPlotRange(failed, dataFile, 1);
}

}  // namespace analysis
