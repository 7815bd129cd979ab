// The File item "profile sum spectrum/histogram" of the 2D data analysis window.
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/HistogramForm.h"

namespace analysis {

void TDataAnalysis::ProfileInformationClick() {
  if (HistogramForm == nullptr) HistogramForm = new THistogramForm(this);
  // Showing a hidden window computes it; a shown one computes again and comes to the front.
  if (HistogramForm->isVisible()) HistogramForm->FormShow();
  HistogramForm->show();
  HistogramForm->raise();
  HistogramForm->activateWindow();
}

}  // namespace analysis
