#include "app/forms/Cube3DHooks.h"

#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "picks/forms/PickFormsState.h"
#include "threed/forms/Cube3DForm.h"

namespace shell {

void InstallCube3DHooks() {
  io::TraceHeaderCube = {
      .ShowBoreholes = [](QWidget* owner, const std::string& dataFile) { threed::ShowProfileGeometryInCube(owner, dataFile); },
      .CloseCube = [] { threed::CloseCube3DForm(); }};
  picks::PickSaveCube.ShowMigration = [](QWidget* owner, const std::string& boreholeFile,
                                         const std::string& migrationFile) {
    threed::ShowBoreholeMigrationInCube(owner, boreholeFile, migrationFile);
  };
  threed::Cube3DView.EnableAnalysisWindow = [](bool enabled) {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->setEnabled(enabled);
  };
}

}  // namespace shell
