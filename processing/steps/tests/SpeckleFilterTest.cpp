// "speckle filter": each filter type against a slow direct formula over the window of the
// bordered section, the cases that leave a profile unchanged, the sectors of the EPOS filter,
// the energy, a Cancel and a failed write, and the in-memory filter the file step shares.
#include "processing/steps/SpeckleFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/testing/FileSizeLimit.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/SpeckleSection.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::steptest {
namespace {

using P = SpeckleParams;
using Section = std::vector<std::vector<double>>;  // [trace][sample], from 0

// Positive samples around 100 with a jump to 400 beyond trace 7 and a ripple.
float Speckled(int32_t t, int32_t s) {
  // The values stay between 60 and 140 up to trace 7 and between 360 and 440 beyond it, so no
  // window mean can be zero and the divisions by mu in the direct formula are defined.
  return static_cast<float>((t > 7 ? 400 : 100) + 30 * std::sin(t * 1.3 + s * 0.7) + 10 * std::cos(t * s * 0.37));
}

// The sector of an offset by its direction: the eighth of the turn from the trace axis toward
// the sample axis, in (0, 360] degrees, boundaries to the lower sector.
int32_t DirectSector(int32_t dt, int32_t ds) {
  // atan2 gives -180 to 180 degrees, so directions at or below zero get a full turn added: (1, 0)
  // becomes 360 and lands in sector 8, (1, -1) becomes 315 and lands in sector 7. The small
  // margins hold a boundary in the lower sector despite rounding: 45 / 45 - 1e-9 still rounds up
  // to 1, not to 2.
  double degrees = std::atan2(ds, dt) * 180 / M_PI;
  if (degrees <= 1e-9) degrees += 360;
  return static_cast<int32_t>(std::ceil(degrees / 45 - 1e-9));
}

// The slow filter: every sample from its window over the section extended by its edge values,
// in double precision, then scaled to the input's energy. `factor` * sigma / mu is the
// coefficient C (25 / s^2).
class DirectSpeckle {
 public:
  // Keeps a reference to the section, which must therefore outlive this object. The section needs
  // at least one trace, because the sample count is taken from the first one.
  DirectSpeckle(const Section& in, int32_t type, int32_t halfWidth, double factor)
      : in_(in), type_(type), halfWidth_(halfWidth), factor_(factor) {}

  Section Filtered() const {
    const auto n = static_cast<int32_t>(in_.size());
    const auto s = static_cast<int32_t>(in_[0].size());
    // Starts as a copy so that samples with w = 0 keep their value. The windows read in_ through
    // At and not out, so a filtered sample can't feed into its neighbours.
    Section out = in_;
    double inEnergy = 0;
    double outEnergy = 0;
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t j = 1; j <= s; ++j) {
        // A window reaches at most two samples past the nearest edge. With a half-width of 4,
        // samples on the edge use 2, the next ones inward 3, and from there on 4.
        const int32_t w = std::min(std::min({i - 1, n - i, j - 1, s - j}) + 2, halfWidth_);
        double& o = out[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        if (w > 0) o = type_ == 5 ? Epos(i, j, w) : Value(i, j, w);
        inEnergy += At(i, j) * At(i, j);
        outEnergy += o * o;
      }
    }
    for (auto& trace : out) {
      // One gain serves the whole section, so the ratios between samples are kept. Both energies
      // are complete only after the loop above, which is why the scaling takes a second pass.
      for (double& x : trace) x *= std::sqrt(inEnergy / outEnergy);
    }
    return out;
  }

 private:
  double At(int32_t i, int32_t j) const {
    const auto n = static_cast<int32_t>(in_.size());
    const auto s = static_cast<int32_t>(in_[0].size());
    // i and j count from 1 and may lie outside the section: trace 0 or -1 reads trace 1, and trace
    // n + 2 reads trace n.
    return in_[static_cast<size_t>(std::clamp(i, 1, n) - 1)][static_cast<size_t>(std::clamp(j, 1, s) - 1)];
  }

