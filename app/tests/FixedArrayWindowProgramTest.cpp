// The fixed-array window of the running program: opened from the main window's "3D-fixed array",
// it loads eight raw-data lines with a diffraction and a hot spot, shows the first line, the
// transverse section and the overview, generates the time slices and steps to slice 10, keeps
// the pick windows on the line shown, and magnifies the line under the cursor in the zoom window;
// its web map, line map, movie recorder and plot options follow it.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "pickfiles/PickEntries.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "velocity/VelocityState.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {
namespace {

constexpr float kHot = 30000;

class FixedArrayWindowProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    InstallProgramServices(*application_);
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"ROHDATA", "PROCDATA"}) platform::CreateFolder(project_ / folder);
  }

  // ROHDATA/LINE<n>.DAT at y = n - 1: 30 traces 0.5 apart, 200 samples of 0.5 ns, a diffraction
  // with its apex at trace 10, sample 140, and in lines 3..5 a hot spot at traces 16..20 in the
  // samples 45..50 that slice 10 averages. The receivers of trace t lie at longitude
  // 11 + (t - 1) / 100 and latitude 48 + n / 100.
  std::string Line(int32_t n) {
    const std::string file = project_ / ("ROHDATA/LINE" + std::to_string(n) + ".DAT");
    FileHeader.PlotMode = "Pointmode";
    EXPECT_TRUE(testprofile::WriteSyntheticProfile(file, {30, 200, 3, 0.5F, 0.5F, 0},
                                                   [n](int32_t t, TTraceRecord& header, SampleArray& trace) {
                                                     header.RecX = 11 + (t - 1) * 0.01;
                                                     header.RecY = 48 + n * 0.01;
                                                     const int32_t apex = 140 + (t - 10) * (t - 10) / 6;
                                                     for (int32_t s = apex - 1; s <= apex + 1; ++s) trace[s] = kHot;
                                                     if (n >= 3 && n <= 5 && t >= 16 && t <= 20) {
                                                       for (int32_t s = 45; s <= 50; ++s) trace[s] = kHot;
                                                     }
                                                   }));
    FileHeader.YStart = FileHeader.YEnd = n - 1;
    FileHeader.TimeDimension = "ns";
    EXPECT_TRUE(WriteFileHeader(false));
    return file;
  }

  QPoint PixelOf(int32_t slot, double distance, double time) const {
    int32_t x = 0, y = 0;
    threed::FixedArray3D_Form->DataToImagePixel(x, y, slot, distance, time);
    return {x, y};
  }

  // The window shown with the eight lines and their slices.
  threed::TFixedArray3D_Form& LoadedWindowWithSlices() {
    SonvexWin->N3Dfixedarray1->trigger();
    threed::TFixedArray3D_Form& window = *threed::FixedArray3D_Form;
    std::vector<std::string> lines;
    for (int32_t n = 1; n <= 8; ++n) lines.push_back(Line(n));
    prompter_.QueueOpenFiles(lines);
    window.rohdata1->trigger();
    window.TimeSliceSmoothing->setValue(5);
    window.TimeSliceGenerate->click();
    EXPECT_TRUE(threed::FixedArray.TimeSlicesAvailable);
    return window;
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(FixedArrayWindowProgramTest, TheMenuItemOpensTheWindowThatShowsTheLinesAndTheirSlices) {
  SonvexWin->N3Dfixedarray1->trigger();
  threed::TFixedArray3D_Form* window = threed::FixedArray3D_Form;
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(*window);
  platform::testsupport::ExpectPlacedOnScreen(*window);

  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 8; ++n) lines.push_back(Line(n));
  prompter_.QueueOpenFiles(lines);
  window->rohdata1->trigger();
  ASSERT_EQ(threed::FixedArray.LineCount, 8);
  const QPoint apex = PixelOf(10, 4.6, 69.6);
  const QImage& profile = window->ProfileImage1Work.Image();
  EXPECT_NE(profile.pixel(apex), profile.pixel(PixelOf(10, 12.1, 10.1)));
  EXPECT_TRUE(window->TransverseImage->isVisible());
  const QImage& overview = window->ProfileOverview->Picture().Image();
  EXPECT_EQ(overview.pixel(overview.width() / 2, 0), qRgb(255, 0, 0));

  window->TimeSliceSmoothing->setValue(5);
  window->TimeSliceGenerate->click();
  ASSERT_TRUE(threed::FixedArray.TimeSlicesAvailable);
  for (int32_t n = 1; n <= 40; ++n) EXPECT_TRUE(platform::FileExists(threed::FixedArraySliceFileName(n))) << n;
  EXPECT_TRUE(platform::FileExists(threed::FixedArraySliceReportName()));
  window->TimeSliceTrackBar->setValue(10);
  const QImage& slice = window->TimeSliceImageWork.Image();
  EXPECT_NE(slice.pixel(PixelOf(12, 8.1, 3.1)), slice.pixel(PixelOf(12, 2.1, 3.1))) << "the hot spot";

  window->NumberOfProfiles->setValue(3);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 3);
  window->NumberOfProfiles->setValue(4);
  EXPECT_EQ(picks::ProfileNumberOfWindow(10), 4);
  window->NumberOfProfiles->setValue(1);

  // The wiggle window opened from this window follows every second move with PlotDelay 2.
  GlobalSettings.PlotDelay = 2;
  window->WiggleWindow1->trigger();
  analysis::TWiggleWindowForm* wiggle = analysis::WiggleWindowForm;
  ASSERT_NE(wiggle, nullptr);
  EXPECT_TRUE(wiggle->isVisible());
  EXPECT_TRUE(wiggle->State.FromFixedArray);
  std::vector<std::string> times;
  for (int i = 1; i <= 4; ++i) {
    const QPoint at = PixelOf(10, 4.6, 10.0 * i);
    window->ProfileImage1MouseMove(window->ProfileImage1, Qt::NoButton, at.x(), at.y());
    times.push_back(wiggle->ListBox1->item(1)->text().toStdString());
  }
  EXPECT_EQ(times[1].substr(0, 3), "t: ");
  EXPECT_NE(times[0].substr(0, 3), "t: ") << "the first move is not followed";
  EXPECT_EQ(times[2], times[1]);
  EXPECT_NE(times[3], times[2]);
  window->WiggleWindow1->trigger();
  EXPECT_FALSE(wiggle->isVisible());

  // The zoom window shown for this window magnifies the line under the cursor.
  window->StatGlassButton->click();
  ASSERT_NE(analysis::DataZoomForm, nullptr);
  EXPECT_TRUE(analysis::DataZoomForm->isVisible());
  window->ProfileImage1MouseMove(window->ProfileImage1, Qt::NoButton, apex.x(), apex.y());
  const QImage& zoomed = analysis::DataZoomForm->Image1->Picture().Image();
  ASSERT_FALSE(zoomed.isNull());
  EXPECT_EQ(zoomed.pixel(zoomed.width() / 2 + 3, zoomed.height() / 2 + 2), profile.pixel(apex));
  window->close();
  EXPECT_FALSE(analysis::DataZoomForm->isVisible());
}

