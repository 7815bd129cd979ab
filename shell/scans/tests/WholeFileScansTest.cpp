/*
 * Checks the scans that read a whole profile, for amplitude and plot scale, frequency from zero
 * crossings, ensembles, receiver positions and trace jumps, and a few array helpers. Expected
 * figures are either worked out by hand for small signals or recomputed with plain loops, which
 * the scans' passes in blocks and by workers must match. Results arrive as return values, in
 * reference arguments, in FileHeader or in EditValues, and several cases preset these to see what
 * a scan leaves alone.
 */
#include "shell/scans/WholeFileScans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "shell/scans/ScanState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

using scantest::ProfileShape;

class WholeFileScansTest : public scantest::ScanTest {};

// Two traces of five samples from -100 to 300.
TEST_F(WholeFileScansTest, AutoScaleFromTheSampleRange) {
  struct Case {
    bool symmetry;
    float zeroLevel;
    float plotScale;
  };
  // With symmetry the zero level is 0 and the largest magnitude, 300, sets the scale; without it
  // the level is the middle of -100..300, which is 100, and the half range 200 gives 2048 / 200 =
  // 10.24.
  for (const Case& c : {Case{true, 0.0f, 2048.0f / 300}, Case{false, 100.0f, 10.24f}}) {
    const std::string data = WriteProfile("AMP.DAT", {.traces = 2, .samples = 5},
                                          [](int32_t t, TTraceRecord&, SampleArray& s) {
                                            for (int i = 1; i <= 5; ++i) s[i] = t == 1 ? 100.0f * i - 200 : 300.0f;
                                          });
    FileHeader = FileHeaderGlobals{};
    float mean = -1;
    CalcMeanAmplitudeAndAutoScale(data, mean, true, {.AutoScale = true, .Symmetry = c.symmetry});
    EXPECT_FLOAT_EQ(FileHeader.AmplitudeZeroLevel, c.zeroLevel);
    EXPECT_FLOAT_EQ(FileHeader.PlotScale, c.plotScale);
    // Magnitudes add up to 700 in trace 1 and 1500 in trace 2, a mean of 220. This call expects
    // ten times that, whereas the calls passing false expect the plain mean.
    EXPECT_FLOAT_EQ(mean, (700.0f + 1500.0f) / 2 / 5 * 10);
  }
}

TEST_F(WholeFileScansTest, AutoScaleOffLeavesThePlotScale) {
  const std::string data = WriteProfile("AMP.DAT", {.traces = 1, .samples = 2},
                                        [](int32_t, TTraceRecord&, SampleArray& s) { s[1] = -2, s[2] = 4; });
  // A preset that must survive, while the mean (2 + 4) / 2 is computed all the same.
  FileHeader.PlotScale = 7;
  float mean = 0;
  CalcMeanAmplitudeAndAutoScale(data, mean, false, {});
  EXPECT_FLOAT_EQ(mean, 3.0f);
  EXPECT_FLOAT_EQ(FileHeader.PlotScale, 7.0f);
}

