// The correction of the 3D window's picks on a block of synthetic wavelets: each column holds
// one positive lobe over a negative floor, with its own peak sample and height.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "threed/forms/PickCorrectionInRange.h"

namespace threed {
namespace {

constexpr int32_t kBlockX = 5;
constexpr int32_t kBlockY = 7;
constexpr int32_t kBlockSamples = 40;

// The lobe's value at sample s for a peak at sample `peak` of height `height`: above 0 within
// four samples of the peak, -100 far from it.
float WaveletLobe(int32_t s, int32_t peak, float height) {
  const double d = (s - peak) / 3.0;
  return static_cast<float>(std::nearbyint(height * std::exp(-d * d))) - 100.0F;
}

class PickCorrectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Grid points at x 0..4, y 0..6, times 0..39 (time = sample - 1); lines along x.
    Axes3DState& axes = scene_.Axes;
    axes.XCount3D = kBlockX;
    axes.YCount3D = kBlockY;
    axes.ZCount3D = kBlockSamples;
    axes.XIncrement3D = axes.YIncrement3D = axes.ZIncrement3D = 1;
    axes.TimeEnd3D = kBlockSamples - 1;
    scene_.Grid = {0, 0, 0, 1, 1, 1};
    scene_.TimeIncrement = 1;
    scene_.TraceIncrement = 1;
    scene_.ActualPickCode = 1;
    Fill([](int32_t, int32_t) { return 20; }, [](int32_t, int32_t) { return 1000.0F; });
  }
  // Every column (ix, iy) a lobe at peak(ix, iy) of height(ix, iy).
  void Fill(const std::function<int32_t(int32_t, int32_t)>& peak,
            const std::function<float(int32_t, int32_t)>& height) {
    ASSERT_TRUE(block_.Resize(kBlockX + 1, kBlockY + 1, kBlockSamples + 1));
    for (int32_t ix = 1; ix <= kBlockX; ++ix) {
      for (int32_t iy = 1; iy <= kBlockY; ++iy) {
        for (int32_t s = 1; s <= kBlockSamples; ++s) {
          block_(ix, iy, s) = static_cast<int16_t>(WaveletLobe(s, peak(ix, iy), height(ix, iy)));
        }
      }
    }
    scene_.Data = &block_;
  }
  // A pick on grid column (ix, iy) at `time`, with its trace and distance.
  static picks::LineGraphValueRecord PickOn(int32_t ix, int32_t iy, double time, int32_t code = 1) {
    picks::LineGraphValueRecord p{};
    p.SourceX = p.ReceiverX = ix - 1.0;
    p.SourceY = p.ReceiverY = iy - 1.0;
    p.Time = time;
    p.Code = code;
    p.TraceNumber = (iy - 1) * kBlockX + ix;
    p.Distance = p.TraceNumber - 1.0;
    return p;
  }
  void Correct(int32_t type, bool onlyShownCut = false, bool apply = true) {
    count_ = static_cast<int32_t>(set_.LineGraphValues.size());
    CorrectPicksInRange(scene_, tables_, apply, 1, count_, count_, set_, type, 5, onlyShownCut, &moved_);
  }
  const picks::LineGraphValueRecord& At(size_t i) const { return set_.LineGraphValues[i]; }

  processing::T3DSmallIntArray block_;
  PickCorrectionScene scene_;
  PickCorrectionState tables_;
  picks::TotalLineGraphRecord set_;
  int32_t count_ = 0;
  PickCorrectionPoint moved_;
};

TEST_F(PickCorrectionTest, TheAmplitudeTheMaximumAndTheZeroCrossingOfThePicksOwnTrace) {
  set_.LineGraphValues = {PickOn(3, 4, 17.2), PickOn(3, 4, 17.2), PickOn(3, 4, 17.2)};
  count_ = 3;
  CorrectPicksInRange(scene_, tables_, true, 1, 1, count_, set_, PickCorrectNone, 5, false);
  CorrectPicksInRange(scene_, tables_, true, 2, 2, count_, set_, PickCorrectToMaximum, 5, false);
  CorrectPicksInRange(scene_, tables_, true, 3, 3, count_, set_, PickCorrectToZero, 5, false);
  EXPECT_DOUBLE_EQ(At(0).Time, 17.2);
  EXPECT_FLOAT_EQ(At(0).Amplitude, WaveletLobe(18, 20, 1000));
  EXPECT_DOUBLE_EQ(At(1).Time, 19) << "the peak at sample 20";
  EXPECT_FLOAT_EQ(At(1).Amplitude, 900);
  // The lobe begins at sample 16: the crossing lies between samples 15 and 16.
  const float before = std::fabs(WaveletLobe(15, 20, 1000));
  const float first = WaveletLobe(16, 20, 1000);
  ASSERT_LT(WaveletLobe(15, 20, 1000), 0);
  ASSERT_GT(first, 0);
  EXPECT_NEAR(At(2).Time, 15 - first / (first + before), 1e-6);
  EXPECT_EQ(moved_.TraceIndex, 0) << "no pick left its trace";
}

