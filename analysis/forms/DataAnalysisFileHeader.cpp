// The file header edit of the 2D data analysis window's primary profile (File menu and tool
// button); in the quick-2D edition the geometry and processing dialog for a quick-loaded line.
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "io/forms/FileHeaderForm.h"
#include "platform/Prompter.h"
#include "plot/PlotChecks.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

#include <QPushButton>

namespace analysis {

void TDataAnalysis::EditFileHeader1Click(QObject* /*Sender*/) {
  if (shell::Globals.CrossholeMode) {
    // The trace-header table writes into the primary profile's header.
    CrossHole_ViewTraceHeaderClick();
    return;
  }
  const shell::GlobalState& g = shell::Globals;
  if (g.Quick2DMode && g.QuickImportedLine && Sonvexw2DQuickGeometry_Processing != nullptr) {
    // A line of the quick load: its header is set in the geometry and processing dialog.
    Sonvexw2DQuickGeometry_Processing->exec();
    SpeedButton6Click(Plot1);
    return;
  }
  const std::string dataFile = shell::FileHeader.DataFileNames[1];
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  if (!io::EditFileHeaderOf(dataFile, this)) return;
  bool failed = false;
  plot::CheckPlotRange(failed, dataFile, 1);
}

}  // namespace analysis
