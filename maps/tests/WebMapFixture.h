#pragma once
// The web map window over the scripted map: tiles of one colour around the test's lines, made
// by the test in a folder, a key set, the scripted prompter answering, and profile lines whose
// receivers lie along a latitude.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cmath>
#include <string>

#include "analysis/AnalysisState.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/Prompter.h"
#include "platform/ScriptedPrompter.h"
#include "platform/WebMercator.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/TrackBar.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace maps::testsupport {

inline const QColor kTileColor(90, 200, 120);

// Receivers of line n lie on latitude 50 + n / 100, from longitude 8.6 east in steps of 0.0005.
inline double LineLatitude(int32_t line) { return 50.0 + line / 100.0; }
inline double TraceLongitude(int32_t trace) { return 8.6 + (trace - 1) * 0.0005; }

class WebMapFixture : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    platform::SetPrompter(&prompter_);
    shell::GlobalSettings.GPSMapAPIKey = "k-secret-42";
    io::ImportSettings.LatLongStoreCode = 1;
    form_ = std::make_unique<TGPSMapForm>();
    form_->MapAnswerTimeoutMs = 300;
    form_->TrbZoom->setValue(14);
    form_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    form_.reset();
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  // The map takes its tiles from the test's folder, answered as `answer` says; the tiles around
  // the lines are written for the map's zoom level.
  platform::testsupport::ScriptedTileSource& UseTiles(platform::testsupport::TileAnswer answer) {
    const int zoom = static_cast<int>(form_->TMSFNCMaps1->ZoomLevel());
    const int column = static_cast<int>(platform::MercatorX(TraceLongitude(1), zoom)) / platform::MapTileSize;
    const int row = static_cast<int>(platform::MercatorY(LineLatitude(1), zoom)) / platform::MapTileSize;
    QImage tile(platform::MapTileSize, platform::MapTileSize, QImage::Format_RGB32);
    tile.fill(kTileColor);
    for (int x = column - 4; x <= column + 4; ++x) {
      const QString dir = QString::fromStdString(
          (std::filesystem::path(tiles_.Path()) / std::to_string(zoom) / std::to_string(x)).string());
      QDir().mkpath(dir);
      for (int y = row - 3; y <= row + 3; ++y) tile.save(dir + QStringLiteral("/%1.png").arg(y));
    }
    auto source = std::make_unique<platform::testsupport::ScriptedTileSource>(tiles_.Path(), answer);
    platform::testsupport::ScriptedTileSource& kept = *source;
    form_->TMSFNCMaps1->SetTileSource(std::move(source));
    return kept;
  }

  // Profile line `line` of `traces` traces as `name` in the test folder; its header globals
  // describe it afterwards.
  std::string WriteLine(const std::string& name, int32_t line, int32_t traces = 20) {
    const std::string path = (std::filesystem::path(files_.Path()) / name).string();
    shell::testprofile::ProfileShape shape;
    shape.traces = traces;
    shape.samples = 4;
    const bool written = shell::testprofile::WriteSyntheticProfile(
        path, shape, [line](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
          header.RecX = TraceLongitude(t);
          header.RecY = LineLatitude(line);
        });
    EXPECT_TRUE(written) << path;
    return path;
  }

  // The 2D window shows `names` in slots 1.., the first with all its traces in window 1.
  void ShowInTwoDWindow(const std::vector<std::string>& names, int32_t firstTraces = 20) {
    plot::PlotGlobals.DataSlotCount = static_cast<int32_t>(std::max<size_t>(names.size(), 2));
    plot::PlotGlobals.ShowSecondLine = names.size() > 1;
    for (size_t i = 0; i < names.size(); ++i) shell::FileHeader.DataFileNames[i + 1] = names[i];
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(names.front());
    shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
    analysis::AnalysisWindow.Win[1].ShownXMin = 0;
    analysis::AnalysisWindow.Win[1].ShownXMax = firstTraces - 1;
  }

  void OpenFromTwoDWindow() { form_->FormShow(WebMapRequest(WebMapCaller::DataAnalysisGpsMap)); }

  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  platform::ScriptedPrompter prompter_;
  platform::testsupport::TempFolder files_;
  platform::testsupport::TempFolder tiles_;
  std::unique_ptr<TGPSMapForm> form_;
};

}  // namespace maps::testsupport