  double Value(int32_t i, int32_t j, int32_t w) const {
    const double m = (2 * w + 1) * (2 * w + 1);
    double sum = 0;
    for (int32_t a = i - w; a <= i + w; ++a) {
      for (int32_t b = j - w; b <= j + w; ++b) sum += At(a, b);
    }
    const double mu = sum / m;
    double v = 0;
    for (int32_t a = i - w; a <= i + w; ++a) {
      for (int32_t b = j - w; b <= j + w; ++b) v += (At(a, b) - mu) * (At(a, b) - mu);
    }
    // The variance divides by m - 1, so w must be at least 1; Filtered calls this only for w > 0.
    // A constant window gives c = 0.
    const double c = factor_ * std::sqrt(v / (m - 1)) / mu;
    const double x = At(i, j);
    // For c = 0 the quotient is infinite and the clamp turns the result into 0, so the blend
    // returns the mean. c = 2 gives 0.75: three quarters of the sample and one quarter of the
    // mean.
    const double lee = std::clamp(1 - 1 / (c * c), 0.0, 1.0);
    const auto blend = [&](double k) { return x * k + mu * (1 - k); };
    switch (type_) {
      case 1: return blend(lee);
      case 2: return c <= 1 ? mu : (c < 1.732 ? blend(lee) : x);
      // Half the weight of type 1, so it stays below 0.5 however large c becomes: c = 2 gives
      // 0.375.
      case 3: return blend(std::clamp((1 - 1 / (c * c)) / 2, 0.0, 1.0));
      case 4: {
        // This has to come before alpha, whose denominator is zero at c = 1. Between the two
        // limits that denominator grows from 0 to about 1, so alpha falls towards 2.
        if (c <= 1) return mu;
        if (c > 1.414) return x;
        const double alpha = 2 / (c * c - 1);
        return ((alpha - 2) * mu + std::sqrt((alpha - 2) * (alpha - 2) * mu * mu + 4 * alpha * mu)) / (2 * alpha);
      }
      case 6: return mu;
      // The cosine weight joins both limits without a step: c = 1 would give 0 and thus the mean,
      // c = 1.5 gives 0.5, and c just below 2 gives almost 1 and thus the sample.
      default: return c <= 1 ? mu : (c < 2 ? blend((std::cos(3.14159 * c) + 1) / 2) : x);
    }
  }

  // The mean of the sector means of the largest window (half-width 2 at least) with sectors of
  // a coefficient of variation between 0 and 0.04 s^2, each sector with the centre.
  double Epos(int32_t i, int32_t j, int32_t w) const {
    // Equals 0.04 s^2, since factor_ is 25 / s^2: a strength of 5 gives 1, a strength of 3 gives
    // 0.36.
    const double limit = 0.04 * 25 / factor_;
    // A smaller window is tried only when none of the eight sectors of the larger one qualified.
    // With w = 1 the loop doesn't run at all and the sample comes back unchanged.
    for (int32_t r = w; r > 1; --r) {
      double sum = 0;
      int32_t homogeneous = 0;
      for (int32_t k = 1; k <= 8; ++k) {
        // The centre is the first value of all eight sectors. For r = 2 a sector adds three
        // offsets, giving four values, so the division by size - 1 is defined.
        std::vector<double> values{At(i, j)};
        for (int32_t a = -r; a <= r; ++a) {
          for (int32_t b = -r; b <= r; ++b) {
            if ((a != 0 || b != 0) && DirectSector(a, b) == k) values.push_back(At(i + a, j + b));
          }
        }
        double mean = 0;
        for (const double x : values) mean += x / static_cast<double>(values.size());
        double v = 0;
        for (const double x : values) v += (x - mean) * (x - mean);
        const double cv = std::sqrt(v / static_cast<double>(values.size() - 1)) / mean;
        // A sector of equal values has a coefficient of 0 and is left out, so it can't win over
        // sectors with some variation. Where no sector counts down to r = 2, the centre is
        // returned.
        if (cv > 0 && cv < limit) {
          sum += mean;
          ++homogeneous;
        }
      }
      if (homogeneous > 0) return sum / homogeneous;
    }
    return At(i, j);
  }

  const Section& in_;
  int32_t type_;
  int32_t halfWidth_;
  double factor_;
};

