// Reflection velocities from multi-offset profiles with hyperbolic and long-offset arrivals,
// the written velocity file and secondary picks, and the zero-offset fit of offset-time pairs.
#include "picks/MultiOffsetVelocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pickfiles/tests/PickProfileFixture.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// Over traces 1 to 12 the true velocity runs from 0.084 to 0.128, well inside the searched range
// of 0.05 to 0.15.
constexpr int32_t kTraces = 12;
constexpr float kDt = 0.05F;  // ns: finer than the arrival-time change of one velocity step
// 2400 samples of 0.05 ns reach to about 120 ns. The latest arrival, at offset 6 with 0.084 m/ns,
// comes at about 82 ns and so lies within the trace.
constexpr uint16_t kSamples = 2400;
constexpr double kT0 = 40;  // ns, zero-offset time of the reflection

// The true velocity under trace t (m/ns).
double TrueVelocity(int32_t t) { return 0.08 + 0.004 * t; }

// With t0 = 40, x = 4 and v = 0.1 both terms are 1600, which gives 56.6 ns. At x = 0 the result is
// t0.
double Hyperbolic(double t0, double x, double v) { return std::sqrt(t0 * t0 + (x / v) * (x / v)); }

// The long-offset moveout with heterogeneity eta, written out as the tests expect it.
double LongOffsetTime(double t0, double x, double v, double eta) {
  // With eta = 0 the divisor is 1 and this equals Hyperbolic(); a positive eta makes the arrivals
  // earlier, the more so the larger the offset.
  return std::sqrt((t0 * t0 + x * x / (v * v)) / (1 + eta * x * x / (t0 * t0 * v * v * (1 + eta))));
}

// A test first writes its profiles, then sets the picks with PickReflection() and calls Run(),
// which puts the velocities into picks_. Writing a profile resets the global file header, so the
// picks have to come after it.
class MultiOffsetVelocityTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    // The time unit also decides the number of trial velocities: "ns" gives 300 steps, on which
    // kVelocityStep is based.
    shell::FileHeader.TimeDimension = "ns";
  }

  // A profile with source-receiver distance `offset` whose trace t holds a positive peak at
  // arrival(t) (a smooth bump a few samples wide) and nothing else.
  template <class Arrival>
  std::string MultiOffsetProfile(const std::string& name, float offset, Arrival arrival) {
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ns";
    // The offset goes into the global header before WriteProfile, which stores the profile with
    // the header as it stands.
    shell::FileHeader.SRDistance = offset;
    const std::string path =
        WriteProfile(name, {.traces = kTraces, .samples = kSamples, .timeIncrement = kDt},
                     [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
                       const double at = arrival(t);
                       // Samples count from 1, and sample k lies at (k - 1) x kDt: sample 801 is
                       // at 40 ns.
                       for (int32_t k = 1; k <= kSamples; ++k) {
                         // The bump falls to 1/e at 0.2 ns, or four samples, from its centre, so
                         // an arrival between two samples still shows as a clear peak.
                         const double d = ((k - 1) * static_cast<double>(kDt) - at) / 0.2;
                         samples[static_cast<size_t>(k)] = static_cast<float>(1000 * std::exp(-d * d));
                       }
                     });
    // Clears the offset of this profile from the global header again, so the run has to take each
    // offset from the profile's own file. Unit and time increment are set anew for the picks.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.TimeIncrement = kDt;
    return path;
  }
  std::string HyperbolicProfile(const std::string& name, float offset) {
    return MultiOffsetProfile(name, offset, [offset](int32_t t) { return Hyperbolic(kT0, offset, TrueVelocity(t)); });
  }

  // One positive pick at kT0 on every trace; the profile layout of the multi-offset files.
  void PickReflection() {
    // With these two values trace t lies at distance t - 1, so the first pick is at 0.
    shell::FileHeader.TraceIncrement = 1;
    shell::FileHeader.ProfileStart = 0;
    std::vector<testsupport::TracePick> values;
    for (int32_t t = 1; t <= kTraces; ++t) values.push_back({t, kT0});
    SetPicks(values);
    // SetPicks is given trace and time only. The positive amplitude matches the positive peaks of
    // the profiles.
    for (LineGraphValueRecord& pick : picks_.LineGraphValues) pick.Amplitude = 1;
  }

  MultiOffsetRequest Request(std::vector<std::string> files) const {
    MultiOffsetRequest r;
    r.FileNames = std::move(files);
    r.MinVelocity = 0.05F;
    r.MaxVelocity = 0.15F;
    r.OutputFileName = PathOf("DUMMY.DAT");
    return r;
  }

  // Overwrites the velocities in picks_, so a second run in the same test starts with
  // PickReflection() to get fresh picks.
  MultiOffsetResult Run(const MultiOffsetRequest& request) {
    return DetermineMultiOffsetVelocities(request, picks_, count_, secondary_, secondaryCount_);
  }

  TotalLineGraphRecord secondary_;
  int32_t secondaryCount_ = 0;
};

// The searched range of 0.15 - 0.05 divided into 300 steps, about 0.00033 m/ns. A result can only
// be as exact as this grid.
constexpr double kVelocityStep = 0.1 / 300;

