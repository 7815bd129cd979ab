// Interpretation printed over a page: picks at the pixel of their distance and time, only inside
// the data rectangle; a layer show of the old record layout printed like the same show in the
// new layout, with its gaps and skipped columns.
#include "plot/PrintOverlays.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>

#include "pickfiles/PickState.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/tests/LayerShowFixture.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

class PrintOverlaysTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    // A data rectangle of 200 x 100 pixels at (50, 40): 1 distance unit and 2 time units a pixel.
    job.Canvas = &picture.GetCanvas();
    job.Canvas->brush = {platform::clWhite, platform::BrushStyle::Solid};
    job.Canvas->FillRect({0, 0, 300, 200});
    job.Left = 50;
    job.Top = 40;
    job.Right = 250;
    job.Bottom = 140;
    job.Window1Rect = {50, 40, 250, 140};
    job.PageXStart[1] = job.PageXStart[2] = 100;
    job.PageXEnd[1] = job.PageXEnd[2] = 300;
    job.XPerPx = 1;
    job.YPerPx = 2;
    job.WindowYMin = 0;
    job.WindowYMax = 200;
    job.DepthFactor = 1;
  }

  bool IsDark(int x, int y) const { return QColor(picture.Image().pixel(x, y)).lightness() < 128; }
  int DarkPixels() const {
    int n = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) n += IsDark(x, y) ? 1 : 0;
    return n;
  }

  platform::QtPicture picture{300, 200};
  ProfilePrintJob job;
  platform::testsupport::TempFolder folder;
};

TEST_F(PrintOverlaysTest, PicksLieAtTheirDistanceAndTimeAndOnlyInsideTheData) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues.resize(2);
  set.LineGraphValues[0].Distance = 150;  // x = 50 + 50
  set.LineGraphValues[0].Time = 60;       // y = 40 + 30
  set.LineGraphValues[1].Distance = 400;  // beyond the page range
  set.LineGraphValues[1].Time = 60;
  picks::PickPlotStyle style;
  style.PickColor = platform::clBlack;
  shell::GlobalSettingsControls.PickSymbols.ItemIndex = 1;  // dashes
  PrintPicks(job, 2, set, style, 1);
  EXPECT_TRUE(IsDark(100, 70));
  EXPECT_TRUE(IsDark(99, 70));
  EXPECT_FALSE(IsDark(100, 72));
  EXPECT_FALSE(IsDark(100, 68));
  const int drawn = DarkPixels();
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 40);  // one dash only: the second pick lies outside the data

  // With the y axis flipped the time counts from the bottom: y = 40 + (200 - 60) / 2.
  PlotGlobals.FlipYAxis = true;
  PrintPicks(job, 1, set, style, 1);
  EXPECT_TRUE(IsDark(100, 110));
}

// A layer show of three records 50 distance units apart from 100 on, one layer with times
// 40, 0 (a gap), 80 and depths 10, 20, 30.
std::string WriteThreeRecords(platform::testsupport::TempFolder& folder, const std::string& name, bool old) {
  return testsupport::WriteLayerShow(folder, name, {{40, 10}, {0, 20}, {80, 30}}, 100, 50, old);
}

TEST_F(PrintOverlaysTest, OldLayerShowPrintsLikeTheNewLayout) {
  shell::LayerShow.LayerShowColors[1] = platform::clBlack;
  job.Dialog.PrintLine = true;
  job.Dialog.PrintLayerShow = true;
  LayerShowPrintStyle style;
  style.ThickLineWidth = 1;
  picks::ConstructionChangeTable cod;
  QImage images[2];
  for (int old = 0; old <= 1; ++old) {
    job.Canvas->brush = {platform::clWhite, platform::BrushStyle::Solid};
    job.Canvas->FillRect({0, 0, 300, 200});
    const std::string file = WriteThreeRecords(folder, old != 0 ? "OLD.LAY" : "NEW.LAY", old != 0);
    bool abort = false;
    PrintLayerShow(job, file, 1, 2, 2, abort, cod, style);
    EXPECT_FALSE(abort);
    images[old] = picture.Image().copy();
  }
  EXPECT_EQ(images[0], images[1]);
  // The depths join records 1..3 (y = 40 + 5, 40 + 10, 40 + 15 at x = 50, 100, 150).
  EXPECT_TRUE(IsDark(75, 47) || IsDark(75, 48));
  EXPECT_TRUE(IsDark(125, 52) || IsDark(125, 53));
  // The time of record 2 is 0: no boundary line from record 1 to record 3 at y 60 .. 80.
  EXPECT_FALSE(IsDark(100, 70));

  // An unreadable file or a file without a positive increment sets Abort and prints nothing.
  bool abort = false;
  PrintLayerShow(job, folder / "MISSING.LAY", 1, 2, 2, abort, cod, style);
  EXPECT_TRUE(abort);
  picks::LayerShowHeader bad;
  abort = false;
  PrintLayerShow(job, folder.Write("BAD.LAY", std::string(reinterpret_cast<const char*>(&bad), sizeof bad)), 1, 2, 2,
                 abort, cod, style);
  EXPECT_TRUE(abort);
}

}  // namespace
}  // namespace plot
