// Whole runs that compute seismograms, checked on the decoded trace records.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/FourierTransform.h"
#include "engines/stratawave/ReflectivityMain.h"
#include "engines/stratawave/tests/DeckTestSupport.h"
#include "engines/stratawave/tests/SeismogramTestSupport.h"

namespace stratawave {
namespace {

using testsupport::Card;
using testsupport::SwitchCard;
using testsupport::Decode;
using testsupport::DecodedTrace;
using testsupport::DeckRun;
using testsupport::RunDeck;

// An explosive source 0.5 km deep in a homogeneous, attenuating half-space; receivers on the
// free surface at 5 to 20 km; Ricker signal of 0.1 s; time reduced with 5 km/s; slownesses
// under cos**2 tapers that leave the direct wave whole. The switches given add to ISS(10) = 2,
// ISS(18) = 6 (Ricker) and ISS(20) = 1 (depths given).
std::string HalfSpaceDeck(std::initializer_list<std::pair<int, int>> switches) {
  std::vector<std::pair<int, int>> all{{10, 2}, {18, 6}, {20, 1}};
  all.insert(all.end(), switches);
  return std::string("HALF-SPACE\n") + SwitchCard(all) + "\n" +
         Card({"1", "0", "0", "0", "0"}, 5) + "\n" +
         Card({"0.5", "0.0"}) + "\n" +
         Card({"0.0", "5.0", "200.0", "2.9", "100.0", "2.7"}) + "\n" +
         "\n" +
         Card({"5.0", "20.0", "5.0", "0.0"}) + "\n" +
         Card({"5.0", "-0.5"}) + "\n" +
         Card({"3.0", "4.5", "6.0", "25.0", "400"}) + "\n" +
         Card({"0.5", "1.0", "25.0", "30.0"}) + "\n" +
         Card({"0.004", "512", "0", "0", "0.1", "2.0"}) + "\n";
}

// Envelope of a real trace from its analytic signal.
std::vector<float> Envelope(const std::vector<float>& trace) {
  const int n = static_cast<int>(trace.size());
  int32_t m = 0;
  FindPowerOfTwo(n, m);
  std::vector<Complex> x(trace.begin(), trace.end());
  FastFourierTransform(m, x.data(), -1.0f);
  for (int k = n / 2 + 1; k < n; ++k) x[k] = 0.0f;
  for (int k = 1; k < n / 2; ++k) x[k] *= 2.0f;
  FastFourierTransform(m, x.data(), 1.0f);
  std::vector<float> envelope(n);
  for (int j = 0; j < n; ++j) envelope[j] = std::abs(x[j]) / static_cast<float>(n);
  return envelope;
}

// Lag (samples) of b behind a at the largest cross-correlation.
int CorrelationLag(const std::vector<float>& a, const std::vector<float>& b) {
  const int n = static_cast<int>(a.size());
  int best = 0;
  double bestValue = -1e300;
  for (int lag = -n / 2; lag <= n / 2; ++lag) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) {
      if (j + lag >= 0 && j + lag < n) sum += double(a[j]) * b[j + lag];
    }
    if (sum > bestValue) bestValue = sum, best = lag;
  }
  return best;
}

float DirectTime(float x) { return std::sqrt(x * x + 0.25f) / 5.0f; }

