/*
 * Runs ApplyFilterToTrace on short synthetic traces and compares the output with values that can
 * be worked out by hand. The step is chosen by the name in the global
 * shell::StepGlobals.CurrentStep, its parameters sit in the same record, and the sample axis is
 * read from the global file and input headers, so a test sets axis, name and parameters before it
 * calls Apply. The table-driven test walks through Rows, clearing buffers and profile state before
 * each row. The separate tests cover what a table of samples cannot show: header changes, limits,
 * trace ranges, rejected names and the log.
 */
#include "processing/control/TraceFilterDispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

// Holds the input, output and auxiliary traces plus the run record that ApplyFilterToTrace works
// on. These members keep their contents between two Apply calls of one test, so a second call
// starts from what the first one left.
class TraceFilterDispatchTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // ScopedPrompter takes a reference to this object, so the prompter has to be created first.
    prompter_ = std::make_unique<platform::ScriptedPrompter>();
    scoped_ = std::make_unique<platform::ScopedPrompter>(*prompter_);
  }
  void TearDown() override {
    // The scope ends before the base class tears down, while the prompter it refers to still
    // exists; prompter_ itself is freed later with the fixture.
    scoped_.reset();
    SharedStateTest::TearDown();
  }

  // Samples 1..8 = 1, 2, ..., 8 at 1 ns from time 0, in a 32-bit profile.
  void UseRamp(int32_t samples = 8) {
    SetAxis(samples, 1.0F);
    // Traces are indexed from 1, so sample i lies at time i - 1 ns and element 0 is left alone.
    // Mixing up the two is the easiest way to get a wrong expected value here.
    for (int32_t i = 1; i <= samples; ++i) in_[i] = static_cast<float>(i);
  }
  // 64 samples of a unit cosine at 62.5 MHz (four periods, 1 ns interval).
  void UseCosine() {
    SetAxis(64, 1.0F);
    // One period is 16 samples. Samples 1, 17, 33 and 49 are peaks of value 1, sample 5 is a zero
    // crossing at phase pi/2, and sample 35 is two samples past a peak at phase pi/4, value
    // 0.7071. The rows pick their check points from these.
    for (int32_t i = 1; i <= 64; ++i) in_[i] = static_cast<float>(std::cos(2 * std::numbers::pi * 4 * (i - 1) / 64));
  }
  // Writes the same axis to the file header, which steps may change, and to the input header.
  // Calling it again therefore also undoes an axis change made by an earlier step in the same
  // test.
  static void SetAxis(int32_t samples, float interval) {
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
    shell::FileHeader.TimeIncrement = interval;
    shell::FileHeader.StartTime = 0;
    shell::FileHeader.DataFormat = 3;
    shell::FileHeader.TimeDimension = "ns";
    shell::InputHeader.InputNumberOfSamples = samples;
    shell::InputHeader.InputTimeIncrement = interval;
    shell::InputHeader.InputStartTime = 0;
  }
  static void Name(const std::string& name) { shell::StepGlobals.CurrentStep.StepName = name; }
  // Returns a reference, so tests use it both to set a parameter and to read back a value that the
  // step has corrected.
  static float& P(int k) { return shell::StepGlobals.CurrentStep.FloatParams[k]; }
  static int32_t& I(int k) { return shell::StepGlobals.CurrentStep.IntParams[k]; }

  // The trace number matters just for steps limited to a range of traces; the other tests leave it
  // at 1.
  void Apply(int32_t traceNo = 1) { ApplyFilterToTrace(in_, out_, aux_, run_, traceNo); }

  FilterArray in_{};
  FilterArray out_{};
  FilterArray aux_{};
  TraceFilterRun run_;
  ShapingFilterState shaping_;
  std::unique_ptr<platform::ScriptedPrompter> prompter_;
  std::unique_ptr<platform::ScopedPrompter> scoped_;
};

