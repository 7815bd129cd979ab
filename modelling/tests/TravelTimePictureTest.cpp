// The travel-time picture and the calculated rays drawn into 200 x 200 images and checked by
// their pixels: how picks are joined into lines, shot colours, the reduction velocity, the
// projections, the ray cache and the colouring of rays by their travel-time differences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/RayFiles.h"
#include "modelling/TravelTimeDifferences.h"
#include "modelling/tests/ModelPictureFixture.h"

namespace modelling::testing {
namespace {

using platform::clBlack;
using platform::clWhite;

picks::LineGraphValueRecord PickAt(double receiverX, double time, int32_t shot = 1, double sourceX = 0) {
  picks::LineGraphValueRecord p;
  p.SourceX = sourceX;
  p.ReceiverX = receiverX;
  p.Time = time;
  p.ProfileNumber = shot;
  return p;
}

// The expected pixels are worked out by hand: unless a test sets another window, 0 to 100 covers
// 200 pixels each way, so position 10 and time 10 land at (20, 20).
class TravelTimePictureTest : public ModelPictureTest {
 protected:
  void SetUp() override {
    ModelPictureTest::SetUp();
    ModelPlot.TimeMin = 0;
    ModelPlot.TimeMax = 100;  // 0.5 per pixel down the 200 rows
    ModelView.DataTravelTimes = true;
    ModelView.ShowDataTravelTimePoints = false;
  }
  static void SetData(std::vector<picks::LineGraphValueRecord> picks) {
    // The count is taken before the vector is moved from; afterwards its size can no longer be
    // relied on. Count and values have to be set together.
    ModelTravelTimes.DataTravelTimeCount = static_cast<int32_t>(picks.size());
    ModelTravelTimes.DataTravelTimes.LineGraphValues = std::move(picks);
  }
  static void SetCalculated(std::vector<picks::LineGraphValueRecord> picks) {
    ModelTravelTimes.CalcTravelTimeCount = static_cast<int32_t>(picks.size());
    ModelTravelTimes.CalcTravelTimes.LineGraphValues = std::move(picks);
  }
};

TEST_F(TravelTimePictureTest, PicksOfOneShotFromLeftToRightMakeOneLine) {
  // The picks land at (20, 20), (60, 40) and (100, 60); the pixels checked are the middles of the
  // two pieces.
  SetData({PickAt(10, 10), PickAt(30, 20), PickAt(50, 30)});
  Redraw();
  EXPECT_FLOAT_EQ(ModelPlot.TimeScale, 0.5F);
  EXPECT_EQ(TravelTimePixelAt(40, 30), clBlack);
  EXPECT_EQ(TravelTimePixelAt(80, 50), clBlack);
}

TEST_F(TravelTimePictureTest, AReceiverLeftOfThePreviousOneStartsANewLine) {
  SetData({PickAt(10, 10), PickAt(50, 20), PickAt(30, 30), PickAt(40, 40)});
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(60, 30), clBlack);  // (20, 20) to (100, 40)
  EXPECT_EQ(TravelTimePixelAt(80, 50), clWhite);  // (100, 40) to (60, 60) is not drawn
  EXPECT_EQ(TravelTimePixelAt(70, 70), clBlack);  // (60, 60) to (80, 80)
}

TEST_F(TravelTimePictureTest, ReceiversFartherApartThanTheLineGapAreNotJoined) {
  SetWindow(0, 2000, 0, 100);  // 10 per pixel across
  // The first pair is 1500 apart, over the limit of 1000, and leaves its middle at x 750, pixel
  // 75, white. The pair of shot 2 is 500 apart and joined: its middle 1750 is pixel 175, and time
  // 60 is row 120.
  SetData({PickAt(0, 10), PickAt(1500, 10), PickAt(1500, 60, 2), PickAt(2000, 60, 2)});
  Redraw();
  EXPECT_EQ(shell::GlobalSettings.TravelTimeLineMaxDistance, 1000);
  EXPECT_EQ(TravelTimePixelAt(75, 20), clWhite);
  EXPECT_EQ(TravelTimePixelAt(175, 120), clBlack);
}

TEST_F(TravelTimePictureTest, HidingOtherShotsWithoutAHighlightedShotDrawsNoLine) {
  SetData({PickAt(10, 10), PickAt(50, 30)});
  // The points are on as well, so the empty picture shows that hiding covers points and lines
  // alike.
  ModelView.ShowDataTravelTimePoints = true;
  ModelView.HideOtherShots = true;
  Redraw();
  EXPECT_EQ(CountNotWhite(travelTimeImage_, 0, 0, 200, 200), 0);
  ModelView.HighlightedShot = 1;
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(60, 40), clBlack);
}