class SpeckleFilterTest : public StepTest {
 protected:
  // "speckle filter" of `type` (1..7) over `input`, run as the trace-processing window's Start
  // does with the type chosen in the window.
  RunResult RunSpeckle(const std::string& input, int32_t type, float cellSize, float strength) {
    Prepare(input, "speckle filter");
    Step().FloatParams[P::CellSize] = cellSize;
    Step().FloatParams[P::Strength] = strength;
    // The index in the window counts from 0, the types here from 1. The step is expected to store
    // this zero-based index as its FilterType parameter.
    options_.SpeckleItemIndex = type - 1;
    return Run();
  }
  // LINE1.DAT of Speckled samples, trace t with the ensemble number `ensembles` + t.
  std::string NumberedInput(int32_t traces, uint16_t samples, int32_t ensembles) {
    return WriteProfile("LINE1.DAT", {traces, samples, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          header.EnsembleNumber = ensembles + t;
                          // The sample array is filled from index 1, while the samples that
                          // ReadOutput returns are indexed from 0.
                          for (int32_t s = 1; s <= samples; ++s) trace[static_cast<size_t>(s)] = Speckled(t, s);
                        });
  }
  // Calls `value` with trace and sample counted from 1, as the written profile does, but stores
  // from 0 so that the result lines up with ReadOutput.
  static Section InputSection(int32_t traces, int32_t samples, float (*value)(int32_t, int32_t)) {
    Section in(static_cast<size_t>(traces), std::vector<double>(static_cast<size_t>(samples)));
    for (int32_t t = 1; t <= traces; ++t) {
      for (int32_t s = 1; s <= samples; ++s) in[static_cast<size_t>(t - 1)][static_cast<size_t>(s - 1)] = value(t, s);
    }
    return in;
  }
  // The allowed difference is relative plus a fixed 1e-3, so a tolerance of 0 still admits 1e-3. A
  // fatal failure leaves only this function; the calling test goes on with its next case.
  static void ExpectOutput(const Section& expected, double tolerance, const std::string& what) {
    const std::vector<OutputTrace> output = ReadOutput();
    ASSERT_EQ(output.size(), expected.size()) << what;
    for (size_t t = 0; t < output.size(); ++t) {
      for (size_t s = 0; s < expected[t].size(); ++s) {
        ASSERT_NEAR(output[t].samples[s], expected[t][s], tolerance * std::fabs(expected[t][s]) + 1e-3)
            << what << " trace " << t + 1 << " sample " << s + 1;
      }
    }
  }
};

TEST_F(SpeckleFilterTest, EveryTypeMatchesTheDirectFormulaWithTheWindowShrinkingTowardTheEdges) {
  // Cell 9 gives half-widths 2, 3 and 4 from the edges inward; the strength scales C by 25 / s^2
  // (s = 5: C is sigma / mu; doubling s divides it by 4).
  const struct {
    float cell;
    float strength;
  } cases[] = {{9, 5}, {9, 10}, {5, 3}, {6, 0.6F}, {7, 1.5F}};
  // 14 by 17 samples leave room for the full half-width of 4 in the middle, where the jump after
  // trace 7 also lies, so large windows straddle it.
  const Section in = InputSection(14, 17, Speckled);
  const std::string input = Input(14, 17, Speckled);
  for (const auto& c : cases) {
    for (int32_t type = 1; type <= 7; ++type) {
      const std::string what = "type " + std::to_string(type) + " cell " + std::to_string(c.cell) + " strength " +
                               std::to_string(c.strength);
      const RunResult result = RunSpeckle(input, type, c.cell, c.strength);
      ASSERT_FALSE(result.failed || platform::CancelProcessing) << what << " " << prompter_.LastMessageText();
      // The integer division gives an even cell size the half-width of the odd size below it: 6
      // gives 2, the same as 5.
      const int32_t halfWidth = (static_cast<int32_t>(std::nearbyint(c.cell)) - 1) / 2;
      // The strengths 5, 10, 3, 0.6 and 1.5 give factors of 1, 0.25, about 2.8, 69 and 11, so C is
      // both reduced and enlarged against the plain sigma / mu.
      const double factor = 25.0 / (c.strength * c.strength);
      ExpectOutput(DirectSpeckle(in, type, halfWidth, factor).Filtered(), 2e-4, what);
      EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::FilterType], type - 1) << what;
    }
  }
}