// One row per step name: the set-up of a short synthetic trace and parameters, and hand-worked
// output samples (index, value) with their tolerance.
class TraceFilterRowsTest;
struct DispatchRow {
  using SetUp = std::function<void(TraceFilterRowsTest&)>;
  using Check = std::function<void(const FilterArray&)>;
  // The defaults cover the common row: trace 1, a handled step, tolerance 1e-5 and no extra check.
  // A row that needs a later argument must spell out the ones before it, as the deconvolution row
  // with its check does.
  DispatchRow(std::string name, SetUp setUp, std::vector<std::pair<int32_t, float>> expected,
              float tolerance = 1e-5F, int32_t traceNo = 1, bool handled = true, Check check = {})
      : name(std::move(name)),
        setUp(std::move(setUp)),
        expected(std::move(expected)),
        tolerance(tolerance),
        traceNo(traceNo),
        handled(handled),
        check(std::move(check)) {}
  std::string name;
  SetUp setUp;
  std::vector<std::pair<int32_t, float>> expected;
  float tolerance;
  int32_t traceNo;  // the trace's number in its file
  // The value run_.Handled must have after the call, false where the name is expected to find no
  // step.
  bool handled;
  // Further checks of the output where single values do not tell enough.
  Check check;
};

// Makes the protected helpers and buffers reachable for the set-up functions in Rows, which are
// free lambdas and not members of the fixture.
class TraceFilterRowsTest : public TraceFilterDispatchTest {
 public:
  using TraceFilterDispatchTest::I;
  using TraceFilterDispatchTest::P;
  using TraceFilterDispatchTest::UseCosine;
  using TraceFilterDispatchTest::UseRamp;
  FilterArray& In() { return in_; }
  FilterArray& Aux() { return aux_; }
  TraceFilterRun& Run() { return run_; }
  ShapingFilterState& Shaping() { return shaping_; }
  void RunRow(const DispatchRow& row) {
    // All rows run inside one test, so SetUp does not come between them. The state is cleared
    // here, otherwise a gain curve or an output sample of one row could make the next one pass or
    // fail.
    shell::ResetProfileState();
    in_ = {};
    out_ = {};
    aux_ = {};
    run_ = {};
    UseRamp();
    Name(row.name);
    // Runs after the ramp is in place, so a row may change single samples, replace the trace or
    // choose another axis, and names only what differs from the ramp.
    row.setUp(*this);
    Apply(row.traceNo);
    EXPECT_EQ(run_.Handled, row.handled) << row.name;
    if (row.check) row.check(out_);
    for (const auto& [index, value] : row.expected) {
      EXPECT_NEAR(out_[index], value, row.tolerance) << row.name << " sample " << index;
    }
  }
};

using T = TraceFilterRowsTest;
// For steps tested on the plain ramp without any parameter.
const auto Nothing = [](T&) {};

