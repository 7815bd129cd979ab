#include "signal/TraceScans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "processing/control/StepParameters.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/tests/SignalProfileFixture.h"

namespace processing {
namespace {

using TraceScansTest = testing::SignalProfileTest;

std::vector<std::pair<int, int>> Runs() {
  std::vector<std::pair<int, int>> runs;
  for (int i = 1; i <= shell::EditValues.Count; ++i) {
    runs.emplace_back(shell::EditValues.TraceNumbers[i], static_cast<int>(shell::EditValues.Values[i]));
  }
  return runs;
}

std::vector<int> TraceNumbers() {
  return {shell::EditValues.TraceNumbers.begin() + 1, shell::EditValues.TraceNumbers.begin() + 1 + shell::EditValues.Count};
}

TEST_F(TraceScansTest, ZeroIdleAndCoordinateRuns) {
  // Traces 5..7 and the last ten are zero.
  const auto zeroRuns = [](int t, int i) { return (t >= 5 && t <= 7) || t > 20 ? 0.0F : float(t * 3 + i); };
  const std::string name = WriteProfile(30, 16, zeroRuns);
  // What an earlier list left in the table does not show through the new one.
  shell::EditValues.Values2[1] = 99;
  shell::EditValues.IntTable[1][2] = 7;
  GetZeroTraceRanges(name);
  EXPECT_EQ(Runs(), (std::vector<std::pair<int, int>>{{5, 7}, {21, 30}}));
  EXPECT_EQ(shell::EditValues.Values2[1], 0.0F);
  EXPECT_EQ(shell::EditValues.IntTable[1][2], 0);

  // Traces 6 and 7 repeat trace 5; trace 12 repeats 11.
  const auto idle = [](int t, int i) {
    const int source = t == 6 || t == 7 ? 5 : t == 12 ? 11 : t;
    return float((source * 7 + i * 3) % 11) - 5;
  };
  shell::StepGlobals.CurrentStep.FloatParams[1] = 10;
  GetIdleTraceRanges(WriteProfile(15, 16, idle));
  EXPECT_EQ(Runs(), (std::vector<std::pair<int, int>>{{5, 7}, {11, 12}}));

  const auto receivers = [](int t, shell::TTraceHeader& h) {
    h.RecX = t;
    h.RecY = t == 4 ? 100 : 5;
  };
  GetTraceRangesInsideCoordinates(WriteProfile(10, 4, zeroRuns, receivers), 2, 20, 0, 10);
  EXPECT_EQ(Runs(), (std::vector<std::pair<int, int>>{{2, 3}, {5, 10}}));
}

TEST_F(TraceScansTest, EnsembleStartsAndMeansPerEnsemble) {
  const int ensembles[] = {0, 1, 1, 1, 2, 2, 3};
  const auto header = [&](int t, shell::TTraceHeader& h) { h.EnsembleNumber = ensembles[t]; };
  const std::string name = WriteProfile(6, 10, [&](int t, int) { return float(ensembles[t] * (t % 2 == 0 ? 1 : -1)); }, header);
  GetEnsembleStartTraces(name);
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{1, 4, 6, 6}));

  shell::StepGlobals.CurrentStep.FloatParams = {0, 2, 5, 0, 0};  // samples 2..5
  std::vector<float> perEnsemble(65501, 7);
  float mean = 0;
  shell::EditValues.Count = 3;
  GetMeanWindowAmplitudePerEnsemble(name, mean, perEnsemble);
  EXPECT_EQ(shell::EditValues.Count, 0);
  EXPECT_FLOAT_EQ(mean, (3 * 1 + 2 * 2 + 3) / 6.0F);
  EXPECT_FLOAT_EQ(perEnsemble[1], 1);
  EXPECT_FLOAT_EQ(perEnsemble[2], 2);
  EXPECT_FLOAT_EQ(perEnsemble[3], 3);
  EXPECT_FLOAT_EQ(perEnsemble[4], 0);

