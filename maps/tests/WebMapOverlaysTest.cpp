// What the web map draws over the map besides the profile lines: the 2D window's picks with
// their colour scale, the shots and receiver lines of the CMP geometry, and the outline of the
// 3D data, on the live map and on the picture of the map.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapColorScale.h"
#include "maps/forms/MapSpinEdit.h"
#include "maps/tests/WebMapFixture.h"
#include "pickfiles/PickState.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace maps {
namespace {

using platform::testsupport::TileAnswer;
using testsupport::LineLatitude;
using testsupport::TraceLongitude;

QColor QtColor(platform::Color color) {
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// Picks beside line 1, north of it, so that the line drawn after them leaves them visible.
double PickLatitude() { return LineLatitude(1) + 0.001; }

struct PickAt {
  int32_t trace;
  double time;
  int32_t code = 0;
};

void SetPicks(const std::vector<PickAt>& picks) {
  picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  set.LineGraphValues.assign(picks.size(), {});
  for (size_t i = 0; i < picks.size(); ++i) {
    set.LineGraphValues[i].ReceiverX = TraceLongitude(picks[i].trace);
    set.LineGraphValues[i].ReceiverY = PickLatitude();
    set.LineGraphValues[i].Time = picks[i].time;
    set.LineGraphValues[i].Code = picks[i].code;
  }
  picks::PickSets.ActLineGraphPointCount = static_cast<int32_t>(picks.size());
}

class WebMapOverlaysTest : public testsupport::WebMapFixture {
 protected:
  void OpenOnLine() {
    UseTiles(TileAnswer::AtOnce);
    ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
    OpenFromTwoDWindow();
    Settle();
  }
  QColor PixelAt(double latitude, double longitude, int dx = 0) const {
    const platform::Point at = form_->PixelMapping().ToPixel({latitude, longitude});
    return form_->Image1->Picture().Image().pixelColor(at.x + dx, at.y);
  }
};

TEST(PickRampColor, RunsFromRedThroughGreenToBlue) {
  EXPECT_EQ(PickRampColor(10, 10, 30), platform::RgbColor(255, 0, 0));
  EXPECT_EQ(PickRampColor(20, 10, 30), platform::RgbColor(0, 255, 0));
  EXPECT_EQ(PickRampColor(30, 10, 30), platform::RgbColor(0, 0, 255));
  EXPECT_EQ(PickRampColor(15, 10, 30), platform::RgbColor(128, 127, 0));  // n = 127.5, to even
  EXPECT_EQ(PickRampColor(7, 7, 7), platform::RgbColor(0, 255, 0));
}

TEST(MapColorScaleLabels, StandEveryEighthEntryOrSixteenthOnAShortBarWithDecimalsByRange) {
  const std::vector<ScaleLabel> tall = MapColorScaleLabels(ScaleKindPickTimes, 10, 30, 160, 10);
  ASSERT_EQ(tall.size(), 17U);
  EXPECT_EQ(tall.front().Text, "10.0");
  EXPECT_EQ(tall[8].Entry, 64);
  EXPECT_EQ(tall[8].Text, "20.0");
  EXPECT_EQ(tall.back().Text, "30.0");
  const std::vector<ScaleLabel> shortBar = MapColorScaleLabels(ScaleKindPickTimes, 10, 30, 150, 10);
  ASSERT_EQ(shortBar.size(), 9U);
  EXPECT_EQ(shortBar[1].Entry, 16);

  struct Case {
    double maximum;
    const char* last;
  };
  for (const Case& c : {Case{0.5, "0.500"}, Case{5, "5.00"}, Case{50, "50.0"}, Case{500, "500"}}) {
    EXPECT_EQ(MapColorScaleLabels(ScaleKindPickTimes, 0, c.maximum, 160, 10).back().Text, c.last) << c.maximum;
  }
  // The amplitude scale shows the upper half of the colours in amplitudes of the plot scale.
  shell::FileHeader.PlotScale = 16;
  shell::FileHeader.AmplitudeZeroLevel = 5;
  const std::vector<ScaleLabel> amplitudes = MapColorScaleLabels(ScaleKindPositiveAmplitudes, 0, 0, 160, 10);
  ASSERT_EQ(amplitudes.size(), 9U);
  EXPECT_EQ(amplitudes.front().Entry, 64);
  EXPECT_EQ(amplitudes.front().Text, "5");
  EXPECT_EQ(amplitudes.back().Text, "133");
}

TEST_F(WebMapOverlaysTest, ShowDrawsThePicksAsCirclesColouredByTimeWithTheirScale) {
  OpenOnLine();
  SetPicks({{5, 10}, {10, 20}, {15, 30}});
  form_->PickWidth->setValue(4);
  form_->ShowPick->click();
  ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  ASSERT_FALSE(form_->Image1->isHidden());
  const std::vector<std::pair<int32_t, QColor>> expected = {{5, Qt::red}, {10, Qt::green}, {15, Qt::blue}};
  for (const auto& [trace, color] : expected) {
    EXPECT_EQ(PixelAt(PickLatitude(), TraceLongitude(trace)), color) << trace;
    EXPECT_EQ(PixelAt(PickLatitude(), TraceLongitude(trace), 2), color) << "radius 3, trace " << trace;
    EXPECT_EQ(PixelAt(PickLatitude(), TraceLongitude(trace), 6), testsupport::kTileColor) << trace;
  }
  // The line is drawn over the map after the picks.
  EXPECT_EQ(PixelAt(LineLatitude(1), TraceLongitude(8)), QtColor(ButtonColor(*form_->LineColor)));

  // The scale in the lower left: white, with its colours from red at the top to blue at the bottom.
  const QImage& picture = form_->Image1->Picture().Image();
  const int top = picture.height() - 200;
  EXPECT_EQ(picture.pixelColor(48, top + 1), QColor(Qt::white));
  std::vector<QColor> column;
  for (int y = top; y < picture.height(); ++y) {
    const QColor pixel = picture.pixelColor(5, y);
    // The colour boxes, not the grey of the title's letters.
    if (pixel.red() != pixel.green() || pixel.green() != pixel.blue()) column.push_back(pixel);
  }
  ASSERT_GT(column.size(), 100U);
  EXPECT_GT(column.front().red(), 240);
  EXPECT_EQ(column.front().blue(), 0);
  EXPECT_EQ(column.back(), QColor(Qt::blue));
  EXPECT_GT(column[column.size() / 2].green(), 245);
  // The picture with the picks is the clean copy of the position marks.
  const platform::Point pick = form_->PixelMapping().ToPixel({PickLatitude(), TraceLongitude(15)});
  EXPECT_EQ(form_->Image1Work->Picture().Image().pixelColor(pick.x, pick.y), QColor(Qt::blue));
}

TEST_F(WebMapOverlaysTest, PickColoursFollowTheCodesOfThreeDPicksUnlessDepthsAreAsked) {
  OpenOnLine();
  for (int32_t c = 1; c <= 100; ++c) shell::LayerShow.LayerShowColors[static_cast<size_t>(c)] = platform::RgbColor(c, 2 * c, 200);
  plot::PlotHost.PickUse3DPicks = true;
  struct Case {
    int32_t code;
    int32_t entry;
  };
  const std::vector<Case> cases = {{7, 7}, {205, 5}, {0, 100}, {-3, 100}, {100, 100}};
  std::vector<PickAt> picks;
  for (size_t i = 0; i < cases.size(); ++i) picks.push_back({static_cast<int32_t>(3 + 3 * i), 10.0 * i, cases[i].code});
  SetPicks(picks);
  form_->ShowPick->click();
  ASSERT_TRUE(form_->UseBitmapImage->isChecked());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(PixelAt(PickLatitude(), TraceLongitude(picks[i].trace)),
              QtColor(shell::LayerShow.LayerShowColors[static_cast<size_t>(cases[i].entry)]))
        << "code " << cases[i].code;
  }
  // With "use depths f.colours" and with equal times every pick is green.
  form_->PickColorsDepth->setChecked(true);
  for (PickAt& pick : picks) pick.time = 12;
  SetPicks(picks);
  form_->ViewPicks();
  for (const PickAt& pick : picks) EXPECT_EQ(PixelAt(PickLatitude(), TraceLongitude(pick.trace)), QColor(Qt::green));
}

TEST_F(WebMapOverlaysTest, TheLiveMapTakesNoPickCircles) {
  OpenOnLine();
  SetPicks({{5, 10}, {10, 20}});
  form_->ViewPicks();
  EXPECT_FALSE(form_->UseBitmapImage->isChecked());
  EXPECT_TRUE(form_->TMSFNCMaps1->Circles().empty());
  EXPECT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U) << "the line is drawn again";
}