TEST(SeismogramRun, DirectWaveOfAnExplosionInAHalfSpaceArrivesOnTime) {
  const DeckRun run = RunDeck(HalfSpaceDeck({{15, 1}}), 4);
  ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
  EXPECT_NE(run.listing.find("CHECK NUMBER OF LAYERS"), std::string::npos);
  const std::vector<DecodedTrace> traces = Decode(run.psv);
  ASSERT_EQ(traces.size(), 8u);
  std::vector<const DecodedTrace*> vertical;
  for (size_t i = 0; i < traces.size(); ++i) {
    const DecodedTrace& t = traces[i];
    EXPECT_EQ(t.component, i % 2 == 0 ? 1 : 2);  // vertical then horizontal per distance
    EXPECT_FLOAT_EQ(t.distance, 5.0f * static_cast<float>(i / 2 + 1));
    EXPECT_NEAR(t.start, -0.5f + t.distance / 5.0f, 1e-4f);
    EXPECT_GT(t.maximum, 0.0f);
    if (t.component == 1) vertical.push_back(&t);
  }
  // An explosion radiates no SH: zero traces, still readable records.
  const std::vector<DecodedTrace> sh = Decode(run.sh);
  ASSERT_EQ(sh.size(), 4u);
  for (const DecodedTrace& t : sh) {
    EXPECT_EQ(t.component, 3);
    EXPECT_EQ(t.maximum, 0.0f);
  }
  const float dt = 0.004f, duration = 0.1f;
  for (size_t i = 0; i < vertical.size(); ++i) {
    const DecodedTrace& t = *vertical[i];
    const std::vector<float> envelope = Envelope(t.samples);
    const size_t peak = std::max_element(envelope.begin(), envelope.end()) - envelope.begin();
    EXPECT_NEAR(t.start + dt * static_cast<float>(peak), DirectTime(t.distance), duration / 4.0f) << t.distance;
    if (i == 0) continue;
    const DecodedTrace& previous = *vertical[i - 1];
    const float lag = dt * static_cast<float>(CorrelationLag(previous.samples, t.samples)) + t.start - previous.start;
    EXPECT_NEAR(lag, DirectTime(t.distance) - DirectTime(previous.distance), dt) << t.distance;
  }
}

TEST(SeismogramRun, ComponentSwitchChoosesTheRecords) {
  struct Case {
    int iss4;
    std::vector<int> components;
  };
  const Case cases[] = {{0, {1, 2}}, {1, {1}}, {2, {2}}};
  for (const Case& c : cases) {
    const DeckRun run = RunDeck(HalfSpaceDeck({{15, 1}, {4, c.iss4}}), 2);
    const std::vector<DecodedTrace> traces = Decode(run.psv);
    ASSERT_EQ(traces.size(), 4 * c.components.size()) << c.iss4;
    for (size_t i = 0; i < traces.size(); ++i) EXPECT_EQ(traces[i].component, c.components[i % c.components.size()]);
  }
  // SH only: no P-SV records.
  EXPECT_TRUE(Decode(RunDeck(HalfSpaceDeck({{15, 1}, {4, 3}}), 2).psv).empty());
}

TEST(SeismogramRun, ThreadCountDoesNotChangeTheFiles) {
  // Explosive, point and line source, each without and with the multiples between source and
  // receivers.
  for (const auto& [source, multiples] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 0}, {4, 1}}) {
    const std::string deck = HalfSpaceDeck({{17, source}, {21, multiples}});
    const DeckRun one = RunDeck(deck, 1), many = RunDeck(deck, 8);
    ASSERT_FALSE(Decode(one.psv).empty());
    EXPECT_EQ(one.psv, many.psv) << multiples;
    EXPECT_EQ(one.sh, many.sh) << multiples;
    EXPECT_EQ(one.listing, many.listing) << multiples;
  }
}

TEST(SeismogramRun, ZeroDistanceIsRefusedBeforeAnyOutput) {
  std::string deck = HalfSpaceDeck({});
  const std::string distances = Card({"5.0", "20.0", "5.0", "0.0"});
  deck.replace(deck.find(distances), distances.size(), Card({"0.0", "15.0", "5.0", "0.0"}));
  const DeckRun run = RunDeck(deck, 1);
  EXPECT_EQ(run.exitCode, kDeckRefused);
  EXPECT_NE(run.listing.find("LIES STRAIGHT ABOVE A SOURCE"), std::string::npos) << run.listing;
  EXPECT_EQ(run.psv, "");
  EXPECT_EQ(run.sh, "");
}

}  // namespace
}  // namespace stratawave
