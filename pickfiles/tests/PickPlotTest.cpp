// Drawing pick sets over a window's picture: the pixel of each pick (also rotated and flipped),
// the symbols and lines, the colours by code, erasing and redrawing from the work copy, every
// n-th pick, the cross-hair bands and the pair differences of difference picking.
#include "pickfiles/PickPlot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

constexpr platform::Color kPickColor = platform::RgbColor(255, 0, 0);
constexpr platform::Color kSection = platform::RgbColor(200, 200, 200);

struct PlottedPick {
  double distance;
  double time;
  int32_t code = 0;
};

class PickPlotTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.SymbolFont.size = 20;  // marks of a few pixels
    style_.PickColor = kPickColor;
    // One pixel per distance and time unit from (0, 0).
    view_.DistancePerPixel = 1;
    view_.TimePerPixel = 1;
    view_.TimeEnd = kHeight - 1;
    work_.SetSize(kWidth, kHeight);
    Fill(work_, kSection);
    image_.SetSize(kWidth, kHeight);
    Fill(image_, kSection);
  }

  static void Fill(platform::QtPicture& picture, platform::Color color) {
    platform::Canvas& canvas = picture.GetCanvas();
    canvas.brush.color = color;
    canvas.brush.style = platform::BrushStyle::Solid;
    canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  }

  void Set(const std::vector<PlottedPick>& values) {
    picks_.LineGraphValues.clear();
    for (const PlottedPick& v : values) {
      LineGraphValueRecord pick;
      pick.Distance = v.distance;
      pick.Time = v.time;
      pick.Code = v.code;
      picks_.LineGraphValues.push_back(pick);
    }
    count_ = static_cast<int32_t>(values.size());
  }

  void Draw(int32_t first, int32_t last, bool erase = false, bool secondary = false, bool lineMode = false,
            bool extendToEdges = false, bool redrawAll = false, bool crossHairOnly = false) {
    PlotPicks(image_, work_, view_, style_,
              {.First = first,
               .Last = last,
               .LineMode = lineMode,
               .ExtendToEdges = extendToEdges,
               .RedrawAll = redrawAll,
               .Erase = erase,
               .Secondary = secondary,
               .CrossHairOnly = crossHairOnly},
              count_, picks_);
  }
  void DrawAll() { Draw(1, count_); }

  platform::Color At(int x, int y) { return image_.GetCanvas().Pixel(x, y); }
  // The pixels that differ from the section.
  std::vector<QPoint> Marked() {
    std::vector<QPoint> marked;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (At(x, y) != kSection) marked.emplace_back(x, y);
      }
    }
    return marked;
  }
  // Half the size of a mark, as the marks are drawn in the symbol font.
  int Half() {
    platform::Canvas& canvas = image_.GetCanvas();
    canvas.font = shell::Globals.SymbolFont;
    return canvas.TextHeight("x") / 6;
  }

  static constexpr int kWidth = 80;
  static constexpr int kHeight = 60;
  platform::QtPicture work_;
  platform::QtPicture image_;
  PickWindowView view_;
  PickPlotStyle style_;
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
};

TEST_F(PickPlotTest, APickLiesAtThePixelOfItsDistanceAndTimeAlsoRotatedAndFlipped) {
  struct Case {
    bool rotated, flipped;
    int x, y;
  };
  view_.DistanceStart = 5;
  view_.DistancePerPixel = 0.5;
  view_.TimeStart = 2;
  view_.TimeEnd = 30;
  view_.TimePerPixel = 0.5;
  view_.MarginLeft = 4;
  view_.MarginTop = 3;
  Set({{20, 10}});  // 30 pixels along the distance, 16 along the time from the start
  const int h = Half();
  ASSERT_GE(h, 2);
  for (const Case c : {Case{false, false, 34, 19}, Case{false, true, 34, 43}, Case{true, false, 20, 33},
                       Case{true, true, 20, 33}}) {
    SCOPED_TRACE(testing::Message() << "rotated " << c.rotated << " flipped " << c.flipped);
    Fill(image_, kSection);
    view_.Rotate90Degree = c.rotated;
    view_.FlipYAxis = c.flipped;
    DrawAll();
    EXPECT_EQ(At(c.x, c.y), kPickColor);
    EXPECT_EQ(At(c.x - h, c.y - h), kPickColor);
    EXPECT_EQ(At(c.x + h, c.y - h), kPickColor);
    for (const QPoint& p : Marked()) {
      EXPECT_LE(std::abs(p.x() - c.x), h + 1) << p.x() << ", " << p.y();
      EXPECT_LE(std::abs(p.y() - c.y), h + 1) << p.x() << ", " << p.y();
    }
  }
}

