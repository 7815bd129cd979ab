// The overlays of the 2D data analysis window that relate a profile to its geometry and to the
// other loaded profiles (the trace-header geometry check, the other profile's line or level,
// the crossing points in the layer colours, redrawn by the cross hair), and the View and File
// items that open the line choice map or choose the geometry view's map.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "analysis/AnalysisState.h"
#include "analysis/CrossingPoints.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

constexpr QRgb kMarkRgb = qRgb(255, 0, 255);

bool IsMark(QRgb pixel) { return (pixel & 0xFFFFFF) == (kMarkRgb & 0xFFFFFF); }

// Pixels of the mark colour within `radius` of p.
int MarksNear(const QImage& image, QPoint p, int radius) {
  int marks = 0;
  for (int y = p.y() - radius; y <= p.y() + radius; ++y) {
    for (int x = p.x() - radius; x <= p.x() + radius; ++x) {
      marks += image.rect().contains(x, y) && IsMark(image.pixel(x, y)) ? 1 : 0;
    }
  }
  return marks;
}

int MarksIn(const QImage& image) { return MarksNear(image, image.rect().center(), std::max(image.width(), image.height())); }

class DataAnalysisProfileOverlaysTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::Globals.SymbolFont.color = platform::RgbColor(qRed(kMarkRgb), qGreen(kMarkRgb), qBlue(kMarkRgb));
    shell::Globals.SymbolFont.style = 0;
    shell::Globals.SymbolFont.size = 12;
    shell::GlobalSettings.PlotDelay = 1;
  }
  void TearDown() override {
    delete maps::IntChoiceForm;
    DataAnalysisTest::TearDown();
  }

  // A profile of 21 traces and 60 samples of 1 ns (a flat grey section); `header` completes each
  // trace header, `file` the file header before it is written.
  std::string Line(const std::string& name, const std::function<void(int32_t, shell::TTraceRecord&)>& header,
                   const std::function<void(shell::FileHeaderGlobals&)>& file = {}) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    shell::SetFileHeaderDefaults();
    h.PlotMode = "Pointmode";
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    if (file) file(h);
    const std::string path = WriteProfile("proj/PROCDATA/" + name, {.traces = 21, .samples = 60},
                                          [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                                            if (header) header(t, record);
                                            for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = 1000.0F;
                                          });
    shell::SetFileHeaderDefaults();
    return path;
  }

  // Two lines of 21 receivers in windows 1 and 2, y = 10 from x = 0 and x = 5 from y = 0: they
  // cross at trace 6 of the first and trace 11 of the second, in the mark colour (layer 1).
  void OpenCrossingLines() {
    const auto line = [this](const std::string& name, double x0, double y0, double dx, double dy) {
      return Line(name, [=](int32_t t, shell::TTraceRecord& h) {
        h.RecX = x0 + (t - 1) * dx;
        h.RecY = y0 + (t - 1) * dy;
      });
    };
    shell::LayerShow.LayerShowColors[1] = platform::RgbColor(qRed(kMarkRgb), qGreen(kMarkRgb), qBlue(kMarkRgb));
    Open(window_.procdata14, {line("EAST.00T", 0, 10, 1, 0), line("NORTH.00T", 5, 0, 0, 1)});
  }

  // The picture pixel of distance d and time t (ns) in window n.
  QPoint At(int32_t window, double d, double t) const {
    const plot::SectionWindowState& state = AnalysisWindow.Win[static_cast<size_t>(window)];
    return {static_cast<int>(std::lround((d - state.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[static_cast<size_t>(window)])),
            static_cast<int>(std::lround((t - state.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[static_cast<size_t>(window)]))};
  }
};

TEST_F(DataAnalysisProfileOverlaysTest, GeometryCheckCrossesLieAtTheDirectWaveTime) {
  // Trace t: receiver 0.12 (t - 1) east and 0.16 (t - 1) north of the shot, 0.2 (t - 1) m apart;
  // at 0.1 m/ns the direct wave arrives at 2 (t - 1) ns.
  const std::string line = Line("GEOMETRY.00T", [](int32_t t, shell::TTraceRecord& h) {
    h.ShotX = 100;
    h.ShotY = 50;
    h.RecX = 100 + 0.12 * (t - 1);
    h.RecY = 50 + 0.16 * (t - 1);
  });
  plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  Open(window_.procdata1, {line});
  EXPECT_EQ(MarksIn(Picture(1)), 0) << "off until its item is checked";
  window_.ViewGeometryCheck->trigger();
  ASSERT_TRUE(window_.ViewGeometryCheck->isChecked());
  const QImage& image = Picture(1);
  for (const int32_t t : {1, 6, 11, 16}) {
    SCOPED_TRACE(t);
    const QPoint cross = At(1, t - 1, 2.0 * (t - 1));
    EXPECT_TRUE(IsMark(image.pixel(cross)));
    EXPECT_EQ(MarksNear(image, cross + QPoint(0, 8), 1), 0) << "nothing below the cross";
  }
  EXPECT_TRUE(IsMark(window_.WorkImages[1]->Image().pixel(At(1, 10, 20)))) << "kept in the work copy";

  // No positive velocity: nothing.
  for (const float velocity : {0.0F, -0.1F}) {
    plot::PlotGlobals.DepthAxisVelocity = velocity;
    window_.SpeedButton6Click(nullptr);
    EXPECT_EQ(MarksIn(Picture(1)), 0) << velocity;
  }
}

TEST_F(DataAnalysisProfileOverlaysTest, GeometryCheckWithoutCoordinatesPutsEveryCrossAtTimeZero) {
  const std::string line = Line("NOCOORDS.00T", {});
  window_.ViewGeometryCheck->setChecked(true);
  Open(window_.procdata1, {line});
  const QImage& image = Picture(1);
  for (const int32_t t : {2, 10, 20}) {
    EXPECT_TRUE(IsMark(image.pixel(At(1, t - 1, 0)))) << t;
    EXPECT_EQ(MarksNear(image, At(1, t - 1, 10), 2), 0) << t;
  }
}

TEST_F(DataAnalysisProfileOverlaysTest, CrossingPointsTakeTheLayerColourOfTheirCrossing) {
  for (int32_t layer = 1; layer <= shell::LayerShowLayerCount; ++layer) {
    shell::LayerShow.LayerShowColors[static_cast<size_t>(layer)] = platform::RgbColor(layer, 200, 10);
  }
  Open(window_.procdata1, {Line("CROSSED.00T", {})});
  // Entries 1..202; those of window 1 stand at the traces below, all others in window 2.
  const std::vector<std::pair<int32_t, int32_t>> entryTraces = {{1, 2}, {2, 3}, {3, 4}, {199, 6}, {200, 7}, {201, 9}, {202, 10}};
  AnalysisWindowState& w = AnalysisWindow;
  w.CrossingPoints.assign(203, CrossingPoint{});
  w.CrossingPointsCount = 202;
  for (int32_t k = 1; k <= 202; ++k) w.CrossingPoints[static_cast<size_t>(k)] = {0, 0, 2, 15};
  for (const auto& [entry, trace] : entryTraces) w.CrossingPoints[static_cast<size_t>(entry)] = {0, 0, 1, trace};
  window_.PlotCrossingPointsInWindow(1);
  const QImage& image = Picture(1);
  const std::vector<std::pair<int32_t, int32_t>> traceLayers = {{2, 1}, {3, 1}, {4, 2}, {6, 100}, {7, 100}, {9, 1}, {10, 1}};
  for (const auto& [trace, layer] : traceLayers) {
    EXPECT_EQ(image.pixel(At(1, trace - 1, 30)), qRgb(layer, 200, 10)) << "trace " << trace;
  }
  EXPECT_NE(qGreen(image.pixel(At(1, 14, 30))), 200) << "an entry of window 2 draws nothing in window 1";
}

TEST_F(DataAnalysisProfileOverlaysTest, AProfileAndATimeSliceShowEachOthersLineAndLevel) {
  // The profile runs on the slice from (0, 5) to (20, 40); the slice lies at the level 10 ns.
  const std::string profile = Line("A_PROFILE.00T", {}, [](shell::FileHeaderGlobals& h) {
    h.YStart = 5;
    h.YEnd = 40;
  });
  const std::string slice = Line("B_SLICE.00T", {}, [](shell::FileHeaderGlobals& h) {
    h.DataType = 4;
    h.ZStart = 10;
  });
  window_.profilelinewithinsecondwindow1->trigger();
  ASSERT_TRUE(window_.profilelinewithinsecondwindow1->isChecked());
  Open(window_.procdata14, {profile, slice});
  for (const double d : {0.5, 7.0, 13.0, 19.5}) EXPECT_GT(MarksNear(Picture(1), At(1, d, 10), 1), 0) << "level at " << d;
  EXPECT_EQ(MarksNear(Picture(1), At(1, 10, 30), 3), 0);
  for (const double d : {1.0, 10.0, 19.0}) {
    EXPECT_GT(MarksNear(Picture(2), At(2, d, 5 + 35 * d / 20), 1), 0) << "line at " << d;
  }
  EXPECT_EQ(MarksNear(Picture(2), At(2, 18, 5), 3), 0);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, shell::HeaderFileNameFor(profile)) << "window 1's header is current";

  // Two constant-offset profiles: neither.
  const std::string other = Line("C_PROFILE.00T", {}, [](shell::FileHeaderGlobals& h) { h.ZStart = 10; });
  Open(window_.procdata14, {profile, other});
  EXPECT_EQ(MarksIn(Picture(1)), 0);
  EXPECT_EQ(MarksIn(Picture(2)), 0);
}

