// Residual statics of the NMO run: the test data shifted by the statics listed in residuals.txt,
// the lag search of the correction, modes 4 and 5 without a search window equal to modes 0 and 2,
// and the correction bringing a stack of statics data nearer the stack of the clean line.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "shell/profile/ProcessingHistory.h"
#include "signal/Correlation.h"
#include "velocity/stack/ResidualStatics.h"
#include "velocity/stack/tests/NmoStackFixture.h"

namespace velocity::residualtest {
namespace {

constexpr int32_t kChannels = 24;
constexpr int32_t kSamples = 200;
constexpr float kVelocity = 0.1F;  // m/ns

// Shot (t - 1) / 24 at x = that number, receivers 12..1 m left and 1..12 m right of it.
double ShotOf(int32_t t) { return (t - 1) / kChannels; }
double OffsetOf(int32_t t) {
  const int32_t c = (t - 1) % kChannels, half = kChannels / 2;
  return c < half ? -(half - c) : c - half + 1;
}
// Two reflections (40 and 90 ns) as a wavelet a few samples wide on their hyperbolas.
float Reflections(int32_t t, int32_t i) {
  const double h = OffsetOf(t);
  float value = 0;
  for (const double t0 : {40.0, 90.0}) {
    const double arrival = std::sqrt(t0 * t0 + h * h / (kVelocity * kVelocity));
    const double u = ((i - 1) - arrival) / 3;
    value += static_cast<float>(1000 * (1 - 2 * u * u) * std::exp(-u * u));
  }
  return std::fabs(value) < 1e-3F ? 0.0F : value;
}

class ResidualStaticsTest : public testsupport::NmoStackTest {
 protected:
  void WriteReflectionLine(int32_t shots = 12) {
    WriteNumberedLine(shots * kChannels, kSamples, ShotOf, [](int32_t t) { return ShotOf(t) + OffsetOf(t); }, Reflections);
    UseModelOf(kVelocity);
  }
  NMOStackRequest AllCmps(NMOStackMode mode, float residualRange = 0) const {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    return {.Mode = mode, .FirstEnsemble = 1, .LastEnsemble = g.LastCmp, .EnsembleIncrement = 1,
            .Kind = EnsembleKind::Cmp, .MinimumStackOffset = 1, .MaximumStackOffset = g.LastOffset,
            .ResidualTimeRange = residualRange};
  }
  NMOStackRequest AllShots(NMOStackMode mode) const {
    NMOStackRequest r = AllCmps(mode);
    r.LastEnsemble = CMPGeometryArrays.LastShot;
    r.Kind = EnsembleKind::Shot;
    return r;
  }
  // The lines of residuals.txt.
  std::vector<std::string> ResidualLines() const {
    std::istringstream text(Contents(folder_ / "residuals.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // The correlation coefficient of two sections of equal size, the second moved by one lag for
  // all its traces: the largest over the lags -4..4 (the statics move every ensemble's mean).
  static double Coefficient(const Profile& a, const Profile& b) {
    double best = -1;
    for (int32_t lag = -4; lag <= 4; ++lag) {
      double ab = 0, aa = 0, bb = 0;
      for (size_t k = 0; k < a.Samples.size(); ++k) {
        const std::vector<float>& x = a.Samples[k];
        const std::vector<float>& y = b.Samples[k];
        const auto size = static_cast<int32_t>(x.size());
        for (int32_t i = std::max(1, 1 - lag); i < size && i + lag < size; ++i) {
          const double p = x[static_cast<size_t>(i)], q = y[static_cast<size_t>(i + lag)];
          ab += p * q, aa += p * p, bb += q * q;
        }
      }
      best = std::max(best, ab / std::sqrt(aa * bb));
    }
    return best;
  }
};

TEST_F(ResidualStaticsTest, TestDataShiftEveryTraceByTheStaticsListedInResidualsTxt) {
  WriteReflectionLine();
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  // residuals.txt is written before the name is asked, also when the name is cancelled.
  prompter_.QueueText(std::nullopt);
  bool error = false;
  RunNMOStack(AllShots(NMOStackMode::ResidualTestData), error);
  EXPECT_TRUE(error);
  EXPECT_EQ(ResidualLines().size(), static_cast<size_t>(g.LastShot + g.LastReceiver + 2));

  ASSERT_FALSE(Run(AllShots(NMOStackMode::ResidualTestData), "RES")) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.LastMessageText(), "stack finished for file " + Output("RES"));
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 0) << "no step recorded";
  const std::vector<std::string> lines = ResidualLines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(g.LastShot + g.LastReceiver + 2));
  EXPECT_EQ(lines[0], "ShotResiduals for shots: " + std::to_string(g.LastShot));
  EXPECT_EQ(lines[static_cast<size_t>(g.LastShot) + 1],
            "geophone residuals for receivers: " + std::to_string(g.LastReceiver));
  std::vector<int32_t> shots(1), receivers(1);
  for (int32_t s = 1; s <= g.LastShot; ++s) shots.push_back(std::stoi(lines[static_cast<size_t>(s)]));
  for (int32_t r = 1; r <= g.LastReceiver; ++r) {
    receivers.push_back(std::stoi(lines[static_cast<size_t>(g.LastShot + 1 + r)]));
  }
  for (const std::vector<int32_t>* list : {&shots, &receivers}) {
    for (size_t k = 1; k < list->size(); ++k) EXPECT_TRUE((*list)[k] >= -1 && (*list)[k] <= 2) << (*list)[k];
  }

