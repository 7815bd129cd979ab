// The fixed-array window of the running program: opened from the main window's "3D-fixed array",
// it loads eight raw-data lines with a diffraction and a hot spot, shows the first line, the
// transverse section and the overview, generates the time slices and steps to slice 10, keeps
// the pick windows on the line shown, and magnifies the line under the cursor in the zoom window;
// its web map, line map, movie recorder and plot options follow it; it copies its views,
// records them as a movie, loads the slices of an earlier generation and opens the project's
// file-header table.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QColorDialog>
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
#include <utility>
#include <vector>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ViewImageForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "analysis/tests/LayerShowFixture.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "headers/IoState.h"
#include "io/forms/ProjectFileHeaders.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "pickfiles/PickEntries.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/testing/CommandOutput.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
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

  // The web map with its tiles answered at once, the lines' x as longitude and y as latitude, and
  // its first display centred by line 1 in the 2D window.
  maps::TGPSMapForm* PreparedWebMap() {
    maps::TGPSMapForm* map = maps::GPSMapForm;
    if (map == nullptr) return nullptr;
    map->TMSFNCMaps1->SetTileSource(
        std::make_unique<platform::testsupport::ScriptedTileSource>(tiles_.Path(), platform::testsupport::TileAnswer::AtOnce));
    GlobalSettings.GPSMapAPIKey = "test-key";
    io::ImportSettings.LatLongStoreCode = 1;
    FileHeader.DataFileNames[1] = threed::FixedArray.LineFiles[1];
    return map;
  }

  platform::testsupport::TempFolder project_;
  platform::testsupport::TempFolder tiles_;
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
  maps::TGPSMapForm* map = PreparedWebMap();
  ASSERT_NE(map, nullptr);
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

TEST_F(FixedArrayWindowProgramTest, ALayerShowOfTheLinesIsDrawnOverTheLineAndAsItsLayerImage) {
  threed::TFixedArray3D_Form& window = LoadedWindowWithSlices();
  plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  LayerShow.LayerShowColors[1] = platform::clRed;
  // One boundary of layer 1 at 20 ns: 1 m deep at 0.1 m/ns.
  const std::string layerShow = analysis::testsupport::CreateLayerShow(project_.Path(), "ARRAY", 1, 20);
  window.SpeedLayerShow->click();
  ASSERT_TRUE(window.LayerShowPanel->isVisible());
  ASSERT_TRUE(window.ProfileImage2->isVisible());
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  window.ShowPicks->click();
  prompter_.QueueOpenFiles({layerShow});
  window.LoadLayerShow->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  // The layer colour within a pixel of the boundary in the column of 5 m.
  const auto redNear = [](const QImage& image, QPoint at) {
    for (int dy = -1; dy <= 1; ++dy) {
      if ((image.pixel(at.x(), at.y() + dy) & 0xFFFFFF) == analysis::testsupport::kLayerRed) return true;
    }
    return false;
  };
  EXPECT_TRUE(redNear(window.ProfileImage1->Picture().Image(), PixelOf(10, 5, 20))) << "the boundary's time";
  EXPECT_TRUE(redNear(window.ProfileImage2->Picture().Image(), PixelOf(11, 5, 1.0))) << "the boundary's depth";
  EXPECT_FALSE(redNear(window.ProfileImage2->Picture().Image(), PixelOf(11, 5, 2.0)));
  window.close();
}