  shell::FileHeader.TimeIncrement = 0;
  GetMeanWindowAmplitude(name, mean);
  EXPECT_EQ(mean, 0);
}

TEST_F(TraceScansTest, NormalizingFactorsPerLineOfA3DFile) {
  // Three lines of 100 traces with amplitudes 1, 2 and 4.
  const auto amplitude = [](int t) { return t <= 100 ? 1.0F : t <= 200 ? 2.0F : 4.0F; };
  const std::string name = WriteProfile(300, 8, [&](int t, int i) { return i % 2 == 0 ? amplitude(t) : -amplitude(t); },
                                        [](int t, shell::TTraceHeader& h) { h.EnsembleNumber = (t - 1) / 100; });
  shell::FileHeader.ProfileStart = 10;
  shell::FileHeader.TraceIncrement = 0.5F;
  shell::StepGlobals.CurrentStep.FloatParams = {0, 1, 8, 0, 0};
  GetNormalizeFactorsFor3DFile(name);
  ASSERT_EQ(shell::EditValues.Count, 6);
  const float fileMean = 7.0F / 3;
  const float positions[] = {0, 10, 59.5F, 60, 109.5F, 110, 159.5F};
  const float factors[] = {0, fileMean, fileMean, fileMean / 2, fileMean / 2, fileMean / 4, fileMean / 4};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FLOAT_EQ(shell::EditValues.Values2[i], positions[i]) << i;
    EXPECT_NEAR(shell::EditValues.Values[i], factors[i], 1e-5) << i;
  }
}

TEST_F(TraceScansTest, MarkersFromHeadersAndFromData) {
  const auto markers = [](int t, shell::TTraceHeader& h) {
    h.Marker = t == 5 ? 1 : t == 12 ? 2 : t == 20 ? 150 : t == 40 ? 3 : 0;
  };
  const auto flat = [](int, int i) { return float(i % 4); };
  const std::string name = WriteProfile(50, 12, flat, markers);
  shell::FileHeader.FormatMarkerMode = 1;
  ReadMarkersOfFile(name, 0, 0, 10, 0, 0, false);
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{5, 40}));  // 12 lies within the gap after 5
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[2], 3);
  ReadMarkersOfFile(name, 0, 0, 10, 0, 0, true);
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{5, 20, 40}));

  // Data mode: trace 15 is noise among equal traces.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> noise(-10, 10);
  std::vector<float> odd(13);
  for (float& v : odd) v = noise(random);
  shell::FileHeader.FormatMarkerMode = 0;
  const std::string data = WriteProfile(30, 12, [&](int t, int i) { return t == 15 ? odd[i] : float(i % 4) - 1.5F; }, {}, "LINE2.00T");
  ReadMarkersOfFile(data, 0, 11, 2, 3, 3, false);
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{15}));
  // Without the gap the traces after it differ from it as well.
  ReadMarkersOfFile(data, 0, 11, 0, 3, 3, false);
  EXPECT_EQ(TraceNumbers(), (std::vector<int>{15, 16, 17}));
}

TEST_F(TraceScansTest, MeanEnvelopeOfSelectedTraces) {
  constexpr int n = 64;
  const auto cosine = [](int t, int i) { return float(t) * std::cos(2 * std::numbers::pi_v<float> * 4 * i / n); };
  const std::string name = WriteProfile(4, n, cosine, [](int t, shell::TTraceHeader& h) { h.EnsembleNumber = t % 2; });
  std::vector<double> mean(n + 1, -1);
  CalcMeanEnvelopeCurve(name, mean, 0, false, 2, 4);
  for (int i = 1; i <= n; ++i) ASSERT_NEAR(mean[i], 3, 1e-4) << i;
  CalcMeanEnvelopeCurve(name, mean, 1, true, 0, 99);  // traces 1 and 3
  EXPECT_NEAR(mean[10], 2, 1e-4);
  EXPECT_EQ(mean[0], -1);
}

