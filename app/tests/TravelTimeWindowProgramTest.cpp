// The travel-time window in the running program: opened from the main window's launcher, three
// shots loaded, picks assigned with the mouse and taken back, a range of picks moved in time and
// an apparent velocity measured with the velocity line, and a double click that shows a pick's
// shot record with the shot's picks in the image window, and the time-term analysis from its menu
// item to the result file and the terms' points in the cube window.
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "app/forms/ProgramStartup.h"
#include "analysis/forms/ShowImageForm.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/forms/TravelTimePlot.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickMarks.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "platform/qt/Rot3DView.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/CubePointCloud.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/ThreeDState.h"

namespace shell {
namespace {

using modelling::TravelTimeData;
using modelling::TravelTimeWindow;

class TravelTimeWindowProgramTest : public StartedProgramTest {
 protected:
  // The window opened from the main window with shots at 0, 55 and 110 m, receivers 10..100 m.
  modelling::TTravelTimeAnalysisForm& OpenWithThreeShots() {
    const std::vector<std::string> files = WriteThreeShots();
    SonvexWin->traveltimeanalysis1->trigger();
    QApplication::processEvents();
    modelling::TTravelTimeAnalysisForm& window = *modelling::TravelTimeAnalysisForm;
    prompter_.QueueOpenFiles(files, 1);
    window.loadtraveltimes1Click();
    EXPECT_EQ(TravelTimeData.TravelTimeCount(), 30);
    return window;
  }

  // The program started on a project with pick files of shots at 0, 55 and 110 m; their paths.
  std::vector<std::string> WriteThreeShots() {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directories(folder_ / "LINEDATA");
    std::vector<std::string> files;
    for (double source : {0.0, 55.0, 110.0}) {
      picks::TotalLineGraphRecord shot;
      shot.LineGraphHeader.TimeDimension = "ms";
      shot.LineGraphHeader.DistanceDimension = "METER";
      for (int r = 10; r <= 100; r += 10) {
        shot.LineGraphValues.push_back(modelling::testsupport::ShotPick(source, r, std::abs(r - source) * 0.5));
      }
      int32_t count = 10;
      bool failed = false;
      const std::string name = "SHOT" + std::to_string(files.size() + 1);
      picks::SavePickFile(count, shot, failed, name);
      files.push_back(folder_ / ("LINEDATA/" + name + ".PCK"));
    }
    return files;
  }

  static picks::LineGraphValueRecord& At(int32_t index) {
    return TravelTimeData.TravelTimes().LineGraphValues[static_cast<std::size_t>(index - 1)];
  }
  static QPoint PixelOf(int32_t index) {
    const modelling::TravelTimeWindowState& w = TravelTimeWindow;
    const platform::Point p = modelling::TravelTimePixel(At(index), w, w.PlotMarginLeft, w.PlotMarginTop);
    return {p.x, p.y};
  }

