// Correcting picks on small synthetic profiles: Ricker wavelets along a dipping reflector, a
// windowed sine shifted against a second profile, markers, positions and pick times.
#include "picks/PickCorrection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "pickfiles/AutoPickParameters.h"
#include "pickfiles/PickState.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

using testsupport::TracePick;

// Ricker wavelet of peak frequency f (per sample) at offset tau samples from its peak; its zero
// crossings lie at tau = +-1 / (sqrt(2) pi f).
double Ricker(double tau, double f) {
  const double a = std::numbers::pi * std::numbers::pi * f * f * tau * tau;
  return (1 - 2 * a) * std::exp(-a);
}

constexpr double RickerFrequency = 0.05;

// Peak sample of the reflector on trace t, and its amplitude.
int32_t PeakSample(int32_t t) { return 20 + t; }
double PeakAmplitude(int32_t t) { return 1 + 0.1 * t; }

class PickCorrectionTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::GlobalSettings.PickCorrectTraces = 2;
  }
  // Ten traces of 60 samples (1 ms apart from 0) with a Ricker wavelet peaking at sample 20 + t
  // with amplitude 1 + 0.1 t; source x 10 t, receiver x 10 t + 1, elevations 6 and 4.
  std::string WriteReflector(const std::string& name = "LINE1.DAT") {
    return WriteProfile(name, {.traces = 10, .samples = 60, .traceIncrement = 0.5F},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.ShotX = 10.0 * t;
                          header.RecX = 10.0 * t + 1;
                          header.ShotZ = 6;
                          header.RecZ = 4;
                          for (int32_t k = 1; k <= 60; ++k) {
                            samples[static_cast<size_t>(k)] =
                                static_cast<float>(PeakAmplitude(t) * Ricker(k - PeakSample(t), RickerFrequency));
                          }
                        });
  }
  void Correct(const std::string& line, int32_t mode, int32_t range = 5, float value1 = 0, float value2 = 0,
               float value3 = 0) {
    CorrectPicks(line,
                 {.Mode = mode,
                  .Last = count_,
                  .UseCode = true,
                  .SampleRange = range,
                  .MaxTimeDifference = value1,
                  .SmoothingDistance = value2,
                  .PhaseWindow = value3},
                 count_, picks_);
  }
};

TEST_F(PickCorrectionTest, MovesPicksOntoTheExtremumAndTheZeroCrossingOfTheirPhase) {
  const std::string line = WriteReflector();
  SetPicks({{3, PeakSample(3) - 1 - 3.0}, {5, PeakSample(5) - 1 + 2.0}, {7, PeakSample(7) - 1 + 0.4}, {8, 40, 9}});
  Correct(line, CorrectToMaximum);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{
                         {3, PeakSample(3) - 1.0}, {5, PeakSample(5) - 1.0}, {7, PeakSample(7) - 1.0}, {8, 40, 9}}));
  EXPECT_FLOAT_EQ(Pick(2).Amplitude, PeakAmplitude(5));
  EXPECT_EQ(Pick(4).Amplitude, 0);  // another code

  const double crossing = 1 / (std::numbers::sqrt2 * std::numbers::pi * RickerFrequency);
  Correct(line, CorrectToZero);
  EXPECT_NEAR(Pick(1).Time, PeakSample(3) - 1 - crossing, 0.05);
}

TEST_F(PickCorrectionTest, TakesTheEarliestOrStrongestPhaseOfTheNeighbourTraces) {
  const std::string line = WriteReflector();
  struct Case {
    int32_t mode;
    int32_t neighbours;
    int32_t trace;
  };
  const Case cases[] = {
      {CorrectToEarliestPhase, 2, 3},   // dipping down to the right: the leftmost trace
      {CorrectToStrongestPhase, 2, 7},  // growing to the right: the rightmost trace
      {CorrectToStrongestPhase, 9, 10}, // neighbours beyond the profile are passed over
      {CorrectToEarliestPhase, 0, 5},   // no neighbours: as correct to max.
  };
  for (const Case& c : cases) {
    shell::GlobalSettings.PickCorrectTraces = c.neighbours;
    SetPicks({{5, PeakSample(5) + 1.0}});
    picks_.LineGraphValues[0].SourceX = -1;
    Correct(line, c.mode);
    EXPECT_EQ(Pick(1).TraceNumber, c.trace) << "mode " << c.mode << " neighbours " << c.neighbours;
    EXPECT_EQ(Pick(1).Time, PeakSample(c.trace) - 1.0);
    EXPECT_FLOAT_EQ(Pick(1).Amplitude, PeakAmplitude(c.trace));
    EXPECT_EQ(Pick(1).SourceX, 10.0 * c.trace);
    EXPECT_EQ(Pick(1).Distance, (c.trace - 1) * 0.5);
  }
}

