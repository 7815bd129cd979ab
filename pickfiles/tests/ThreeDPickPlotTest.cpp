// The 3D picks of the 2D window: two parallel lines in views 1 and 2 and picks of both; each view
// draws the picks near its line ("approximate" along the line, "exact" at the nearest trace) and
// the set learns the view of each pick.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "pickfiles/PickPlot.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace picks {
namespace {

constexpr platform::Color kPickColor = platform::RgbColor(255, 0, 0);
constexpr platform::Color kSection = platform::RgbColor(200, 200, 200);
constexpr int kWidth = 60;
constexpr int kHeight = 70;
// Both lines run along x from 0 to 20 with a receiver every unit: line 1 at y = 0 with
// distances 0..20, line 2 at y = 10 with distances 100..120.
constexpr double kLineY[3] = {0, 0, 10};
constexpr double kLineStart[3] = {0, 0, 100};

struct Receiver {
  double x;
  double y;
  double time;
  double distance = 55;
};

class ThreeDPickPlotTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.SymbolFont.size = 20;
    style_.PickColor = kPickColor;
    for (int k = 1; k <= 2; ++k) {
      const std::string file = folder_ / ("LINE" + std::to_string(k) + ".00T");
      ASSERT_TRUE(shell::testprofile::WriteSyntheticProfile(
          file, {.traces = 21, .samples = 4, .profileStart = kLineStart[k]},
          [k](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
            header.RecX = t - 1;
            header.RecY = kLineY[k];
          }));
      images_[k].SetSize(kWidth, kHeight);
      works_[k].SetSize(kWidth, kHeight);
      Fill(images_[k]);
      Fill(works_[k]);
      ThreeDPickView& v = display_.Views[static_cast<size_t>(k)];
      // One pixel per distance and time unit from the line's start.
      const PickWindowView view{.DistanceStart = kLineStart[k], .DistancePerPixel = 1, .TimeEnd = kHeight - 1,
                                .TimePerPixel = 1};
      v = {.Image = &images_[k], .ImageWork = &works_[k], .View = view, .Slot = k, .DataFile = file,
           .StartX = 0, .StartY = kLineY[k], .EndX = 20, .EndY = kLineY[k], .StartDistance = kLineStart[k]};
    }
    display_.ViewCount = 2;
    display_.BinUnit = 1;
    style_.ThreeDPicks = std::shared_ptr<const ThreeDPickDisplay>(&display_, [](const ThreeDPickDisplay*) {});
  }

  static void Fill(platform::QtPicture& picture) {
    platform::Canvas& canvas = picture.GetCanvas();
    canvas.brush = {kSection, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  }

  void Set(const std::vector<Receiver>& receivers) {
    picks_.LineGraphValues.clear();
    for (const Receiver& r : receivers) {
      LineGraphValueRecord pick{};
      pick.ReceiverX = r.x;
      pick.ReceiverY = r.y;
      pick.Time = r.time;
      pick.Distance = r.distance;
      pick.ProfileNumber = 9;
      picks_.LineGraphValues.push_back(pick);
    }
    count_ = static_cast<int32_t>(receivers.size());
  }

  // Draws entries first..last as a drawing asked for view `window`.
  void Draw(int32_t window, int32_t first, int32_t last, bool redrawAll) {
    display_.Window = window;
    PlotPicks(images_[window], works_[window], display_.Views[static_cast<size_t>(window)].View, style_,
              {.First = first, .Last = last, .RedrawAll = redrawAll}, count_, picks_);
  }

  // The pick centres drawn in view k: the pick-coloured pixels with their four neighbours
  // off the section (a cross meets itself only at its centre).
  std::set<std::pair<int, int>> Centres(int k) {
    std::set<std::pair<int, int>> centres;
    platform::Canvas& c = images_[k].GetCanvas();
    for (int y = 1; y + 1 < kHeight; ++y) {
      for (int x = 1; x + 1 < kWidth; ++x) {
        if (c.Pixel(x, y) == kPickColor && c.Pixel(x - 1, y - 1) == kPickColor && c.Pixel(x + 1, y + 1) == kPickColor &&
            c.Pixel(x - 1, y + 1) == kPickColor && c.Pixel(x + 1, y - 1) == kPickColor) {
          centres.insert({x, y});
        }
      }
    }
    return centres;
  }

  std::vector<int32_t> ProfileNumbers() const {
    std::vector<int32_t> numbers;
    for (const LineGraphValueRecord& pick : picks_.LineGraphValues) numbers.push_back(pick.ProfileNumber);
    return numbers;
  }

  platform::testsupport::TempFolder folder_;
  platform::QtPicture images_[3];
  platform::QtPicture works_[3];
  ThreeDPickDisplay display_;
  PickPlotStyle style_;
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
};