// A mouse event of `type` at `at` on an image of the window.
void SendMouse(QWidget* image, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), image->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(image, &event);
}

TEST_F(FixedArrayWindowProgramTest, TheWebMapTheLineMapTheRecorderAndThePlotOptionsFollowTheWindow) {
  threed::TFixedArray3D_Form& window = LoadedWindowWithSlices();
  GlobalSettings.PlotDelay = 1;

  // "gps map": the web map shows the lines and takes each new slice.
  maps::TGPSMapForm* map = maps::GPSMapForm;
  ASSERT_NE(map, nullptr);
  platform::testsupport::TempFolder tiles;
  map->TMSFNCMaps1->SetTileSource(
      std::make_unique<platform::testsupport::ScriptedTileSource>(tiles.Path(), platform::testsupport::TileAnswer::AtOnce));
  GlobalSettings.GPSMapAPIKey = "test-key";
  io::ImportSettings.LatLongStoreCode = 1;  // x is the longitude, y the latitude
  // The map's first display is centred by the 2D window's first line.
  FileHeader.DataFileNames[1] = threed::FixedArray.LineFiles[1];
  window.gpsmap1->trigger();
  EXPECT_TRUE(map->isVisible());
  EXPECT_EQ(map->windowTitle().toStdString(), "show line(s) position/3D map");
  EXPECT_EQ(map->InputListBox->count(), 8);
  // The position circle follows the receiver of the trace under the cursor.
  map->ShowLinePosition->setChecked(true);
  const QPoint trace10 = PixelOf(10, 4.6, 20.1);
  window.ProfileImage1MouseMove(window.ProfileImage1, Qt::NoButton, trace10.x(), trace10.y());
  ASSERT_NE(map->PositionCircle, nullptr);
  EXPECT_NEAR(map->PositionCircle->Center.Longitude, 11.09, 1e-9);
  EXPECT_NEAR(map->PositionCircle->Center.Latitude, 48.01, 1e-9);
  map->ShowSlicesFixedArray3D->setChecked(true);
  const int32_t palette = plot::Palettes.ColorPaletteIndex;
  window.TimeSliceTrackBar->setValue(10);
  EXPECT_EQ(map->Request.FixedArraySliceNumber, 10);
  EXPECT_EQ(map->Request.FixedArraySliceLength, 5);
  EXPECT_EQ(map->Request.FixedArrayLineFiles.size(), 8U);
  EXPECT_EQ(plot::Palettes.ColorPaletteIndex, palette) << "the profiles keep their palette";
  // A pick stroke ends with the picks drawn on the map's picture.
  map->UseBitmapImage->setChecked(true);
  map->ShowPick->setChecked(true);
  window.NumberOfProfiles->setValue(3);
  window.SpeedPick->click();
  window.ContinuousPick->click();
  const QImage mapBefore = map->Image1->Picture().Image().copy();
  QWidget* image = window.ProfileImage1;
  SendMouse(image, QEvent::MouseButtonPress, PixelOf(10, 1.5, 20.0), Qt::LeftButton, Qt::LeftButton);
  for (int32_t t = 5; t <= 9; ++t) {
    SendMouse(image, QEvent::MouseMove, PixelOf(10, (t - 1) * 0.5, 20.0), Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(image, QEvent::MouseButtonRelease, PixelOf(10, 4.0, 20.0), Qt::LeftButton, Qt::NoButton);
  ASSERT_GE(picks::PickSets.ActLineGraphPointCount, 5);
  EXPECT_NE(map->Image1->Picture().Image(), mapBefore) << "the picks are drawn on the map";
  window.SpeedPick->click();
  map->close();
  EXPECT_FALSE(window.gpsmap1->isChecked()) << "closing the map unticks the item";
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  // "profile line": the line map marks the receiver of the trace under the cursor in the slice.
  window.profileline1->trigger();
  maps::TIntChoiceForm* lineMap = maps::IntChoiceForm;
  ASSERT_NE(lineMap, nullptr);
  ASSERT_TRUE(lineMap->isVisible());
  EXPECT_TRUE(window.Amplitudes1->isChecked());
  const QPoint line5 = PixelOf(12, 4.6, 4.05);
  window.ProfileImage1MouseMove(window.TimeSliceImage, Qt::NoButton, line5.x(), line5.y());
  const auto coordinate = [&](int row) { return std::stod(lineMap->ShowCoordinates->item(row)->text().mid(4).toStdString()); };
  EXPECT_NEAR(coordinate(0), 11.09, 0.002) << "trace 10";
  EXPECT_NEAR(coordinate(1), 48.05, 0.002) << "line 5";
  window.profileline1->trigger();
  EXPECT_FALSE(lineMap->isVisible());

  // "create mpeg file": every replot is a slide while the recorder plays.
  window.creatempegfile1->trigger();
  analysis::TCreateMPEGFile* recorder = analysis::CreateMPEGFile;
  ASSERT_NE(recorder, nullptr);
  EXPECT_TRUE(recorder->isVisible());
  recorder->MPEGFileNameEdit->setText(QStringLiteral("array"));
  recorder->MPEGRecord->click();
  EXPECT_EQ(recorder->MPEGActSlide->value(), 1);
  window.NumberOfProfiles->setValue(2);
  EXPECT_EQ(recorder->MPEGActSlide->value(), 2);
  recorder->MPEGStop->click();
  EXPECT_TRUE(platform::FileExists(project_ / "array.mpg"));
  EXPECT_FALSE(window.creatempegfile1->isChecked());

  // The plot options are laid out for the window's slices.
  window.Options1SpeedButton->click();
  plot::TPlotOptions* options = plot::PlotOptions;
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(options->FlipYAxisOnlyTimeSlices->isVisible());
  options->close();
  window.close();
}

TEST_F(FixedArrayWindowProgramTest, AStrokeAlongLineThreesDiffractionPicksItAndAHyperbolaClickAddsAnAdaptation) {
  threed::TFixedArray3D_Form& window = LoadedWindowWithSlices();
  window.NumberOfProfiles->setValue(3);
  window.SpeedPick->click();
  ASSERT_TRUE(window.PickPanel->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  window.ContinuousPick->click();
  const auto apexTime = [](int32_t t) { return (140 + (t - 10) * (t - 10) / 6 - 1) * 0.5; };
  QWidget* image = window.ProfileImage1;
  SendMouse(image, QEvent::MouseButtonPress, PixelOf(10, 1.5, apexTime(4)), Qt::LeftButton, Qt::LeftButton);
  for (int32_t t = 5; t <= 9; ++t) {
    SendMouse(image, QEvent::MouseMove, PixelOf(10, (t - 1) * 0.5, apexTime(t)), Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(image, QEvent::MouseButtonRelease, PixelOf(10, 4.0, apexTime(9)), Qt::LeftButton, Qt::NoButton);
  const picks::PickSetGlobals& p = picks::PickSets;
  ASSERT_GE(p.ActLineGraphPointCount, 5);
  for (int32_t i = 0; i < p.ActLineGraphPointCount; ++i) EXPECT_EQ(p.ActLineGraph.LineGraphValues[i].ProfileNumber, 3);
  const picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[2];
  EXPECT_EQ(window.ProfileImage1->Picture().Image().pixel(PixelOf(10, pick.Distance, pick.Time)), qRgb(255, 0, 0));

  // With "3D-picks" the slice of the picks' times shows them at line 3's y.
  window.PickUse3DPicks->click();
  window.TimeSliceTrackBar->setValue(static_cast<int>(pick.Time / threed::FixedArray.TimeSliceWindow) + 1);
  EXPECT_EQ(window.TimeSliceImageWork.Image().pixel(PixelOf(12, pick.Distance, 2.0)), qRgb(255, 0, 0))
      << "under the cross lines";

  // A hyperbola click with the adaptation on draws the curve and adds a table point.
  window.SpeedPick->click();  // without the pick mode a left click adapts
  window.SpeedVelAdaptation->click();
  ASSERT_TRUE(window.HyperbelPanel->isVisible());
  window.HypEdit1->setText("0.1");
  const QImage before = window.ProfileImage1->Picture().Image().copy();
  const QPoint apex = PixelOf(10, 4.5, apexTime(10));
  SendMouse(image, QEvent::MouseButtonPress, apex, Qt::LeftButton, Qt::LeftButton);
  SendMouse(image, QEvent::MouseButtonRelease, apex, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(velocity::Adaptations.AdaptationCount, 1);
  const QImage after = window.ProfileImage1->Picture().Image();
  int changed = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
  }
  EXPECT_GT(changed, 30);
}

}  // namespace
}  // namespace shell