// Cell sizes 1 and 2 give a half-width of 0, which leaves no window to average over. EPOS also
// keeps the profile at half-width 1, because its sectors need 2 at least.
TEST_F(SpeckleFilterTest, ProfilesThatStayAsTheyAre) {
  const struct {
    const char* what;
    float (*value)(int32_t, int32_t);
    int32_t type;
    float cell;
  } cases[] = {
      {"cell size 1", Speckled, 1, 1},       {"cell size 2", Speckled, 7, 2},
      {"EPOS with W = 1", Speckled, 5, 3},   {"EPOS with W = 0", Speckled, 5, 2},
  };
  for (const auto& c : cases) {
    const std::string input = Input(12, 10, c.value);
    ASSERT_FALSE(RunSpeckle(input, c.type, c.cell, 3).failed) << c.what;
    ExpectOutput(InputSection(12, 10, c.value), 0, c.what);
  }
  // A constant section stays that constant for every type.
  const std::string constant = Input(12, 10, [](int32_t, int32_t) { return 7.0F; });
  // By the direct formulas C is 0 here, so the result is the mean or, for EPOS, the centre. Both
  // are 7, and the energy gain is then 1.
  for (int32_t type = 1; type <= 7; ++type) {
    ASSERT_FALSE(RunSpeckle(constant, type, 9, 3).failed) << type;
    ExpectOutput(InputSection(12, 10, [](int32_t, int32_t) { return 7.0F; }), 0, "constant, type " + std::to_string(type));
  }
}

TEST_F(SpeckleFilterTest, TheOutputKeepsTheInputsEnergyAndItsTraceHeaders) {
  const std::string input = NumberedInput(30, 20, 1000);
  double inEnergy = 0;
  for (int32_t t = 1; t <= 30; ++t) {
    // One factor is widened to double, so the product and the sum are formed in double and the
    // 1e-5 check below isn't spoiled by float rounding.
    for (int32_t s = 1; s <= 20; ++s) inEnergy += Speckled(t, s) * static_cast<double>(Speckled(t, s));
  }
  for (int32_t type = 1; type <= 7; ++type) {
    ASSERT_FALSE(RunSpeckle(input, type, 7, 2).failed);
    const std::vector<OutputTrace> output = ReadOutput();
    double outEnergy = 0;
    for (const OutputTrace& trace : output) {
      for (const float x : trace.samples) outEnergy += x * static_cast<double>(x);
    }
    EXPECT_NEAR(outEnergy / inEnergy, 1, 1e-5) << type;
    ASSERT_EQ(output.size(), 30U);
    EXPECT_EQ(output[29].ensemble, 1030) << type;
  }
}

TEST_F(SpeckleFilterTest, TheSectorsAreTheEighthsOfTheTurnWithBoundariesInTheLowerSector) {
  const struct {
    int32_t dt;
    int32_t ds;
    int32_t sector;
  } listed[] = {{1, 0, 8}, {1, 1, 1}, {0, 1, 2}, {-1, 1, 3}, {-1, 0, 4}, {-1, -1, 5}, {0, -1, 6}, {1, -1, 7}};
  for (const auto& c : listed) EXPECT_EQ(SpeckleSector(c.dt, c.ds), c.sector) << c.dt << " " << c.ds;
  for (int32_t r = 1; r <= 5; ++r) {
    // Nine counters let the sector numbers 1 to 8 serve as indices; entry 0 stays unused.
    std::vector<int32_t> counts(9, 0);
    for (int32_t dt = -r; dt <= r; ++dt) {
      for (int32_t ds = -r; ds <= r; ++ds) {
        // The centre has no direction. DirectSector would put it into sector 8 and upset the count
        // there.
        if (dt == 0 && ds == 0) continue;
        ASSERT_EQ(SpeckleSector(dt, ds), DirectSector(dt, ds)) << dt << " " << ds;
        ++counts[static_cast<size_t>(SpeckleSector(dt, ds))];
      }
    }
    // The offsets around the centre divide evenly: r = 1 gives 8 / 8 = 1 per sector, r = 2 gives
    // 24 / 8 = 3 and r = 5 gives 120 / 8 = 15.
    for (size_t k = 1; k <= 8; ++k) EXPECT_EQ(counts[k], ((2 * r + 1) * (2 * r + 1) - 1) / 8) << "r " << r << " sector " << k;
  }
}