TEST_F(FixedArrayWindowProgramTest, ThePickModeAlignsThe2DWindowsPickOptionsAndTheLineMapTakesItsPickColour) {
  analysis::TDataAnalysis& twoD = *analysis::DataAnalysis;
  twoD.SetPickPanelColor(platform::clBlue);
  twoD.PickUse3DPicks->setChecked(true);
  threed::TFixedArray3D_Form& window = LoadedWindowWithSlices();
  window.NumberOfProfiles->setValue(3);
  window.SpeedPick->click();
  EXPECT_FALSE(twoD.PickUse3DPicks->isChecked());
  EXPECT_NE(window.PickPanelColour(), platform::clBlue);
  EXPECT_EQ(twoD.PickPanelColor(), window.PickPanelColour()) << "the 2D window takes this window's pick colour";

  // A colour chosen here is the 2D window's pick colour too, and so the line map's.
  const platform::Color orange = platform::RgbColor(255, 128, 0);
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) {
    auto* colours = qobject_cast<QColorDialog*>(dialog);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(255, 128, 0));
    colours->accept();
  });
  window.PickColorPanel->click();
  EXPECT_EQ(twoD.PickPanelColor(), orange);
  window.ContinuousPick->click();
  QWidget* image = window.ProfileImage1;
  SendMouse(image, QEvent::MouseButtonPress, PixelOf(10, 1.5, 20.0), Qt::LeftButton, Qt::LeftButton);
  for (int32_t t = 5; t <= 12; ++t) {
    SendMouse(image, QEvent::MouseMove, PixelOf(10, (t - 1) * 0.5, 20.0), Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(image, QEvent::MouseButtonRelease, PixelOf(10, 5.5, 20.0), Qt::LeftButton, Qt::NoButton);
  ASSERT_GE(picks::PickSets.ActLineGraphPointCount, 5);
  window.profileline1->trigger();
  maps::TIntChoiceForm* lineMap = maps::IntChoiceForm;
  ASSERT_NE(lineMap, nullptr);
  lineMap->ShowCurrentPicks->setChecked(true);
  lineMap->ShowCurrentPicksClick();
  const QImage map = lineMap->Image1->Picture().Image();
  int orangePixels = 0;
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) orangePixels += map.pixel(x, y) == qRgb(255, 128, 0) ? 1 : 0;
  }
  EXPECT_GT(orangePixels, 4) << "the picks on the line map";
  window.profileline1->trigger();

  // "use layershow-col." and "ChangePickPos." are shown in the 2D window as well.
  window.PickUseLayerShowColorsBox->click();
  EXPECT_TRUE(twoD.PickUseLayerShowColorsBox->isChecked());
  window.ChangePickPosition->click();
  EXPECT_TRUE(twoD.ChangePickPosition->isChecked());
  // A colour of the 2D window's own makes its pick colour its own again.
  twoD.SetPickPanelColor(platform::clGreen);
  EXPECT_EQ(twoD.PickPanelColor(), platform::clGreen);
  window.close();
}

