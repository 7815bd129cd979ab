/*
 * Disables the windows on construction and enables them again on destruction, with locked_
 * carrying the list from one to the other.
 */
#include "processing/forms/ProcessingRunWindowLock.h"

#include "modelling/forms/ModellingForm.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "signal/ProcessingState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "velocity/forms/SnvNmoForm.h"

namespace processing {

ProcessingRunWindowLock::ProcessingRunWindowLock(bool modelling) {
  if (AnalysisWindowHandOver.EnableWindows) AnalysisWindowHandOver.EnableWindows(false);
  // A window that does not exist yet is passed as null, which Lock ignores.
  Lock(OneDProcessing);
  Lock(TraceInterpolationProcessing);
  Lock(threed::Snv3DAnalysis);
  Lock(velocity::SnvNmoForm);
  if (modelling) Lock(modelling::ModellingForm);
}

ProcessingRunWindowLock::~ProcessingRunWindowLock() {
  if (AnalysisWindowHandOver.EnableWindows) AnalysisWindowHandOver.EnableWindows(true);
  for (const QPointer<QWidget>& window : locked_) {
    // A QPointer turns null when its window is deleted, so a window destroyed during the run is
    // skipped here.
    if (window != nullptr) window->setEnabled(true);
  }
}

void ProcessingRunWindowLock::Lock(QWidget* window) {
  if (window == nullptr || !window->isEnabled()) return;
  window->setEnabled(false);
  locked_.emplace_back(window);
}

}  // namespace processing