TEST_F(SpeckleFilterTest, ACancelAtTrace30Of100WritesThe30TracesWithTheirHeaders) {
  const std::string input = NumberedInput(100, 16, 500);
  progress_.CancelAtPosition(30);
  const RunResult result = RunSpeckle(input, 1, 5, 3);
  // A Cancel is not a failure: the run reports no error, the cancel flag stays set for the caller,
  // and the shortened file must be readable with a matching trace count.
  EXPECT_FALSE(result.failed);
  EXPECT_TRUE(platform::CancelProcessing);
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 30U);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 30);
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "speckle filter");
  for (size_t t = 0; t < 30; ++t) EXPECT_EQ(output[t].ensemble, 501 + static_cast<int32_t>(t)) << t;
  EXPECT_EQ(progress_.Texts().back(), "processing trace no: 30 of 100 traces");
}

TEST_F(SpeckleFilterTest, AFailedWriteStopsTheStepAndLeavesNoOutput) {
  // 400 traces of 64 samples are 25600 samples, more than the limit of 20000 bytes even at one
  // byte each, so the write has to run into it.
  const std::string input = Input(400, 64, Speckled);
  Prepare(input, "speckle filter");
  Step().FloatParams[P::CellSize] = 3;
  RunResult result;
  {
    // Room for the header and a few traces only.
    platform::testsupport::FileSizeLimit limit(20000);
    result = Run();
  }
  EXPECT_TRUE(result.failed);
  // Unlike after a Cancel, no shortened file may remain.
  EXPECT_FALSE(platform::FileExists(PathOf("PROCDATA/LINE1.00T")));
}

TEST_F(SpeckleFilterTest, TheInMemoryFilterGivesTheFilesOutputOnOneThreadAsOnAll) {
  constexpr int32_t kTraces = 90;
  constexpr int32_t kSamples = 33;
  const std::string input = Input(kTraces, kSamples, Speckled);
  // Type 1 works from the statistics of the whole window and type 5 from the sectors, so both ways
  // of computing are compared.
  for (const int32_t type : {1, 5}) {
    // The file run comes first because it also sets the step parameters that both in-memory calls
    // below reuse.
    ASSERT_FALSE(RunSpeckle(input, type, 9, 2).failed);
    const std::vector<OutputTrace> output = ReadOutput();
    std::vector<float> values;
    for (int32_t t = 1; t <= kTraces; ++t) {
      for (int32_t s = 1; s <= kSamples; ++s) values.push_back(Speckled(t, s));
    }
    // Copied before the next call, which filters `values` in place.
    std::vector<float> serial = values;
    bool stop = false;
    EXPECT_EQ(FilterSpeckleSection({values, kTraces, kSamples}, Step(), stop, true), kTraces);
    // Inside a part of another parallel run the filter's parts run on the calling thread.
    platform::RunParallelParts(2, [&](int part) {
      bool quiet = false;
      // Only part 0 filters. Two parts working on the same `serial` buffer would race.
      if (part == 0) FilterSpeckleSection({serial, kTraces, kSamples}, Step(), quiet, true);
    });
    // Compared without a tolerance: how the work is divided among threads must not change a single
    // value.
    EXPECT_EQ(values, serial) << type;
    for (int32_t t = 1; t <= kTraces; ++t) {
      const float* trace = values.data() + static_cast<size_t>(t - 1) * kSamples;
      ASSERT_EQ(std::vector<float>(trace, trace + kSamples), output[static_cast<size_t>(t - 1)].samples) << type << " " << t;
    }
  }
  EXPECT_EQ(progress_.Texts().back(), "processing trace no: 90 of 90 traces") << "a quiet run shows no progress";
}

}  // namespace
}  // namespace processing::steptest
