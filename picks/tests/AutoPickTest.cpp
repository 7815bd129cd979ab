// The automatic picker on synthetic profiles whose events the tests place: diffraction apexes
// for "single objects", first breaks of a linear moveout behind noise, and a dipping Ricker
// reflector for "continuous reflector" and the phase follower; then its search window, its
// refusals and its cancel.
#include "picks/AutoPick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "picks/AutoPickTraces.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"

namespace picks {
namespace {

// A Ricker wavelet whose positive lobe ends 3.5 samples from its centre.
float NarrowRicker(double samplesFromCentre) {
  const double a = std::numbers::pi * (1 / (std::numbers::pi * 3.5 * std::numbers::sqrt2)) * samplesFromCentre;
  return static_cast<float>((1 - 2 * a * a) * std::exp(-a * a));
}

// Small reproducible noise in -0.05..0.05.
float Noise(int32_t t, int32_t i) {
  const uint32_t h = (static_cast<uint32_t>(t) * 2654435761U) ^ (static_cast<uint32_t>(i) * 40503U);
  return (static_cast<float>((h * 1103515245U + 12345U) >> 16 & 0x3FF) / 1023.0F - 0.5F) * 0.1F;
}

class AutoPickTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    params_.FirstTime = 0;
    params_.EndTime = 1000;
    params_.FirstDistance = 0;
    params_.EndDistance = 1000;
  }

  // Two diffractions of 60 traces x 200 samples: apexes on trace 15 (sample 60) and 40
  // (sample 120), fading within a few traces of the apex.
  void WriteDiffractions() {
    line_ = WriteProfile("DIFF.DAT", {.traces = 60, .samples = 200},
                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& x) {
                           header.ShotX = 1000 + t;  // each pick takes its own trace's header
                           for (const auto& [apex, centre] : {std::pair{15, 60}, std::pair{40, 120}}) {
                             const double d = t - apex;
                             for (int32_t i = 1; i <= 200; ++i) {
                               x[static_cast<size_t>(i)] +=
                                   static_cast<float>(std::exp(-d * d / 2)) * NarrowRicker(i - (centre + 0.5 * d * d));
                             }
                           }
                         });
  }

  // A reflector dipping half a sample per trace: trace t peaks at 50 + (t - 1) / 2.
  static double ReflectorCentre(int32_t t) { return 50 + 0.5 * (t - 1); }
  void WriteReflector(int32_t traces = 60) {
    line_ = WriteProfile("REFL.DAT", {.traces = traces, .samples = 200},
                         [](int32_t t, shell::TTraceRecord&, shell::SampleArray& x) {
                           for (int32_t i = 1; i <= 200; ++i) {
                             x[static_cast<size_t>(i)] = NarrowRicker(i - ReflectorCentre(t)) + Noise(t, i) * 0.2F;
                           }
                         });
  }

  // Trace t of 80 x 256 samples breaks at sample FirstBreak(t) with a positive onset; noise all
  // along. With the parameters that pick the breaks.
  static int32_t FirstBreak(int32_t t) { return 30 + 2 * t; }
  void WriteFirstBreaks(float dx) {
    line_ = WriteProfile("FIRST.DAT", {.traces = 80, .samples = 256, .traceIncrement = dx},
                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& x) {
                           header.ShotX = 1000 + t;  // each pick takes its own trace's header
                           for (int32_t i = 1; i <= 256; ++i) {
                             const int32_t j = i - FirstBreak(t);
                             const double signal =
                                 j < 0 ? 0 : std::sin(2 * std::numbers::pi * 0.05 * j) * std::exp(-j / 40.0);
                             x[static_cast<size_t>(i)] = static_cast<float>(signal) + Noise(t, i);
                           }
                         });
    params_ = {};
    params_.ObjectType = FirstArrivals;
    params_.FirstTime = 0;
    params_.EndTime = 255;
    params_.EndDistance = 1000;
    params_.AmpScale = 0.2F;
    params_.AmpDiffScale = 1;
    params_.XSize = 50;  // largest time difference of the smoothing
    params_.YSize = 5 * dx;
  }

  bool Run(size_t keptBytes = kAutoPickKeptBytes) {
    return RunAutoPick(line_, params_, window_, count_, picks_, keptBytes);
  }

  // Sample of pick `index` (time t at sample t + 1 here).
  double SampleOf(int32_t index) const { return Pick(index).Time + 1; }

  AutoPickParameterRecord params_;
  AutoPickWindow window_;
  std::string line_;
};