TEST_F(DataAnalysisProfileOverlaysTest, TheCrossHairDrawsTheCrossingPointsAgain) {
  OpenCrossingLines();
  // Computed after the windows were drawn: neither the pictures nor their work copies hold them.
  window_.crossingpoints1->setChecked(true);
  CalcCrossingPoints();
  ASSERT_EQ(AnalysisWindow.CrossingPointsCount, 2);
  EXPECT_EQ(MarksIn(Picture(1)), 0);

  window_.LargeCross1->setChecked(true);
  // The first move into window 1 restores window 2 whole from its work copy; the next ones draw
  // over both.
  for (const double d : {15.0, 16.0}) {
    const QPoint cursor = At(1, d, 40);
    window_.LargeCrossHairMove(window_.Images[1], cursor.x(), cursor.y());
  }
  EXPECT_TRUE(IsMark(Picture(1).pixel(At(1, 5, 20))));
  EXPECT_TRUE(IsMark(Picture(2).pixel(At(2, 10, 20))));
  EXPECT_FALSE(IsMark(Picture(1).pixel(At(1, 8, 20))));
}

TEST_F(DataAnalysisProfileOverlaysTest, CrossingPointsItemComputesThemAndReplots) {
  OpenCrossingLines();
  window_.crossingpoints1->trigger();
  ASSERT_EQ(AnalysisWindow.CrossingPointsCount, 2);
  EXPECT_TRUE(IsMark(Picture(1).pixel(At(1, 5, 20))));
  EXPECT_TRUE(IsMark(window_.WorkImages[2]->Image().pixel(At(2, 10, 20))));
  window_.crossingpoints1->trigger();
  EXPECT_EQ(MarksIn(Picture(1)), 0) << "unchecked, the replot leaves them out";
}

