// The ranges of the travel-time plot and what it draws: pen widths of the highlighted shot,
// the colours of the codes and the axis titles, recorded on a canvas that keeps each call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "modelling/TravelTimeExtents.h"
#include "modelling/forms/TravelTimePlot.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/testing/NullCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

using testsupport::ShotPick;

// Keeps the pen of every cross and line and every text written.
class RecordingCanvas : public platform::testsupport::NullCanvas {
 public:
  using NullCanvas::NullCanvas;
  struct Stroke {
    platform::Color color;
    int width;
  };
  // One call counts as one cross, however many segments it has, so the tests rely on the plot
  // drawing a pick with a single call. The pen is copied at that moment; later pen changes do not
  // alter the record.
  void Segments(std::span<const platform::LineSegment>) override { crosses.push_back({pen.color, pen.width}); }
  void Polyline(std::span<const platform::Point> points) override {
    // A line of one point joins nothing and is left out, so it does not raise the number of lines
    // the tests count.
    if (points.size() > 1) lines.push_back({pen.color, pen.width});
  }
  void TextOut(int, int, const std::string& text) override { texts.push_back(text); }
  // Fixed sizes, 12 high and 6 a character, make the layout independent of installed fonts.
  int TextHeight(const std::string&) override { return 12; }
  int TextWidth(const std::string& text) override { return 6 * static_cast<int>(text.size()); }

  std::vector<Stroke> crosses;
  std::vector<Stroke> lines;
  std::vector<std::string> texts;
};

picks::TotalLineGraphRecord ShotSetOf(std::vector<picks::LineGraphValueRecord> entries, int32_t shot = 1) {
  picks::TotalLineGraphRecord set;
  set.LineGraphHeader.TimeDimension = "ms";
  set.LineGraphHeader.DistanceDimension = "METER";
  // Overwrites the shot number in every entry, so a set of several shots is made by joining sets,
  // as the pen-width test does.
  for (auto& e : entries) e.ProfileNumber = shot;
  set.LineGraphValues = std::move(entries);
  return set;
}

class TravelTimePlotTest : public platform::testsupport::SharedStateTest {
 protected:
  // Draws `set` over its whole ranges into a 1000 x 600 picture with the default margins.
  RecordingCanvas Draw(picks::TotalLineGraphRecord& set, int32_t highlighted = 0) {
    TravelTimeWindowState& w = TravelTimeWindow;
    int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
    // The ranges come first: this call writes the start and end values in w from which the size of
    // a pixel is derived below.
    ComputeTravelTimeRanges(set, count, true, false, w);
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // The plot area is the picture less one left and one top margin, and the same margins go into
    // the request. If the two differed, scale and position would not agree.
    w.PlotWidthPixels = 1000 - g.DefaultMarginLeft;
    w.PlotHeightPixels = 600 - g.DefaultMarginTop;
    w.DistancePerPixel = (w.PlotDistanceEnd - w.PlotDistanceStart) / static_cast<float>(w.PlotWidthPixels);
    w.TimePerPixel = (w.PlotTimeEnd - w.PlotTimeStart) / static_cast<float>(w.PlotHeightPixels);
    TravelTimePlotRequest request;
    request.TravelTimes = &set;
    request.Count = count;
    // 0 stands for no highlighted shot.
    request.HighlightedShot = highlighted;
    request.ImageWidth = 1000;
    request.ImageHeight = 600;
    request.MarginLeft = g.DefaultMarginLeft;
    request.MarginTop = g.DefaultMarginTop;
    RecordingCanvas canvas(1000, 600);
    PlotTravelTimes(canvas, request, w);
    return canvas;
  }
};

TEST_F(TravelTimePlotTest, RangesFollowTheReceiverLineAndIncludeTimeZero) {
  TravelTimeWindowState& w = TravelTimeWindow;
  // Receivers along y: the axis starts at the smallest y, at the x of that receiver.
  picks::TotalLineGraphRecord alongY = ShotSetOf({});
  // y spreads over 80 and x over 2, so y is the axis. The smallest y is 10 and belongs to the
  // receiver at x 4, which is not the smallest x.
  for (auto [x, y, t] : {std::tuple{3.0, 50.0, 20.0}, std::tuple{4.0, 10.0, 30.0}, std::tuple{5.0, 90.0, 40.0}}) {
    picks::LineGraphValueRecord e = ShotPick(0, x, t);
    e.ReceiverY = y;
    alongY.LineGraphValues.push_back(e);
  }
  ComputeTravelTimeRanges(alongY, 3, true, false, w);
  EXPECT_FLOAT_EQ(w.ReceiverLineStartY, 10);
  EXPECT_FLOAT_EQ(w.ReceiverLineStartX, 4);
  // Both spreads enter the length, about 80.02, so the axis starts at about 10 - 0.80 = 9.20.
  const float length = std::sqrt(80.0F * 80.0F + 2.0F * 2.0F);
  EXPECT_FLOAT_EQ(w.PlotDistanceStart, 10 - 0.01F * length);
  // All times positive: the time axis starts at 0, less 1 % of the span.
  EXPECT_FLOAT_EQ(w.PlotTimeStart, -0.4F);
  // The times run from 20 to 40, but the span is 40 because it starts at 0; 1 % of it is 0.4 at
  // both ends.
  EXPECT_FLOAT_EQ(w.PlotTimeEnd, 40.4F);
  EXPECT_FLOAT_EQ(w.FullTimeEnd, w.PlotTimeEnd);

  // An empty set spans -0.01..0.01 both ways.
  picks::TotalLineGraphRecord empty;
  // The margin keeps the ranges wider than zero, so a scale derived from them is not zero.
  ComputeTravelTimeRanges(empty, 0, true, false, w);
  for (float value : {w.PlotDistanceStart, w.PlotTimeStart}) EXPECT_FLOAT_EQ(value, -0.01F);
  for (float value : {w.PlotDistanceEnd, w.PlotTimeEnd}) EXPECT_FLOAT_EQ(value, 0.01F);
}