TEST_F(PickCorrectionTest, CorrectsStaticsVelocitiesAndAmplitudes) {
  const std::string line = WriteReflector();
  SetPicks({{5, 30}});
  Correct(line, CorrectForHeaderElevations);
  EXPECT_EQ(Pick(1).Time, 30);  // the plot options' statics are off
  PickSets.HeaderElevationStatics = [](double& reference, double& velocity) {
    reference = 10;
    velocity = 0.5;
    return true;
  };
  Correct(line, CorrectForHeaderElevations);
  EXPECT_EQ(Pick(1).Time, 30 + ((10 - 4) + (10 - 6)) / 0.5);

  PickSets.ActPickVelocity = 0.12F;
  Correct(line, SetPickVelocities);
  EXPECT_EQ(Pick(1).Velocity, 0.12F);
  SetPicks({{5, PeakSample(5) - 1.0}});
  Correct(line, RefreshAmplitudes);
  EXPECT_FLOAT_EQ(Pick(1).Amplitude, PeakAmplitude(5));
  EXPECT_EQ(Pick(1).Time, PeakSample(5) - 1.0);
}

TEST_F(PickCorrectionTest, FindsTheLagOfTheCrossCorrelationWithASecondProfile) {
  // A sine of 16 samples under a Gaussian envelope, centred on sample 40 + t + shift.
  auto writeWave = [&](const std::string& name, int32_t shift, uint16_t samples) {
    return WriteProfile(name, {.traces = 6, .samples = samples, .traceIncrement = 0.5F},
                        [=](int32_t t, shell::TTraceRecord&, shell::SampleArray& x) {
                          for (int32_t k = 1; k <= samples; ++k) {
                            const double tau = k - (40.0 + t + shift);
                            x[static_cast<size_t>(k)] = static_cast<float>(
                                std::cos(2 * std::numbers::pi * tau / 16) * std::exp(-tau * tau / 200));
                          }
                        });
  };
  const std::string line = writeWave("LINE1.00T", 0, 100);
  struct Case {
    int32_t shift;  // of the second profile against the first
    double moved;   // of the pick, in samples
  };
  for (const Case& c : {Case{0, 0}, Case{-3, 3}, Case{2, -2}}) {
    writeWave("CROSS.00T", c.shift, 100);
    prompter_.QueueOpenFiles({PathOf("CROSS.00T")});
    SetPicks({{4, 43}});
    Correct(line, CorrectByCrossCorrelation);
    EXPECT_EQ(Pick(1).Time, 43 + c.moved) << "shift " << c.shift;
  }
  EXPECT_TRUE(prompter_.Messages().empty());

  writeWave("CROSS.00T", 0, 90);
  prompter_.QueueOpenFiles({PathOf("CROSS.00T")});
  SetPicks({{4, 43}});
  Correct(line, CorrectByCrossCorrelation);
  EXPECT_EQ(prompter_.LastMessageText(),
            "sample and tracenumber must be identical for the crosscorrelation file and for the actual datafile - "
            "please check");
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 100);  // the profile's header is back
  prompter_.QueueOpenFiles({});
  Correct(line, CorrectByCrossCorrelation);
  EXPECT_EQ(Pick(1).Time, 43);
}

TEST_F(PickCorrectionTest, CreatesPicksAtMarkersAndMapsPicksByPositions) {
  const std::string line = WriteProfile("LINE1.DAT", {.traces = 10, .samples = 20, .timeIncrement = 2},
                                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& x) {
                                          header.Marker = t == 3 || t == 9 ? 1 : 0;
                                          header.ShotX = 10.0 * t;
                                          header.RecX = 10.0 * t + 1;
                                          header.RecY = 5;
                                          for (int32_t k = 1; k <= 20; ++k) x[static_cast<size_t>(k)] = 100.0F * t + k;
                                        });
  SetPicks({{1, 4}});
  CorrectPicks(line, {.Mode = CreatePicksAtMarkers, .Last = 1, .Window = 11, .ActCode = 6, .SampleRange = 5}, count_,
               picks_);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{1, 4}, {3, 20, 6}, {9, 20, 6}}));
  EXPECT_EQ(Pick(2).Amplitude, 311);  // sample 11
  EXPECT_EQ(Pick(3).ReceiverX, 91);

  // Positions of trace 4 on a pick of trace 9, a pick matching no trace, a pick within the
  // tolerance of trace 6 (half a trace increment), and a pick of another code.
  auto positioned = [](int32_t trace, double sourceX, double receiverY, int32_t code) {
    LineGraphValueRecord pick;
    pick.TraceNumber = trace;
    pick.SourceX = sourceX;
    pick.ReceiverX = sourceX + 1;
    pick.ReceiverY = receiverY;
    pick.Code = code;
    return pick;
  };
  shell::GlobalSettings.PickCorrXYCoordBin = 50;
  picks_.LineGraphValues = {positioned(9, 40, 5, 0), positioned(2, 40, 50, 0), positioned(1, 60.1, 5.1, 0),
                            positioned(1, 70, 5, 4)};
  count_ = 4;
  Correct(line, FindTraceByCoordinates);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{4, 0}, {6, 0}, {7, 0, 4}}));
  EXPECT_EQ(Pick(2).SourceX, 60);
  EXPECT_EQ(Pick(2).Distance, 5);

  picks_.LineGraphValues = {positioned(8, 0, 0, 4)};
  count_ = 1;
  Correct(line, RefreshCoordinates);
  EXPECT_EQ(Pick(1).SourceX, 80);
  EXPECT_EQ(Pick(1).ReceiverY, 5);
  EXPECT_EQ(Pick(1).Distance, 7);
}