  platform::testsupport::TempFolder folder_;
};

TEST_F(TravelTimeWindowProgramTest, AssignsMovesAndMeasuresWithTheMouse) {
  modelling::TTravelTimeAnalysisForm& window = OpenWithThreeShots();
  platform::Canvas& canvas = window.Image1->Picture().GetCanvas();
  canvas.font = Globals.SymbolFont;
  const int s = canvas.TextHeight("x") / 6;
  ASSERT_GE(s, 1);

  // Assign with layer 2: the pick's cross in layer colour 2 with a plus; a drag assigns the run.
  window.LayerNumberEdit->setValue(2);
  window.SpeedAssign->click();
  const QPoint pick = PixelOf(12);
  window.Image1MouseDown(pick.x() + 1, pick.y() + 2);
  const platform::Color layer2 = LayerShow.LayerShowColors[static_cast<std::size_t>(picks::LayerShowColorIndexOfCode(2))];
  const QImage picture = window.Image1->Picture().Image();
  for (const QPoint arm : {QPoint(-s, -s), QPoint(0, -s), QPoint(-s, 0)}) {
    EXPECT_EQ(picture.pixel(pick + arm) & 0xFFFFFF,
              qRgb(platform::RedOf(layer2), platform::GreenOf(layer2), platform::BlueOf(layer2)) & 0xFFFFFF);
  }
  window.Image1MouseMove(PixelOf(14).x(), PixelOf(14).y());
  window.Image1MouseUp(PixelOf(16).x(), PixelOf(16).y());
  for (int32_t i = 10; i <= 17; ++i) EXPECT_EQ(static_cast<int32_t>(At(i).Code), i >= 12 && i <= 16 ? 2 : 0) << i;
  window.Undo1Click();
  for (int32_t i = 1; i <= 30; ++i) EXPECT_EQ(static_cast<int32_t>(At(i).Code), 0) << i;

  // Change: two presses and a drag of 10 pixels move the range by 10 pixels of time.
  window.SpeedChange->click();
  const double before = At(24).Time;
  window.Image1MouseDown(PixelOf(23).x(), PixelOf(23).y());
  window.Image1MouseUp(PixelOf(23).x(), PixelOf(23).y());
  const QPoint end = PixelOf(25);
  window.Image1MouseDown(end.x(), end.y());
  for (int step = 1; step <= 10; ++step) window.Image1MouseMove(end.x(), end.y() + step);
  window.Image1MouseUp(end.x(), end.y() + 10);
  EXPECT_NEAR(At(24).Time, before + 10.0 * TravelTimeWindow.TimePerPixel, 1e-4);

  // The velocity line from (0 m, 0 ms) to (100 m, 50 ms) with a view of 0.5 m and 0.25 ms a pixel.
  modelling::TravelTimeWindowState& w = TravelTimeWindow;
  w.PlotDistanceStart = w.PlotTimeStart = 0;
  w.PlotDistanceEnd = 0.5F * static_cast<float>(w.PlotWidthPixels);
  w.PlotTimeEnd = 0.25F * static_cast<float>(w.PlotHeightPixels);
  window.ReplotTravelTimes();
  window.Line2PointsAdaptation->click();
  EXPECT_FALSE(window.SpeedChange->isChecked());
  window.Image1MouseDown(w.PlotMarginLeft, w.PlotMarginTop);
  window.Image1MouseMove(w.PlotMarginLeft + 200, w.PlotMarginTop + 200);
  EXPECT_EQ(window.ShowCoordinates->item(2)->text(), QStringLiteral("v: 2000.0"));
  window.Image1MouseUp(w.PlotMarginLeft + 200, w.PlotMarginTop + 200);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  window.close();
}

TEST_F(TravelTimeWindowProgramTest, ADoubleClickShowsThePicksShotRecordInTheImageWindow) {
  modelling::TTravelTimeAnalysisForm& window = OpenWithThreeShots();
  // The record of the shot at 55 m: ten traces at 10..100 m, a spike at 40 ms on each.
  std::filesystem::create_directories(folder_ / "ROHDATA");
  FileHeader.ShotPosition = 55;
  FileHeader.ShotOffset = 0;
  FileHeader.YStart = 0;
  testprofile::ProfileShape shape{.traces = 10, .samples = 64, .traceIncrement = 10, .profileStart = 10};
  ASSERT_TRUE(testprofile::WriteSyntheticProfile(folder_ / "ROHDATA/S55.DAT", shape,
                                                 [](int32_t, TTraceRecord&, SampleArray& samples) { samples[40] = 1000; }));
  const QPoint pick = PixelOf(20);  // the shot at 55 m, receiver at 100 m, 22.5 ms
  window.Image1MouseDown(pick.x(), pick.y());
  window.Image1MouseUp(pick.x(), pick.y());
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(pick), window.Image1->mapToGlobal(QPointF(pick)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Image1, &click);
  QApplication::processEvents();
  ASSERT_NE(analysis::ShowImageForm, nullptr);
  ASSERT_TRUE(analysis::ShowImageForm->isVisible());
  EXPECT_EQ(analysis::ShowImageForm->windowTitle(), QStringLiteral("shot data"));
  EXPECT_EQ(FileHeader.DataFileNames[6], folder_ / "ROHDATA/S55.DAT");
  const QImage withPicks = analysis::ShowImageForm->Image1->Picture().Image().copy();
  // The marks of the picks are what a plot of the record alone does not have.
  analysis::ShowImageForm->ShowSection("shot data", true);
  const QImage recordAlone = analysis::ShowImageForm->Image1->Picture().Image().copy();
  ASSERT_EQ(withPicks.size(), recordAlone.size());
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int x = g.PlotMarginLeft + static_cast<int>((100 - plot::PlotBlocks.BlockXMin[6]) / g.XUnitsPerPixel[6]);
  const int y = g.PlotMarginTop + static_cast<int>((22.5 - g.YMinValues[6]) / g.YUnitsPerPixel[6]);
  int marked = 0;
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const QPoint p(x + dx, y + dy);
      if (withPicks.rect().contains(p) && withPicks.pixel(p) != recordAlone.pixel(p)) ++marked;
    }
  }
  EXPECT_GT(marked, 0) << "no pick mark at " << x << "," << y;
  analysis::ShowImageForm->close();
}

