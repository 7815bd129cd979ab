// The windows that the 3D data interpretation window opens.
#include <memory>

#include "plot/PlotState.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/ModalWindowRun.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

void TSnv3DAnalysis::EnterScan3DClick() {
  // In the 3D scan edition the scan window is the program's main window: it is brought forward,
  // never freed.
  if (plot::PlotHost.MainFormName == "Snv3DScanForm" && Snv3DScanForm != nullptr) {
    Snv3DScanForm->show();
    Snv3DScanForm->raise();
    Snv3DScanForm->activateWindow();
    return;
  }
  if (Snv3DScanForm == nullptr) Snv3DScanForm = new TSnv3DScanForm(this);
  {
    const std::unique_ptr<TSnv3DScanForm> window(Snv3DScanForm);
    RunWindowModally(*window);
    Snv3DScanForm = nullptr;
  }
  FormActivate(EnterScan3D);
}

void TSnv3DAnalysis::GenerateTimeslicesfrom2Dlines1Click() {
  // The window clears GenerateTimeslices when it is freed, also after a failed modal run.
  const std::unique_ptr<TGenerateTimeslices> window(GenerateTimeslices != nullptr ? GenerateTimeslices
                                                                                   : new TGenerateTimeslices(this));
  window->exec();
}

}  // namespace threed