TEST_F(AutoPickTest, SingleObjectsPicksTheApexesAndStoresTheirScores) {
  WriteDiffractions();
  params_.ObjectType = SingleObjects;
  params_.AmpScale = 1;
  params_.AmpDiffScale = 3;
  params_.XSize = 4;        // neighbours 3 traces away
  params_.YSize = 10;       // the sign check spans 3 samples on either side
  params_.XRestriction = 10;
  int32_t replots = 0;
  window_.Replot = [&] { ++replots; };
  EXPECT_TRUE(Run());
  ASSERT_EQ(Picks().size(), 2U);
  EXPECT_EQ(Pick(1).TraceNumber, 15);
  EXPECT_NEAR(SampleOf(1), 60, 1);
  EXPECT_EQ(Pick(2).TraceNumber, 40);
  EXPECT_NEAR(SampleOf(2), 120, 1);
  EXPECT_GT(Pick(1).Velocity, 1.0F);  // the score: |v| plus the contrast above the mean
  EXPECT_EQ(replots, 1);

  // A set that holds picks already: its last entry's velocity is the score to beat.
  struct Case {
    float existingScore;
    std::vector<int32_t> traces;
  };
  for (const Case& c : {Case{1e9F, {13, 40}}, Case{0, {15, 40}}}) {
    SetPicks({{13, 50}});
    picks_.LineGraphValues[0].Velocity = c.existingScore;
    Run();
    std::vector<int32_t> traces;
    for (const testsupport::TracePick& p : Picks()) traces.push_back(p.trace);
    EXPECT_EQ(traces, c.traces) << c.existingScore;
  }

  // Without an object width the neighbours are the adjacent traces and nothing is replaced.
  SetPicks({});
  params_.XSize = 0;
  params_.XRestriction = 0;
  Run();
  ASSERT_EQ(count_, 2);
  EXPECT_EQ(Pick(1).TraceNumber, 15);
  EXPECT_EQ(Pick(2).TraceNumber, 40);
}

TEST_F(AutoPickTest, FirstArrivalsPickTheBreaksBehindTheNoiseEveryNthDistance) {
  struct Case {
    float dx;
    int32_t nth;
    int32_t spacing;  // traces between picks
  };
  for (const Case& c : {Case{1, 1, 1}, Case{0.1F, 2, 11}}) {
    SetPicks({});
    WriteFirstBreaks(c.dx);
    PickSets.NthPick = c.nth;
    EXPECT_TRUE(Run());
    ASSERT_EQ(count_, (80 - 1) / c.spacing + 1) << c.dx;
    for (int32_t i = 1; i <= count_; ++i) {
      const int32_t t = Pick(i).TraceNumber;
      EXPECT_EQ(t, 1 + (i - 1) * c.spacing);
      EXPECT_NEAR(SampleOf(i), FirstBreak(t) + 1, 1) << "trace " << t;
    }
  }
}

