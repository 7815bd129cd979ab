// The sums of the prestack migration on small hand-made columns: pairs that do not contribute,
// the fold, the smoothing window, the semblance, the offset rules and the Kirchhoff weights; and
// the line geometry read from the trace headers.
#include "processing/steps/PrestackSums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "processing/steps/PrestackGeometry.h"

namespace processing {
namespace {

// A depth axis of 20 samples 0.1 m apart over an input of 40 samples 1 ns apart, columns 0.5 m
// apart from 0, a velocity of 0.1 m/ns.
constexpr int32_t kSamples = 20;
constexpr int32_t kInputSamples = 40;

PrestackAxis DepthAxis() {
  return {.Samples = kSamples, .Start = 0, .Increment = 0.1, .InputSamples = kInputSamples, .InputStart = 0,
          .InputIncrement = 1};
}

PrestackRules Rules() {
  PrestackRules rules;
  rules.Dx = 0.5;
  return rules;
}

// An input trace of samples value(k) (0 outside 1..kInputSamples) shot at column cs, recorded at
// column cr (grid positions (c - 1) x 0.5).
struct Trace {
  std::vector<float> samples;
  int32_t shotColumn = 1;
  int32_t receiverColumn = 1;
};

Trace MakeTrace(int32_t shotColumn, int32_t receiverColumn, float (*value)(int32_t)) {
  Trace t{std::vector<float>(kInputSamples + 2, 0.0F), shotColumn, receiverColumn};
  for (int32_t k = 1; k <= kInputSamples; ++k) t.samples[static_cast<size_t>(k)] = value(k);
  return t;
}

float Ramp(int32_t k) { return static_cast<float>(k); }

// Column w summed from `traces` in two parts (samples 1..7 and 8..20) and finished.
PrestackColumn Migrate(const PrestackRules& rules, const std::vector<Trace>& traces, int32_t w,
                       bool offsetAccepted = true) {
  const PrestackAxis axis = DepthAxis();
  static const std::vector<float> velocities(kSamples + 1, 0.1F);
  PrestackColumn column;
  column.Number = w;
  column.X = (w - 1) * rules.Dx;
  column.Velocities = velocities.data();
  column.Clear(kSamples, rules.Semblance);
  std::vector<int32_t> surface;
  for (const Trace& t : traces) {
    surface.push_back(t.shotColumn);
    surface.push_back(t.receiverColumn);
  }
  std::vector<PrestackInput> inputs;
  for (size_t j = 0; j < traces.size(); ++j) {
    inputs.push_back({.Samples = traces[j].samples.data(),
                      .ShotSlot = static_cast<int32_t>(2 * j),
                      .ReceiverSlot = static_cast<int32_t>(2 * j + 1),
                      .ShotX = (traces[j].shotColumn - 1) * rules.Dx,
                      .ReceiverX = (traces[j].receiverColumn - 1) * rules.Dx,
                      .OffsetAccepted = offsetAccepted});
  }
  AddToPrestackColumn(axis, rules, surface, inputs, {.First = 1, .Last = 7}, column);
  AddToPrestackColumn(axis, rules, surface, inputs, {.First = 8, .Last = kSamples}, column);
  FinishPrestackColumn(axis, rules, column);
  return column;
}

// The input sample that output sample f of column w takes from a trace shot at column cs and
// recorded at cr: Round((tau_s + tau_r) / 1 ns) + 1 along straight rays at 0.1 m/ns.
int32_t SampleFrom(int32_t w, int32_t cs, int32_t cr, int32_t f) {
  const double z = (f - 1) * 0.1;
  const auto tau = [&](int32_t c) { return std::sqrt(z * z + 0.25 * (w - c) * (w - c)) / 0.1; };
  return static_cast<int32_t>(std::nearbyint(tau(cs) + tau(cr))) + 1;
}

TEST(PrestackSumsTest, ASingleTraceOnTheColumnGivesItsSamplesUndividedAndNothingWhereTimesAreZero) {
  // Shot and receiver on column 3: sample 1 (depth 0) has one-way times 0 and takes nothing;
  // below it every sample takes one input sample, fold 1, not divided.
  const PrestackColumn column = Migrate(Rules(), {MakeTrace(3, 3, Ramp)}, 3);
  EXPECT_EQ(column.Out[1], 0.0F);
  EXPECT_EQ(column.Fold[1], 0);
  for (int32_t f = 2; f <= kSamples; ++f) {
    EXPECT_EQ(column.Fold[static_cast<size_t>(f)], 1) << f;
    EXPECT_EQ(column.Out[static_cast<size_t>(f)], static_cast<float>(SampleFrom(3, 3, 3, f))) << f;
  }
}

TEST(PrestackSumsTest, RulesOfTheContributions) {
  struct Case {
    const char* what;
    PrestackRules rules;
    std::vector<Trace> traces;
    int32_t column;
    bool offsetAccepted;
    // Expected output and fold of sample 10 (depth 0.9 m).
    float out;
    int32_t fold;
  };
  PrestackRules kirchhoff = Rules();
  kirchhoff.Kirchhoff = true;
  PrestackRules offset2 = Rules();
  offset2.OffsetRestriction = 1;
  offset2.MinOffset = 0;
  offset2.MaxOffset = 1.0;
  PrestackRules smooth = Rules();
  smooth.Window = 2;
  PrestackRules narrow = Rules();
  narrow.AdaptWidth = true;
  narrow.MaxAngle = 10 * M_PI / 180;
  const float a = static_cast<float>(SampleFrom(3, 3, 3, 10));
  const float b = static_cast<float>(SampleFrom(3, 1, 5, 10));
  // Kirchhoff: cos of the angle of H = |x - xs| + |x - xr| over Z = 2 z.
  const float weight = static_cast<float>(1.8 / std::sqrt(1.8 * 1.8 + 2.0 * 2.0));
  const Case cases[] = {
      {"two traces are divided by the fold", Rules(), {MakeTrace(3, 3, Ramp), MakeTrace(1, 5, Ramp)}, 3, true,
       (a + b) / 2, 2},
      {"Kirchhoff: shot and receiver on the column weigh 1", kirchhoff, {MakeTrace(3, 3, Ramp)}, 3, true, a, 1},
      {"Kirchhoff: off the column the cosine", kirchhoff, {MakeTrace(1, 5, Ramp)}, 3, true, b * weight, 1},
      {"offset2 keeps shot and receiver within the maximum from the column", offset2, {MakeTrace(1, 5, Ramp)}, 3,
       true, b, 1},
      {"offset2 refuses a receiver 1.5 m from the column", offset2, {MakeTrace(3, 6, Ramp)}, 3, true, 0, 0},
      {"offset1 refuses the trace's offset", Rules(), {MakeTrace(2, 4, Ramp)}, 3, false, 0, 0},
      {"the angle aperture refuses steep rays", narrow, {MakeTrace(1, 5, Ramp)}, 3, true, 0, 0},
      {"the angle aperture keeps vertical rays", narrow, {MakeTrace(3, 3, Ramp)}, 3, true, a, 1},
      // Samples 8, 9 and 10 each add their own sample and the one and two after it in the
      // input; sample 10 receives k(10), k(9) + 1 and k(8) + 2.
      {"the smoothing window adds the samples after each contribution", smooth, {MakeTrace(3, 3, Ramp)}, 3, true,
       static_cast<float>(SampleFrom(3, 3, 3, 10) + SampleFrom(3, 3, 3, 9) + 1 + SampleFrom(3, 3, 3, 8) + 2), 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PrestackColumn column = Migrate(k.rules, k.traces, k.column, k.offsetAccepted);
    EXPECT_NEAR(column.Out[10], k.out, 1e-5 * std::max(1.0F, std::abs(k.out)));
    EXPECT_EQ(column.Fold[10], k.fold);
  }
}

TEST(PrestackSumsTest, PartsOfAnySizeGiveTheWholeColumnsSums) {
  PrestackRules rules = Rules();
  rules.Window = 3;
  rules.Stretch = 1.5F;
  rules.Semblance = true;
  rules.Kirchhoff = true;
  const std::vector<Trace> traces = {MakeTrace(1, 5, Ramp), MakeTrace(3, 3, [](int32_t k) { return std::sin(0.7F * k); }),
                                     MakeTrace(2, 6, Ramp)};
  const PrestackColumn two = Migrate(rules, traces, 3);
  // The same column in one part and in parts of one sample.
  for (const int32_t size : {kSamples, 1}) {
    const PrestackAxis axis = DepthAxis();
    const std::vector<float> velocities(kSamples + 1, 0.1F);
    PrestackColumn column;
    column.Number = 3;
    column.X = 1.0;
    column.Velocities = velocities.data();
    column.Clear(kSamples, true);
    const std::vector<int32_t> surface = {1, 5, 3, 3, 2, 6};
    std::vector<PrestackInput> inputs;
    for (size_t j = 0; j < traces.size(); ++j) {
      inputs.push_back({.Samples = traces[j].samples.data(), .ShotSlot = static_cast<int32_t>(2 * j),
                        .ReceiverSlot = static_cast<int32_t>(2 * j + 1),
                        .ShotX = (traces[j].shotColumn - 1) * 0.5, .ReceiverX = (traces[j].receiverColumn - 1) * 0.5});
    }
    for (int32_t first = 1; first <= kSamples; first += size) {
      AddToPrestackColumn(axis, rules, surface, inputs, {.First = first, .Last = std::min(first + size - 1, kSamples)},
                          column);
    }
    FinishPrestackColumn(axis, rules, column);
    EXPECT_EQ(column.Out, two.Out) << size;
    EXPECT_EQ(column.Fold, two.Fold) << size;
  }
}

TEST(PrestackSumsTest, TheSemblanceWeighsTheColumnUnlessItsDenominatorIsZero) {
  PrestackRules rules = Rules();
  rules.Semblance = true;
  const PrestackRules plain = Rules();
  // A ramp and a constant 10: sample f weighs (a + 10)^2 / (2 (a^2 + 100)) over the largest of
  // these, a being the ramp's sample it takes.
  const std::vector<Trace> traces = {MakeTrace(3, 3, Ramp), MakeTrace(3, 3, [](int32_t) { return 10.0F; })};
  const PrestackColumn weighted = Migrate(rules, traces, 3);
  const PrestackColumn unweighted = Migrate(plain, traces, 3);
  std::vector<double> semblance(kSamples + 1, 0.0);
  double largest = 0;
  for (int32_t f = 2; f <= kSamples; ++f) {
    const double a = SampleFrom(3, 3, 3, f);
    semblance[static_cast<size_t>(f)] = (a + 10) * (a + 10) / (2 * (a * a + 100));
    largest = std::max(largest, semblance[static_cast<size_t>(f)]);
  }
  for (int32_t f = 2; f <= kSamples; ++f) {
    EXPECT_NEAR(weighted.Out[static_cast<size_t>(f)],
                unweighted.Out[static_cast<size_t>(f)] * semblance[static_cast<size_t>(f)] / largest, 1e-4) << f;
  }

  // Every contribution lands on a zero sample, so the denominator is 0; the window adds the
  // samples after them, which are 1: the column keeps its sums.
  rules.Window = 1;
  PrestackRules window = plain;
  window.Window = 1;
  std::vector<Trace> zeros = {MakeTrace(3, 3, [](int32_t) { return 1.0F; }), MakeTrace(3, 3, [](int32_t) { return 1.0F; })};
  for (Trace& t : zeros) {
    for (int32_t f = 2; f <= kSamples; ++f) t.samples[static_cast<size_t>(SampleFrom(3, 3, 3, f))] = 0;
  }
  const PrestackColumn zeroDenominator = Migrate(rules, zeros, 3);
  const PrestackColumn same = Migrate(window, zeros, 3);
  EXPECT_EQ(zeroDenominator.Out, same.Out);
  float total = 0;
  for (const float x : same.Out) total += x;
  EXPECT_GT(total, 0) << "the window added samples";
}

TEST(PrestackSumsTest, WithoutAWindowEveryContributionIsOneSample) {
  PrestackRules rules = Rules();
  rules.Window = 0;
  rules.Stretch = 3;
  const PrestackColumn column = Migrate(rules, {MakeTrace(3, 3, Ramp)}, 3);
  for (int32_t f = 2; f <= kSamples; ++f) {
    EXPECT_EQ(column.Out[static_cast<size_t>(f)], static_cast<float>(SampleFrom(3, 3, 3, f))) << f;
  }
}

// Headers of `count` traces: ensemble, shot (x, y, z) and receiver (x, y, z) of trace j.
std::vector<shell::TTraceHeader> Headers(int32_t count, void (*set)(int32_t, shell::TTraceHeader&)) {
  std::vector<shell::TTraceHeader> headers(static_cast<size_t>(count));
  for (int32_t j = 1; j <= count; ++j) {
    shell::TTraceHeader& h = headers[static_cast<size_t>(j - 1)];
    h = {};
    set(j, h);
  }
  return headers;
}

TEST(PrestackGeometryTest, LinesAreToldFromTheirHeaders) {
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped(prompter);
  struct Case {
    const char* what;
    void (*set)(int32_t, shell::TTraceHeader&);
    bool identified;
    bool shotLine;
    bool receiverLine;
    float receiver3;  // the receiver coordinate of trace 3
  };
  const Case cases[] = {
      {"shot gathers on the surface",
       [](int32_t j, shell::TTraceHeader& h) {
         h.EnsembleNumber = (j - 1) / 4;
         h.ShotX = h.EnsembleNumber;
         h.RecX = 0.5 * j;
         h.RecZ = 0.1 * j;
       },
       true, false, false, 1.5F},
      {"a borehole receiver line: x constant within ensembles, receiver z varying",
       [](int32_t j, shell::TTraceHeader& h) {
         h.EnsembleNumber = (j - 1) / 4;
         h.ShotX = h.EnsembleNumber;
         h.RecX = 10;
         h.RecZ = -0.25 * j;
       },
       true, false, true, -0.75F},
      {"receiver y wins over z",
       [](int32_t j, shell::TTraceHeader& h) {
         h.EnsembleNumber = 1;
         h.RecY = 2.0 * j;
         h.RecZ = -0.25 * j;
       },
       true, false, true, 6.0F},
      {"shots in y and receivers in z cannot be told apart",
       [](int32_t j, shell::TTraceHeader& h) {
         h.EnsembleNumber = 1;
         h.ShotY = j;
         h.RecZ = -0.25 * j;
       },
       false, false, false, 0},
      {"crosshole: shots and receivers in z",
       [](int32_t j, shell::TTraceHeader& h) {
         h.EnsembleNumber = (j - 1) / 4;
         h.ShotZ = -1.0 * h.EnsembleNumber;
         h.RecX = 5;
         h.RecZ = -0.25 * j;
       },
       true, true, true, -0.75F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter.Clear();
    PrestackLine line;
    ASSERT_EQ(IdentifyPrestackLine(Headers(12, c.set), {}, line), c.identified);
    if (!c.identified) {
      EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"the identification of the shot/receiver lines was not "
                                                                  "possible because both y- and z-coordinates of the "
                                                                  "shots/receivers vary - please check"});
      continue;
    }
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(line.ShotLine, c.shotLine);
    EXPECT_EQ(line.ReceiverLine, c.receiverLine);
    EXPECT_EQ(line.Traces[3].Receiver, c.receiver3);
  }
}

TEST(PrestackGeometryTest, AConstantOffsetLinePlacesShotAndReceiverHalfTheDistanceEitherSide) {
  const std::vector<shell::TTraceHeader> headers = Headers(5, [](int32_t j, shell::TTraceHeader& h) {
    h.EnsembleNumber = j;
    h.RecZ = j;  // elevations of the receivers, taken as topography
  });
  PrestackLine line;
  ASSERT_TRUE(IdentifyPrestackLine(headers,
                                   {.ConstantOffset = true, .ProfileStart = 10, .TraceIncrement = 0.5, .SRDistance = 1,
                                    .Topography = 4},
                                   line));
  EXPECT_FALSE(line.ShotLine);
  EXPECT_FALSE(line.ReceiverLine) << "the receiver elevations vary, but the positions differ within ensemble 1";
  EXPECT_FLOAT_EQ(line.Traces[3].ShotX, 11.5F);
  EXPECT_FLOAT_EQ(line.Traces[3].ReceiverX, 10.5F);
  EXPECT_EQ(line.Traces[3].Ensemble, 1);
  EXPECT_DOUBLE_EQ(line.MinX, 9.5);
  EXPECT_DOUBLE_EQ(line.MaxX, 12.5);
  ASSERT_EQ(line.HeaderTopography.size(), 5U);
  EXPECT_DOUBLE_EQ(line.HeaderTopography[2].Z, -3) << "depths/header";
}

}  // namespace
}  // namespace processing