TEST_F(MultiOffsetVelocityTest, HyperbolicArrivalsGiveEachPickItsVelocityWithinOneStep) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  const std::string far = HyperbolicProfile("FAR.DAT", 6);
  PickReflection();
  const MultiOffsetResult result = Run(Request({near, far}));
  // 300 steps with both ends of the range included make 301 trial velocities.
  EXPECT_EQ(result.TrialVelocities, 301);
  EXPECT_EQ(result.FilesWithOffset, 2);
  EXPECT_TRUE(result.Written);
  ASSERT_EQ(count_, kTraces);
  for (int32_t t = 1; t <= kTraces; ++t) {
    EXPECT_NEAR(Pick(t).Velocity, TrueVelocity(t), kVelocityStep) << "trace " << t;
  }
  EXPECT_EQ(picks_.LineGraphHeader.VelocityCode, 0);
  // No secondary profile named: no secondary picks.
  EXPECT_EQ(secondaryCount_, 0);
}

TEST_F(MultiOffsetVelocityTest, LongOffsetMoveoutWithTheHeterogeneityOfThePickSample) {
  const double eta = 0.1;
  // Takes the offset first and returns the arrival function of the trace, since each profile needs
  // its own offset.
  const auto arrival = [eta](float offset) {
    return [offset, eta](int32_t t) { return LongOffsetTime(kT0, offset, TrueVelocity(t), eta); };
  };
  const std::string near = MultiOffsetProfile("NEAR.DAT", 4, arrival(4));
  const std::string far = MultiOffsetProfile("FAR.DAT", 6, arrival(6));
  PickReflection();
  MultiOffsetRequest request = Request({near, far});
  request.LongOffset = true;
  // One factor per sample, with one element more because samples count from 1. All are equal, so
  // the true times can be computed with a single eta.
  request.HeterogeneityFactors.assign(kSamples + 1, static_cast<float>(eta));
  Run(request);
  for (int32_t t = 1; t <= kTraces; ++t) {
    EXPECT_NEAR(Pick(t).Velocity, TrueVelocity(t), kVelocityStep) << "trace " << t;
  }
}

TEST_F(MultiOffsetVelocityTest, ProfilesWithoutOffsetDoNotCountAndAveragesRunAlongTheLine) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  const std::string far = HyperbolicProfile("FAR.DAT", 6);
  const std::string zero = HyperbolicProfile("ZERO.DAT", 0);
  PickReflection();
  Run(Request({near, far}));
  // Keeps the velocities of the two-profile run as reference, both for the run with the
  // zero-offset profile and for the averages. Pick t is own[t - 1].
  std::vector<float> own;
  for (int32_t t = 1; t <= kTraces; ++t) own.push_back(Pick(t).Velocity);

  PickReflection();
  // The zero-offset profile stands between the other two, so leaving it out must not disturb the
  // assignment of the files after it.
  EXPECT_EQ(Run(Request({near, zero, far})).FilesWithOffset, 2);
  for (int32_t t = 1; t <= kTraces; ++t) EXPECT_FLOAT_EQ(Pick(t).Velocity, own[static_cast<size_t>(t - 1)]);

  // Three picks per average (2 trace increments): the mean, or the median, of the neighbours.
  for (const bool median : {false, true}) {
    PickReflection();
    MultiOffsetRequest request = Request({near, far});
    request.AverageLength = 2;
    request.UseMedian = median;
    Run(request);
    // The first pick has one neighbour; the median of two is the upper one.
    EXPECT_NEAR(Pick(1).Velocity, median ? own[1] : (own[0] + own[1]) / 2, 1e-6) << "median " << median;
    const float mean = (own[4] + own[5] + own[6]) / 3;
    EXPECT_NEAR(Pick(6).Velocity, median ? own[5] : mean, 1e-6) << "median " << median;
  }
}

TEST_F(MultiOffsetVelocityTest, SecondaryPicksLieAtThePredictedArrivalsOfTheSecondaryProfile) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  const std::string far = HyperbolicProfile("FAR.DAT", 6);
  PickReflection();
  MultiOffsetRequest request = Request({near, far});
  request.SecondaryDataFileName = PathOf("far.dat");  // the names are compared in upper case
  Run(request);
  ASSERT_EQ(secondaryCount_, kTraces);
  for (int32_t t = 1; t <= kTraces; ++t) {
    const LineGraphValueRecord& predicted = secondary_.LineGraphValues[static_cast<size_t>(t - 1)];
    EXPECT_EQ(predicted.TraceNumber, t);
    EXPECT_FLOAT_EQ(predicted.Amplitude, 6);  // the offset
    // The prediction must use the velocity just found for the pick, hence the narrow tolerance.
    EXPECT_NEAR(predicted.Time, Hyperbolic(kT0, 6, Pick(t).Velocity), 1e-4) << "trace " << t;
    // Against the true velocity the velocity grid shows: at trace 1 half a step of 0.00017 m/ns
    // shifts the arrival by about 0.12 ns.
    EXPECT_NEAR(predicted.Time, Hyperbolic(kT0, 6, TrueVelocity(t)), 0.2) << "trace " << t;
  }
}