// The statistics pass keeps what the picking pass needs of the traces while it fits in the
// memory given; the traces beyond are read and examined again. Every limit, from none kept to
// all, gives the picks of keeping everything, headers and scores included.
TEST_F(AutoPickTest, TracesBeyondTheKeptMemoryArePickedAsTheKeptOnes) {
  const auto expectPicksOfEveryLimit = [&](const char* what) {
    SetPicks({});
    ASSERT_TRUE(Run());
    const std::vector<LineGraphValueRecord> kept = picks_.LineGraphValues;
    ASSERT_GE(kept.size(), 2U) << what;
    for (size_t limit = 0; limit <= (size_t{1} << 20); limit = std::max<size_t>(limit * 2, 64)) {
      SCOPED_TRACE(testing::Message() << what << ", " << limit << " bytes kept");
      SetPicks({});
      ASSERT_TRUE(Run(limit));
      ASSERT_EQ(picks_.LineGraphValues.size(), kept.size());
      for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(std::memcmp(&picks_.LineGraphValues[i], &kept[i], sizeof kept[i]), 0)
            << "pick " << i + 1 << " on trace " << picks_.LineGraphValues[i].TraceNumber;
      }
    }
  };
  WriteDiffractions();
  params_.ObjectType = SingleObjects;
  params_.AmpScale = 1;
  params_.AmpDiffScale = 3;
  params_.XSize = 4;
  params_.YSize = 10;
  params_.XRestriction = 10;
  expectPicksOfEveryLimit("single objects");
  params_.FirstDistance = 5;  // traces 6..60
  expectPicksOfEveryLimit("single objects from 5 m");

  for (const float dx : {0.1F, 1.0F}) {
    WriteFirstBreaks(dx);
    PickSets.NthPick = 2;
    expectPicksOfEveryLimit(dx == 1 ? "first arrivals" : "first arrivals, dx 0.1");
  }
  params_.FirstDistance = 9.5;  // traces 11..71
  params_.EndDistance = 70;
  expectPicksOfEveryLimit("first arrivals from 9.5 to 70 m");
}

TEST_F(AutoPickTest, ContinuousReflectorPicksEveryTraceOnThePeak) {
  WriteReflector();
  params_.ObjectType = ContinuousReflector;
  params_.AmpScale = 3;      // largest time difference of the smoothing
  params_.AmpDiffScale = 5;  // its averaging distance
  EXPECT_TRUE(Run());
  ASSERT_EQ(count_, 60);  // without the control of the previous pick, one pick per trace
  for (int32_t i = 1; i <= count_; ++i) {
    EXPECT_EQ(Pick(i).TraceNumber, i);
    EXPECT_NEAR(SampleOf(i), ReflectorCentre(i), 1) << "trace " << i;
    EXPECT_GT(Pick(i).Amplitude, 0.9F);
  }
}

TEST_F(AutoPickTest, PhaseFollowerStartsOnTheStrongestSampleAndFollowsEveryNthTrace) {
  WriteReflector();
  params_.ObjectType = PhaseFollowerObjects;
  params_.FirstTime = 40;
  params_.EndTime = 60;
  params_.FirstDistance = 0;
  params_.EndDistance = 59;
  int32_t enabled = 0;
  window_.EnablePhaseFollower = [&] { ++enabled; };
  PickSets.NthPick = 2;
  EXPECT_TRUE(Run());
  EXPECT_EQ(enabled, 1);
  ASSERT_EQ(count_, 31);  // the start on trace 1, below the n-th trace, is kept
  for (int32_t i = 1; i <= count_; ++i) {
    const int32_t trace = i == 1 ? 1 : 2 * (i - 1);
    EXPECT_EQ(Pick(i).TraceNumber, trace);
    EXPECT_NEAR(SampleOf(i), ReflectorCentre(trace), 1);
  }
  // Every trace: 60 picks over a range of 60 traces are cut to 59.
  SetPicks({});
  PickSets.NthPick = 1;
  Run();
  EXPECT_EQ(count_, 59);

  // No sample of the wanted polarity in the window: a message instead of a follower from time 0.
  SetPicks({});
  params_.Polarity = -1;
  params_.FirstTime = 50;
  params_.EndTime = 50;
  EXPECT_FALSE(Run());
  EXPECT_EQ(count_, 0);
  EXPECT_EQ(prompter_.MessageTexts().back(),
            "no start of the phase follower found in the search window - please check");
}