TEST_F(DataAnalysisProfileOverlaysTest, ProfileLineOpensTheLineMapAndSwitchesTheAmplitudesOn) {
  window_.ShowAmplitudes->setChecked(false);
  window_.profileline1->trigger();
  EXPECT_TRUE(window_.profileline1->isChecked());
  EXPECT_TRUE(window_.ShowAmplitudes->isChecked());
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  EXPECT_TRUE(maps::IntChoiceForm->isVisible());
  EXPECT_TRUE(maps::IntChoiceForm->isWindow());
  EXPECT_EQ(maps::IntChoiceForm->InputListBox->width(), 2 * maps::TIntChoiceForm::InputListBoxDesignWidth);

  window_.profileline1->trigger();
  EXPECT_FALSE(window_.profileline1->isChecked());
  EXPECT_FALSE(maps::IntChoiceForm->isVisible());
  EXPECT_TRUE(window_.ShowAmplitudes->isChecked()) << "switched off, the amplitudes stay on";

  // Shown again: the list keeps twice its design width; without trace-header coordinates the map
  // warns and closes.
  maps::IntChoiceForm->IntChoiceNoCoordinates = true;
  window_.profileline1->trigger();
  EXPECT_EQ(maps::IntChoiceForm->InputListBox->width(), 2 * maps::TIntChoiceForm::InputListBoxDesignWidth);
  EXPECT_EQ(prompter_.Messages(), (std::vector<platform::ShownMessage>{
                                      {platform::MessageKind::Warning, "0 values for traceheadercoordinates found"}}));
  EXPECT_FALSE(maps::IntChoiceForm->isVisible());
  EXPECT_FALSE(window_.profileline1->isChecked());
}

TEST_F(DataAnalysisProfileOverlaysTest, InteractiveChoiceItemsShowAndCloseTheLineMap) {
  window_.interactivechoice1->trigger();
  EXPECT_EQ(window_.SpeedButton8->text().toStdString(), "int.");
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  EXPECT_TRUE(maps::IntChoiceForm->isVisible());
  EXPECT_TRUE(window_.interactivechoice2->isChecked());
  window_.interactivechoice2->trigger();
  EXPECT_FALSE(maps::IntChoiceForm->isVisible());
  window_.interactivechoice2->trigger();
  EXPECT_TRUE(maps::IntChoiceForm->isVisible());
}