TEST_F(PickCorrectionTest, TheStrongestNeighbourTakesThePickWhichKeepsItsDistance) {
  // Row 5 and column 4 are strongest; the other rows grow with y.
  scene_.PickCorrectTraces = 2;
  Fill([](int32_t, int32_t) { return 20; },
       [](int32_t ix, int32_t iy) { return iy == 5 || ix == 4 ? 3000.0F : 500.0F + 100 * iy; });
  // Along an x-cut the neighbours are the y columns 2..6 of x column 3.
  scene_.Direction = CutDirection::XCuts;
  set_.LineGraphValues = {PickOn(3, 4, 18)};
  Correct(PickCorrectLargestMaximum);
  const picks::LineGraphValueRecord& p = At(0);
  EXPECT_EQ(p.TraceNumber, 4 * kBlockX + 3);
  EXPECT_DOUBLE_EQ(p.SourceY, 4);
  EXPECT_DOUBLE_EQ(p.ReceiverY, 4);
  EXPECT_DOUBLE_EQ(p.SourceX, 2);
  EXPECT_DOUBLE_EQ(p.Time, 19);
  EXPECT_FLOAT_EQ(p.Amplitude, 2900);
  EXPECT_DOUBLE_EQ(p.Distance, 17) << "the distance of its former trace";
  EXPECT_EQ(moved_.TraceIndex, 4 * kBlockX + 3);
  EXPECT_DOUBLE_EQ(moved_.Y, 4);

  // Across a y-cut the neighbours run along x: column 4 of row 4.
  scene_.Direction = CutDirection::YCuts;
  set_.LineGraphValues = {PickOn(3, 4, 18)};
  Correct(PickCorrectLargestMaximum);
  EXPECT_EQ(At(0).TraceNumber, 3 * kBlockX + 4);
  EXPECT_DOUBLE_EQ(At(0).SourceX, 3);
}

TEST_F(PickCorrectionTest, TheEarliestNeighbourWinsAgainstThePicksOwnTime) {
  scene_.Direction = CutDirection::XCuts;
  scene_.PickCorrectTraces = 2;
  Fill([](int32_t, int32_t iy) { return iy == 3 ? 17 : 20; }, [](int32_t, int32_t) { return 1000.0F; });
  set_.LineGraphValues = {PickOn(3, 4, 19), PickOn(3, 7, 16)};
  Correct(PickCorrectEarliestMaximum);
  EXPECT_EQ(At(0).TraceNumber, 2 * kBlockX + 3) << "column 3 peaks three samples earlier";
  EXPECT_DOUBLE_EQ(At(0).Time, 16);
  // Every extremum near the second pick lies later than the pick itself: it stays.
  EXPECT_EQ(At(1).TraceNumber, 6 * kBlockX + 3);
  EXPECT_DOUBLE_EQ(At(1).Time, 16);
  EXPECT_FLOAT_EQ(At(1).Amplitude, WaveletLobe(17, 20, 1000));
}

TEST_F(PickCorrectionTest, NothingIsCorrectedInSlicesWithoutApplyOrOutsideTheBlock) {
  struct Case {
    const char* Name;
    CutDirection Direction;
    bool Apply;
    int32_t Trace;
    double Time;
  };
  for (const Case& c :
       {Case{"slices", CutDirection::Slices, true, 18, 17}, Case{"apply off", CutDirection::XCuts, false, 18, 17},
        Case{"trace beyond the block", CutDirection::XCuts, true, kBlockX * kBlockY + 1, 17},
        Case{"time beyond the block", CutDirection::XCuts, true, 18, kBlockSamples + 3}}) {
    scene_.Direction = c.Direction;
    picks::LineGraphValueRecord pick = PickOn(3, 4, c.Time);
    pick.TraceNumber = c.Trace;
    set_.LineGraphValues = {pick};
    Correct(PickCorrectToMaximum, false, c.Apply);
    EXPECT_DOUBLE_EQ(At(0).Time, c.Time) << c.Name;
    EXPECT_FLOAT_EQ(At(0).Amplitude, 0) << c.Name;
  }
}