// Picks near line 1, near line 2 and of neither.
const std::vector<Receiver> kPicks = {{5, 0.2, 10}, {7, 9.9, 20}, {12, 5, 30}, {3.3, 10.3, 40}, {9.6, 0, 50}};

TEST_F(ThreeDPickPlotTest, ApproximateBinDrawsEachViewsPicksAlongItsLine) {
  Set(kPicks);
  display_.Bin = 1;
  Draw(1, 1, count_, false);
  // Along the line from its first receiver: 5.004, 107.0, 103.3 and 9.6.
  EXPECT_EQ(Centres(1), (std::set<std::pair<int, int>>{{5, 10}, {10, 50}}));
  EXPECT_EQ(Centres(2), (std::set<std::pair<int, int>>{{7, 20}, {3, 40}}));
  EXPECT_EQ(ProfileNumbers(), (std::vector<int32_t>{1, 2, 0, 2, 1}));
  // The set keeps its own distances.
  for (const LineGraphValueRecord& pick : picks_.LineGraphValues) EXPECT_EQ(pick.Distance, 55);

  // With no picks left a full redraw gives both views their sections back.
  count_ = 0;
  Draw(1, 0, 0, true);
  EXPECT_EQ(images_[1].Image(), works_[1].Image());
  EXPECT_EQ(images_[2].Image(), works_[2].Image());
}

TEST_F(ThreeDPickPlotTest, ExactBinKeepsPicksNearATraceAtThatTracesDistance) {
  Set(kPicks);
  display_.Binning = ThreeDPickBinning::Exact;
  display_.BinExact = 2;  // within one trace increment
  shell::FileHeader.TraceIncrement = 7;
  Draw(1, 0, count_, true);
  EXPECT_EQ(Centres(1), (std::set<std::pair<int, int>>{{5, 10}, {10, 50}}));
  EXPECT_EQ(Centres(2), (std::set<std::pair<int, int>>{{7, 20}, {3, 40}}));
  EXPECT_EQ(ProfileNumbers(), (std::vector<int32_t>{1, 2, 0, 2, 1}));
  // The nearest trace's distance (9.6 lies 0.4 from the receiver at 10 and 0.6 from that at 9);
  // the pick of no line stays in the set as it was.
  std::vector<double> distances;
  for (const LineGraphValueRecord& pick : picks_.LineGraphValues) distances.push_back(pick.Distance);
  EXPECT_EQ(distances, (std::vector<double>{5, 107, 55, 103, 10}));
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 7) << "the window's header comes back";

  // A narrower bin leaves the picks further from a receiver out of the views.
  Set(kPicks);
  display_.BinExact = 0.5;
  Draw(1, 1, count_, true);
  EXPECT_EQ(Centres(1), (std::set<std::pair<int, int>>{{5, 10}}));
  EXPECT_EQ(Centres(2), (std::set<std::pair<int, int>>{{7, 20}}));
  EXPECT_EQ(ProfileNumbers(), (std::vector<int32_t>{1, 2, 0, 0, 0}));
}

TEST_F(ThreeDPickPlotTest, ExactSinglePickGoesToTheAskingViewAsItIs) {
  Set({{5, 0.2, 10}, {7, 9.9, 20, 104}});
  display_.Binning = ThreeDPickBinning::Exact;
  Draw(2, 2, 2, false);
  EXPECT_TRUE(Centres(1).empty());
  EXPECT_EQ(Centres(2), (std::set<std::pair<int, int>>{{4, 20}}));
  EXPECT_EQ(ProfileNumbers(), (std::vector<int32_t>{9, 2}));
}

TEST_F(ThreeDPickPlotTest, OnlyViewOneSinglePicksAndEditsCollect) {
  Set(kPicks);
  display_.Bin = 1;
  Draw(2, 1, count_, false);
  EXPECT_TRUE(Centres(1).empty());
  EXPECT_TRUE(Centres(2).empty());
  display_.RemoveOrChange = true;
  Draw(2, 1, count_, false);
  EXPECT_EQ(Centres(2), (std::set<std::pair<int, int>>{{7, 20}, {3, 40}}));
}

TEST_F(ThreeDPickPlotTest, UnreadableLineDrawsNothingInItsView) {
  Set(kPicks);
  display_.Binning = ThreeDPickBinning::Exact;
  display_.BinExact = 2;
  display_.Views[2].DataFile = folder_ / "MISSING.00T";
  Draw(1, 1, count_, true);
  EXPECT_EQ(Centres(1), (std::set<std::pair<int, int>>{{5, 10}, {10, 50}}));
  EXPECT_TRUE(Centres(2).empty());
  EXPECT_EQ(ProfileNumbers(), (std::vector<int32_t>{1, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace picks
