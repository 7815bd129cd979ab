#include "app/forms/WebMapStartup.h"

#include <QAction>
#include <QToolButton>
#include <memory>

#include "analysis/forms/DataAnalysis.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/webmap/NetworkTileSource.h"
#include "plot/PlotState.h"

namespace shell {

void InstallWebMap() {
  if (maps::GPSMapForm != nullptr) {
    maps::GPSMapForm->TMSFNCMaps1->SetTileSource(std::make_unique<platform::NetworkTileSource>());
  }
  // Closing the web map unticks "gps map" in the main program and releases the geometry view.
  maps::WebMapHooks.UntickDataAnalysisGpsMap = [] {
    if (plot::PlotHost.MainFormName == "SonvexWin" && analysis::DataAnalysis != nullptr) {
      analysis::DataAnalysis->gpsmap1->setChecked(false);
    }
  };
  maps::WebMapHooks.ReleaseCompleteGeometry = [] {
    if (analysis::DataAnalysis != nullptr) analysis::DataAnalysis->ViewCompleteGeometry->setChecked(false);
  };
}

}  // namespace shell