TEST_F(FixedArrayWindowProgramTest, TheViewCommandsCopyRecordLoadEarlierSlicesAndOpenTheirWindows) {
  threed::TFixedArray3D_Form& window = LoadedWindowWithSlices();
  QWidget* views = window.ProfileViewPanel->parentWidget();

  // "copy to clipboard": the picture of the views, the diffraction where the profile shows it.
  window.CopyToClipBoard1->trigger();
  const QImage copy = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copy.size(), views->size());
  const QPoint apex = PixelOf(10, 4.6, 69.6);
  EXPECT_EQ(copy.pixel(window.ProfileImage1->mapTo(views, apex)), window.ProfileImage1->Picture().Image().pixel(apex));

  // "create mpeg file" while the slice track bar steps: a copy of 1001 x 599 pixels is recorded
  // on whole macroblocks, "12 Hz" shows every slide twice, "1 Hz" 24 times.
  views->setFixedSize(1001, 599);
  QApplication::processEvents();
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  struct Recording {
    int frequency;
    const char* name;
    int picturesPerSlide;
  };
  for (const Recording r : {Recording{1, "hz12", 2}, Recording{5, "hz1", 24}}) {
    window.creatempegfile1->trigger();
    analysis::TCreateMPEGFile* recorder = analysis::CreateMPEGFile;
    ASSERT_NE(recorder, nullptr);
    platform::testsupport::ExpectPlacedOnScreen(*recorder);
    recorder->MPEGFileNameEdit->setText(QString::fromLatin1(r.name));
    recorder->MPEGFrequency->SetItemIndex(r.frequency);
    recorder->MJPEGOnly->setChecked(false);
    recorder->MPEGRecord->click();
    window.TimeSliceTrackBar->setValue(2);
    window.TimeSliceTrackBar->setValue(3);
    recorder->MPEGStop->click();
    const std::string movie = project_ / (std::string(r.name) + ".mpg");
    int pictures = 0;
    for (const char c : platform::testsupport::CommandOutput("ffprobe -v error -show_entries frame=pict_type -of csv=p=0 '" + movie + "'")) {
      pictures += c == 'I' || c == 'P' || c == 'B' ? 1 : 0;
    }
    EXPECT_EQ(pictures, 3 * r.picturesPerSlide) << r.name;
    EXPECT_EQ(platform::testsupport::CommandOutput("ffprobe -v error -show_entries stream=width,height -of csv=p=0 '" + movie + "'"),
              "1008,608\n");
    EXPECT_FALSE(window.creatempegfile1->isChecked());
  }
  // A picture of another size is an error of the movie writer: it stops the recording.
  window.creatempegfile1->trigger();
  analysis::TCreateMPEGFile* recorder = analysis::CreateMPEGFile;
  recorder->MPEGFileNameEdit->setText(QStringLiteral("resized"));
  recorder->MPEGRecord->click();
  views->setFixedSize(969, 567);
  QApplication::processEvents();
  window.TimeSliceTrackBar->setValue(4);
  EXPECT_EQ(prompter_.LastMessageText(), "MPEG writer: Bitmap has different size");
  EXPECT_FALSE(recorder->MPEGRecord->isChecked());
  EXPECT_FALSE(window.creatempegfile1->isChecked());
  EXPECT_TRUE(platform::FileExists(project_ / "resized.mpg"));
  views->setMinimumSize(0, 0);
  views->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

  // "load existing" after the window was opened again: the slices of the earlier generation.
  window.close();
  SonvexWin->N3Dfixedarray1->trigger();
  ASSERT_FALSE(threed::FixedArray.TimeSlicesAvailable);
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 8; ++n) lines.push_back(project_ / ("ROHDATA/LINE" + std::to_string(n) + ".DAT"));
  prompter_.QueueOpenFiles(lines);
  window.rohdata1->trigger();
  window.TimeSliceLoad->click();
  EXPECT_TRUE(threed::FixedArray.TimeSlicesAvailable) << prompter_.LastMessageText();
  EXPECT_EQ(window.TimeSliceTrackBar->maximum(), 40);
  window.TimeSliceTrackBar->setValue(10);
  const QImage& slice = window.TimeSliceImageWork.Image();
  EXPECT_NE(slice.pixel(PixelOf(12, 8.1, 3.1)), slice.pixel(PixelOf(12, 2.1, 3.1))) << "the hot spot";

  // A manual zoom centres the web map again on the part of the line it shows.
  maps::TGPSMapForm* map = PreparedWebMap();
  ASSERT_NE(map, nullptr);
  window.gpsmap1->trigger();
  ASSERT_TRUE(map->isVisible());
  window.SpeedButton9->click();
  QWidget* image = window.ProfileImage1;
  SendMouse(image, QEvent::MouseButtonPress, PixelOf(10, 0.6, 20.0), Qt::LeftButton, Qt::LeftButton);
  SendMouse(image, QEvent::MouseMove, PixelOf(10, 4.6, 60.0), Qt::NoButton, Qt::LeftButton);
  SendMouse(image, QEvent::MouseButtonRelease, PixelOf(10, 4.6, 60.0), Qt::LeftButton, Qt::NoButton);
  EXPECT_GT(plot::PlotGlobals.XScale, 2);
  EXPECT_NEAR(map->TMSFNCMaps1->CenterCoordinate().Longitude, 11.05, 0.02) << "traces 2..10 of line 1";
  EXPECT_NEAR(map->TMSFNCMaps1->CenterCoordinate().Latitude, 48.01, 1e-6);
  // So does the end of the autopick search window dragged in pick mode.
  map->TMSFNCMaps1->SetCenterCoordinate({.Latitude = 47.0, .Longitude = 10.0});
  window.SpeedPick->click();
  window.AutoPick->setChecked(true);
  window.AutoPickClick();
  SendMouse(image, QEvent::MouseButtonPress, PixelOf(10, 1.6, 30.0), Qt::LeftButton, Qt::LeftButton);
  SendMouse(image, QEvent::MouseMove, PixelOf(10, 3.6, 50.0), Qt::NoButton, Qt::LeftButton);
  SendMouse(image, QEvent::MouseButtonRelease, PixelOf(10, 3.6, 50.0), Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(map->TMSFNCMaps1->CenterCoordinate().Longitude, 11.05, 0.02) << "centred again after the drag";
  EXPECT_NEAR(map->TMSFNCMaps1->CenterCoordinate().Latitude, 48.01, 1e-6);
  window.AutoPick->setChecked(false);
  window.AutoPickClick();
  window.SpeedPick->click();
  window.gpsmap1->trigger();
  window.SpeedButton10->click();

  // "&WiggleWindow" follows the cursor over line 1.
  window.WiggleWindow1->trigger();
  analysis::TWiggleWindowForm* wiggle = analysis::WiggleWindowForm;
  ASSERT_NE(wiggle, nullptr);
  EXPECT_TRUE(wiggle->isVisible());
  platform::testsupport::ExpectPlacedOnScreen(*wiggle);
  GlobalSettings.PlotDelay = 1;
  const QPoint trace10 = PixelOf(10, 4.6, 20.0);
  window.ProfileImage1MouseMove(window.ProfileImage1, Qt::NoButton, trace10.x(), trace10.y());
  EXPECT_EQ(wiggle->ListBox1->item(1)->text().left(3), "t: ");
  window.WiggleWindow1->trigger();

  // "tracenumber": the photograph whose name holds the trace nearest to the cursor's.
  std::vector<std::string> photos;
  for (const auto& [trace, colour] : {std::pair{5, Qt::red}, std::pair{25, Qt::blue}}) {
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(colour);
    const std::string number = std::to_string(trace);
    photos.push_back(project_ / ("IMG_" + std::string(8 - number.size(), '0') + number + ".png"));
    ASSERT_TRUE(photo.save(QString::fromStdString(photos.back()), "PNG"));
  }
  prompter_.QueueOpenFiles(photos);
  window.viewcameratracenumber1->trigger();
  analysis::TViewImageForm* camera = analysis::ViewImageForm;
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->isVisible());
  platform::testsupport::ExpectPlacedOnScreen(*camera);
  const QPoint trace22 = PixelOf(10, 10.6, 20.0);
  window.ProfileImage1MouseMove(window.ProfileImage1, Qt::NoButton, trace22.x(), trace22.y());
  const QImage& photo = camera->Image1->Picture().Image();
  EXPECT_EQ(photo.pixel(photo.width() / 2, photo.height() / 2) | 0xff000000U, qRgb(0, 0, 255)) << "trace 25's";
  camera->close();
  EXPECT_FALSE(window.viewcameratracenumber1->isChecked());

  // "Edit se&veral FileHeaders" opens the project's file-header table.
  bool tableShown = false;
  platform::testsupport::HandleNextModalDialog([&tableShown](QWidget* dialog) {
    tableShown = qobject_cast<io::TProjectFileHeadersForm*>(dialog) != nullptr;
    platform::testsupport::ExpectPlacedOnScreen(*dialog);
    platform::testsupport::ExpectFrameFitsFreeArea(*dialog);
    dialog->close();
  });
  window.ProjectFileHeaders1->trigger();
  EXPECT_TRUE(tableShown);
  window.close();
}

}  // namespace
}  // namespace shell
