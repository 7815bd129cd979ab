/*
 * Runs made-up traces through ApplyDisplayProcessing and compares the display trace, read with
 * Shown from index 1, with values worked out by hand or by the signal functions. SetTrace supplies
 * the input, and the options come from shared globals such as PlotGlobals, PlotOptionControls and
 * the trace processing dialog state, so they must be set before the call. The arguments are first
 * and last sample, step, plot slot, distance and trace number. The slot decides which options,
 * curves and means apply, and slots beyond 4 fall back to those of slot 1 where this is tested.
 */
#include "plot/DisplayProcessing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"
#include "signal/ProcessingState.h"
#include "signal/TraceFilters.h"

namespace plot {
namespace {

class DisplayProcessingTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    // Windows and shifts are given in time units and divided by this increment, so a window of 5
    // means 10 samples unless a test changes it.
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    // Stored gains depend on the format: they apply for 3 and 2 but not for 1.
    shell::FileHeader.DataFormat = 3;
  }
};

TEST_F(DisplayProcessingTest, WithoutOptionsTheShownSamplesAreTheTraceRange) {
  SetTrace(40, [](int i) { return 10.0F * i; });
  // Sample 5 lands at index 1, so index j shows sample j + 4, and the 16 samples of the range end
  // at index 16.
  ApplyDisplayProcessing(5, 20, 1, 1, 0, 1);
  for (int j = 1; j <= 16; ++j) EXPECT_EQ(Shown(j), 10.0F * (j + 4)) << j;
  EXPECT_EQ(DisplayProcessing.TraceNormalizationMax, 0);
  // The range covers positions -1 to 3. The first two lie before the trace, so its first sample,
  // 10, appears at index 3.
  ApplyDisplayProcessing(-1, 3, 1, 1, 0, 1);  // samples before the first are 0
  EXPECT_EQ(Shown(1), 0);
  EXPECT_EQ(Shown(2), 0);
  EXPECT_EQ(Shown(3), 10);
}

// With no option that changes the samples, a trace shown as it is (beyond its samples too) is
// the display trace of every range; each option that may change them, in the slots where it
// applies, says that the traces are not shown as they are.
TEST_F(DisplayProcessingTest, TracesShownAsTheyAreAreTheirDisplayTraces) {
  ClearDisplayTrace();
  // The - 3 keeps every sample away from 0, so a zero in the display trace can only come from
  // outside the trace.
  SetTrace(40, [](int i) { return 10.0F * i - 3; });
  ASSERT_TRUE(DisplayShowsTracesAsTheyAre(1, 1));
  // Element 0 is unused, hence 41 values for 40 samples.
  const std::vector<float> trace(shell::Traces.TraceBuffer.begin(), shell::Traces.TraceBuffer.begin() + 41);
  // The ranges start before the trace, run past its end, lie wholly behind it or hold a single
  // sample. For -3 to 10 the first four values are 0 and sample 1 follows at index 5.
  const std::pair<int32_t, int32_t> ranges[] = {{1, 40}, {5, 20}, {-3, 10}, {30, 60}, {45, 50}, {7, 7}};
  for (const auto& [first, last] : ranges) {
    ApplyDisplayProcessing(first, last, 1, 1, 0, 1);
    // One unused element plus the last - first + 1 samples. The filler -1 shows whether element 0
    // is left alone and whether the others are written, zeros included.
    std::vector<float> out(static_cast<size_t>(last - first + 2), -1.0F);
    ShowTraceAsItIs(trace, first, out);
    EXPECT_EQ(out[0], -1.0F);
    for (size_t k = 1; k < out.size(); ++k) EXPECT_EQ(out[k], Shown(static_cast<int>(k))) << first << " " << k;
    EXPECT_EQ(DisplayProcessing.TraceNormalizationMax, 0);
  }

  processing::TraceProcessingDialogState& dialog = processing::TraceProcessingDialog;
  PlotOptionControls.Exists = true;
  struct Case {
    const char* name;
    std::function<void(bool)> set;
    bool otherSlots;  // whether the option applies in slot 2 as well
  };
  // The stripe preview depends on three switches, so its case sets them together. It and the
  // stored gains leave slot 2 as it is; the other options count there as well.
  const Case cases[] = {
      {"dewow", [](bool on) { PlotGlobals.Dewow = on; }, true},
      {"AGC", [](bool on) { PlotGlobals.AGCGain = on; }, true},
      {"stripes", [&](bool on) { PlotGlobals.StripeRemovalPreview = dialog.Exists = dialog.RemoveStripes = on; }, false},
      {"energy decay", [](bool on) { PlotGlobals.EnergyDecay = on; }, true},
      {"stored gains", [](bool on) { PlotGlobals.TraceGain = on; }, false},
      {"reduction", [](bool on) { PlotGlobals.UseReductionVelocity = on; }, true},
      {"elevations", [](bool on) { PlotOptionControls.UseTraceHeaderElevations.Checked = on; }, true},
      {"normalised", [](bool on) { PlotGlobals.TraceNormalize = on; }, true},
  };
  for (const Case& c : cases) {
    c.set(true);
    EXPECT_FALSE(DisplayShowsTracesAsTheyAre(1, 1)) << c.name;
    EXPECT_EQ(DisplayShowsTracesAsTheyAre(1, 2), !c.otherSlots) << c.name;
    // Switched off again so that the next case tests its own option alone.
    c.set(false);
    EXPECT_TRUE(DisplayShowsTracesAsTheyAre(1, 1)) << c.name;
  }
  EXPECT_FALSE(DisplayShowsTracesAsTheyAre(2, 1)) << "every second sample";
}