  // The shot ensembles of this line are its traces in file order.
  const Profile shifted = Read(Output("RES"));
  ASSERT_EQ(shifted.Samples.size(), static_cast<size_t>(g.TraceCount));
  int32_t tracesMoved = 0;
  for (int32_t t = 1; t <= g.TraceCount; ++t) {
    const auto k = static_cast<size_t>(t);
    const int32_t shift = shots[static_cast<size_t>(g.ShotNumbers[k])] + receivers[static_cast<size_t>(g.ReceiverNumbers[k])];
    tracesMoved += shift != 0 ? 1 : 0;
    for (int32_t i = 1; i <= kSamples; ++i) {
      const int32_t from = i + shift >= 1 && i + shift <= kSamples ? i + shift : i;
      ASSERT_FLOAT_EQ(shifted.Samples[k - 1][static_cast<size_t>(i)], Reflections(t, from))
          << "trace " << t << " sample " << i << " shift " << shift;
    }
  }
  EXPECT_GT(tracesMoved, 0);
}

TEST_F(ResidualStaticsTest, WithoutASearchWindowTheCorrectionsWriteTheBytesOfThePlainOnes) {
  WriteReflectionLine(6);
  const struct {
    NMOStackMode plain, residual;
  } cases[] = {{NMOStackMode::NmoStack, NMOStackMode::ResidualNmoStack},
               {NMOStackMode::NmoCorrection, NMOStackMode::ResidualNmoCorrection}};
  for (const auto& c : cases) {
    shell::ReadDataFileHeader(line_);
    ASSERT_FALSE(Run(AllCmps(c.plain), "PLAIN")) << prompter_.LastMessageText();
    shell::ReadDataFileHeader(line_);
    ASSERT_FALSE(Run(AllCmps(c.residual, 0), "RESID")) << prompter_.LastMessageText();
    const std::string plain = Contents(Output("PLAIN"));
    EXPECT_GT(plain.size(), 1000U);
    EXPECT_EQ(Contents(Output("RESID")), plain) << static_cast<int>(c.residual);
    prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
    prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
  }
}

TEST_F(ResidualStaticsTest, TheCorrectionOfStaticsDataComesNearerTheStackOfTheCleanLine) {
  WriteReflectionLine();
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::NmoStack), "CLEAN"));
  const Profile clean = Read(Output("CLEAN"));
  shell::ReadDataFileHeader(line_);
  ASSERT_FALSE(Run(AllShots(NMOStackMode::ResidualTestData), "RES"));
  // The statics data in the place of the line, whose geometry and numbers they share.
  shell::ReadDataFileHeader(Output("RES"));
  shell::FileHeader.DataFileNames[1] = Output("RES");
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::NmoStack), "PLAIN"));
  const Profile plain = Read(Output("PLAIN"));
  shell::ReadDataFileHeader(Output("RES"));
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::ResidualNmoStack, 10), "CORR")) << prompter_.LastMessageText();
  const Profile corrected = Read(Output("CORR"));
  ASSERT_EQ(plain.Samples.size(), clean.Samples.size());
  ASSERT_EQ(corrected.Samples.size(), clean.Samples.size());
  const double withoutCorrection = Coefficient(plain, clean);
  const double withCorrection = Coefficient(corrected, clean);
  std::printf("correlation with the clean stack: mode 0 %.4f, mode 4 %.4f\n", withoutCorrection, withCorrection);
  EXPECT_GT(withCorrection, withoutCorrection);
}