// Sample counts around the scans' blocks of eight, extremes and crossings anywhere in a trace:
// the figures are those of a plain pass over the samples.
TEST_F(WholeFileScansTest, FiguresOfEveryTraceLengthMatchAPlainPass) {
  // 1 and 7 leave only a tail, 8, 24 and 64 only full blocks, and 13 a block and a tail of five.
  for (const uint16_t samples : {uint16_t{1}, uint16_t{7}, uint16_t{8}, uint16_t{13}, uint16_t{24}, uint16_t{64}}) {
    SCOPED_TRACE(samples);
    // The 900 spike sits at sample 3, 6 or 9 according to the trace, so the maximum falls inside a
    // block or, with 13 samples, in the tail of trace 3.
    const auto value = [](int32_t t, int32_t i) { return std::sin(1.7f * i + t) * 100 + (i == 3 * t ? 900.0f : 0.0f); };
    const std::string data = WriteProfile("LANES.DAT", {.traces = 3, .samples = samples},
                                          [&](int32_t t, TTraceRecord&, SampleArray& s) {
                                            for (int32_t i = 1; i <= samples; ++i) s[i] = value(t, i);
                                          });
    double sum = 0;
    float minimum = value(1, 1);
    float maximum = minimum;
    int64_t crossings = 0;
    float maxDeviation = 0;
    for (int32_t t = 1; t <= 3; ++t) {
      double mean = 0;
      for (int32_t i = 1; i <= samples; ++i) mean += value(t, i);
      mean /= samples;
      float previous = 0;
      for (int32_t i = 1; i <= samples; ++i) {
        sum += std::fabs(value(t, i));
        minimum = std::min(minimum, value(t, i));
        maximum = std::max(maximum, value(t, i));
        const auto x = static_cast<float>(value(t, i) - mean);
        // Zero counts as positive. The first sample has no predecessor and is left out here,
        // unlike in the window below.
        if (i > 1 && (x >= 0) != (previous >= 0)) ++crossings;
        maxDeviation = std::max(maxDeviation, std::fabs(x));
        previous = x;
      }
    }
    float mean = 0;
    CalcMeanAmplitudeAndAutoScale(data, mean, false, {.AutoScale = true});
    EXPECT_FLOAT_EQ(mean, static_cast<float>(sum / 3 / samples));
    EXPECT_FLOAT_EQ(FileHeader.AmplitudeZeroLevel, (minimum + maximum) / 2);
    float frequency = 0, maxAmplitude = 0, meanAmplitude = 0;
    int32_t periodSamples = 0;
    EstimateFrequencyFromZeroCrossings(data, frequency, maxAmplitude, meanAmplitude, periodSamples);
    EXPECT_FLOAT_EQ(maxAmplitude, maxDeviation);
    if (crossings > 0) {
      // Two crossings make a period, so it lasts 3 * samples * 2 / crossings samples; the
      // frequency is 1000 over that. Without a crossing there is no period to compare.
      EXPECT_FLOAT_EQ(frequency, static_cast<float>(1000 / (3.0 * samples * 2 / crossings)));
    }

    // A window from sample 3 on: its first sample is compared with a 0 before it.
    if (samples < 3) continue;
    int64_t windowCrossings = 0;
    for (int32_t t = 1; t <= 3; ++t) {
      double mean = 0;
      for (int32_t i = 3; i <= samples; ++i) mean += value(t, i);
      mean /= samples - 2;
      // As 0 counts as positive, a window whose first sample lies below the window's mean adds one
      // crossing for that trace.
      float previous = 0;
      for (int32_t i = 3; i <= samples; ++i) {
        const auto x = static_cast<float>(value(t, i) - mean);
        if ((x >= 0) != (previous >= 0)) ++windowCrossings;
        previous = x;
      }
    }
    frequency = 0;
    EstimateFrequencyFromZeroCrossingsInWindow(data, 3, samples, frequency, maxAmplitude, meanAmplitude, periodSamples);
    if (windowCrossings > 0) {
      // The period is still taken over the full trace length, not over the samples - 2 of the
      // window.
      EXPECT_FLOAT_EQ(frequency, static_cast<float>(1000 / (3.0 * samples * 2 / windowCrossings)));
    }
  }
}