TEST_F(DisplayProcessingTest, DewowRemovesTheOffsetOfASine) {
  // 10 time units at 0.1: a window of 100 samples, offsets -50..50; the sine has 101 samples
  // per period, so every full window averages to the offset.
  shell::FileHeader.TimeIncrement = 0.1F;
  PlotGlobals.Dewow = true;
  PlotGlobals.DewowWindow = 10;
  SetTrace(1000, [](int i) { return 300.0F + 50.0F * std::sin(2 * std::numbers::pi_v<float> * i / 101); });
  ApplyDisplayProcessing(1, 1000, 1, 1, 0, 1);
  // From 51 to 950 the 50 samples on both sides exist. Nearer the ends the window is incomplete
  // and its mean is no longer the plain offset.
  for (int i = 51; i <= 950; ++i) {
    EXPECT_NEAR(Shown(i), 50.0F * std::sin(2 * std::numbers::pi_v<float> * i / 101), 0.05) << i;
  }
}

TEST_F(DisplayProcessingTest, DewowWindowIsLimitedTo2048SamplesAndAtLeastOne) {
  shell::FileHeader.TimeIncrement = 0.1F;
  PlotGlobals.Dewow = true;
  SetTrace(5000, [](int i) { return static_cast<float>((i * 37) % 101); });
  auto expected = std::make_unique<shell::SampleArray>();
  // At 0.1 per sample, 10 gives 100 samples and half 50. 500 would give 5000 samples and is
  // limited to 2048, half 1024. 0 leaves the sample itself, so subtracting the mean gives 0.
  const struct { float window; int half; } cases[] = {{10, 50}, {500, 1024}, {0, 0}};
  for (const auto& c : cases) {
    PlotGlobals.DewowWindow = c.window;
    ApplyDisplayProcessing(1, 5000, 1, 1, 0, 1);
    // The expected trace is computed from TraceBuffer after the display call, and the next case
    // starts from the same buffer. This holds as long as ApplyDisplayProcessing leaves the input
    // trace unchanged.
    processing::SubtractRunningMean(shell::Traces.TraceBuffer, *expected, 5000, -c.half, c.half);
    for (int i : {1, 700, 2500, 4990}) EXPECT_EQ(Shown(i), (*expected)[static_cast<size_t>(i)]) << c.window << " " << i;
  }
  EXPECT_EQ(Shown(2500), 0);  // one-sample window: nothing is left
}