TEST_F(AutoPickTest, OldPicksStayOutOfTheInterpolationWhileTheCorrectionsStartAtTheLastOfThem) {
  WriteReflector();
  std::vector<testsupport::TracePick> old;
  for (int32_t t = 1; t <= 10; ++t) old.push_back({t, std::round(ReflectorCentre(t)) - 1 + 2});  // 2 samples late
  SetPicks(old);
  params_.ObjectType = ContinuousReflector;
  params_.FirstDistance = 15;  // traces 16..41
  params_.EndDistance = 40;
  params_.XRestriction = 2;    // every third trace
  params_.AmpScale = 3;
  params_.AmpDiffScale = 5;
  params_.CorrectionMode = 1;  // "max."
  params_.Interpolate = 1;
  EXPECT_TRUE(Run());
  std::vector<int32_t> traces;
  for (const testsupport::TracePick& p : Picks()) traces.push_back(p.trace);
  std::vector<int32_t> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int32_t t = 16; t <= 40; ++t) expected.push_back(t);
  EXPECT_EQ(traces, expected);
  EXPECT_EQ(SampleOf(9), std::round(ReflectorCentre(9)) + 2);  // left alone
  EXPECT_NEAR(SampleOf(10), ReflectorCentre(10), 1);            // corrected onto the peak
}

TEST_F(AutoPickTest, SearchWindowIsLimitedToTheTraceAndDrawnWithItsOwnSlope) {
  WriteReflector(5);
  struct Case {
    float first, end, slope;
    double x;
    int32_t s1, s2;
  };
  for (const Case& c : {Case{-50, -10, 0, 0, 1, 1}, Case{300, 400, 0, 0, 200, 200}, Case{10, 20, 0, 3, 10, 20},
                        Case{10, 20, 45, 3, 13, 23}, Case{10, 20, 90, 3, 10, 20}}) {
    params_.FirstTime = c.first;
    params_.EndTime = c.end;
    params_.Slope = c.slope;
    const SampleWindow w = GetAutoPickSampleWindow(c.x, params_);
    EXPECT_EQ(w.First, c.s1) << c.first << " " << c.slope;
    EXPECT_EQ(w.Last, c.s2) << c.first << " " << c.slope;
  }
  // The drawn corners shift by the slope in degrees, as the search does.
  params_.FirstTime = 10;
  params_.EndTime = 20;
  params_.FirstDistance = 1;
  params_.EndDistance = 4;
  params_.Slope = 45;
  double d = 0, t = 0;
  GetAutoPickWindowCorner(3, params_, d, t);
  EXPECT_DOUBLE_EQ(d, 4);
  EXPECT_NEAR(t, 23, 1e-5);
  GetAutoPickWindowCorner(5, params_, d, t);
  EXPECT_DOUBLE_EQ(d, 4);
}

TEST_F(AutoPickTest, WrongScalesAndBadProfilesChangeNothing) {
  WriteReflector();
  SetPicks({{3, 7}});
  for (const int32_t type : {SingleObjects, FirstArrivals}) {
    for (const auto& [amp, diff] : {std::pair{0.0F, 1.0F}, std::pair{1.0F, -1.0F}, std::pair{NAN, 1.0F}}) {
      params_.ObjectType = type;
      params_.AmpScale = amp;
      params_.AmpDiffScale = diff;
      EXPECT_FALSE(Run());
      EXPECT_EQ(prompter_.MessageTexts().back(), "autopick parameters wrong - please check");
    }
  }
  EXPECT_EQ(Picks(), (std::vector<testsupport::TracePick>{{3, 7}}));

  // Absurd sizes and a window outside the profile: no overrun, no picks.
  params_.ObjectType = SingleObjects;
  params_.AmpScale = 1;
  params_.AmpDiffScale = 1;
  params_.XSize = 1e30F;
  params_.YSize = -1e30F;
  params_.FirstTime = 5000;
  params_.EndTime = 6000;
  const size_t messages = prompter_.Messages().size();
  EXPECT_TRUE(Run());
  EXPECT_EQ(count_, 1);
  EXPECT_EQ(prompter_.Messages().size(), messages);

  // A trace file shorter than its header says, and one that is missing.
  params_ = {};
  params_.ObjectType = ContinuousReflector;
  params_.EndTime = 200;
  params_.EndDistance = 100;
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(line_, platform::OpenMode::ReadWrite, 1));
  ASSERT_TRUE(file.Seek(file.Size() - 10));
  ASSERT_TRUE(file.Truncate());
  file.Close();
  EXPECT_FALSE(Run());
  EXPECT_EQ(count_, 1);
  EXPECT_EQ(prompter_.Messages().size(), messages + 1);
  ASSERT_TRUE(platform::DeleteFile(line_));
  EXPECT_FALSE(Run());
  EXPECT_EQ(count_, 1);
  EXPECT_EQ(prompter_.Messages().size(), messages + 2);
}