// A CMP geometry of `shots` shots of `receivers` traces each, the shots along line 1 and the
// receivers north of it, the traces of a shot in a shuffled receiver order with repeats.
void SetGeometry(int32_t shots, int32_t receivers) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const int32_t n = shots * receivers;
  const auto sized = [n](auto& v) { v.assign(static_cast<size_t>(n) + 1, {}); };
  for (auto* v : {&g.GeometryShotX, &g.GeometryShotY, &g.GeometryReceiverX, &g.GeometryReceiverY}) sized(*v);
  for (auto* v : {&g.ShotNumbers, &g.ReceiverNumbers, &g.CmpNumbers, &g.OffsetNumbers}) sized(*v);
  for (int32_t t = 1; t <= n; ++t) {
    const auto i = static_cast<size_t>(t);
    // Traces of the shots interleaved, so that a shot's traces are not neighbours.
    const int32_t shot = (t - 1) % shots + 1;
    const int32_t receiver = ((t - 1) / shots * 7) % receivers + 1;
    g.ShotNumbers[i] = shot;
    g.ReceiverNumbers[i] = receiver;
    g.GeometryShotX[i] = TraceLongitude(3 * shot);
    g.GeometryShotY[i] = LineLatitude(1);
    g.GeometryReceiverX[i] = TraceLongitude(3 * shot + receiver - 1);
    g.GeometryReceiverY[i] = LineLatitude(1) + 0.002 * shot;
  }
  g.CMPIndexTraceCount = n;
  g.LastShot = shots;
}