const std::vector<DispatchRow> Rows = {
    DispatchRow{"meanfilter", Nothing, {{1, 1}, {3, 3}, {8, 8}}},  // P1 = 0: window of one sample
    DispatchRow{"meanfilter", [](T& t) { t.P(1) = 3; }, {{1, 1.5F}, {4, 4}, {8, 7.5F}}},
    DispatchRow{"medianfilter",
     [](T& t) {
       // With 9 at sample 3 the windows are 1, 2, 9 around sample 2, median 2, and 2, 9, 4 around
       // sample 3, median 4: the outlier is gone and its neighbour unchanged.
       t.P(1) = 3;
       t.In()[3] = 9;
     },
     {{3, 4}, {2, 2}}},
    DispatchRow{"subtract-mean(dewow)", [](T& t) { t.P(1) = 3; }, {{1, -0.5F}, {4, 0}, {8, 0.5F}}},  // 3 dt: 3 samples
    DispatchRow{"subtract-DC-shift",
     [](T& t) {
       // The window end of 7 ns is the time of sample 8, yet that sample does not enter the mean;
       // with it the mean would be 4.5 instead of 4. It is still shifted like the others: 8 - 4 =
       // 4.
       t.P(1) = 0;
       t.P(2) = 7;
     },
     {{1, -3}, {8, 4}}},  // the mean of samples 1..7 is 4
    DispatchRow{"bandpassfrequency",
     [](T& t) {
       t.UseCosine();
       // The cosine's 62.5 MHz lies between the two inner corners 40 and 90, so it passes with its
       // amplitude: 1 at the peak and cos(pi/4) two samples later.
       t.P(1) = 20, t.P(2) = 40, t.P(3) = 90, t.P(4) = 120;
     },
     {{33, 1}, {35, std::numbers::sqrt2_v<float> / 2}},
     1e-3F},
    DispatchRow{"add random noise", [](T& t) { t.P(3) = 8; }, {{5, 5}}},  // 0 percent noise
    DispatchRow{"resampling", [](T& t) { t.P(1) = 2; }, {{1, 1}, {2, 3}, {4, 7}}},
    DispatchRow{"spectral whitening",
     [](T& t) {
       // A constant trace holds no oscillation to whiten, so the result is 0.
       for (int i = 1; i <= 8; ++i) t.In()[i] = 5;
       t.P(1) = 100, t.P(2) = 200, t.P(3) = 1;
     },
     {{4, 0}},
     1e-3F},
    DispatchRow{"trace-spectrum",
     [](T& t) {
       t.UseCosine();
       // Four periods fit exactly into 64 samples, so the energy falls on one point, the fifth,
       // and points 1 and 4 stay near 0.
       t.P(2) = 64;
       t.I(1) = 1;
     },
     {{1, 0}, {4, 0}},
     1e-4F},
    DispatchRow{"trace phase-spectrum",
     [](T& t) {
       t.UseCosine();
       t.P(2) = 64;
       t.I(1) = 1;
     },
     {{1, 0}}},
    DispatchRow{"AGC-Gain",
     [](T& t) {
       // The level is the same in every window of a constant trace, so the gain is a uniform 2,
       // well below the limit of 100.
       for (int i = 1; i <= 8; ++i) t.In()[i] = 2;
       t.P(1) = 3, t.P(2) = 2, t.P(3) = 100;
     },
     {{1, 4}, {5, 4}}},
    DispatchRow{"correct max. phase",
     [](T& t) {
       for (int i = 1; i <= 8; ++i) t.In()[i] = 0;
       // The spike at sample 5 lies at 4 ns. The mean time of 2 ns belongs to sample 3, so the
       // trace moves up by two samples and sample 5 is left empty.
       t.In()[5] = 9;
       t.P(1) = 0, t.P(2) = 7;
       t.I(1) = 1;
       t.Run().MeanPhaseTime = 2.0F;
     },
     {{3, 9}, {5, 0}}},
    DispatchRow{"corr.max.phase/wrap",
     [](T& t) {
       for (int i = 1; i <= 8; ++i) t.In()[i] = 0;
       t.In()[5] = 9;
       // Moving up by two samples pushes sample 1 to position -1, which wraps round the 8 samples
       // to position 7. The value 7 is smaller than the spike and lies before the window start of
       // 2 ns, so it does not compete as the maximum.
       t.In()[1] = 7;
       t.P(1) = 2, t.P(2) = 7;
       t.I(1) = 1;
       t.Run().MeanPhaseTime = 2.0F;
     },
     {{3, 9}, {7, 7}}},
    DispatchRow{"dynamic correction", [](T& t) { t.P(2) = 1; }, {{2, 2}, {6, 6}}},  // distance 0: no moveout
    DispatchRow{"time cut", [](T& t) { t.P(1) = 3; }, {{4, 4}, {5, 0}}},
    DispatchRow{"timedependent decon.",
     [](T& t) {
       // Called for its axis of 64 samples; the cosine is overwritten with a single spike on the
       // next lines.
       t.UseCosine();
       for (int i = 1; i <= 64; ++i) t.In()[i] = 0;
       t.In()[20] = 1;
       t.P(1) = 450, t.P(2) = 0.1F, t.P(3) = 0, t.P(4) = 1e9F;
       t.I(2) = 1;  // zero phase
     },
     {},
     0,
     1,
     true,
     [](const FilterArray& out) {
       // Without damping the operators keep the spike where it is.
       EXPECT_GT(out[20], 0);
       // The spike must stay the strictly largest sample in magnitude, whatever small side values
       // the operators leave.
       for (int i = 1; i <= 64; ++i) {
         if (i != 20) {
           EXPECT_LT(std::fabs(out[i]), out[20]) << "sample " << i;
         }
       }
     }},
    DispatchRow{"energy decay", [](T& t) { t.Aux().fill(2); }, {{3, 6}}},
    // A step name holds at most 20 characters, so this 23-character name never matches.
    DispatchRow{"remove header gaincurve", [](T& t) { t.Aux().fill(0.5F); }, {{3, 0}}, 0, 1, false},
    DispatchRow{"manual gain (y)", [](T& t) { t.Aux().fill(3); }, {{3, 9}}},
    DispatchRow{"move starttime", [](T& t) { t.P(1) = 2; }, {{1, 0}, {3, 1}, {10, 8}}},
    DispatchRow{"remove header gain",
     [](T& t) {
       shell::FileHeader.GainCount = 2;
       // Times are stored from element 1 and their gains in decibels from element 9. A constant 20
       // dB is a factor of 10, and removing it turns sample 4 into 4 / 10 = 0.4.
       shell::FileHeader.GainCurve[1] = 0, shell::FileHeader.GainCurve[2] = 7;
       shell::FileHeader.GainCurve[9] = 20, shell::FileHeader.GainCurve[10] = 20;
     },
     {{4, 0.4F}}},
    DispatchRow{"scaled windowgain(x)",
     [](T& t) {
       // Dividing by the window mean and scaling by P(3) gives 8 / 4 * 2 = 4 for sample 8.
       t.P(1) = 0, t.P(2) = 7, t.P(3) = 2;
     },
     {{8, 4}}},  // mean |x| of samples 1..7 is 4
    DispatchRow{"gain function",
     [](T& t) {
       shell::FileHeader.NominalFrequency = 100;
       t.P(1) = 1.5F;
       // The cap shows at sample 4, where 4 * 0.5 = 2.
       t.P(4) = 0.5F;
     },
     {{1, 1}, {2, 2}, {4, 2}}},  // no gain up to the start time, then limited to 0.5
    DispatchRow{"div. compensation", [](T& t) { t.P(1) = 2; }, {{3, 18}}},  // 3 * (3 * 1 ns) * 2
    DispatchRow{"x-distance decay(db)",
     [](T& t) {
       shell::Traces.TraceHeader.RecX = 3;
       shell::Traces.TraceHeader.RecY = 4;
       // The coordinates 3 and 4 give the distance 5, and 0.5 * 5 = 2.5 acts as a plain factor: 2
       // * 2.5 = 5.
       t.P(1) = 0.5F, t.P(2) = 1;
     },
     {{2, 5}}},  // distance 5
    DispatchRow{"envelope", [](T& t) { t.UseCosine(); }, {{20, 1}, {33, 1}}, 1e-3F},
    DispatchRow{"instant.frequency", [](T& t) { t.UseCosine(); }, {{33, 62.5F}}, 2.0F},
    DispatchRow{"instant.phase/2Pi", [](T& t) { t.UseCosine(); }, {{35, std::numbers::pi_v<float> / 4}}, 1e-3F},
    DispatchRow{"instant.phase/cont.",
                [](T& t) {
                  t.UseCosine();
                  for (int i = 1; i <= 64; ++i) {
                    // The extra pi/2 makes the phase start at pi/2. Two samples later it has grown
                    // by pi/4 to 3 pi/4.
                    t.In()[i] = static_cast<float>(std::cos(2 * std::numbers::pi * 4 * (i - 1) / 64 + std::numbers::pi / 2));
                  }
                },
                {{1, std::numbers::pi_v<float> / 2}, {3, 3 * std::numbers::pi_v<float> / 4}},
                1e-3F},
    DispatchRow{"bandpassbutterworth",
     [](T& t) {
       // I(8) switches the trace range on, I(3) and I(4) are its first and last trace.
       t.I(8) = 1, t.I(3) = 1, t.I(4) = 3;
     },
     {{1, 1}, {8, 8}},
     1e-5F,
     5},  // trace 5 lies outside the traces 1..3: copied
    DispatchRow{"walsh bandpass",
     [](T& t) {
       // The ramp sums to 36 and is padded with zeros to 256 samples, hence the mean of 36 / 256 =
       // 0.14.
       t.P(1) = 2, t.P(2) = 256;
     },
     {{1, 1 - 36.0F / 256}, {8, 8 - 36.0F / 256}}},  // sequency 0 (the mean over 256) removed
    DispatchRow{"filter/timedependent",
     [](T& t) {
       // Trace 2 lies before the range 6..9, so the input is copied.
       t.I(8) = 1, t.I(3) = 6, t.I(4) = 9;
     },
     {{4, 4}},
     1e-5F,
     2},
    DispatchRow{"notchfilter/frequ.",
     [](T& t) {
       t.UseCosine();
       // The same corners as in the bandpass row, but here the band holding the 62.5 MHz is taken
       // out and the peak drops to 0.
       t.P(1) = 20, t.P(2) = 40, t.P(3) = 90, t.P(4) = 120;
     },
     {{33, 0}},
     1e-3F},
    DispatchRow{"deconvolution",
     [](T& t) {
       t.UseRamp(32);
       for (int i = 1; i <= 32; ++i) t.In()[i] = 0;
       t.In()[3] = 1;
       t.P(1) = 0, t.P(2) = 31, t.P(3) = 4;
     },
     {{4, 2}, {5, 0}}},  // spiking filter of a spike: twice the trace, one sample on
    DispatchRow{"autocorrelation",
     [](T& t) {
       // The first output sample is lag 0. The plain sum of squares over samples 1..7 would be
       // 140, so the expected 1 shows that the result is normalised.
       t.P(1) = 0, t.P(2) = 7, t.P(3) = 1;
     },
     {{1, 1}}},
    DispatchRow{"crosscorrelation",
     [](T& t) {
       // A reference of one unit sample makes the output the input one sample earlier: sample 3
       // shows 4, and sample 8 has nothing after it and becomes 0.
       t.Aux()[1] = 1;
       t.Run().WindowLength = 1;
       t.Run().ReferenceScale = 1;
     },
     {{3, 4}, {8, 0}}},
    DispatchRow{"shaping",
     [](T& t) {
       // Coefficients are used from index 1. A single coefficient of 1 leaves the trace as it is,
       // so the remaining factor is the scale 2 in P(3).
       t.Shaping().Filter = {0.0, 1.0};
       t.Shaping().FilterLength = 1;
       t.Run().Shaping = &t.Shaping();
       t.P(3) = 2;
     },
     {{3, 6}}},
    DispatchRow{"remove jitter",
     [](T& t) {
       // The times 2..4 ns are samples 3..5. The expected values there are running means begun at
       // sample 3: 3, then (3 + 4) / 2 = 3.5, then (3 + 4 + 5) / 3 = 4. Outside the window the
       // input stays.
       t.P(1) = 2, t.P(2) = 4;
     },
     {{3, 3}, {4, 3.5F}, {5, 4}, {6, 6}, {8, 8}}},
    DispatchRow{"addition", [](T& t) { t.P(1) = 1.5F; }, {{2, 3.5F}}},
    DispatchRow{"multiplication",
     [](T& t) {
       // The time range 1..3 ns takes in both ends, samples 2 to 4; samples 1 and 5 keep their
       // values.
       t.P(1) = 2, t.P(3) = 1, t.P(4) = 3;
     },
     {{1, 1}, {2, 4}, {4, 8}, {5, 5}}},
    DispatchRow{"square", [](T& t) { t.In()[2] = -3; }, {{2, -9}, {3, 9}}},
    DispatchRow{"conv. v to epsilon",
     [](T& t) {
       // The result is (0.3 / v) squared, here 9 for v = 0.1. The tolerance requires 0.3 itself,
       // as 0.2998 would give 8.988. A velocity of 0 gives 0 instead of a division by zero.
       t.In()[1] = 0.1F, t.In()[2] = 0;
     },
     {{1, 9}, {2, 0}},
     1e-4F},
    DispatchRow{"root", [](T& t) { t.In()[2] = -4; }, {{2, -2}, {4, 2}}},
    DispatchRow{"natural log", [](T& t) { t.In()[1] = -std::numbers::e_v<float>; }, {{1, -1}, {2, std::log(2.0F)}}},
    DispatchRow{"absolute", [](T& t) { t.In()[2] = -3; }, {{2, 3}}},
    DispatchRow{"exp x",
     [](T& t) {
       t.In()[2] = -2;
       // P(1) is the exponent: the sample is raised to it, and -2 keeps its sign as -8.
       t.P(1) = 3;
     },
     {{2, -8}, {3, 27}},
     1e-4F},
    DispatchRow{"reciprocal (1/value)", [](T& t) { t.In()[1] = 0; }, {{1, 0}, {4, 0.25F}}},
    DispatchRow{"set ampl.range to 0",
     [](T& t) {
       // The limits are amplitudes, not times: the value 3 lies between 2 and 4 and is set to 0.
       t.P(1) = 2, t.P(2) = 4;
     },
     {{1, 1}, {3, 0}, {5, 5}}},
    DispatchRow{"integration",
     [](T& t) {
       t.UseCosine();
       t.P(1) = 1, t.P(2) = 1;
     },
     {{5, 1 / (2 * std::numbers::pi_v<float> * 62.5F)}},
     1e-6F},  // sin / omega, omega = 2 pi 62.5 MHz
    DispatchRow{"differentiation",
     [](T& t) {
       t.UseCosine();
       // The derivative of the cosine is -omega * sin. At sample 5 the sine is 1, which leaves
       // -omega = -392.7.
       t.P(1) = 1, t.P(2) = 1;
     },
     {{5, -2 * std::numbers::pi_v<float> * 62.5F}},
     1e-2F},
    DispatchRow{"declipping/plateau", [](T& t) { t.P(1) = 3, t.P(2) = 100; }, {{4, 12}}},  // nothing clipped: scaled
    DispatchRow{"unwrapping", [](T& t) { t.P(1) = 2, t.P(2) = 100; }, {{4, 8}}},          // nothing wrapped: scaled
    DispatchRow{"YFlipProfile", Nothing, {{1, 8}, {8, 1}}},
    DispatchRow{"background removal", [](T& t) { t.Aux().fill(1); t.P(2) = 7; }, {{3, 2}}},
};

