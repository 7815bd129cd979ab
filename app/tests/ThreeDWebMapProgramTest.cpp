// The 3D window of the running program with the web map: with "gps map" ticked a mouse move over
// a cut marks the place of the view's rule on the picture of the map, a ring of radius 5 in the
// 3D window's position colour.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/ThreeDWebMapFixture.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapColorScale.h"
#include "maps/forms/MapFormsState.h"
#include "platform/FileSystem.h"
#include "platform/WebMercator.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/ScriptedTileSource.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/tests/CutPictureProbe.h"

namespace shell {
namespace {

// Checks that moving the mouse over an x-cut draws a red ring at the matching place on the map's
// picture. The test turns the cursor's pixel back into a coordinate, writes map tiles around that
// place, shows the map there and only then sends the moves. Places on the map are given as
// latitude first, so the block's y comes before its x.
class ThreeDWebMapProgramTest : public testsupport::ThreeDWebMapFixture {
 protected:
  // ROHDATA/BLOCK.DAT: 3 lines along x, 1 apart, of 40 traces 0.001 apart, loaded into window 1.
  void LoadBlock() {
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(
        file, {120, 64, 3, 0.001F, 0.5F, 0.0}, [](int32_t n, TTraceRecord& header, SampleArray& trace) {
          header.EnsembleNumber = (n - 1) / 40 + 1;
          for (int32_t s = 1; s <= 64; ++s) trace[s] = float(10 * s);
        }));
    ASSERT_TRUE(programtest::LoadLinesAlongX(*window_, prompter_, file));
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded);
  }
};

TEST_F(ThreeDWebMapProgramTest, AMoveOverAnXCutMarksTheCutAndTheCursorOnTheMapInRedOfRadiusFive) {
  LoadBlock();
  // A failed ASSERT inside LoadBlock returns from LoadBlock only, so the test has to stop itself
  // here.
  ASSERT_FALSE(HasFailure());
  window_->TrackBar2->setValue(20);
  ASSERT_TRUE(threed::Analysis3D.XCutsMode);
  // The x-cut of trace 20 stands at x = 0.019; the cursor half-way across its lines at y = 1.
  const threed::CutWindowRect r = threed::testsupport::ScrollPlotRect(*window_);
  const threed::CutViewState& v = threed::CutView;
  const int32_t x = r.Left + static_cast<int32_t>(std::nearbyint((1.0 - v.WindowXMin[1]) / v.WindowUnitsPerPixelX[1]));
  const int32_t y = (r.Top + r.Bottom) / 2;
  // The pixel was rounded, so the y it really stands for is worked out again; tiles, map view and
  // expected ring all use this value instead of 1.0.
  const double cursorY = v.WindowXMin[1] + (x - r.Left) * v.WindowUnitsPerPixelX[1];
  ASSERT_NEAR(cursorY, 1.0, 0.02);
  constexpr double kCutX = 0.019;

  WriteTilesAround(cursorY, kCutX, static_cast<int>(map_->TMSFNCMaps1->ZoomLevel()));
  maps::WebMapRequest request(maps::WebMapCaller::ThreeDGpsMap);
  request.View3DXStart = kCutX - 0.0005;
  request.View3DXEnd = kCutX + 0.0005;
  request.View3DYStart = cursorY - 0.0005;
  request.View3DYEnd = cursorY + 0.0005;
  map_->FormShow(request);
  map_->show();
  map_->ResetPosition(false);
  // Blue as the map's line colour keeps that line from being counted as red ring pixels.
  maps::SetButtonColor(*map_->LineColor, platform::clBlue);
  map_->ShowLinePosition->click();
  ASSERT_TRUE(map_->ShowLinePosition->isChecked());
  map_->UseBitmapImage->setChecked(true);
  ASSERT_TRUE(map_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();

  window_->gpsmap3D->setChecked(true);
  // The same place is sent four times, and the repeats must leave no red away from the ring.
  for (int move = 0; move < 4; ++move) window_->Image1MouseMove(window_->Image1, Qt::NoButton, x, y);

  const platform::Point at = map_->PixelMapping().ToPixel({cursorY, kCutX});
  const QImage& picture = map_->Image1->Picture().Image();
  ASSERT_TRUE(picture.rect().contains(at.x, at.y));
  int ring = 0;
  int outside = 0;
  for (int dy = -12; dy <= 12; ++dy) {
    for (int dx = -12; dx <= 12; ++dx) {
      // Near the picture's edge part of the 25 by 25 square has no pixels to read.
      if (!picture.rect().contains(at.x + dx, at.y + dy)) continue;
      const bool red = picture.pixelColor(at.x + dx, at.y + dy) == QColor(Qt::red);
      const double distance = std::hypot(dx, dy);
      // Offset (3, 4) has distance 5 and counts for the ring. Pixels between 6 and 7.5 enter
      // neither count, which leaves room for the ring's uneven rim.
      if (distance >= 4 && distance <= 6) ring += red ? 1 : 0;
      if (distance >= 7.5) outside += red ? 1 : 0;
    }
  }
  // A circle of radius 5 is about 31 pixels round, so more than 20 means most of it is there.
  EXPECT_GT(ring, 20) << "the ring of radius 5 around the cut's x and the cursor's y";
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace shell