TEST_F(PickPlotTest, DashesRunAlongTheDistanceAxisAndLinesJoinThePicks) {
  const int h = Half();
  shell::GlobalSettingsControls.PickSymbols.ItemIndex = 1;  // "- sym"
  Set({{20, 30}});
  DrawAll();
  EXPECT_EQ(At(20 - h, 30), kPickColor);
  EXPECT_EQ(At(20 + h - 1, 30), kPickColor);
  for (const QPoint& p : Marked()) EXPECT_EQ(p.y(), 30) << p.x();

  Fill(image_, kSection);
  view_.Rotate90Degree = true;  // distance 20 is row 20, time 30 column 30
  DrawAll();
  EXPECT_EQ(At(30, 20 - h), kPickColor);
  for (const QPoint& p : Marked()) EXPECT_EQ(p.x(), 30) << p.y();

  // "line": a line through several picks, a dash for a single one.
  view_.Rotate90Degree = false;
  shell::GlobalSettingsControls.PickSymbols.ItemIndex = 2;
  Set({{10, 10}, {50, 30}});
  Fill(image_, kSection);
  DrawAll();
  EXPECT_EQ(At(30, 20), kPickColor);  // half way
  Fill(image_, kSection);
  Draw(2, 2);
  EXPECT_EQ(At(30, 20), kSection);
  EXPECT_EQ(At(50 - h, 30), kPickColor);
}

TEST_F(PickPlotTest, ALineStartsAfreshAtAChangeOfCodeAndExtendsToTheEdges) {
  shell::GlobalSettings.PickUseCode = true;
  Set({{10, 10, 0}, {30, 20, 0}, {50, 40, 1}});
  Draw(1, 3, false, false, true);
  EXPECT_EQ(At(20, 15), kPickColor);
  EXPECT_EQ(At(40, 30), kSection);  // across the change of code

  // Extended: from the left plot edge to the first pick, from the last edit point's pick to
  // the right edge, at their times.
  shell::GlobalSettings.PickUseCode = false;
  shell::EditValues.Count = 2;
  view_.MarginLeft = 2;
  Set({{10, 10}, {30, 20}});
  Fill(image_, kSection);
  Draw(1, 2, false, false, true, true);
  EXPECT_EQ(At(2, 10), kPickColor);
  EXPECT_EQ(At(1, 10), kSection);
  EXPECT_EQ(At(kWidth - 1, 20), kPickColor);
}

TEST_F(PickPlotTest, ColoursFollowTheCodesTheLayerShowTableAndTheKindOfSet) {
  struct Case {
    bool useCode, layerColours, secondary, secLayerColours;
    int32_t code;
    platform::Color expected;
  };
  shell::GlobalSettings.NotActivePicksColor = platform::RgbColor(0, 0, 255);
  shell::GlobalSettings.SecPicksColor = platform::RgbColor(0, 128, 0);
  for (int32_t k = 1; k <= 100; ++k) shell::LayerShow.LayerShowColors[static_cast<size_t>(k)] = platform::RgbColor(k, 0, 100);
  PickSets.ActPickCode = 3;
  const platform::Color layer5 = platform::RgbColor(5, 0, 100);
  const platform::Color layer100 = platform::RgbColor(100, 0, 100);
  for (const Case c : {
           Case{false, false, false, false, 7, kPickColor},
           Case{true, false, false, false, 3, kPickColor},
           Case{true, false, false, false, 7, platform::RgbColor(0, 0, 255)},
           Case{true, true, false, false, 205, layer5},
           Case{true, true, false, false, 200, layer100},
           Case{true, true, false, false, 0, layer100},
           Case{true, true, false, false, 3, kPickColor},
           Case{false, false, true, false, 3, platform::RgbColor(0, 128, 0)},
           Case{false, false, true, true, 105, layer5},
       }) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " secondary " << c.secondary);
    shell::GlobalSettings.PickUseCode = c.useCode;
    style_.UseLayerShowColors = c.layerColours;
    style_.SecPicksUseLayerShowColors = c.secLayerColours;
    Set({{20, 20, c.code}});
    Fill(image_, kSection);
    Draw(1, 1, false, c.secondary);
    EXPECT_EQ(At(20, 20), c.expected);
  }
}

TEST_F(PickPlotTest, ErasingRestoresTheBackgroundAndRedrawingAllRestoresTheWorkCopy) {
  // Erased from a background of the erase colour, a pick leaves nothing behind.
  style_.BackgroundColor = kSection;
  Set({{20, 20}, {50, 40}});
  DrawAll();
  ASSERT_FALSE(Marked().empty());
  Draw(1, 2, true);
  EXPECT_TRUE(Marked().empty());

  // After deleting pick 1, redrawing all brings the section back where it was and keeps pick 2.
  for (int x = 0; x < kWidth; ++x) work_.GetCanvas().SetPixel(x, 20, platform::RgbColor(0, 0, x));
  DrawAll();
  Set({{50, 40}});
  Draw(1, 1, false, false, false, false, true);
  for (int x = 0; x < kWidth; ++x) EXPECT_EQ(At(x, 20), platform::RgbColor(0, 0, x)) << x;
  EXPECT_EQ(At(50, 40), kPickColor);
}