TEST_F(TraceFilterRowsTest, EveryPerTraceStepGivesItsHandWorkedValue) {
  std::vector<std::string> names;
  for (const DispatchRow& row : Rows) {
    RunRow(row);
    // Compares with the previous name alone, so two rows for one step count once when they follow
    // each other.
    if (names.empty() || names.back() != row.name) names.push_back(row.name);
  }
  EXPECT_EQ(names.size(), 54U) << "one row per step name";
}

TEST_F(TraceFilterDispatchTest, StepsThatChangeTheAxisChangeTheHeader) {
  UseRamp();
  Name("resampling");
  P(1) = 2;
  Apply();
  // Eight samples at 1 ns become four at 2 ns, which covers the same time.
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 2);

  UseCosine();
  Name("trace-spectrum");
  P(2) = 64;
  I(1) = 1;
  Apply();
  // The axis now holds frequency in MHz: 1000 / 64 = 15.625 per point, so the fifth point is 4 *
  // 15.625 = 62.5.
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1000.0F / 64);
  EXPECT_TRUE(run_.RescaleOutput);
  for (int k = 1; k <= 32; ++k) {
    if (k != 5) {
      EXPECT_LT(out_[k], out_[5]) << "the cosine's frequency is the fifth point";
    }
  }

  UseRamp();
  Name("move starttime");
  shell::FileHeader.StartTime = 3;
  // The shift removes more than the eight samples there are. The count must stop at 0 and not turn
  // negative.
  P(1) = -100;
  Apply();
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 0);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);
  UseRamp();
  // 70000 leading samples plus the trace would exceed what a 16-bit count can hold, so the length
  // is capped at 65500.
  P(1) = 70000;
  Apply();
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 65500);

  UseRamp();
  Name("time cut");
  P(1) = 3;
  Apply();
  // The cut at 3 ns keeps the sample lying exactly there: times 0, 1, 2 and 3.
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 4);
}