TEST_F(TravelTimePictureTest, CalculatedShotsTakeTheirShotColours) {
  ModelView.DataTravelTimes = false;
  ModelView.CalcTravelTimes = true;
  SetCalculated({PickAt(10, 10, 11), PickAt(50, 10, 11), PickAt(10, 60, 10), PickAt(50, 60, 10)});
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(60, 20), platform::clGreen);
  EXPECT_EQ(TravelTimePixelAt(60, 120), clBlack);
}

TEST_F(TravelTimePictureTest, TheReductionVelocityShiftsAPickByItsOffsetOverTheVelocity) {
  ModelView.ShowDataTravelTimeLines = false;
  ModelView.ShowDataTravelTimePoints = true;
  plot::PlotGlobals.UseReductionVelocity = true;
  // The sign makes no difference to the shift: the absolute value of offset over velocity is
  // subtracted.
  ModelPlot.ReductionVelocity = -1;
  SetData({PickAt(20, 30, 1, 0)});
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(40, 20), clBlack);  // 30 - |20 / -1| = 10
  // The unshifted pick would be at (40, 60), the centre of this box.
  EXPECT_EQ(CountNotWhite(travelTimeImage_, 30, 50, 50, 70), 0);
}

TEST_F(TravelTimePictureTest, YAndZProjectionsRunDepthDownAndTimeAcross) {
  ModelView.ShowDataTravelTimeLines = false;
  ModelView.ShowDataTravelTimePoints = true;
  // x 80, y 30, z 50 and time 20 all differ, so a swapped axis or a wrong coordinate would miss
  // the pixel checked.
  picks::LineGraphValueRecord pick = PickAt(80, 20);
  pick.ReceiverY = 30;
  pick.ReceiverZ = 50;
  SetData({pick});
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(160, 40), clBlack);  // x-projection: x across, time down
  ModelView.TravelTimeProjection = ZProjection;
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(40, 100), clBlack);  // time across, z down
  // The place used in the x projection is white again, so the redraw clears the old picture.
  EXPECT_EQ(TravelTimePixelAt(160, 40), clWhite);
  ModelView.TravelTimeProjection = YProjection;
  Redraw();
  EXPECT_EQ(TravelTimePixelAt(40, 60), clBlack);
}

// --- Calculated rays ---------------------------------------------------------------------------

class CalculatedRayTest : public TravelTimePictureTest {
 protected:
  void SetUp() override {
    TravelTimePictureTest::SetUp();
    ModelView.DataTravelTimes = false;
    ModelView.CalcTravelTimes = true;
    ModelView.CalcRays = true;
    ModelView.ModelPoints = false;
    ModelView.ModelParameters = false;
    // Names the file that WriteRays puts in the ASCII folder, so the two names must stay the same.
    ModelTravelTimes.RayFileNames = {"RUN"};
  }
  void WriteRays(const std::string& text) const { project_.Write("ASCII/RUN.NRA", text); }
  // A pick from source (sourceX, z) to receiver (receiverX, z).
  static picks::LineGraphValueRecord RayPick(double sourceX, double receiverX, double z, double time) {
    picks::LineGraphValueRecord p = PickAt(receiverX, time, 1, sourceX);
    p.SourceZ = z;
    p.ReceiverZ = z;
    return p;
  }
};

TEST_F(CalculatedRayTest, ASlashLineRepeatedTwoLinesLaterAdvancesTheCachedShot) {
  // A line holds depth, then x, and a slash ends a ray. The second ray has a single point, so its
  // slash comes two lines after the previous one, and the ray after it belongs to shot 2.
  WriteRays("rays\n10 0\n10 50\n/\n20 0\n/\n30 0\n30 50\n");
  std::vector<RayFileRay> rays;
  ASSERT_TRUE(ReadRayFile(RayFilePath("RUN"), rays));
  ASSERT_EQ(rays.size(), 3u);
  EXPECT_EQ(rays[1].Shot, 1);
  EXPECT_EQ(rays[2].Shot, 2);
  EXPECT_FLOAT_EQ(rays[2].Points[1].X, 50);
  Redraw();
  ASSERT_EQ(RayPlotBuffers.Points.size(), 5u);
  EXPECT_TRUE(RayPlotBuffers.Complete);
  EXPECT_EQ(RayPlotBuffers.Points.front().Shot, 1);
  EXPECT_EQ(RayPlotBuffers.Points.back().Shot, 2);
  // Ray files are drawn in the colour of their number: the first green.
  EXPECT_EQ(ModelPixelAt(50, 20), platform::clGreen);
  EXPECT_EQ(ModelPixelAt(50, 60), platform::clGreen);
}