TEST_F(DisplayProcessingTest, AgcFlattensAStepEnvelope) {
  PlotGlobals.AGCGain = true;
  PlotGlobals.AGCWindow = 5;  // 10 samples at 0.5
  // The AGC shares this factor with the energy decay. A scale of 0 would wipe out the trace, so
  // the call replaces it in the global itself.
  PlotGlobals.EnergyDecayFactor = 0;
  SetTrace(300, [](int i) { return (i <= 150 ? 2.0F : 40.0F) * (i % 2 == 0 ? 1.0F : -1.0F); });
  ApplyDisplayProcessing(1, 300, 1, 1, 0, 1);
  EXPECT_EQ(PlotGlobals.EnergyDecayFactor, 1);  // the AGC's scale 0 became 1
  // 140 and 160 lie far enough from the step at 150 for a 10-sample window to see one level only.
  // Both levels come out at 40, the largest amplitude of the trace.
  for (int i : {1, 60, 140, 160, 250, 300}) EXPECT_FLOAT_EQ(std::fabs(Shown(i)), 40) << i;
}

TEST_F(DisplayProcessingTest, EnergyDecayCurveOfTheFileRestoresDecayingData) {
  platform::testsupport::TempFolder folder;
  constexpr int kSamples = 200;
  constexpr int kTraces = 3;
  const auto sample = [](int t, int i) { return 80.0F * t * std::exp(-0.03F * i) * (i % 2 == 0 ? 1.0F : -1.0F); };
  // Set before the file is created, because TraceRecordLength gets no sample count as an argument.
  shell::FileHeader.NumberOfSamples = kSamples;
  shell::FileHeader.NumberOfTraces = kTraces;
  const std::string name = folder / "LINE1.00T";
  {
    // The inner block ends the life of the file object before the curve calculation opens the same
    // path by name.
    platform::RecordFile file;
    ASSERT_TRUE(file.Open(name, platform::OpenMode::Create, shell::TraceRecordLength()));
    for (int t = 1; t <= kTraces; ++t) {
      SetTrace(kSamples, [&](int i) { return sample(t, i); });
      bool failed = false;
      shell::WriteTrace(file, shell::Traces.TraceBuffer, shell::Traces.TraceHeader, kSamples, name, 0, failed);
      ASSERT_FALSE(failed);
    }
  }
  // What the section plot does for slot 2 before it draws.
  processing::CalcEnergyDecayCurve(name, 1, 0);
  // Takes its points from shell::EditValues, so it has to follow the curve calculation directly.
  // The result is stored for slot 2, the slot drawn below.
  processing::InterpolateGainCurve(DisplayProcessing.EnergyDecayCurves[2], shell::EditValues.IntValues,
                                   shell::EditValues.Values2, false);
  PlotGlobals.EnergyDecay = true;
  SetTrace(kSamples, [&](int i) { return sample(2, i); });
  ApplyDisplayProcessing(1, kSamples, 1, 2, 0, 2);
  // The amplitudes of traces 1 to 3 average to those of trace 2, so the curve cancels its decay
  // exactly. What remains is the level of its first sample, 160 * exp(-0.03).
  const float flat = 160.0F * std::exp(-0.03F);
  for (int i = 1; i <= kSamples; ++i) EXPECT_NEAR(std::fabs(Shown(i)), flat, flat * 1e-4) << i;

  // Slots beyond 4 use slot 1's curve.
  std::fill(DisplayProcessing.EnergyDecayCurves[1].begin(), DisplayProcessing.EnergyDecayCurves[1].end(), 3.0F);
  // Slot 7 must take the constant 3 just written to curve 1, not the curve of slot 2.
  ApplyDisplayProcessing(1, kSamples, 1, 7, 0, 2);
  EXPECT_FLOAT_EQ(Shown(10), 3 * sample(2, 10));
}