// More traces than one round of the workers takes, a trace's header handed over with it, and a
// file that ends within a record: the figures add up in trace order over the traces read.
TEST_F(WholeFileScansTest, FrequencyOverManyTracesInTraceOrder) {
  constexpr int32_t kTraces = 20000;
  constexpr uint16_t kSamples = 13;
  const auto value = [](int32_t t, int32_t i) { return std::sin(0.9f * i + 0.37f * t) * 50 + (t % 7) * 3.0f; };
  const std::string data = WriteProfile("MANY.DAT", {.traces = kTraces, .samples = kSamples},
                                        [&](int32_t t, TTraceRecord& header, SampleArray& s) {
                                          header.RecX = t;
                                          for (int32_t i = 1; i <= kSamples; ++i) s[i] = value(t, i);
                                        });
  const auto recordBytes = std::filesystem::file_size(data) / kTraces;
  // The longer length must come first, because cutting the file to 12345 traces loses the rest.
  // The added half record goes past trace 20000 at first and later ends within trace 12346;
  // neither may be counted.
  for (const int32_t kept : {kTraces, 12345}) {
    SCOPED_TRACE(kept);
    std::filesystem::resize_file(data, recordBytes * kept + recordBytes / 2);
    int64_t crossings = 0;
    float maxDeviation = 0;
    double sum = 0;
    for (int32_t t = 1; t <= kept; ++t) {
      double mean = 0;
      for (int32_t i = 1; i <= kSamples; ++i) mean += value(t, i);
      mean /= kSamples;
      for (int32_t i = 1; i <= kSamples; ++i) {
        const auto x = static_cast<float>(value(t, i) - mean);
        if (i > 1 && (x >= 0) != (static_cast<float>(value(t, i - 1) - mean) >= 0)) ++crossings;
        maxDeviation = std::max(maxDeviation, std::fabs(x));
        sum += std::fabs(value(t, i) - mean);
      }
    }
    std::vector<int32_t> order;
    bool headersMatch = true;
    float frequency = 0, maxAmplitude = 0, meanAmplitude = 0;
    int32_t periodSamples = 0;
    // The callback runs once for each trace read, in order, and must find that trace's header in
    // the global Traces, however the traces are shared among the workers.
    EstimateFrequencyFromZeroCrossings(data, frequency, maxAmplitude, meanAmplitude, periodSamples, [&](int32_t t) {
      order.push_back(t);
      headersMatch = headersMatch && Traces.TraceHeader.RecX == t;
    });
    ASSERT_EQ(std::ssize(order), kept);
    EXPECT_EQ(order.back(), kept);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_TRUE(headersMatch);
    EXPECT_EQ(maxAmplitude, maxDeviation);
    // The divisor is the header's 20000 traces even when only 12345 were read, so a short file
    // lowers both frequency and mean. Crossings are whole numbers, so their total cannot depend on
    // how the work is split and the comparison can be exact.
    EXPECT_EQ(frequency, static_cast<float>(1000 / (static_cast<double>(kTraces) * kSamples * 2 / crossings)));
    EXPECT_FLOAT_EQ(meanAmplitude, static_cast<float>(sum / kTraces / kSamples));
  }
}

TEST_F(WholeFileScansTest, FrequencyFromZeroCrossings) {
  // A square wave of period 8 samples (1 ns each) around 5: 7 crossings in 32 samples per trace.
  const std::string data = WriteProfile("WAVE.DAT", {.traces = 3, .samples = 32},
                                        [](int32_t, TTraceRecord&, SampleArray& s) {
                                          for (int i = 1; i <= 32; ++i) s[i] = ((i - 1) / 4) % 2 == 0 ? 7.0f : 3.0f;
                                        });
  float frequency = -1, maxAmplitude = -1, meanAmplitude = -1;
  int32_t periodSamples = -1;
  EstimateFrequencyFromZeroCrossings(data, frequency, maxAmplitude, meanAmplitude, periodSamples);
  // Seven crossings per trace give 21 in 96 samples, so 96 * 2 / 21 = 9.14. That is more than the
  // true 8 because the ends of a trace add no crossing.
  const double period = 3 * 32.0 * 2 / 21;
  EXPECT_FLOAT_EQ(frequency, static_cast<float>(1000 / period));
  EXPECT_EQ(periodSamples, 9);  // 9.14 samples
  EXPECT_FLOAT_EQ(maxAmplitude, 2.0f);
  EXPECT_FLOAT_EQ(meanAmplitude, 2.0f);

  // Samples 5..12 (3, 3, 3, 3, 7, 7, 7, 7): the first is compared with 0, so two crossings
  // per trace; the period still spans the whole time range.
  EstimateFrequencyFromZeroCrossingsInWindow(data, 5, 12, frequency, maxAmplitude, meanAmplitude, periodSamples);
  // Six crossings in the three traces over the full 96 samples: 96 * 2 / 6 = 32.
  EXPECT_FLOAT_EQ(frequency, 1000.0f / 32);
  EXPECT_EQ(periodSamples, 32);
  // Likewise divided by 32 samples, though the window holds only 8, which makes 0.5.
  EXPECT_FLOAT_EQ(meanAmplitude, 3 * 8 * 2.0f / 3 / 32);
}