TEST_F(TraceScansTest, OpenFileScans) {
  const int ensembles[] = {0, 1, 1, 1, 1, 2, 2};
  const double offsets[] = {0, 5, 7, 3, 3, 1, 0};
  const auto header = [&](int t, shell::TTraceHeader& h) {
    h.EnsembleNumber = ensembles[t];
    h.ShotX = 100;
    h.RecX = 100 + offsets[t];
  };
  const std::string name = WriteProfile(6, 10, [](int t, int i) { return float(t * (i % 3)); }, header);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFileQuietly(file, name));

  int32_t first = 1, last = 0, ensemble = 0, minTrace = 0, nearest = -1;
  GetEnsembleMinOffsetTrace(file, first, last, ensemble, minTrace, nearest);
  EXPECT_EQ(ensemble, 1);
  EXPECT_EQ(last, 4);
  EXPECT_EQ(minTrace, 1);
  EXPECT_EQ(nearest, 4);  // offsets 3 and 3: the later one
  EXPECT_EQ(shell::FilePosRecord64(file), 5);
  first = 2;
  nearest = -1;
  GetEnsembleMinOffsetTrace(file, first, last, ensemble, minTrace, nearest);
  EXPECT_EQ(nearest, 4);

  float largest = 0;
  GetOpenFileMaxAmplitude(file, largest, 0);
  EXPECT_FLOAT_EQ(largest, 12);
  GetOpenFileMaxAmplitude(file, largest, 1);
  EXPECT_FLOAT_EQ(largest, 12);  // 2t down to 0 within trace 6
  EXPECT_EQ(shell::FilePosRecord64(file), 0);

  // Reference trace: "crosscorrelation" with trace 0 uses trace 1; samples 3..6.
  auto reference = std::make_unique<FilterArray>();
  int32_t len = 0;
  float meanAbs = 0;
  auto& step = shell::StepGlobals.CurrentStep;
  step.StepName = "crosscorrelation";
  step.FloatParams = {0, 2, 5, 0, 0};
  BuildReferenceTrace(*reference, file, 10, len, meanAbs, nullptr, true);
  EXPECT_EQ(len, 4);
  EXPECT_EQ(std::vector<float>(reference->begin() + 1, reference->begin() + 6), (std::vector<float>{0, 1, 2, 0, 0}));
  EXPECT_FLOAT_EQ(meanAbs, 0.75F);
  // The mean of traces 2..3 (distances 1..2) in place.
  step.StepName = "background removal";
  step.FloatParams[BackgroundRemovalParams::StartTime] = 2;
  step.FloatParams[BackgroundRemovalParams::EndTime] = 5;
  step.FloatParams[BackgroundRemovalParams::StartDistance] = 1;
  step.FloatParams[BackgroundRemovalParams::EndDistance] = 2;
  BuildReferenceTrace(*reference, file, 10, len, meanAbs, nullptr, false);
  EXPECT_EQ(std::vector<float>(reference->begin() + 1, reference->begin() + 8),
            (std::vector<float>{0, 0, 0, 2.5F, 5, 0, 0}));
  EXPECT_EQ(shell::FilePosRecord64(file), 0);
}

TEST_F(TraceScansTest, ShellSortMatchesAReferenceSort) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> value(-20, 20);
  for (const int n : {0, 1, 2, 5, 16, 17, 100}) {
    std::vector<float> values(static_cast<size_t>(n) + 2, 99);
    for (int i = 1; i <= n; ++i) values[static_cast<size_t>(i)] = float(value(random));
    std::vector<float> expected = values;
    std::sort(expected.begin() + 1, expected.begin() + 1 + n);
    ShellSortValues(values, n);
    EXPECT_EQ(values, expected) << n;
  }
  std::vector<float> shortArray{0, 3, 1};
  ShellSortValues(shortArray, 10);  // limited to the array
  EXPECT_EQ(shortArray, (std::vector<float>{0, 1, 3}));
}

}  // namespace
}  // namespace processing