TEST_F(CalculatedRayTest, RaysColouredOnDifferencesAreGreenForEqualTimesRedForEarlierAndBlueForLater) {
  // Rays from the receiver at x 80 to the source at x 20, at depths 20, 50 and 80.
  WriteRays("rays\n20 80\n20 20\n/\n50 80\n50 20\n/\n80 80\n80 20\n");
  // Calculated times are all 30; the data have 30, 20 and 40. Data earlier than calculated (20)
  // give red at depth 50, later ones (40) blue at depth 80.
  SetCalculated({RayPick(20, 80, 20, 30), RayPick(20, 80, 50, 30), RayPick(20, 80, 80, 30)});
  SetData({RayPick(20, 80, 20, 30), RayPick(20, 80, 50, 20), RayPick(20, 80, 80, 40)});
  ModelView.ColorRaysOnDt = true;
  ModelView.ColorRaysPanelVisible = true;
  Redraw();  // reads the files
  ASSERT_TRUE(RayPlotBuffers.Complete);
  // Equal times give a difference of 0, which no factor can enlarge, so the colour must hold for
  // all three.
  for (int32_t factor : {50, 100, 300}) {
    ModelView.ColorRaysFactor = factor;
    Redraw();
    EXPECT_EQ(ModelPixelAt(100, 40), platform::clLime) << factor;
  }
  ModelView.ColorRaysFactor = 100;
  Redraw();
  EXPECT_EQ(ModelPixelAt(100, 100), platform::clRed);
  EXPECT_EQ(ModelPixelAt(100, 160), platform::clBlue);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(CalculatedRayTest, ARayWithoutAMatchingPairIsBlackAndAsksForHighDiscretisation) {
  WriteRays("rays\n20 80\n20 20\n/\n50 80\n50 20\n");
  // The second pair has source 0 and receiver 90 and so belongs to no ray in the file; the ray at
  // depth 50 is left without a pair.
  SetCalculated({RayPick(20, 80, 20, 30), RayPick(0, 90, 20, 30)});
  SetData({RayPick(20, 80, 20, 30), RayPick(0, 90, 20, 40)});
  ModelView.ColorRaysOnDt = true;
  ModelView.ColorRaysPanelVisible = true;
  // The first redraw reads the rays into the buffers, the second colours from them.
  Redraw();
  Redraw();
  EXPECT_EQ(ModelPixelAt(100, 100), clBlack);
  EXPECT_EQ(prompter_.LastMessageText(), "Please use high ray discretization for ray tracing");
  ModellingControls.RayScanning = "high";
  // The number of messages is taken after switching to high, and the next redraw must add none
  // although the ray still has no pair.
  const std::size_t shown = prompter_.Messages().size();
  Redraw();
  EXPECT_EQ(prompter_.Messages().size(), shown);
}

TEST_F(CalculatedRayTest, TooManyRayPointsForColouringGiveAMessageAndTurnItOff) {
  std::string text = "rays\n";
  // Exactly MaxRayPlotPoints points in one ray at depth 50: reaching the limit is already too
  // many.
  for (int i = 0; i < MaxRayPlotPoints; ++i) text += "50 " + std::to_string(i % 100) + "\n";
  WriteRays(text);
  ModelView.ColorRaysOnDt = true;
  ModelView.ColorRaysPanelVisible = true;
  Redraw();
  EXPECT_EQ(prompter_.LastMessageText(),
            "too many rays for colouring based on traveltime differences - please use higher output-scale for "
            "raytracing");
  EXPECT_FALSE(ModelView.ColorRaysOnDt);
  EXPECT_FALSE(RayPlotBuffers.Complete);
}

TEST(TravelTimeDifferenceRangeTest, StatisticsOverTheMatchedPicks) {
  picks::TotalLineGraphRecord data, calculated;
  data.LineGraphValues = {PickAt(10, 12), PickAt(20, 16), PickAt(30, 5)};
  calculated.LineGraphValues = {PickAt(10, 10), PickAt(20, 20), PickAt(0, 1)};
  // Two receivers match: 12 - 10 = 2 and 16 - 20 = -4. The mean keeps the sign, (2 - 4) / 2 = -1,
  // while minimum and maximum are taken from the absolute values 2 and 4. Rms is the root of (4 +
  // 16) / 2 = 10.
  const TravelTimeDifferenceRange range = CalcTravelTimeDifferenceRange(data, 3, calculated, 3, {0.5, true, 0});
  EXPECT_EQ(range.Count, 2);
  EXPECT_DOUBLE_EQ(range.Minimum, 2);
  EXPECT_DOUBLE_EQ(range.Maximum, 4);
  EXPECT_DOUBLE_EQ(range.Mean, -1);
  EXPECT_DOUBLE_EQ(range.MeanAbsolute, 3);
  EXPECT_DOUBLE_EQ(range.Rms, std::sqrt(10.0));
  const TravelTimeDifferenceRange none = CalcTravelTimeDifferenceRange(data, 3, calculated, 0, {0.5, true, 0});
  EXPECT_EQ(none.Count, 0);
  // Without a match the start values remain, so look at Count before using the range.
  EXPECT_EQ(none.Minimum, 1e20);
  EXPECT_EQ(none.Maximum, -1e20);
}

}  // namespace
}  // namespace modelling::testing