TEST_F(TraceFilterDispatchTest, ResamplingWithAPowerOfTwoRatio) {
  struct Case {
    float from;
    float to;
    float used;
  };
  // The ratio is rounded up to a power of two in either direction: 0.35 / 0.1 = 3.5 and 0.3 / 0.1
  // = 3 both become 4, giving 0.4, and 0.4 / 0.15 = 2.67 also becomes 4, giving 0.1. Equal
  // intervals stay as they are.
  for (const Case& c : {Case{0.1F, 0.35F, 0.4F}, Case{0.1F, 0.3F, 0.4F}, Case{0.4F, 0.15F, 0.1F}, Case{0.2F, 0.2F, 0.2F}}) {
    EXPECT_NEAR(ResampledSampleAxis(100, c.from, c.to, true).Interval, c.used, 1e-6) << c.from << " to " << c.to;
  }
  EXPECT_EQ(ResampledSampleAxis(100, 0.1F, 0.4F, true).Samples, 25);
  // Without the power-of-two rule the requested interval is used unchanged.
  EXPECT_NEAR(ResampledSampleAxis(100, 0.1F, 0.35F, false).Interval, 0.35F, 1e-7);
}

TEST_F(TraceFilterDispatchTest, AResampledTraceLongerThanTheLongestTraceIsNotMade) {
  UseRamp();
  Name("resampling");
  P(1) = 1.0F / 10000;  // 80000 samples
  Apply();
  // The step counts as handled although it makes no trace: the header keeps its old axis and the
  // output stays zero.
  EXPECT_TRUE(run_.Handled);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 8);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1);
  EXPECT_EQ(out_[1], 0);
}

