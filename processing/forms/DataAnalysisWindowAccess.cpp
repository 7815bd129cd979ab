/*
 * Looks up the registered 2D window afresh on each call, so a window that comes or goes later is
 * noticed, and skips a routine the window left empty.
 */
#include "processing/forms/DataAnalysisWindowAccess.h"

#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"

namespace processing {

void ResetDataAnalysisWindow(QObject* sender) {
  const plot::PlotOptionsHostWindow* host = plot::PlotOptionsHostFor(plot::HostDataAnalysis);
  if (host != nullptr && host->ResetPlot) host->ResetPlot(sender);
}

void ReplotDataAnalysisWindow(QObject* sender) {
  const plot::PlotOptionsHostWindow* host = plot::PlotOptionsHostFor(plot::HostDataAnalysis);
  if (host != nullptr && host->Replot) host->Replot(sender);
}

bool IsDataAnalysisWindow(const QObject* sender) {
  const plot::PlotOptionsHostWindow* host = plot::PlotOptionsHostFor(plot::HostDataAnalysis);
  // The null test on the sender keeps a missing sender from matching a host whose Window is null.
  return sender != nullptr && host != nullptr && sender == host->Window;
}

}  // namespace processing