TEST_F(TravelTimeWindowProgramTest, TheTimeTermsGoToTheirFileTheListAndTheCube) {
  Start();
  InstallProgramServices(*application_);
  Globals.FirstActivation = false;
  Globals.ProjectDir = folder_.Path();
  const std::vector<std::string> files = WriteThreeShots();
  SonvexWin->traveltimeanalysis1->trigger();
  QApplication::processEvents();
  modelling::TTravelTimeAnalysisForm& window = *modelling::TravelTimeAnalysisForm;
  window.LayerNumberEdit->setValue(0);  // every pick of at least the minimum time
  QAction* item = window.findChild<QAction*>(QStringLiteral("N3Dtimeterminterpretation1"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  prompter_.QueueOpenFiles(files, 1);
  item->trigger();
  ASSERT_TRUE(window.TimeTermBox->isVisible());
  platform::testsupport::ExpectFitsWithWholeCaptions(window);

  window.TimeTermMinTravelTime->setText(QStringLiteral("x"));
  window.TimeTermStart->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_EQ(threed::Cube3DForm, nullptr) << "nothing runs with a refused number";

  window.TimeTermMinTravelTime->setText(QStringLiteral("0"));
  window.FileNameEdit->setText(QStringLiteral("LINE"));
  window.TimeTermStart->click();
  QApplication::processEvents();
  EXPECT_FALSE(window.TimeTermBox->isVisible());
  const std::string result = folder_ / "LINE.TimeTerm";
  ASSERT_TRUE(std::filesystem::exists(result));
  EXPECT_EQ(window.ListBox1->count(), 5) << "the file name, the velocity and one line a shot";
  ASSERT_NE(threed::Cube3DForm, nullptr);
  threed::TCube3DForm& cube = *threed::Cube3DForm;
  EXPECT_TRUE(cube.isVisible());
  EXPECT_EQ(threed::CubeViewMode, 3);
  ASSERT_EQ(cube.Rot3D1->Chart().MarkCount(), 3U);
  // The point of the first shot's term, where the cube's grid puts it.
  const FileHeaderGlobals& h = FileHeader;
  threed::CubeGrid grid;
  grid.Stretch = threed::StretchOfCube(200, 200, 200);
  grid.Dx = h.TraceIncrement, grid.Dy = h.LineIncrement, grid.Dz = h.TimeIncrement;
  grid.Sx = static_cast<float>(h.ProfileStart), grid.Sy = static_cast<float>(h.ConstantStart);
  grid.Sz = static_cast<float>(h.StartTime);
  const picks::LineGraphValueRecord& term = threed::Cube3DView.TravelTimePicks.LineGraphValues[0];
  const std::vector<threed::CubePick> points = {{term.SourceX, term.SourceY, term.Time, term.Code}};
  const std::vector<threed::CubeMark> marks = threed::CubePickMarks(points, grid, false, 0, 100);
  ASSERT_EQ(marks.size(), 1U);
  const QImage picture = cube.Rot3D1->Picture();
  const platform::Point at =
      cube.Rot3D1->Chart().ProjectModelPoint(marks[0].X, marks[0].Y, marks[0].Z, {0, 0, picture.width(), picture.height()});
  int blue = 0;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const QPoint p(at.x + dx, at.y + dy);
      if (picture.rect().contains(p) && (picture.pixel(p) & 0xFFFFFF) == 0x0000FF) ++blue;
    }
  }
  EXPECT_GT(blue, 0) << "no mark at " << at.x << "," << at.y;
  cube.close();
}

}  // namespace
}  // namespace shell