TEST_F(TraceFilterDispatchTest, UnknownEmptyAndCaseChangedNamesAreNotHandled) {
  // Names must match exactly: the list holds an empty name, a capital letter, a trailing blank, a
  // name short of its last letter and one without a step.
  for (const char* name : {"", "Meanfilter", "meanfilter ", "declippin", "fk filter"}) {
    UseRamp();
    // Filled with 7 so that the zeros checked below prove that the call clears the output even for
    // an unknown name.
    out_.fill(7);
    Name(name);
    Apply();
    EXPECT_FALSE(run_.Handled) << '"' << name << '"';
    EXPECT_EQ(out_[1], 0) << '"' << name << '"';
    EXPECT_EQ(out_[8], 0) << '"' << name << '"';
  }
}

TEST_F(TraceFilterDispatchTest, WindowLengthsAreLimitedAndNegativeWindowsWrittenBack) {
  UseRamp();
  Name("meanfilter");
  P(1) = 5000;
  Apply();
  EXPECT_EQ(run_.WindowLength, 2048);
  P(1) = -4;
  Apply();
  // The corrected value goes back into the step's parameter, while the window in use is one
  // sample, which leaves the ramp unchanged.
  EXPECT_EQ(P(1), 0);
  EXPECT_EQ(run_.WindowLength, 1);
  EXPECT_EQ(out_[5], 5);
}

