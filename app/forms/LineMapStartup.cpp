#include "app/forms/LineMapStartup.h"

#include <memory>

#include "analysis/forms/DataAnalysis.h"
#include "maps/forms/MapFormsState.h"
#include "threed/forms/GenerateTimeslices.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallLineMapHooks() {
  // The window clears GenerateTimeslices when it is freed, also after a failed modal run.
  maps::LineMapHooks.ShowTimeSliceWindow = [](QWidget* owner) {
    const std::unique_ptr<threed::TGenerateTimeslices> window(
        threed::GenerateTimeslices != nullptr ? threed::GenerateTimeslices : new threed::TGenerateTimeslices(owner));
    window->exec();
  };
  maps::LineMapHooks.ResetDataAnalysis = [] {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->Reset1Click(nullptr);
  };
}

}  // namespace shell
