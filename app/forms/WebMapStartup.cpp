#include "app/forms/WebMapStartup.h"

#include <QAction>
#include <QScrollArea>
#include <QToolButton>
#include <memory>

#include "analysis/forms/DataAnalysis.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/webmap/NetworkTileSource.h"
#include "plot/PlotState.h"
#include "threed/FixedArrayLines.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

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
  maps::WebMapHooks.UntickThreeDGpsMap = [] {
    if (threed::Snv3DAnalysis != nullptr) threed::Snv3DAnalysis->gpsmap3D->setChecked(false);
  };
  // The slice options of the web map replot and reset the 3D window and show the map in its
  // second image.
  maps::WebMapSliceHooks.ReplotThreeDWindow = [] {
    if (threed::Snv3DAnalysis != nullptr) threed::Snv3DAnalysis->PlotButtonClick(nullptr);
  };
  maps::WebMapSliceHooks.ResetThreeDWindow = [] {
    if (threed::Snv3DAnalysis != nullptr) threed::Snv3DAnalysis->Reset1Click(nullptr);
  };
  maps::WebMapSliceHooks.ShowMapInThreeDWindow = [](bool shown) {
    threed::TSnv3DAnalysis* window = threed::Snv3DAnalysis;
    if (window == nullptr) return;
    window->Second3DFile->setChecked(shown);
    window->Image2->setVisible(shown);
    window->ScrollBox2->setVisible(shown);
    window->Reset1Click(nullptr);
  };
  // The fixed-array window: its "gps map" unticked, and its lines' headers read as it reads them.
  maps::WebMapHooks.UntickFixedArrayGpsMap = [] {
    if (threed::FixedArray3D_Form != nullptr) threed::FixedArray3D_Form->gpsmap1->setChecked(false);
  };
  maps::WebMapSliceHooks.LoadFixedArrayLineHeader = [](int32_t line) { threed::LoadFixedArrayLineHeader(line); };
}

}  // namespace shell