TEST_F(TravelTimePlotTest, TheHighlightedShotIsTwoPixelsWideAndTheOthersOneEvenWithABoldSymbolFont) {
  shell::Globals.SymbolFont.style = platform::fsBold;
  picks::TotalLineGraphRecord set = ShotSetOf({ShotPick(0, 10, 5), ShotPick(0, 20, 10)}, 1);
  picks::TotalLineGraphRecord second = ShotSetOf({ShotPick(30, 10, 10), ShotPick(30, 20, 5)}, 2);
  // Shot 1 is placed first, so crosses 0 and 1 belong to it and 2 and 3 to the highlighted shot 2.
  set.LineGraphValues.insert(set.LineGraphValues.end(), second.LineGraphValues.begin(), second.LineGraphValues.end());
  const RecordingCanvas highlighted = Draw(set, 2);
  ASSERT_EQ(highlighted.crosses.size(), 4u);
  ASSERT_EQ(highlighted.lines.size(), 2u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(highlighted.crosses[i].width, i < 2 ? 1 : 2) << i;
  EXPECT_EQ(highlighted.lines[0].width, 1);
  EXPECT_EQ(highlighted.lines[1].width, 2);
  EXPECT_EQ(highlighted.lines[0].color, platform::clBlack);
  // Without a highlighted shot the bold font draws every cross 2 wide.
  const RecordingCanvas plain = Draw(set);
  for (const auto& cross : plain.crosses) EXPECT_EQ(cross.width, 2);
}

TEST_F(TravelTimePlotTest, PicksTakeTheLayerShowColourOfTheirCode) {
  for (int32_t i = 1; i <= shell::LayerShowLayerCount; ++i) {
    // The red part carries the layer number, so the colour of a cross tells which layer entry was
    // used. Index 0 is left alone, as the loop counts layers from 1.
    shell::LayerShow.LayerShowColors[static_cast<std::size_t>(i)] = platform::RgbColor(i, 7, 9);
  }
  struct Case {
    int32_t code;
    int32_t colour;
  };
  // 203 takes the same entry as 3, the two hundreds being dropped, while 0 and the negative -5
  // both fall to entry 100.
  for (const Case c : {Case{3, 3}, Case{203, 3}, Case{0, 100}, Case{-5, 100}}) {
    picks::TotalLineGraphRecord set = ShotSetOf({ShotPick(0, 10, 5, c.code)});
    const RecordingCanvas canvas = Draw(set);
    ASSERT_EQ(canvas.crosses.size(), 1u);
    EXPECT_EQ(canvas.crosses[0].color, platform::RgbColor(c.colour, 7, 9)) << "code " << c.code;
  }
}

TEST_F(TravelTimePlotTest, AxisTitlesFollowTheLanguageAndTheUnits) {
  struct Case {
    int32_t language;
    const char* distanceUnit;
    const char* distance;
    const char* time;
  };
  for (const Case c : {Case{0, "METER", "distance [m]", "time [ms]"}, Case{1, "FOOT", "Entfernung [ft]", "Zeit [ms]"}}) {
    plot::PlotGlobals.AxisLanguage = c.language;
    picks::TotalLineGraphRecord set = ShotSetOf({ShotPick(0, 10, 5), ShotPick(0, 20, 9)});
    set.LineGraphHeader.DistanceDimension = c.distanceUnit;
    const RecordingCanvas canvas = Draw(set);
    // Matches a whole text, not a part: the search for 1 below is not met by a label such as 10.
    const auto written = [&](const std::string& text) {
      return std::find(canvas.texts.begin(), canvas.texts.end(), text) != canvas.texts.end();
    };
    EXPECT_TRUE(written(c.distance)) << c.distance;
    EXPECT_TRUE(written(c.time)) << c.time;
    EXPECT_TRUE(written("1")) << "the shot number";
  }
}

}  // namespace
}  // namespace modelling