TEST_F(DataAnalysisProfileOverlaysTest, UseGpsMapClosesTheMapNoLongerChosenWhileTheGeometryIsViewed) {
  maps::TGPSMapForm webMap;
  maps::GPSMapForm = &webMap;
  maps::IntChoiceForm = new maps::TIntChoiceForm(&window_);
  const auto showBoth = [&] {
    webMap.show();
    maps::IntChoiceForm->show();
  };
  showBoth();
  window_.ViewGeometryWithinGPSMap->click();  // geometry view up: nothing closes
  EXPECT_TRUE(webMap.isVisible() && maps::IntChoiceForm->isVisible());
  window_.ViewCompleteGeometry->setChecked(true);
  window_.ViewGeometryWithinGPSMap->click();  // now unchecked: the GPS map goes
  EXPECT_FALSE(webMap.isVisible());
  EXPECT_TRUE(maps::IntChoiceForm->isVisible());
  showBoth();
  window_.ViewGeometryWithinGPSMap->click();  // checked: the line map goes
  EXPECT_TRUE(webMap.isVisible());
  EXPECT_FALSE(maps::IntChoiceForm->isVisible());
  maps::GPSMapForm = nullptr;
}

// The line map as this window opens it: the interactive choice of the loaded profiles with its
// hand-back into the window's load, the profile line drawn from the trace-header coordinates,
// the cursor's position on it, and what closing the map unticks.
class DataAnalysisLineMapTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // As the program's start-up installs it.
    maps::LineMapHooks.LineMapClosed = [this] { window_.LineMapClosed(); };
  }
  void TearDown() override {
    delete maps::IntChoiceForm;
    DataAnalysisTest::TearDown();
  }
  // A line of 21 receivers along x at y = `y`, from x = 100.
  std::string Line(const std::string& name, double y) {
    return Profile(name, 21, 20, Flat, "Pointmode", 0, [y](int32_t t, shell::TTraceRecord& h) {
      h.RecX = 100 + 2 * (t - 1);
      h.RecY = y;
    });
  }
  platform::Color MapPixel(int x, int y) const {
    const QRgb p = maps::IntChoiceForm->MapPicture().Image().pixel(x, y);
    return platform::RgbColor(qRed(p), qGreen(p), qBlue(p));
  }
};

TEST_F(DataAnalysisLineMapTest, TheInteractiveChoiceListsTheThreeProfilesAndHandsTheChoiceToTheLoad) {
  Open(window_.procdata14, {Line("A.00T", 10), Line("B.00T", 20), Line("C.00T", 30)});
  ASSERT_EQ(plot::PlotGlobals.DataSlotCount, 3);
  window_.interactivechoice1->trigger();
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_EQ(map.OutputListBox->count(), 3);
  EXPECT_EQ(map.MaxChosenLines, 4);
  platform::testsupport::ExpectFrameFitsFreeArea(map);
  platform::testsupport::ExpectFitsWithWholeCaptions(map);

  window_.SpeedButton8->setText(QStringLiteral("x"));
  map.OutputListBox->clear();
  map.PlotProfilesClick();
  EXPECT_TRUE(shell::FileHeader.DataFileNames[1].empty());
  EXPECT_TRUE(shell::FileHeader.DataFileNames[2].empty());
  EXPECT_EQ(window_.SpeedButton8->text().toStdString(), "int.") << "the window's load of the chosen lines ran";

  map.close();
  EXPECT_FALSE(window_.interactivechoice2->isChecked());
}

TEST_F(DataAnalysisLineMapTest, TheProfileLineIsDrawnRedAlongItsReceiversAndTheCursorMovesTheBlueCircle) {
  Open(window_.procdata1, {Line("P.00T", 40)});
  window_.profileline1->trigger();
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_EQ(map.ChoiceMode, 3);
  const maps::LineMapView& v = map.View;
  EXPECT_EQ(MapPixel(v.PixelX(120), v.PixelY(40)), platform::clRed);
  EXPECT_EQ(MapPixel(v.PixelX(120), v.PixelY(40.5)), platform::clWhite);

  // The cursor over window 1: the read-out reads the trace under it, the map follows.
  shell::GlobalSettings.PlotDelay = 1;
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const int width = window_.Images[1]->width();
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, width * 3 / 4, 20);
  const double first = t.RecX;
  EXPECT_EQ(MapPixel(v.PixelX(first), v.PixelY(40)), platform::clBlue);
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, width / 4, 20);
  ASSERT_LT(t.RecX, first - 10);
  EXPECT_EQ(MapPixel(v.PixelX(t.RecX), v.PixelY(40)), platform::clBlue);
  EXPECT_EQ(MapPixel(v.PixelX(first), v.PixelY(40)), platform::clRed) << "the earlier circle is gone";

  map.close();
  EXPECT_FALSE(window_.profileline1->isChecked());
  EXPECT_FALSE(map.UseTraceHeaderCoordinates->isChecked());
}

}  // namespace
}  // namespace analysis
