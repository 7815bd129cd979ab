// The layer show of the 2D window: a layer show created from a pick file is drawn over window 1
// and as a depth image into window 2 while the layer-show tool is down, and a print to PDF
// shows its boundary in the layer colour.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QToolButton>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "analysis/tests/LayerShowFixture.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

using testsupport::kLayerRed;

class DataAnalysisLayerShowTest : public testsupport::DataAnalysisTest {
 protected:
  std::string CreateLayerShow() { return testsupport::CreateLayerShow(folder_ / "proj", "LINEA"); }
};

TEST_F(DataAnalysisLayerShowTest, ACreatedLayerShowIsShownInWindowTwoAndPrinted) {
  const std::string profile = Profile("LINEA.00T", 40, 20, Spike, "Wigglemode");
  const std::string layerShow = CreateLayerShow();
  shell::LayerShow.LayerShowColors[1] = platform::clRed;
  AnalysisWindow.LayerShowFileName = layerShow;
  Open(window_.procdata1, {profile});
  window_.SpeedLayerShow->setChecked(true);
  window_.SpeedLayerShowClick(window_.SpeedLayerShow);
  window_.Reset1Click(window_.Reset1);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // Over window 1 the boundary lies on the row of 10 ns; in window 2 on the row of 0.5 m.
  int row = -1;
  EXPECT_GE(testsupport::RowsWith(Picture(1), kLayerRed, row), 1);
  EXPECT_NEAR(row, PixelOf(1, 1, 11).y() + plot::PlotGlobals.PlotMarginTop, 2);
  ASSERT_TRUE(window_.Images[2]->isVisible());
  EXPECT_GE(testsupport::RowsWith(Picture(2), kLayerRed, row), 1);
  const plot::SectionWindowState& depth = AnalysisWindow.Win[2];
  EXPECT_NEAR(depth.ShownYMax, AnalysisWindow.Win[1].ShownYMax * 0.05, 1e-4);
  EXPECT_NEAR(row, CursorReadOut.LayerShowMarginTop + 0.5 / plot::PlotGlobals.YUnitsPerPixel[2], 2);

  // The print of the window shows the boundary in the layer colour.
  const QImage page = PrintedPage("layershow");
  ASSERT_FALSE(page.isNull());
  bool redFound = false;
  for (int y = 0; y < page.height() && !redFound; ++y)
    for (int x = 0; x < page.width() && !redFound; ++x) {
      const QColor c = page.pixelColor(x, y);
      redFound = c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_TRUE(redFound);
}

TEST_F(DataAnalysisLayerShowTest, FilledWithVelocitiesWindowTwoShowsTheVelocitySectionUnderTheBoundary) {
  const std::string velocities = Profile("LINEV.00T", 40, 20, Flat);
  const std::string profile = Profile("LINEA.00T", 40, 20, Spike, "Wigglemode");
  const std::string layerShow = CreateLayerShow();
  shell::LayerShow.LayerShowColors[1] = platform::clRed;
  AnalysisWindow.LayerShowFileName = layerShow;
  Open(window_.procdata1, {profile});
  window_.SpeedLayerShow->setChecked(true);
  window_.SpeedLayerShowClick(window_.SpeedLayerShow);
  window_.LayerShowFill->setChecked(true);
  window_.LayerShowFillClick();
  ASSERT_TRUE(window_.LayerShowFillWithVelocities->isEnabled());
  shell::FileHeader.DataFileNames[7] = velocities;
  for (bool withVelocities : {false, true}) {
    SCOPED_TRACE(withVelocities);
    window_.LayerShowFillWithVelocities->setChecked(withVelocities);
    window_.Reset1Click(window_.Reset1);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    // Above the boundary the layer colour of the plain fill, or the velocity section.
    const QImage& depth = Picture(2);
    int row = -1;
    testsupport::RowsWith(depth, withVelocities ? kLayerRed : 0x000000, row);
    ASSERT_GT(row, CursorReadOut.LayerShowMarginTop + 4);
    const QRgb above = depth.pixel(depth.width() / 2, (CursorReadOut.LayerShowMarginTop + row) / 2) & 0xFFFFFF;
    if (withVelocities) {
      // One velocity everywhere: one grey of the palette.
      EXPECT_EQ(qRed(above), qBlue(above));
      EXPECT_LT(qRed(above), 200);
    } else {
      EXPECT_EQ(above, kLayerRed);
    }
    // Window 1 goes on with the profile's header.
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 20);
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], profile);
  }
}

}  // namespace
}  // namespace analysis