TEST_F(WholeFileScansTest, ConstantTracesHaveNoCrossing) {
  const std::string data = WriteProfile("FLAT.DAT", {.traces = 2, .samples = 10},
                                        [](int32_t, TTraceRecord&, SampleArray& s) { s.fill(4); });
  // The presets show the difference: without a crossing the frequency keeps its old value, while
  // the period is set to 0.
  float frequency = 123, maxAmplitude = 0, meanAmplitude = 0;
  int32_t periodSamples = 9;
  EstimateFrequencyFromZeroCrossings(data, frequency, maxAmplitude, meanAmplitude, periodSamples);
  EXPECT_EQ(frequency, 123);
  EXPECT_EQ(periodSamples, 0);
  // An empty window (last before first, both beyond the trace) reads nothing and stays safe.
  EstimateFrequencyFromZeroCrossingsInWindow(data, 70000, -5, frequency, maxAmplitude, meanAmplitude, periodSamples);
  EXPECT_EQ(frequency, 123);
}

TEST_F(WholeFileScansTest, EnsembleRuns) {
  // Slot 0 is a filler. The runs are 1 1 1, 2 2 and 3: three of them, the longest with three
  // traces.
  const int32_t ensembles[] = {0, 1, 1, 1, 2, 2, 3};
  const std::string data = WriteProfile("ENS.DAT", {.traces = 6, .format = 2},
                                        [&](int32_t t, TTraceRecord& h, SampleArray&) {
                                          h.EnsembleNumber = ensembles[t];
                                        });
  int32_t runs = 0, maxRun = 0;
  CountEnsembles(data, runs, maxRun);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(maxRun, 3);
}

TEST_F(WholeFileScansTest, ReceiversAllAtZeroUntilOneTraceHasAPosition) {
  for (const int32_t placed : {0, 1, 3}) {  // the trace with receiver y 0.5 (0: none)
    SCOPED_TRACE(placed);
    const std::string data = WriteProfile("REC.DAT", {.traces = 3, .samples = 4},
                                          [&](int32_t t, TTraceRecord& h, SampleArray&) {
                                            // Not zero, to show that shot positions play no part
                                            // in the answer.
                                            h.ShotX = 5;
                                            h.RecY = t == placed ? 0.5 : 0.0;
                                          });
    EXPECT_EQ(ReceiverCoordinatesAllZero(data), placed == 0);
  }
  // A missing file gives the same answer as one with positions, so false does not prove that there
  // are any.
  EXPECT_FALSE(ReceiverCoordinatesAllZero(PathOf("MISSING.DAT")));
}

TEST_F(WholeFileScansTest, TraceJumpsAboveFactorTimesMedian) {
  // Traces step by 1 from one to the next, except a jump of 10 into trace 6 and back out.
  const std::string data = WriteProfile("JUMP.DAT", {.traces = 9, .samples = 20},
                                        [](int32_t t, TTraceRecord&, SampleArray& s) {
                                          // Neighbours differ by 1, but by 11 from trace 5 to 6
                                          // and by 9 from 6 to 7; both exceed 3 times the median
                                          // of 1. A jump is listed under the later trace of the
                                          // pair.
                                          for (int i = 1; i <= 20; ++i) s[i] = t + (t == 6 ? 10.0f : 0.0f);
                                        });
  EditValues.TraceNumbers[40] = 99;
  bool failed = true;
  DetectTraceJumps(data, 3.0, failed);
  EXPECT_FALSE(failed);
  ASSERT_EQ(EditValues.Count, 2);
  EXPECT_EQ(EditValues.TraceNumbers[1], 6);
  EXPECT_EQ(EditValues.TraceNumbers[2], 7);
  EXPECT_EQ(EditValues.TraceNumbers[40], 0);  // the whole column is cleared

  // A single trace has no neighbour to compare with, which counts as failure.
  FileHeader.NumberOfTraces = 1;
  DetectTraceJumps(data, 3.0, failed);
  EXPECT_TRUE(failed);
}

