// The web map of the running program, offscreen over the scripted map with a key set: the 2D
// window's "gps map" opens it on the shown profile, the cursor moves its position circle, a
// zoom band re-centres it, "use bitmap" draws the line on the picture of the map, and closing it
// unticks "gps map".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/WebMapStartup.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapColorScale.h"
#include "maps/forms/MapSpinEdit.h"
#include "pickfiles/PickState.h"
#include "platform/WebMercator.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ScriptedTileSource.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

// Each tile is filled with this colour, so a picture pixel that equals it shows bare map with
// nothing drawn on it.
const QColor kTileColor(90, 200, 120);
constexpr double kLatitude = 50.1;
// Trace 1 lies at 8.6 degrees and each further trace 0.0002 degrees east of the one before, so
// trace 60 is at 8.6118. With the latitude constant, the line runs due east.
double LongitudeOf(int32_t trace) { return 8.6 + (trace - 1) * 0.0002; }

// Fixture that creates the program's forms, gives the map form local tiles and writes a profile of
// 60 traces with a receiver position in each trace header. The tests then drive the windows
// through the same actions and mouse events as a user.
class WebMapProgramTest : public scantest::ScanTest {
 protected:
  // The forms are created first, then the web map is installed and its form pointer read. A failed
  // assertion here ends SetUp and the test body is skipped, but TearDown still runs.
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    plot::PlotHost.MainFormName = FormNameOf(application_->MainForm());
    InstallWebMap();
    map_ = maps::GPSMapForm;
    ASSERT_NE(map_, nullptr);
    // The source is given the tiles_ folder, which is filled at the end of SetUp, before a test
    // opens the map.
    map_->TMSFNCMaps1->SetTileSource(std::make_unique<platform::testsupport::ScriptedTileSource>(
        tiles_.Path(), platform::testsupport::TileAnswer::AtOnce));
    GlobalSettings.GPSMapAPIKey = "test-key";
    io::ImportSettings.LatLongStoreCode = 1;
    plot::PlotGlobals.ShowAxis = false;
    Globals.ProjectDir = folder_ / "proj";
    // The project folder is listed first, so that its two subfolders are made inside a folder that
    // exists.
    for (const char* sub : {"proj", "proj/PROCDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    FileHeader.PlotMode = "Pointmode";
    FileHeader.DistanceDimension = "METER";
    profile_ = WriteProfile("proj/PROCDATA/LINEA.00T", {.traces = 60, .samples = 20},
                            [](int32_t t, TTraceRecord& record, SampleArray& s) {
                              record.TraceNumber = t;
                              record.RecX = LongitudeOf(t);
                              record.RecY = kLatitude;
                              // Samples are numbered from 1, so the loop fills 1 to 20 to match
                              // the sample count and leaves index 0 alone.
                              for (int32_t i = 1; i <= 20; ++i) s[static_cast<size_t>(i)] = static_cast<float>(t - i);
                            });
    SetFileHeaderDefaults();
    // Tiles are written for the map's present zoom level and no other. A test that changes the
    // level has to write tiles for the new one.
    WriteTiles(static_cast<int>(map_->TMSFNCMaps1->ZoomLevel()));
  }
  // The 2D window is closed while the application still exists, so that its closing code finds the
  // other forms. window_ is null if SetUp stopped early or the test did not open the window.
  void TearDown() override {
    if (window_ != nullptr) window_->close();
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  // Dividing the world pixel position of trace 30 by the tile size gives the column and row of its
  // tile. Four columns and three rows are added on each side, 9 x 7 = 63 tiles, stored as
  // zoom/column/row.png.
  void WriteTiles(int zoom) {
    const int column = static_cast<int>(platform::MercatorX(LongitudeOf(30), zoom)) / platform::MapTileSize;
    const int row = static_cast<int>(platform::MercatorY(kLatitude, zoom)) / platform::MapTileSize;
    QImage tile(platform::MapTileSize, platform::MapTileSize, QImage::Format_RGB32);
    tile.fill(kTileColor);
    for (int x = column - 4; x <= column + 4; ++x) {
      const QString dir = QString::fromStdString(tiles_ / (std::to_string(zoom) + "/" + std::to_string(x)));
      QDir().mkpath(dir);
      for (int y = row - 3; y <= row + 3; ++y) tile.save(dir + QStringLiteral("/%1.png").arg(y));
    }
  }

  // Sets window_, so a test must call this before it uses window_ or Mouse. The file is queued
  // before the action is triggered because the action asks for it while it runs.
  void OpenProfileInTwoDWindow() {
    SonvexWin->N2Ddataanalysis1->trigger();
    window_ = analysis::DataAnalysis;
    ASSERT_NE(window_, nullptr);
    prompter_.QueueOpenFiles({profile_});
    window_->procdata1->trigger();
    ASSERT_EQ(FileHeader.DataFileNames[1], profile_);
  }

  // The longitude half-way between the receivers of the first and last trace in window 1.
  static double ShownMiddleLongitude() {
    const plot::SectionWindowState& shown = analysis::AnalysisWindow.Win[1];
    // Position 0 on the axis is trace 1, hence the + 1. With 0 to 59 shown, the traces are 1 and
    // 60 and the middle is (8.6 + 8.6118) / 2 = 8.6059. The upper end is held at 60, the last
    // trace of the profile.
    const int32_t first = static_cast<int32_t>(std::nearbyint(shown.ShownXMin)) + 1;
    const int32_t last = std::min(static_cast<int32_t>(std::nearbyint(shown.ShownXMax)) + 1, 60);
    return (LongitudeOf(first) + LongitudeOf(last)) / 2;
  }

  // Sends the event straight to the image of window 1 and returns when it has been handled.
  // `button` is the one that changed and `held` those down afterwards: a drag moves with no
  // changed button but the left one held, and a release has none held.
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* image = window_->Images[1];
    QMouseEvent event(type, at, image->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  }

  // Declared before application_ and therefore destroyed after it, so the tile folder outlasts the
  // map that uses it.
  platform::testsupport::TempFolder tiles_;
  std::unique_ptr<platform::Application> application_;
  // window_ and map_ point to forms the test does not own, and must not be used once application_
  // is reset.
  analysis::TDataAnalysis* window_ = nullptr;
  maps::TGPSMapForm* map_ = nullptr;
  std::string profile_;
};

TEST_F(WebMapProgramTest, GpsMapShowsTheProfileFollowsTheCursorAndIsCentredAgainAfterAZoom) {
  OpenProfileInTwoDWindow();
  window_->gpsmap1->trigger();
  ASSERT_TRUE(window_->gpsmap1->isChecked());
  ASSERT_TRUE(map_->isVisible());
  EXPECT_EQ(map_->windowTitle().toStdString(), "show line(s) position");
  EXPECT_EQ(map_->MapMode, maps::MapModeLines);
  platform::testsupport::ExpectFrameFitsFreeArea(*map_);
  platform::testsupport::ExpectPlacedOnScreen(*map_);
  EXPECT_NEAR(map_->TMSFNCMaps1->CenterCoordinate().Latitude, kLatitude, 1e-9);
  EXPECT_NEAR(map_->TMSFNCMaps1->CenterCoordinate().Longitude, ShownMiddleLongitude(), 1e-9);
  // Asserted, not just expected, because front() on an empty list would be undefined.
  ASSERT_EQ(map_->TMSFNCMaps1->Polylines().size(), 1U);
  EXPECT_EQ(map_->TMSFNCMaps1->Polylines().front().StrokeColor, maps::ButtonColor(*map_->LineColor));
  EXPECT_EQ(map_->TMSFNCMaps1->Polylines().front().StrokeWidth, 2);

  // The cursor over window 1 moves the red position circle to its trace's receiver.
  map_->ShowLinePosition->setChecked(true);
  // Centre for the whole profile, kept to show below that the zoom moved the map.
  const double before = map_->TMSFNCMaps1->CenterCoordinate().Longitude;
  // Moves the cursor one pixel at a time from x = 30 to at most 69 and stops at the first position
  // that shows the circle. The test therefore need not know where the plotted traces begin.
  for (int step = 0; step < 40 && !(map_->PositionCircle != nullptr && map_->PositionCircle->Visible); ++step) {
    Mouse(QEvent::MouseMove, QPointF(30 + step, 40), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
  }
  ASSERT_NE(map_->PositionCircle, nullptr);
  EXPECT_TRUE(map_->PositionCircle->Visible);
  EXPECT_EQ(map_->PositionCircle->StrokeColor, platform::clRed);
  EXPECT_NEAR(map_->PositionCircle->Center.Latitude, kLatitude, 1e-9);
  // Which trace lies under the cursor is not known beforehand, so the circle is compared with the
  // trace header the program holds after the move.
  EXPECT_NEAR(map_->PositionCircle->Center.Longitude, Traces.TraceHeader.RecX, 1e-9);

  // A zoom band over the left part of window 1 centres the map on the zoomed range.
  window_->ManualZoom1Click(nullptr);
  Mouse(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, QPointF(60, 40), Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, QPointF(60, 40), Qt::LeftButton, Qt::NoButton);
  // The full profile ends at 59, so a smaller end proves the zoom. Without it the centre checks
  // below would compare the unzoomed range with itself.
  ASSERT_LT(analysis::AnalysisWindow.Win[1].ShownXMax, 59) << "the band zoomed in";
  EXPECT_NEAR(map_->TMSFNCMaps1->CenterCoordinate().Longitude, ShownMiddleLongitude(), 1e-9);
  // Longitude grows with the trace number, so a range at the left has its middle further west.
  EXPECT_LT(map_->TMSFNCMaps1->CenterCoordinate().Longitude, before);

  map_->close();
  EXPECT_FALSE(window_->gpsmap1->isChecked());
}

TEST_F(WebMapProgramTest, UseBitmapDrawsTheLineOnThePictureOfTheMap) {
  OpenProfileInTwoDWindow();
  window_->gpsmap1->trigger();
  // The colour is set before the bitmap is made, because the pixels are compared with pure red
  // below.
  maps::SetButtonColor(*map_->LineColor, platform::clRed);
  map_->ShowLinePosition->setChecked(true);
  map_->UseBitmapImage->setChecked(true);
  ASSERT_TRUE(map_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  const QImage picture = map_->Image1->grab().toImage();
  const maps::MapPixelMapping& mapping = map_->PixelMapping();
  // First, middle and last trace, so that a wrong scale or offset in the mapping shows at one of
  // them.
  for (int32_t trace : {1, 30, 60}) {
    const platform::Point at = mapping.ToPixel({kLatitude, LongitudeOf(trace)});
    EXPECT_EQ(picture.pixelColor(at.x, at.y), QColor(Qt::red)) << "trace " << trace;
  }
  // 0.001 degrees of latitude is about 111 m north of the line, far enough for the bare tile to
  // show.
  const platform::Point off = mapping.ToPixel({kLatitude + 0.001, LongitudeOf(30)});
  EXPECT_EQ(picture.pixelColor(off.x, off.y), kTileColor);
}

TEST_F(WebMapProgramTest, ShowDrawsThePicksOfTheTwoDWindowAndANewPickDrawsThemAgain) {
  // The window is opened once before the profile is loaded, so that the pick options are already
  // set when OpenProfileInTwoDWindow loads it.
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::DataAnalysis->SpeedPick->setChecked(true);
  analysis::DataAnalysis->ManualPick->setChecked(true);
  analysis::DataAnalysis->SetButton->setChecked(true);
  OpenProfileInTwoDWindow();
  window_->gpsmap1->trigger();
  // A reference, so the pick added later by the window is seen through it as well.
  picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  set.LineGraphValues.assign(3, {});
  const int32_t traces[] = {10, 30, 50};
  for (size_t i = 0; i < 3; ++i) {
    set.LineGraphValues[i].ReceiverX = LongitudeOf(traces[i]);
    // 0.0005 degrees north of the line, about 56 m, so that the line does not cover the picks.
    set.LineGraphValues[i].ReceiverY = kLatitude + 0.0005;
    // Times 10, 20 and 30 put the picks at the low end, the middle and the high end of the colour
    // ramp: red, green and blue.
    set.LineGraphValues[i].Time = 10.0 * (i + 1);
  }
  // The number of picks is kept apart from the vector and has to be set to match it.
  picks::PickSets.ActLineGraphPointCount = 3;
  map_->PickWidth->setValue(7);
  map_->ShowPick->click();
  ASSERT_TRUE(map_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  const maps::MapPixelMapping& mapping = map_->PixelMapping();
  // Fetches the picture from Image1 at each call, so the same lambda also reads the map drawn
  // after the new pick. dy moves the sampled pixel down, or up when negative.
  const auto pixel = [&](double latitude, double longitude, int dy = 0) {
    const platform::Point at = mapping.ToPixel({latitude, longitude});
    return map_->Image1->Picture().Image().pixelColor(at.x, at.y + dy);
  };
  EXPECT_EQ(pixel(kLatitude + 0.0005, LongitudeOf(10)), QColor(Qt::red));
  EXPECT_EQ(pixel(kLatitude + 0.0005, LongitudeOf(30)), QColor(Qt::green));
  EXPECT_EQ(pixel(kLatitude + 0.0005, LongitudeOf(50)), QColor(Qt::blue));
  const QImage& picture = map_->Image1->Picture().Image();
  EXPECT_EQ(picture.pixelColor(48, picture.height() - 199), QColor(Qt::white)) << "the pick-trv scale";

  // A pick set in window 1 draws the picks again, the new one among them.
  const int x = plot::PlotGlobals.PlotMarginLeft + 60;
  // The plot margins are added so that the click falls inside the plotted section, 60 pixels right
  // of and 30 below its corner.
  const int y = plot::PlotGlobals.PlotMarginTop + 30;
  window_->Image1MouseDown(window_->Images[1], Qt::LeftButton, x, y);
  window_->Image1MouseUp(window_->Images[1], Qt::LeftButton, Qt::NoButton, x, y);
  ASSERT_EQ(picks::PickSets.ActLineGraphPointCount, 4);
  const picks::LineGraphValueRecord& added = set.LineGraphValues[3];
  double lowest = added.Time;
  double highest = added.Time;
  // The ramp spans the times of the whole set, so a new pick outside 10 to 30 widens it and
  // changes the colours. A new time of 5, for example, would make the range 5 to 30.
  for (const picks::LineGraphValueRecord& pick : set.LineGraphValues) {
    lowest = std::min<double>(lowest, pick.Time);
    highest = std::max<double>(highest, pick.Time);
  }
  const platform::Color expected = maps::PickRampColor(added.Time, lowest, highest);
  // Beside the line, which is drawn over the picks.
  EXPECT_EQ(pixel(added.ReceiverY, added.ReceiverX, -4),
            QColor(platform::RedOf(expected), platform::GreenOf(expected), platform::BlueOf(expected)));
}

// With "3D-picks" and "exact" bins the 2D window gives each pick near a trace of its line that
// line's view; the web map of the lines then draws the picks in the colours of their codes.
TEST_F(WebMapProgramTest, ThreeDPicksOfExactBinsAreDrawnInTheColoursOfTheirCodes) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::DataAnalysis->SpeedPick->setChecked(true);
  analysis::DataAnalysis->PickUse3DPicks->setChecked(true);
  OpenProfileInTwoDWindow();
  window_->gpsmap1->trigger();
  // Each code gets a colour of its own: code 3 is (3, 6, 250), and code 100 is (100, 200, 250),
  // still within 255.
  for (int32_t c = 1; c <= 100; ++c) LayerShow.LayerShowColors[static_cast<size_t>(c)] = platform::RgbColor(c, 2 * c, 250);
  // Near the receivers of traces 10 and 40, and away from the line.
  struct Near {
    double latitude, longitude;
  };
  // The first two picks are about 0.00006 degrees from their trace, well within the 0.0002 between
  // receivers. The third is 0.001 north, five spacings away, so it falls in no bin.
  const Near at[3] = {{kLatitude + 0.00005, LongitudeOf(10) + 0.00003},
                      {kLatitude + 0.00005, LongitudeOf(40) - 0.00003},
                      {kLatitude + 0.001, LongitudeOf(25)}};
  picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  set.LineGraphValues.assign(3, {});
  for (size_t i = 0; i < 3; ++i) {
    set.LineGraphValues[i].ReceiverX = at[i].longitude;
    set.LineGraphValues[i].ReceiverY = at[i].latitude;
    set.LineGraphValues[i].Time = 10.0 * (i + 1);
    // Codes 3, 4 and 5, the indices used to look up the expected colours at the end.
    set.LineGraphValues[i].Code = static_cast<int32_t>(3 + i);
  }
  picks::PickSets.ActLineGraphPointCount = 3;
  window_->PickUse3DBinCalculation->SetItemIndex(1);
  window_->PickUse3DBinCalculationClick();
  // Within one receiver spacing (half the bin times the trace increment 1).
  platform::testsupport::TypeKeyByKey(*window_->PickUse3DPicksBinExact, "0.0004");
  // The typed bin takes effect on leaving the field, so the results are read after this.
  platform::testsupport::LeaveEdit(*window_->PickUse3DPicksBinExact);
  EXPECT_EQ(set.LineGraphValues[0].ProfileNumber, 1);
  // Distance counts from 0 at trace 1 in steps of 1, so trace 10 gives 9 and trace 40 gives 39.
  EXPECT_EQ(set.LineGraphValues[0].Distance, 9);
  EXPECT_EQ(set.LineGraphValues[1].Distance, 39);
  // Profile number 0 marks a pick that belongs to no line.
  EXPECT_EQ(set.LineGraphValues[2].ProfileNumber, 0);

  map_->PickWidth->setValue(7);
  map_->ShowPick->click();
  ASSERT_TRUE(map_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  const QImage& picture = map_->Image1->Picture().Image();
  for (size_t i = 0; i < 3; ++i) {
    // Above the centre, clear of the line drawn over the picks.
    const platform::Point p = map_->PixelMapping().ToPixel({at[i].latitude, at[i].longitude});
    const platform::Color code = LayerShow.LayerShowColors[3 + i];
    EXPECT_EQ(picture.pixelColor(p.x, p.y - 4),
              QColor(platform::RedOf(code), platform::GreenOf(code), platform::BlueOf(code)))
        << "pick " << i + 1 << (i == 2 ? ": picks of no view stay in the set" : "");
  }
}

}  // namespace
}  // namespace shell