TEST_F(MultiOffsetVelocityTest, WritesOneLineOfPositionAndVelocityPerPick) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  PickReflection();
  Run(Request({near}));
  std::string expected;
  for (int32_t t = 1; t <= kTraces; ++t) {
    expected +=
        shell::ScientificField(Pick(t).Distance, 14) + " " + shell::ScientificField(Pick(t).Velocity, 14) + "\r\n";
  }
  EXPECT_EQ(Contents(PathOf("DUMMY.DAT")), expected);
  // Fixes the layout itself, as both sides of the comparison above use ScientificField: 23
  // characters, a blank, 23 characters and CR LF make 49.
  EXPECT_EQ(expected.substr(0, 49), " 0.00000000000000E+0000 " + expected.substr(24, 23) + "\r\n");
}

TEST_F(MultiOffsetVelocityTest, PicksBeyondTheTracesTakeTheMiddleVelocityAndNoFilesDoNothing) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  PickReflection();
  picks_.LineGraphValues[0].Distance = -5;
  // A value outside the searched range, so a pick that was merely skipped would still show 0.3 and
  // not the middle velocity.
  picks_.LineGraphValues[0].Velocity = 0.3F;
  Run(Request({near}));
  EXPECT_FLOAT_EQ(Pick(1).Velocity, 0.1F);  // (0.05 + 0.15) / 2

  PickReflection();
  picks_.LineGraphValues[0].Velocity = 0.3F;
  // Without files the run ends before it touches picks or output, so the preset 0.3 remains.
  const MultiOffsetResult none = Run(Request({}));
  EXPECT_FALSE(none.Written);
  EXPECT_FLOAT_EQ(Pick(1).Velocity, 0.3F);
}

TEST_F(MultiOffsetVelocityTest, UnreadableProfilesAreLeftOutWithTheirMessage) {
  const std::string near = HyperbolicProfile("NEAR.DAT", 4);
  PickReflection();
  // The missing profile comes first: the run has to report it and go on with the next file, whose
  // single offset is enough for a velocity.
  const MultiOffsetResult result = Run(Request({PathOf("MISSING.DAT"), near}));
  EXPECT_EQ(result.FilesWithOffset, 1);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_NE(prompter_.LastMessageText().find("MISSING.PAR"), std::string::npos);
  EXPECT_NEAR(Pick(3).Velocity, TrueVelocity(3), kVelocityStep);
}

TEST(MultiOffsetVelocitySteps, DependOnTheTimeUnit) {
  EXPECT_EQ(MultiOffsetVelocitySteps("ns"), 300);
  EXPECT_EQ(MultiOffsetVelocitySteps("ps"), 300);
  EXPECT_EQ(MultiOffsetVelocitySteps("ms"), 1000);
  // The micro sign as the single byte 0xB5. The escape ends before the s because s is not a
  // hexadecimal digit.
  EXPECT_EQ(MultiOffsetVelocitySteps("\xB5s"), 1000);
}

TEST(FitVelocityFromMultiOffsetPicks, FindsTheVelocityWhoseZeroOffsetTimesAgree) {
  struct Case {
    std::vector<float> offsets, times;  // element 0 unused
    const char* unit;
    float g;
    ZeroOffsetFit expected;
  };
  const std::vector<Case> cases = {
      // Sorted by offset first: (0, 40), (1, 41.231); both one-way zero-offset times are 20.
      {{0, 1, 0}, {0, 41.231F, 40}, "ns", 1, {0.1F, 40, 2}},
      // ms with m/s: g = 1000; v = 2000 m/s, T0 = 100 ms, depth 100 m.
      {{0, 100, 0, 200}, {0, 111.80340F, 100, 141.42136F}, "ms", 1000, {2000, 100, 100}},
  };
  for (const Case& c : cases) {
    // Element 0 does not count as a pair, so three elements make n = 2.
    const int32_t n = static_cast<int32_t>(c.offsets.size()) - 1;
    const ZeroOffsetFit fit = FitVelocityFromMultiOffsetPicks(c.offsets, c.times, n, c.unit, c.g);
    // The tolerance is relative because the velocities range from 0.1 to 2000 depending on the
    // units.
    EXPECT_NEAR(fit.Velocity, c.expected.Velocity, c.expected.Velocity * 1e-4) << c.unit;
    EXPECT_NEAR(fit.T0, c.expected.T0, 1e-3) << c.unit;
    EXPECT_NEAR(fit.Depth, c.expected.Depth, 1e-3) << c.unit;
  }
  const std::vector<float> one = {0, 1};
  // One pair fits any velocity, so no result is possible and all three values come back as 0.
  const ZeroOffsetFit none = FitVelocityFromMultiOffsetPicks(one, one, 1, "ns", 1);
  EXPECT_EQ(none.Velocity, 0);
  EXPECT_EQ(none.T0, 0);
  EXPECT_EQ(none.Depth, 0);
}

}  // namespace
}  // namespace picks