TEST_F(PickCorrectionTest, SmoothsTimesAgainstTheMedianOfTheirNeighbours) {
  WriteReflector();
  const std::string line = PathOf("LINE1.DAT");
  struct Case {
    uint8_t checkTendency;
    std::vector<double> before;
    std::vector<double> after;
  };
  const Case cases[] = {
      {1, {10, 10, 10, 30, 10, 10, 10}, {10, 10, 10, 10, 10, 10, 10}},
      // a steady rise keeps a time within four times the limit of the median
      {1, {10, 11, 12, 13, 20, 15, 16, 17, 18}, {10, 11, 12, 13, 20, 15, 16, 17, 18}},
      {0, {10, 11, 12, 13, 20, 15, 16, 17, 18}, {10, 11, 12, 13, 15, 15, 16, 17, 18}},
  };
  for (const Case& c : cases) {
    AutoPickParameters.CheckForUpDownTendency = c.checkTendency;
    std::vector<TracePick> before;
    for (double time : c.before) before.push_back({1, time});
    SetPicks(before);
    // averaging distance of six traces: three on each side
    Correct(line, SmoothTimes, 5, 2, 6 * 0.5F);
    std::vector<double> after;
    for (const TracePick& pick : Picks()) after.push_back(pick.time);
    EXPECT_EQ(after, c.after) << "tendency check " << int(c.checkTendency);
  }
}

TEST_F(PickCorrectionTest, MovesAPickToAStrongPhaseOneWindowEarlier) {
  const std::string line =
      WriteProfile("LINE1.DAT", {.traces = 2, .samples = 40}, [](int32_t t, shell::TTraceRecord&, shell::SampleArray& x) {
        x[20] = t == 1 ? 0.8F : 0.2F;  // 30 % of the pick's amplitude on trace 1 only
        x[22] = -0.9F;                 // the other polarity
        x[30] = 1;
      });
  SetPicks({{1, 29}, {2, 29}});
  picks_.LineGraphValues[0].Amplitude = 1;
  picks_.LineGraphValues[1].Amplitude = 1;
  Correct(line, PhaseControl, 5, 0, 0, 9);  // window of 10 samples: samples 15..25
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{1, 19}, {2, 29}}));
  EXPECT_FLOAT_EQ(Pick(1).Amplitude, 0.8F);

  // A lone sample of the other polarity is a phase of its own for correct to max.
  SetPicks({{1, 21}});
  Correct(line, CorrectToMaximum, 10);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{1, 21}}));
  EXPECT_FLOAT_EQ(Pick(1).Amplitude, -0.9F);
}

TEST_F(PickCorrectionTest, AnUnreadableTraceStopsTheCorrectionWithAMessage) {
  const std::string line = WriteReflector();
  std::filesystem::resize_file(line, std::filesystem::file_size(line) / 10 * 6);  // six traces are left
  SetPicks({{2, PeakSample(2) + 1.0}, {8, PeakSample(8) + 1.0}, {4, PeakSample(4) + 1.0}});
  std::vector<int32_t> drawn;
  CorrectPicks(line, {.Mode = CorrectToMaximum, .Last = count_, .SampleRange = 5}, count_, picks_,
               [&](int32_t&, TotalLineGraphRecord&, int32_t first, int32_t last, bool redrawAll) {
                 drawn = {first, last, redrawAll ? 1 : 0};
               });
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"error during reading trace 8 of " + line}));
  EXPECT_EQ(Picks(), (std::vector<TracePick>{
                         {2, PeakSample(2) - 1.0}, {8, PeakSample(8) + 1.0}, {4, PeakSample(4) + 1.0}}));
  EXPECT_EQ(drawn, (std::vector<int32_t>{1, 3, 0}));

  prompter_.Clear();
  SetPicks({{0, 20}});
  Correct(line, RefreshAmplitudes);
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"error during reading trace 0 of " + line}));

  prompter_.Clear();
  SetPicks({{2, 20}});
  Correct(PathOf("MISSING.DAT"), RefreshAmplitudes);
  EXPECT_EQ(Picks(), (std::vector<TracePick>{{2, 20}}));
}

}  // namespace
}  // namespace picks