TEST_F(DisplayProcessingTest, StoredGainsAndStripePreviewApplyOnlyToSlotOne) {
  SetTrace(8, [](int) { return 1.0F; });
  PlotGlobals.TraceGain = true;
  // Trace t uses entry t - 1: trace 1 is doubled and trace 3 multiplied by 5. An entry of 0 means
  // no gain, so trace 2 stays at 1, as does trace 4, which lies beyond the table.
  DisplayProcessing.TraceGainTable = {2.0F, 0.0F, 5.0F};
  struct Case { int slot, trace, format; float shown; };
  // Slot 7 is treated like slot 1 and gets the gain, slot 2 does not. The last case has a gain for
  // its trace but a format without stored gains.
  const Case cases[] = {{1, 1, 3, 2}, {1, 3, 2, 5}, {7, 3, 3, 5}, {2, 3, 3, 1},
                        {1, 2, 3, 1}, {1, 4, 3, 1}, {1, 3, 1, 1}};
  for (const Case& c : cases) {
    shell::FileHeader.DataFormat = c.format;
    ApplyDisplayProcessing(1, 8, 1, c.slot, 0, c.trace);
    EXPECT_EQ(Shown(4), c.shown) << c.slot << " " << c.trace << " " << c.format;
  }
  PlotGlobals.TraceGain = false;

  // Stripe pattern 1 in x: even samples scaled by the factor of channel 2.
  processing::TraceProcessingDialogState& dialog = processing::TraceProcessingDialog;
  dialog.StripeCompensationStep.FloatParams = {0, 4, 1, 1, 1};
  dialog.StripeCompensationStep.IntParams[1] = 1, dialog.StripeCompensationStep.IntParams[2] = 8;
  dialog.StripeCompensationStep.IntParams[3] = 1, dialog.StripeCompensationStep.IntParams[4] = 10;
  PlotGlobals.StripeRemovalPreview = true;
  dialog.RemoveStripes = true;
  // The preview is on and stripes are to be removed, yet nothing happens until the dialog exists.
  // Then sample 4 becomes 1 * 4 while the odd sample 5 keeps its 1.
  ApplyDisplayProcessing(1, 8, 1, 1, 0, 1);
  EXPECT_EQ(Shown(4), 1);  // the dialog does not exist yet
  dialog.Exists = true;
  ApplyDisplayProcessing(1, 8, 1, 1, 0, 1);
  EXPECT_EQ(Shown(4), 4);
  EXPECT_EQ(Shown(5), 1);
  ApplyDisplayProcessing(1, 8, 1, 2, 0, 1);
  EXPECT_EQ(Shown(4), 1);
}

TEST_F(DisplayProcessingTest, ElevationCorrectionMovesTheTraceByTheStaticShift) {
  // Reference 10 m, source and receiver 1 m lower: 2 m at 0.1 m/ns and 0.5 ns is 40 samples.
  PlotOptionControls.Exists = true;
  // The checkbox switches the correction on, and the reference is taken from the text of the edit
  // field in the unit of the profile.
  PlotOptionControls.UseTraceHeaderElevations.Checked = true;
  PlotOptionControls.ElevationReferenceEdit.Text = "10";
  PlotGlobals.DepthAxisVelocity = 0.1F;
  SetTrace(100, [](int i) { return static_cast<float>(i); });
  shell::Traces.TraceHeader.RecZ = 9;
  shell::Traces.TraceHeader.ShotZ = 9;
  ApplyDisplayProcessing(1, 100, 1, 1, 0, 1);
  // The first 40 places have no sample to show and are 0; sample 1 follows at 41, and sample 60
  // ends up at 100.
  EXPECT_EQ(Shown(40), 0);
  EXPECT_EQ(Shown(41), 1);
  EXPECT_EQ(Shown(100), 60);

  // Higher: the trace moves up, zeros at the end - also when only the first samples are shown.
  shell::Traces.TraceHeader.RecZ = 11;
  shell::Traces.TraceHeader.ShotZ = 11;
  ApplyDisplayProcessing(1, 100, 1, 1, 0, 1);
  EXPECT_EQ(Shown(1), 41);
  EXPECT_EQ(Shown(60), 100);
  EXPECT_EQ(Shown(61), 0);
  // Place 20 needs sample 60, which lies outside the range 1 to 20. The shift therefore has to
  // read the whole trace, not just the samples asked for.
  ApplyDisplayProcessing(1, 20, 1, 1, 0, 1);
  EXPECT_EQ(Shown(20), 60);
}

