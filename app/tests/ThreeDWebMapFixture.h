#pragma once
// The running program with its 3D window open and the web map on scripted tiles of one colour
// (a project with ROHDATA, the API key set, x as longitude and y as latitude).
#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/FileSystem.h"
#include "platform/WebMercator.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace shell::testsupport {

// The colour of every tile.
inline const QColor kWebMapTileColour(90, 200, 120);

class ThreeDWebMapFixture : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    AfterStart();
    map_ = maps::GPSMapForm;
    ASSERT_NE(map_, nullptr);
    map_->TMSFNCMaps1->SetTileSource(std::make_unique<platform::testsupport::ScriptedTileSource>(
        tiles_.Path(), platform::testsupport::TileAnswer::AtOnce));
    GlobalSettings.GPSMapAPIKey = "test-key";
    io::ImportSettings.LatLongStoreCode = 1;  // x is the longitude, y the latitude
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (map_ != nullptr) map_->close();
    StartedProgramTest::TearDown();
  }
  // What a test needs of the started program before the map is taken.
  virtual void AfterStart() {}

  // The tiles of zoom level `zoom` around (latitude, longitude).
  void WriteTilesAround(double latitude, double longitude, int zoom) {
    const int column = static_cast<int>(platform::MercatorX(longitude, zoom)) / platform::MapTileSize;
    const int row = static_cast<int>(platform::MercatorY(latitude, zoom)) / platform::MapTileSize;
    QImage tile(platform::MapTileSize, platform::MapTileSize, QImage::Format_RGB32);
    tile.fill(kWebMapTileColour);
    for (int x = column - 4; x <= column + 4; ++x) {
      const QString dir = QString::fromStdString(tiles_ / (std::to_string(zoom) + "/" + std::to_string(x)));
      QDir().mkpath(dir);
      for (int y = row - 3; y <= row + 3; ++y) tile.save(dir + QStringLiteral("/%1.png").arg(y));
    }
  }

  platform::testsupport::TempFolder project_;
  platform::testsupport::TempFolder tiles_;
  threed::TSnv3DAnalysis* window_ = nullptr;
  maps::TGPSMapForm* map_ = nullptr;
};

}  // namespace shell::testsupport