TEST_F(PickPlotTest, OnlyEveryNthEntryIndexIsDrawn) {
  shell::GlobalSettings.PickDisplayStep = 2;
  Set({{10, 10}, {25, 10}, {40, 10}, {55, 10}});
  DrawAll();
  EXPECT_EQ(At(10, 10), kSection);
  EXPECT_EQ(At(25, 10), kPickColor);
  EXPECT_EQ(At(40, 10), kSection);
  EXPECT_EQ(At(55, 10), kPickColor);
}

TEST_F(PickPlotTest, NothingIsDrawnOutsideThePlotAreaOrWithoutAScale) {
  view_.MarginRight = 10;
  Set({{75, 20}, {-5, 20}, {1e9, 20}, {20, 500}});  // right margin, left, far right, below
  DrawAll();
  EXPECT_TRUE(Marked().empty());

  Set({{20, 20}});
  for (const auto& [distancePerPixel, timePerPixel] : {std::pair{0.0, 1.0}, std::pair{1.0, -1.0}}) {
    view_.DistancePerPixel = distancePerPixel;
    view_.TimePerPixel = timePerPixel;
    DrawAll();
    EXPECT_TRUE(Marked().empty());
  }
  view_.DistancePerPixel = view_.TimePerPixel = 1;
  Draw(2, 1);  // an empty range
  EXPECT_TRUE(Marked().empty());
  Draw(1, 5);  // a range beyond the count draws up to it
  EXPECT_EQ(At(20, 20), kPickColor);
}

TEST_F(PickPlotTest, CrossHairOnlyDrawsThePicksInsideItsBands) {
  style_.CrossHairBands = {platform::Rect{0, 15, kWidth, 25}, platform::Rect{45, 0, 55, kHeight}};
  Set({{10, 20}, {50, 45}, {30, 45}});
  Draw(1, 3, false, false, false, false, false, true);
  EXPECT_EQ(At(10, 20), kPickColor);
  EXPECT_EQ(At(50, 45), kPickColor);
  EXPECT_EQ(At(30, 45), kSection);
  PickSets.DifferencePick = true;  // pairs are always drawn whole
  Draw(1, 3, false, false, false, false, false, true);
  EXPECT_EQ(At(30, 45), kPickColor);
}

TEST_F(PickPlotTest, DifferencePairsTakeTheReferencePositionAndShowTheirDifferences) {
  PickSets.DifferencePick = true;
  Set({{20, 40}, {24, 50}, {60, 40}});
  picks_.LineGraphValues[0].SourceX = 7;
  DrawAll();
  EXPECT_EQ(picks_.LineGraphValues[1].Distance, 20);  // moved onto its reference pick
  EXPECT_EQ(picks_.LineGraphValues[1].SourceX, 7);
  EXPECT_EQ(picks_.LineGraphValues[2].Distance, 60);  // the first of the next pair stays

  // The labels go above the second pick of each pair.
  const QImage without = image_.Image().copy();
  style_.ShowPickDifferences = true;
  Fill(image_, kSection);
  DrawAll();
  bool labelled = false;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < kWidth; ++x) labelled = labelled || image_.Image().pixel(x, y) != without.pixel(x, y);
  }
  EXPECT_TRUE(labelled);

  // "keep distance" leaves the second pick where it was picked.
  style_.UsePickDiffDistance = true;
  Set({{20, 40}, {24, 50}});
  DrawAll();
  EXPECT_EQ(picks_.LineGraphValues[1].Distance, 24);
}

TEST_F(PickPlotTest, ReducedTimesShiftPicksByTheirDistanceFromTheShot) {
  view_.UseReductionVelocity = true;
  view_.Velocity = 2;
  view_.ShotPosition = 10;
  Set({{30, 40}, {70, 40}});
  picks_.LineGraphValues[0].SourceY = 1;   // from the shot position: 40 - |30 - 10| / 2
  picks_.LineGraphValues[1].SourceX = 50;  // from its own source: 40 - |70 - 50| / 2
  DrawAll();
  EXPECT_EQ(At(30, 30), kPickColor);
  EXPECT_EQ(At(70, 30), kPickColor);
  EXPECT_EQ(At(70, 10), kSection);
}

TEST_F(PickPlotTest, InCmpOrderAPickLiesAtItsDisplayedTraceWithTheTimeUnflipped) {
  shell::FileHeader.ProfileStart = 0;
  shell::FileHeader.TraceIncrement = 10;
  PickSets.CMPTraceOrder = {0, 3, 1, 2};  // displayed trace j shows file trace order[j]
  view_.FlipYAxis = true;
  Set({{55, 20}, {55, 30}});
  picks_.LineGraphValues[0].TraceNumber = 1;  // displayed second: distance 10
  picks_.LineGraphValues[1].TraceNumber = 7;  // not shown
  DrawAll();
  EXPECT_EQ(At(10, 20), kPickColor);
  for (const QPoint& p : Marked()) EXPECT_LE(std::abs(p.x() - 10) + std::abs(p.y() - 20), 2 * Half() + 2);
}

}  // namespace
}  // namespace picks