TEST_F(PickCorrectionTest, OneSampleUpOrDownConcernsOtherCodesOnlyWithoutTheRestriction) {
  for (const bool onlyActCode : {true, false}) {
    scene_.UsePickCode = true;
    scene_.OnlyActCode = onlyActCode;
    set_.LineGraphValues = {PickOn(3, 4, 10, 1), PickOn(3, 5, 10, 2)};
    Correct(PickCorrectOneSampleUp);
    EXPECT_DOUBLE_EQ(At(0).Time, 9);
    EXPECT_DOUBLE_EQ(At(1).Time, onlyActCode ? 10 : 9) << onlyActCode;
    Correct(PickCorrectOneSampleDown);
    Correct(PickCorrectOneSampleDown);
    EXPECT_DOUBLE_EQ(At(0).Time, 11);
  }
}

TEST_F(PickCorrectionTest, WithCodesEachPickTakesTheTypeOfItsCodeSlot) {
  scene_.UsePickCode = true;
  tables_.PickCodeCorrectTypes[1] = PickCorrectNone;
  tables_.PickCodeCorrectTypes[100] = PickCorrectToMaximum;
  // 101 shares slot 1; code 0 and negative codes use slot 100.
  set_.LineGraphValues = {PickOn(3, 4, 17, 101), PickOn(3, 4, 17, 0), PickOn(3, 4, 17, -3), PickOn(3, 4, 17, 200)};
  scene_.ActualPickCode = 101;
  Correct(PickCorrectLargestMaximum);
  EXPECT_DOUBLE_EQ(At(0).Time, 17);
  EXPECT_FLOAT_EQ(At(0).Amplitude, WaveletLobe(18, 20, 1000));
  for (size_t i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(At(i).Time, 19) << "code " << At(i).Code;
}

TEST_F(PickCorrectionTest, OnlyTheCutShownUnlessAllCutsOrTheCube) {
  scene_.Direction = CutDirection::XCuts;
  scene_.CutPosition = 2;  // the x-cut of column 3
  struct Case {
    bool OnlyShownCut;
    bool CutsShown;
    double OtherCutTime;
  };
  for (const Case& c : {Case{true, true, 17}, Case{false, true, 19}, Case{true, false, 19}}) {
    scene_.CutsShown = c.CutsShown;
    set_.LineGraphValues = {PickOn(3, 4, 17), PickOn(4, 4, 17)};
    Correct(PickCorrectToMaximum, c.OnlyShownCut);
    EXPECT_DOUBLE_EQ(At(0).Time, 19);
    EXPECT_DOUBLE_EQ(At(1).Time, c.OtherCutTime) << c.OnlyShownCut << c.CutsShown;
  }
}

TEST_F(PickCorrectionTest, TheDipCorrectionCarriesTheShiftOfTheTwoCutsBehind) {
  scene_.Direction = CutDirection::XCuts;
  scene_.CutPosition = 4;  // x-cut 5: the cut one back lies at x 3, the one two steps back at x 2
  set_.LineGraphValues = {PickOn(4, 2, 10), PickOn(3, 2, 8),    PickOn(4, 3, 30),
                          PickOn(5, 2, 12), PickOn(5, 3, 37.5), PickOn(5, 4, 20, 2)};
  Correct(PickCorrectDip, true);
  EXPECT_FLOAT_EQ(tables_.PickCodeShifts[1], 2) << "one pair, at y 1: the pick at y 2 has no partner";
  EXPECT_DOUBLE_EQ(At(3).Time, 14);
  EXPECT_FLOAT_EQ(At(3).Amplitude, WaveletLobe(15, 20, 1000));
  EXPECT_DOUBLE_EQ(At(4).Time, kBlockSamples - 1) << "held at the end of the data";
  EXPECT_DOUBLE_EQ(At(5).Time, 20) << "code 2 has no shift";
  EXPECT_DOUBLE_EQ(At(0).Time, 10) << "beside the cut shown";

  set_.LineGraphValues = {PickOn(5, 2, 12)};
  Correct(PickCorrectDip, true);
  EXPECT_FLOAT_EQ(tables_.PickCodeShifts[1], 0) << "no pairs";
}

}  // namespace
}  // namespace threed