TEST_F(TraceFilterDispatchTest, TheTraceRangeIsTestedAfterOrBeforeTheStep) {
  UseRamp();
  // Limits the step to traces 2..4. Trace 3 is filtered, trace 5 gets the input back, replacing
  // the 1.5 left in out_ by the first call.
  I(8) = 1;
  I(3) = 2;
  I(4) = 4;
  Name("meanfilter");
  P(1) = 3;
  Apply(3);
  EXPECT_EQ(out_[4], 4);
  EXPECT_EQ(out_[1], 1.5F) << "inside the range: filtered";
  Apply(5);
  EXPECT_EQ(out_[1], 1) << "outside the range: the input";

  Name("multiplication");
  P(1) = 10;
  P(3) = 0;
  // The time range reaches far past the trace end at 7 ns, so sample 8 must be multiplied too.
  P(4) = 100;
  Apply(5);
  EXPECT_EQ(out_[8], 8);
  Apply(4);
  EXPECT_EQ(out_[8], 80) << "samples up to the last multiplied";
}

TEST_F(TraceFilterDispatchTest, TheMeanPhaseTimeOfARunIsUsedForEveryTrace) {
  UseRamp();
  for (int i = 1; i <= 8; ++i) in_[i] = 0;
  in_[6] = 5;
  Name("correct max. phase");
  P(1) = 0;
  P(2) = 7;
  I(1) = 1;
  // No file exists under this name, so the mean time cannot come from reading it. The spike moves
  // from 5 ns to the 1 ns set in run_, which is sample 2.
  shell::FileHeader.DataFileNames[1] = "/no/such/file.DAT";
  run_.MeanPhaseTime = 1.0F;
  Apply();
  EXPECT_EQ(out_[2], 5);
}

TEST_F(TraceFilterDispatchTest, TheLogNamesTheStepAndItsFiles) {
  ProcessingStatus.LogLines = {"old"};
  Name("AGC-Gain");
  shell::FileHeader.DataFileNames[1] = "/p/ROHDATA/LINE1.DAT";
  shell::Globals.OutputFileName = "/p/PROCDATA/LINE1.00T";
  // With false the three lines are added after the existing one, making four; with true the old
  // lines are replaced and three remain.
  LogProcessingStep(false);
  EXPECT_EQ(ProcessingStatus.LogLines.size(), 4U);
  LogProcessingStep(true);
  EXPECT_EQ(ProcessingStatus.LogLines,
            (std::vector<std::string>{"data-processing: AGC-Gain", "input file: /p/ROHDATA/LINE1.DAT",
                                      "output file: /p/PROCDATA/LINE1.00T"}));
}

}  // namespace
}  // namespace processing
