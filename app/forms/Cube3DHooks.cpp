/*
 * Fills the callbacks that link the trace header, pick, line map and 2D windows with the 3D cube.
 * Window pointers are read at the time of a call, so the hooks can be installed before the windows
 * exist.
 */
#include "app/forms/Cube3DHooks.h"

#include <string>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "maps/forms/MapFormsState.h"
#include "picks/forms/PickFormsState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallCube3DHooks() {
  // Assigns the whole structure, so a member not named here goes back to its default.
  io::TraceHeaderCube = {
      .ShowBoreholes = [](QWidget* owner, const std::string& dataFile) { threed::ShowProfileGeometryInCube(owner, dataFile); },
      .CloseCube = [] { threed::CloseCube3DForm(); }};
  picks::PickSaveCube.ShowMigration = [](QWidget* owner, const std::string& boreholeFile,
                                         const std::string& migrationFile) {
    threed::ShowBoreholeMigrationInCube(owner, boreholeFile, migrationFile);
  };
  // The line map's "3D-pick-cube": the cube in its pick mode, fed with the 2D window's picks.
  maps::LineMapHooks.ShowPickCube = [](QWidget* owner) {
    threed::TCube3DForm& cube = threed::CreateCube3DFormWhenMissing(owner);
    // The mode is set before the cube is shown, so it already holds when the window first appears.
    threed::CubeViewMode = 1;
    cube.show();
  };
  maps::LineMapHooks.PlotPicksIntoCube = [](int32_t count, const picks::TotalLineGraphRecord& picks) {
    // Picks that arrive without a cube are dropped; only ShowPickCube creates one for them.
    if (threed::Cube3DForm != nullptr) threed::Cube3DForm->PlotAct3DPicksInto3DCube(count, picks);
  };
  maps::LineMapHooks.ClosePickCube = [] { threed::CloseCube3DForm(); };
  threed::Cube3DView.EnableAnalysisWindow = [](bool enabled) {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->setEnabled(enabled);
  };
}

}  // namespace shell
