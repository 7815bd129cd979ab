// Radiation of a double couple and layering checks on decoded traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/stratawave/tests/DeckTestSupport.h"
#include "engines/stratawave/tests/SeismogramTestSupport.h"

namespace stratawave {
namespace {

using testsupport::Card;
using testsupport::Decode;
using testsupport::DecodedTrace;
using testsupport::RunDeck;
using testsupport::SwitchCard;

// The cards after the source part: time window reduced with 5 km/s, cos**2 slowness tapers,
// band 0.5-30 Hz, Ricker signal of 0.1 s.
std::string TailCards() {
  return Card({"5.0", "-0.5"}) + "\n" + Card({"3.0", "4.5", "6.0", "25.0", "400"}) + "\n" +
         Card({"0.5", "1.0", "25.0", "30.0"}) + "\n" + Card({"0.004", "512", "0", "0", "0.1", "2.0"}) + "\n";
}

// A vertical strike-slip fault (strike 0, dip 90, slip 0) 0.5 km deep in a half-space, seen at
// 10 km in four azimuths.
std::string DoubleCoupleDeck() {
  return std::string("STRIKE SLIP\n") + SwitchCard({{10, 2}, {17, 1}, {18, 6}}) + "\n" +
         Card({"1", "0", "0", "0", "1"}, 5) + "\n" +
         Card({"0.0", "5.0", "200.0", "2.9", "100.0", "2.7"}) + "\n" + "\n" +
         Card({"0.0"}) + "\n" +
         Card({"0.0", "0.0", "0.5", "0.0", "1.0"}) + "\n" +
         Card({"0.0", "90.0", "0.0"}) + "\n" +
         Card({"", "", "", "", "4"}) + "\n" +
         Card({"10.0", "10.0", "10.0", "10.0"}) + "\n" +
         Card({"0.0", "45.0", "90.0", "135.0"}) + "\n" + TailCards();
}

float Largest(const DecodedTrace& t) {
  float m = 0.0f;
  for (float v : t.samples) m = std::max(m, std::fabs(v));
  return m;
}

TEST(SeismogramPhysics, StrikeSlipRadiatesPSvInFourLobes) {
  const auto run = RunDeck(DoubleCoupleDeck(), 4);
  ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
  const std::vector<DecodedTrace> traces = Decode(run.psv);
  ASSERT_EQ(traces.size(), 8u);
  // Records per azimuth: vertical, horizontal.
  const auto trace = [&](int azimuth, int component) -> const DecodedTrace& {
    const DecodedTrace& t = traces[2 * azimuth + component - 1];
    EXPECT_EQ(t.component, component);
    return t;
  };
  for (int component : {1, 2}) {
    const DecodedTrace &at0 = trace(0, component), &at45 = trace(1, component);
    const DecodedTrace &at90 = trace(2, component), &at135 = trace(3, component);
    const float peak = Largest(at45);
    ASSERT_GT(peak, 0.0f);
    const float codingStep = 2.0f * peak / (4.99f * 10000.0f);
    for (size_t j = 0; j < at45.samples.size(); ++j) {
      ASSERT_NEAR(at45.samples[j], -at135.samples[j], codingStep) << component << " " << j;
    }
    EXPECT_LT(Largest(at0), 1e-4f * peak) << component;
    EXPECT_LT(Largest(at90), 1e-4f * peak) << component;
  }
  // SH: two lobes turned by 45 degrees against those of P-SV.
  const std::vector<DecodedTrace> sh = Decode(run.sh);
  ASSERT_EQ(sh.size(), 4u);
  for (const DecodedTrace& t : sh) EXPECT_EQ(t.component, 3);
  const float peak = Largest(sh[0]);
  ASSERT_GT(peak, 0.0f);
  const float codingStep = 2.0f * peak / (4.99f * 10000.0f);
  for (size_t j = 0; j < sh[0].samples.size(); ++j) ASSERT_NEAR(sh[0].samples[j], -sh[2].samples[j], codingStep) << j;
  EXPECT_LT(Largest(sh[1]), 1e-4f * peak);
}

TEST(SeismogramPhysics, DoubleCoupleFilesDoNotDependOnTheThreadCount) {
  const auto one = RunDeck(DoubleCoupleDeck(), 1), many = RunDeck(DoubleCoupleDeck(), 8);
  ASSERT_EQ(Decode(one.sh).size(), 4u);
  EXPECT_EQ(one.psv, many.psv);
  EXPECT_EQ(one.sh, many.sh);
}

// An explosion 0.5 km deep in a layer over a layer over a half-space; `split` cuts the middle
// layer into two identical halves.
std::string LayeredDeck(bool split) {
  std::string layers = Card({"1.0", "4.0", "200.0", "2.3", "100.0", "2.4"}) + "\n";
  if (split) {
    layers += Card({"1.0", "5.0", "200.0", "2.9", "100.0", "2.6"}) + "\n" + Card({"1.0", "5.0", "200.0", "2.9", "100.0", "2.6"}) + "\n";
  } else {
    layers += Card({"2.0", "5.0", "200.0", "2.9", "100.0", "2.6"}) + "\n";
  }
  layers += Card({"0.0", "6.0", "200.0", "3.5", "100.0", "2.8"}) + "\n";
  return std::string("LAYERED\n") + SwitchCard({{10, 2}, {18, 6}, {20, 1}}) + "\n" +
         Card({"1", "0", "0", "0", "0"}, 5) + "\n" + Card({"0.5", "0.0"}) + "\n" + layers + "\n" +
         Card({"5.0", "20.0", "5.0", "0.0"}) + "\n" + TailCards();
}

TEST(SeismogramPhysics, SplittingALayerBelowTheSourceChangesNoTrace) {
  const std::vector<DecodedTrace> whole = Decode(RunDeck(LayeredDeck(false), 4).psv);
  const std::vector<DecodedTrace> split = Decode(RunDeck(LayeredDeck(true), 4).psv);
  ASSERT_EQ(whole.size(), 8u);
  ASSERT_EQ(split.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    const float peak = Largest(whole[i]);
    ASSERT_GT(peak, 0.0f);
    float worst = 0.0f;
    for (size_t j = 0; j < whole[i].samples.size(); ++j) {
      worst = std::max(worst, std::fabs(whole[i].samples[j] - split[i].samples[j]));
    }
    EXPECT_LE(worst, 1e-4f * peak) << "trace " << i;
  }
}

// The strike-slip source of DoubleCoupleDeck 0.5 km deep under the layer cards given (a VS of
// -1 makes a layer liquid), seen at 10 km in azimuths 0 (largest SH) and 45 (largest P-SV).
std::string DoubleCoupleUnder(const std::string& layers, const std::string& receiverDepth) {
  return std::string("WATER\n") + SwitchCard({{10, 2}, {17, 1}, {18, 6}}) + "\n" +
         Card({"1", "0", "0", "0", "1"}, 5) + "\n" + layers + "\n\n" + Card({receiverDepth}) + "\n" +
         Card({"0.0", "0.0", "0.5", "0.0", "1.0"}) + "\n" + Card({"0.0", "90.0", "0.0"}) + "\n" +
         Card({"", "", "", "", "2"}) + "\n" + Card({"10.0", "10.0"}) + "\n" + Card({"0.0", "45.0"}) + "\n" +
         TailCards();
}

// An explosion at depth `source` with receivers at depth `receivers`, at 5 and 10 km.
std::string ExplosionUnder(const std::string& layers, const std::string& source, const std::string& receivers) {
  return std::string("WATER\n") + SwitchCard({{10, 2}, {18, 6}, {20, 1}}) + "\n" +
         Card({"1", "0", "0", "0", "0"}, 5) + "\n" + Card({source, receivers}) + "\n" + layers + "\n\n" +
         Card({"5.0", "10.0", "5.0", "0.0"}) + "\n" + TailCards();
}

std::vector<float> Samples(const std::vector<DecodedTrace>& traces) {
  std::vector<float> all;
  for (const DecodedTrace& t : traces) all.insert(all.end(), t.samples.begin(), t.samples.end());
  return all;
}

// A liquid carries no shear motion: SH waves do not enter a water layer, whose top is a
// stress-free surface for them, and a source or receivers in the water give no SH.
TEST(SeismogramPhysics, WaterLayerCarriesNoShMotion) {
  const std::string solid = Card({"1.0", "4.0", "200.0", "2.3", "100.0", "2.4"}) + "\n";
  const std::string water = Card({"0.5", "1.5", "200.0", "-1.0", "", "1.0"}) + "\n";
  const std::string hard = Card({"0.0", "6.0", "200.0", "3.5", "100.0", "2.8"});
  const std::string soft = Card({"0.0", "5.0", "200.0", "2.9", "100.0", "2.6"});

  // Water between the source layer and the half-space: the SH traces do not see what lies
  // below the water, the P-SV traces do.
  const auto hardRun = RunDeck(DoubleCoupleUnder(solid + water + hard, "0.0"), 4);
  const auto softRun = RunDeck(DoubleCoupleUnder(solid + water + soft, "0.0"), 4);
  ASSERT_EQ(hardRun.exitCode, kRunCompleted) << hardRun.errors;
  const std::vector<DecodedTrace> sh = Decode(hardRun.sh);
  ASSERT_EQ(sh.size(), 2u);
  ASSERT_TRUE(std::isfinite(sh[0].maximum));
  EXPECT_GT(sh[0].maximum, 0.0f);
  EXPECT_EQ(Samples(sh), Samples(Decode(softRun.sh)));
  EXPECT_NE(Samples(Decode(hardRun.psv)), Samples(Decode(softRun.psv)));

  // Zero SH traces, still readable, beside whole P-SV traces.
  struct Case {
    const char* what;
    std::string deck;
  };
  const Case cases[] = {
      {"receivers in the water above the source", DoubleCoupleUnder(water + solid + hard, "0.3")},
      {"explosion and receivers in the water", ExplosionUnder(water + solid + hard, "0.1", "0.3")},
  };
  for (const Case& c : cases) {
    const auto run = RunDeck(c.deck, 4);
    ASSERT_EQ(run.exitCode, kRunCompleted) << c.what << run.errors;
    const std::vector<DecodedTrace> zero = Decode(run.sh);
    ASSERT_EQ(zero.size(), 2u) << c.what;
    for (const DecodedTrace& t : zero) EXPECT_EQ(t.maximum, 0.0f) << c.what;
    const std::vector<DecodedTrace> psv = Decode(run.psv);
    ASSERT_EQ(psv.size(), 4u) << c.what;
    for (const DecodedTrace& t : psv) EXPECT_TRUE(std::isfinite(t.maximum)) << c.what;
    EXPECT_GT(psv[0].maximum + psv[2].maximum, 0.0f) << c.what;
  }
}

}  // namespace
}  // namespace stratawave