TEST_F(AutoPickTest, EveryPassGetsEachTraceWithItsNeighbours) {
  // More traces than the 7 a pass keeps at hand.
  line_ = WriteProfile("NUMBERS.DAT", {.traces = 20, .samples = 4},
                       [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& x) {
                         header.TraceNumber = t;
                         x[1] = static_cast<float>(t);
                       });
  for (const int32_t traceCount : {20, 7}) {  // 7: all kept at hand
    AutoPickTraces traces;
    shell::FileHeader.NumberOfTraces = traceCount;
    ASSERT_TRUE(traces.Open(line_, 2));
    for (int32_t pass = 1; pass <= 2; ++pass) {
      for (int32_t k = 1; k <= traceCount; ++k) {
        SCOPED_TRACE(testing::Message() << traceCount << " pass " << pass << " trace " << k);
        ASSERT_TRUE(traces.MoveTo(k));
        EXPECT_EQ(traces.Trace()[1], k);
        EXPECT_EQ(traces.Left()[1], k > 3 ? k - 3 : k);
        EXPECT_EQ(traces.Right()[1], k + 3 <= traceCount ? k + 3 : k);
        EXPECT_EQ(traces.Header().TraceNumber, k);
      }
    }
  }
}

// Cancels at its `cancelAt`-th chance to let events through (every 50 traces).
class CancellingProgress : public platform::Progress {
 public:
  explicit CancellingProgress(int cancelAt = 2) : cancelAt_(cancelAt) {}
  void Start(const std::string&, int) override {}
  void SetText(const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {
    if (++calls == cancelAt_) platform::CancelProcessing = true;
  }
  int calls = 0;

 private:
  int cancelAt_;
};

TEST_F(AutoPickTest, ACancelKeepsThePicksMadeBeforeIt) {
  WriteReflector(160);
  CancellingProgress progress;
  platform::SetProgress(&progress);
  params_.ObjectType = ContinuousReflector;
  params_.CorrectionMode = 2;  // not run after a cancel
  const bool completed = Run();
  platform::SetProgress(nullptr);
  EXPECT_FALSE(completed);
  ASSERT_EQ(count_, 99);  // traces 1..99; the cancel came at trace 100
  EXPECT_EQ(Pick(99).TraceNumber, 99);
  EXPECT_EQ(Pick(99).Time, std::round(ReflectorCentre(99)) - 1);
}

TEST_F(AutoPickTest, ACancelWhileTheWorkersComputeABlockOfFrequenciesEndsTheRunWithoutPicks) {
  // 1,500 traces: the first block of 1,024 is computed while the next traces are read; the
  // cancel comes at trace 1,250.
  line_ = WriteProfile("FIRST.DAT", {.traces = 1500, .samples = 64},
                       [](int32_t t, shell::TTraceRecord&, shell::SampleArray& x) {
                         for (int32_t i = 1; i <= 64; ++i) x[static_cast<size_t>(i)] = Noise(t, i);
                       });
  params_ = {};
  params_.ObjectType = FirstArrivals;
  params_.FirstTime = 0;
  params_.EndTime = 63;
  params_.EndDistance = 10000;
  params_.AmpScale = 0.2F;
  params_.AmpDiffScale = 1;
  CancellingProgress progress(25);
  platform::SetProgress(&progress);
  const bool completed = Run();
  platform::SetProgress(nullptr);
  EXPECT_FALSE(completed);
  EXPECT_EQ(progress.calls, 25);
  EXPECT_EQ(count_, 0);
}

}  // namespace
}  // namespace picks
