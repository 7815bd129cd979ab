// The windows that the 3D data interpretation window opens.
#include <memory>

#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

void TSnv3DAnalysis::GenerateTimeslicesfrom2Dlines1Click() {
  // The window clears GenerateTimeslices when it is freed, also after a failed modal run.
  const std::unique_ptr<TGenerateTimeslices> window(GenerateTimeslices != nullptr ? GenerateTimeslices
                                                                                   : new TGenerateTimeslices(this));
  window->exec();
}

}  // namespace threed