// The receiver lines shot by shot, each shot's traces gathered from all traces and sorted.
std::vector<std::vector<platform::MapCoordinate>> ReceiverLinesShotByShot() {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  std::vector<std::vector<platform::MapCoordinate>> lines;
  std::vector<velocity::EnsembleEntry> lists;
  for (int32_t s = 1; s <= g.LastShot; ++s) {
    const velocity::EnsembleIndex one(velocity::EnsembleKind::Shot, g.CMPIndexTraceCount, s, s);
    velocity::CollectEnsembleTraces(one, s, lists);
    velocity::SortEnsembleTraces(velocity::EnsembleKind::Shot, lists);
    if (lists.size() < 2) continue;
    auto& line = lines.emplace_back();
    for (size_t k = 1; k < lists.size(); ++k) {
      const auto t = static_cast<size_t>(lists[k].TraceNumber);
      line.push_back({g.GeometryReceiverY[t], g.GeometryReceiverX[t]});
    }
  }
  return lines;
}

TEST_F(WebMapOverlaysTest, TheGeometryViewDrawsEveryShotAndItsReceiverLine) {
  UseTiles(TileAnswer::AtOnce);
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  SetGeometry(4, 5);
  form_->LineWidth->setValue(3);
  form_->FormShow(WebMapRequest(WebMapCaller::CompleteGeometry));
  Settle();
  const platform::TileMapWidget& map = *form_->TMSFNCMaps1;
  ASSERT_EQ(map.Circles().size(), 4U);
  for (const platform::MapCircle& circle : map.Circles()) {
    EXPECT_EQ(circle.FillColor, platform::clRed);
    EXPECT_EQ(circle.FillOpacity, 50);
    EXPECT_EQ(circle.StrokeColor, ButtonColor(*form_->LineColor));
    EXPECT_DOUBLE_EQ(circle.Radius, 10) << "5 * (width - 1)";
  }
  const auto expectedLines = ReceiverLinesShotByShot();
  ASSERT_EQ(map.Polylines().size(), expectedLines.size());
  for (size_t s = 0; s < expectedLines.size(); ++s) {
    const platform::MapPolyline& line = map.Polylines()[s];
    EXPECT_EQ(line.StrokeColor, platform::clBlue);
    EXPECT_EQ(line.StrokeWidth, 1);
    ASSERT_EQ(line.Path.size(), expectedLines[s].size());
    for (size_t k = 0; k < line.Path.size(); ++k) {
      EXPECT_DOUBLE_EQ(line.Path[k].Latitude, expectedLines[s][k].Latitude);
      EXPECT_DOUBLE_EQ(line.Path[k].Longitude, expectedLines[s][k].Longitude) << "shot " << s + 1 << " point " << k;
    }
  }
  // One shot highlighted: its line red and as wide as the lines, its circle 5 * width.
  form_->ViewCMPGeometry(false, 2);
  EXPECT_EQ(form_->MapCurrentShot, 2);
  EXPECT_EQ(map.Polylines()[1].StrokeColor, platform::clRed);
  EXPECT_EQ(map.Polylines()[1].StrokeWidth, 3);
  EXPECT_EQ(map.Polylines()[0].StrokeColor, platform::clBlue);
  EXPECT_DOUBLE_EQ(map.Circles().front().Radius, 15);
  // A line width of 1 still gives circles of 5.
  form_->LineWidth->setValue(1);
  form_->ViewCMPGeometry(true, 0);
  EXPECT_DOUBLE_EQ(map.Circles().front().Radius, 5);

  // On the picture: red shot circles, blue receiver lines, the highlighted one red.
  form_->LineWidth->setValue(2);
  form_->MapCurrentShot = 3;
  form_->UseBitmapImage->setEnabled(true);
  form_->UseBitmapImage->setChecked(true);
  ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  EXPECT_EQ(PixelAt(LineLatitude(1), TraceLongitude(3)), QColor(Qt::red));
  EXPECT_EQ(PixelAt(LineLatitude(1), TraceLongitude(3), 8), QColor(Qt::red)) << "radius 10";
  EXPECT_EQ(PixelAt(LineLatitude(1), TraceLongitude(3), -12), testsupport::kTileColor);
  const auto receiverPixel = [&](int32_t shot, int32_t receiver) {
    return PixelAt(LineLatitude(1) + 0.002 * shot, TraceLongitude(3 * shot + receiver - 1));
  };
  EXPECT_EQ(receiverPixel(1, 5), QColor(Qt::blue));
  EXPECT_EQ(receiverPixel(3, 5), QColor(Qt::red));
  // The picture returns to the clean map before each drawing.
  form_->ViewCMPGeometry(false, 1);
  EXPECT_EQ(receiverPixel(3, 5), QColor(Qt::blue));
  EXPECT_EQ(receiverPixel(1, 5), QColor(Qt::red));
}