// Every compared sample counts, wherever it lies in the blocks of eight or the tail: a jump in
// one sample of trace 6 is found at each position (samples 1..5 are never compared, the
// comparison being shifted by 5).
TEST_F(WholeFileScansTest, TraceJumpInAnySingleSampleIsFound) {
  for (int32_t jump = 6; jump <= 30; ++jump) {
    SCOPED_TRACE(jump);
    const std::string data = WriteProfile("JUMP1.DAT", {.traces = 9, .samples = 30},
                                          [jump](int32_t t, TTraceRecord&, SampleArray& s) {
                                            // The ordinary step at sample i is 0.01 * i, at most
                                            // 0.3; a change of 1000 would still come to 40 if
                                            // averaged over the 25 compared samples, so it stands
                                            // out at any of them.
                                            for (int i = 1; i <= 30; ++i) s[i] = 0.01f * t * i;
                                            if (t == 6) s[jump] += 1000;
                                          });
    bool failed = true;
    DetectTraceJumps(data, 3.0, failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(EditValues.Count, 2);
    EXPECT_EQ(EditValues.TraceNumbers[1], 6);
    EXPECT_EQ(EditValues.TraceNumbers[2], 7);
  }
}

TEST_F(WholeFileScansTest, NoisyTraces) {
  SampleArray alternating{};
  SampleArray zeros{};
  SampleArray smooth{};
  for (int i = 1; i <= 10; ++i) {
    alternating[i] = i % 2 ? 1.0f : -1.0f;
    smooth[i] = static_cast<float>(i);
  }
  EXPECT_TRUE(DetectNoisyTrace(alternating, 10));
  // A trace of zeros counts as noisy too.
  EXPECT_TRUE(DetectNoisyTrace(zeros, 10));
  EXPECT_FALSE(DetectNoisyTrace(smooth, 10));
  const std::vector<float> shortTrace = {0, 1, 2, 3};
  EXPECT_FALSE(DetectNoisyTrace(shortTrace, 100000));  // a count beyond the array reads only the array
}

TEST_F(WholeFileScansTest, MaxAbsValue) {
  // The 99 in slot 0 must not be found, since values count from 1; a count of 0 gives 0 and one of
  // 50 is limited to the three values.
  const std::vector<float> values = {99, 1, -7, 3};
  EXPECT_EQ(MaxAbsValue(values, 3), 7);
  EXPECT_EQ(MaxAbsValue(values, 0), 0);
  EXPECT_EQ(MaxAbsValue(values, 50), 7);
}

TEST_F(WholeFileScansTest, RemoveZeroAndRepeatedValues) {
  std::vector<float> list(65501, 0.0f);
  // Equal values are merged even across zeros: 3 0 3 3 becomes 3, and 5 0 0 5 becomes 5.
  const float start[] = {3, 0, 3, 3, 5, 0, 0, 5, 2};
  for (int i = 0; i < 9; ++i) list[i + 1] = start[i];
  // The last slot takes part as well: its 8 moves up to slot 4 and leaves 0 behind.
  list[65500] = 8;
  RemoveZeroAndRepeatedValues(list);
  EXPECT_EQ(std::vector<float>(list.begin() + 1, list.begin() + 6), (std::vector<float>{3, 5, 2, 8, 0}));
  EXPECT_EQ(list[65500], 0);
}

}  // namespace
}  // namespace shell