// The lag search on a pilot with one spike: the corrected trace with spikes at the given
// samples, the half window, the lag found.
TEST(ResidualAlignmentTest, TheFirstLargestCorrelationWithinTheWindowGivesTheLag) {
  constexpr int32_t n = 21;  // centre 10
  struct Case {
    std::vector<int32_t> spikes;
    float range;  // samples of 1 ns
    int32_t lag;
  };
  const Case cases[] = {
      {{9}, 6, 2},       // pilot sample 11 = corrected sample 9 moved down by 2
      {{13, 9}, 6, -2},  // equal maxima at -2 and +2: the one nearer the window start
      {{13, 9}, 2, 0},   // both outside a window of one lag either side
      {{13}, 0, 0},      // no window: the centre alone
      {{1}, 1000, 10},   // a window beyond the buffer searches what lies within it
  };
  for (const Case& c : cases) {
    ResidualAlignment alignment(n, c.range, 1);
    std::vector<float> pilot(n + 1, 0.0F);
    pilot[11] = 3;
    alignment.SetPilot(pilot, 3);
    processing::FilterArray& corrected = alignment.Corrected();
    std::fill(corrected.begin(), corrected.end(), 0.0F);
    for (const int32_t s : c.spikes) corrected[static_cast<size_t>(s)] = 1;
    EXPECT_EQ(alignment.LagOf(), c.lag) << c.spikes.front() << " range " << c.range;
  }
}

// out[j] = the sum over k of reference[k] * trace[k + j - s] with 1 <= k + j - s <= n, in the
// order of k, over sqrt(terms) * scale.
std::vector<float> SummedInTurn(const processing::FilterArray& reference, const processing::FilterArray& trace,
                                int32_t n, float scale, bool oneSided) {
  std::vector<float> out(static_cast<size_t>(n) + 1, 0.0F);
  const int32_t s = oneSided ? 0 : n / 2;
  for (int32_t j = 1; j <= n; ++j) {
    double sum = 0;
    int32_t terms = 0;
    for (int32_t k = 1; k <= n; ++k) {
      if (k + j - s < 1 || k + j - s > n) continue;
      sum += static_cast<double>(reference[static_cast<size_t>(k)]) * trace[static_cast<size_t>(k + j - s)];
      ++terms;
    }
    const double divisor = std::sqrt(static_cast<double>(terms)) * scale;
    out[static_cast<size_t>(j)] = divisor > 0 ? static_cast<float>(sum / divisor) : 0.0F;
  }
  return out;
}

TEST(ResidualAlignmentTest, TheCorrelationOfSomeLagsHasTheValuesOfTheSumsInTurn) {
  auto reference = std::make_unique<processing::FilterArray>();
  auto trace = std::make_unique<processing::FilterArray>();
  auto all = std::make_unique<processing::FilterArray>();
  auto some = std::make_unique<processing::FilterArray>();
  constexpr int32_t n = 301;
  for (int32_t i = 1; i <= n; ++i) {
    (*reference)[static_cast<size_t>(i)] = static_cast<float>(std::sin(i * 0.37) * 100 + (i % 7));
    (*trace)[static_cast<size_t>(i)] = static_cast<float>(std::cos(i * 0.11) * 50 - (i % 5));
  }
  for (const bool oneSided : {false, true}) {
    SCOPED_TRACE(oneSided);
    const std::vector<float> expected = SummedInTurn(*reference, *trace, n, 2.5F, oneSided);
    int32_t q = n;
    processing::CorrelateWithReference(*reference, *trace, *all, n, q, 2.5F, oneSided);
    for (int32_t i = 1; i <= n; ++i) ASSERT_EQ((*all)[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << i;
    for (const auto& [first, last] : {std::pair{-5, 12}, std::pair{140, 161}, std::pair{290, 400}}) {
      std::fill(some->begin(), some->end(), -7.0F);
      q = n;
      processing::CorrelateWithReferenceAt(*reference, *trace, *some, n, q, 2.5F, oneSided, first, last);
      for (int32_t i = std::max(first, 1); i <= std::min(last, n); ++i) {
        EXPECT_EQ((*some)[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << i;
      }
      EXPECT_EQ((*some)[static_cast<size_t>(std::min(last, n) + 1)], -7.0F) << "the other places are left";
    }
  }
}

}  // namespace
}  // namespace velocity::residualtest