TEST_F(DisplayProcessingTest, ReductionVelocityShiftsByDistanceOverVelocity) {
  // 0.1 m/ns, 0.5 ns, shot at 0 and the trace at 10 m: 200 samples.
  PlotGlobals.UseReductionVelocity = true;
  PlotGlobals.DepthAxisVelocity = 0.1F;
  SetTrace(1000, [](int i) { return static_cast<float>(i); });
  // The distance of 10 m takes 100 ns, which is 200 samples. Place 801 would need sample 1001, one
  // past the end, so zeros start there.
  ApplyDisplayProcessing(1, 1000, 1, 1, 10, 1);
  EXPECT_EQ(Shown(1), 201);
  EXPECT_EQ(Shown(800), 1000);
  EXPECT_EQ(Shown(801), 0);
  EXPECT_EQ(Shown(1000), 0);

  // A partial range with dewow: the samples that come into view are dewowed as well.
  PlotGlobals.Dewow = true;
  PlotGlobals.DewowWindow = 0;  // one sample: everything becomes 0
  // Place 50 shows sample 250. Were only samples 1 to 100 dewowed, it would come out as 250
  // instead of 0.
  ApplyDisplayProcessing(1, 100, 1, 1, 10, 1);
  EXPECT_EQ(Shown(50), 0);
}

TEST_F(DisplayProcessingTest, NormalisationDividesByTheLargestOrTheProfileMean) {
  PlotGlobals.TraceNormalize = true;
  // Sample 4 is negative and as large as sample 10, so the maximum must be taken from absolute
  // values. Sample 2 is then 50 / 250 = 0.2.
  SetTrace(10, [](int i) { return i == 4 ? -250.0F : 25.0F * i; });
  ApplyDisplayProcessing(1, 10, 1, 1, 0, 1);
  EXPECT_EQ(DisplayProcessing.TraceNormalizationMax, 250);
  EXPECT_EQ(Shown(4), -1);
  EXPECT_EQ(Shown(10), 1);
  EXPECT_FLOAT_EQ(Shown(2), 0.2F);

  PlotOptionControls.Exists = true;
  PlotOptionControls.ProfileNormalize = {true, true};
  // Indexed by slot: the call below draws slot 3 and divides by 50, so -250 becomes -5 and values
  // may go beyond 1.
  DisplayProcessing.ProfileMeanAmplitudes[3] = 50;
  ApplyDisplayProcessing(1, 10, 1, 3, 0, 1);
  EXPECT_EQ(DisplayProcessing.TraceNormalizationMax, 50);
  EXPECT_EQ(Shown(4), -5);

  // With the control disabled the maximum of the trace itself counts again. For a trace of zeros
  // that is 0, and the samples must stay 0 rather than become NaN from 0 / 0.
  PlotOptionControls.ProfileNormalize.Enabled = false;
  SetTrace(10, [](int) { return 0.0F; });
  ApplyDisplayProcessing(1, 10, 1, 1, 0, 1);
  EXPECT_EQ(DisplayProcessing.TraceNormalizationMax, 0);
  EXPECT_EQ(Shown(3), 0);
}

TEST_F(DisplayProcessingTest, DecimationKeepsEveryStepthSample) {
  SetTrace(10, [](int i) { return static_cast<float>(i); });
  // Place j shows sample 3 * j, so ten samples fill three places. The rest of the range is set to
  // 0 and keeps nothing from an earlier trace.
  ApplyDisplayProcessing(1, 10, 3, 1, 0, 1);
  EXPECT_EQ(Shown(1), 3);
  EXPECT_EQ(Shown(2), 6);
  EXPECT_EQ(Shown(3), 9);
  for (int j = 4; j <= 10; ++j) EXPECT_EQ(Shown(j), 0) << j;
}

TEST_F(DisplayProcessingTest, ClearDisplayTraceClearsBothTraces) {
  // A long trace of nonzero values is first brought into both buffers, so that values left at the
  // far end would be noticed.
  SetTrace(65500, [](int) { return 7.0F; });
  ApplyDisplayProcessing(1, 65500, 1, 1, 0, 1);
  ClearDisplayTrace();
  EXPECT_EQ(Shown(65500), 0);
  EXPECT_EQ(shell::Traces.TraceBuffer[1], 0);
  EXPECT_EQ(shell::Traces.TraceBuffer[65500], 0);
}

}  // namespace
}  // namespace plot