TEST_F(WebMapOverlaysTest, TheThreeDOutlineClosesAtItsCornersInBothStates) {
  UseTiles(TileAnswer::AtOnce);
  ShowInTwoDWindow({WriteLine("LINE1.00T", 1)});
  WebMapRequest request(WebMapCaller::ThreeDGpsMap);
  request.View3DXStart = TraceLongitude(2);
  request.View3DXEnd = TraceLongitude(12);
  request.View3DYStart = LineLatitude(1) - 0.0008;
  request.View3DYEnd = LineLatitude(1) + 0.0008;
  SetButtonColor(*form_->LineColor, platform::clFuchsia);
  form_->FormShow(request);
  Settle();
  ASSERT_EQ(form_->TMSFNCMaps1->Polylines().size(), 1U);
  const platform::MapPolyline& outline = form_->TMSFNCMaps1->Polylines().front();
  ASSERT_EQ(outline.Path.size(), 5U);
  EXPECT_EQ(outline.StrokeColor, platform::clFuchsia);
  EXPECT_DOUBLE_EQ(outline.Path[1].Longitude, request.View3DXEnd);
  EXPECT_DOUBLE_EQ(outline.Path[2].Latitude, request.View3DYEnd);
  EXPECT_DOUBLE_EQ(outline.Path[4].Latitude, outline.Path[0].Latitude);
  EXPECT_DOUBLE_EQ(outline.Path[4].Longitude, outline.Path[0].Longitude);

  form_->UseBitmapImage->setEnabled(true);
  form_->UseBitmapImage->setChecked(true);
  ASSERT_TRUE(form_->UseBitmapImage->isChecked()) << prompter_.LastMessageText();
  for (const auto& [y, x] : {std::pair{request.View3DYStart, request.View3DXStart},
                             std::pair{request.View3DYStart, request.View3DXEnd},
                             std::pair{request.View3DYEnd, request.View3DXEnd},
                             std::pair{request.View3DYEnd, request.View3DXStart}}) {
    EXPECT_EQ(PixelAt(y, x), QColor(Qt::magenta)) << y << " " << x;
  }
  EXPECT_EQ(PixelAt(LineLatitude(1), TraceLongitude(7)), testsupport::kTileColor) << "an outline, not filled";
}

}  // namespace
}  // namespace maps
