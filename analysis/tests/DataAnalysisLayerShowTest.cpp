// The layer show of the 2D window: a layer show created from a pick file is drawn over window 1
// and as a depth image into window 2 while the layer-show tool is down, and a print to PDF
// shows its boundary in the layer colour.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QToolButton>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "picks/LayerShowFromPicks.h"
#include "picks/PickFile.h"
#include "picks/PickState.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The layer colour as the images hold it.
constexpr QRgb kRed = 0xFF0000;

class DataAnalysisLayerShowTest : public testsupport::DataAnalysisTest {
 protected:
  // Layer 1 of a 40 m profile at 10 ns, with 0.1 m/ns: 0.5 m deep. Returns the layer show.
  std::string CreateLayerShow() {
    platform::CreateFolder(folder_ / "proj/LINEDATA");
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.LayerNumber = 1;
    set.LineGraphHeader.LayerVelocity = 0.1F;
    set.LineGraphValues.resize(40);
    for (int i = 0; i < 40; ++i) {
      set.LineGraphValues[static_cast<std::size_t>(i)].Distance = i;
      set.LineGraphValues[static_cast<std::size_t>(i)].Time = 10;
    }
    bool failed = false;
    int32_t count = 40;
    picks::SavePickFile(count, set, failed, "LINEA1");
    EXPECT_FALSE(failed);
    picks::LayerShowGlobals& shows = picks::LayerShows;
    shows.LayerShowStart = 0;
    shows.LayerShowEnd = 39;
    shows.LayerShowIncrement = 1;
    shows.LayerShowPickFiles = {picks::PickSets.LastPickFileName};
    shows.LayerShowOutputFileName = folder_ / "proj/LINEDATA/LINEA.LAY";
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    picks::CreateLayerShowFromPicks(picks::LayerShowRequest{}, failed);
    EXPECT_FALSE(failed);
    return shows.LayerShowOutputFileName;
  }

  static int RowsWith(const QImage& image, QRgb colour, int& firstRow) {
    int rows = 0;
    firstRow = -1;
    for (int y = 0; y < image.height(); ++y) {
      bool found = false;
      for (int x = 0; x < image.width() && !found; ++x) found = (image.pixel(x, y) & 0xFFFFFF) == colour;
      if (!found) continue;
      if (firstRow < 0) firstRow = y;
      ++rows;
    }
    return rows;
  }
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
  EXPECT_GE(RowsWith(Picture(1), kRed, row), 1);
  EXPECT_NEAR(row, PixelOf(1, 1, 11).y() + plot::PlotGlobals.PlotMarginTop, 2);
  ASSERT_TRUE(window_.Images[2]->isVisible());
  EXPECT_GE(RowsWith(Picture(2), kRed, row), 1);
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
    RowsWith(depth, withVelocities ? kRed : 0x000000, row);
    ASSERT_GT(row, CursorReadOut.LayerShowMarginTop + 4);
    const QRgb above = depth.pixel(depth.width() / 2, (CursorReadOut.LayerShowMarginTop + row) / 2) & 0xFFFFFF;
    if (withVelocities) {
      // One velocity everywhere: one grey of the palette.
      EXPECT_EQ(qRed(above), qBlue(above));
      EXPECT_LT(qRed(above), 200);
    } else {
      EXPECT_EQ(above, kRed);
    }
    // Window 1 goes on with the profile's header.
    EXPECT_EQ(shell::FileHeader.NumberOfSamples, 20);
    EXPECT_EQ(shell::FileHeader.DataFileNames[1], profile);
  }
}

}  // namespace
}  // namespace analysis
