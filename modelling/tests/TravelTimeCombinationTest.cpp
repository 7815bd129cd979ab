// The combination of forward and reverse travel-time curves on a planar two-layer synthetic:
// automatic combination with phantoming and extrapolation, the shot-number corrections and the
// range messages, gathering and finishing by hand with smoothing, balancing, and the branches of
// all shots from one pass against the route that asks for every shot number anew. No case
// changes the travel times it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeBranchTable.h"
#include "modelling/TravelTimeBranches.h"
#include "modelling/TravelTimeCombination.h"
#include "modelling/TravelTimeExtents.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Direct wave 500 m/s and refractor 2000 m/s at 10 m depth, in metres and ms.
constexpr double kDirectSlowness = 2.0;      // ms per m
constexpr double kRefractorSlowness = 0.5;   // ms per m
// With sin(ic) = 500 / 2000 = 0.25 this is 2 h cos(ic) / v1 = 40 * 0.9682, about 38.73 ms. The
// direct wave loses its lead where 2.0 x = 38.73 + 0.5 x, at about 25.8 m from the source.
const double kInterceptTime = 2 * 10 * std::sqrt(1 - 0.25 * 0.25) * kDirectSlowness;
// Shot n stands at kShotX[n - 1]. The positions are odd while PlanarShots puts its receivers at
// even metres, so a combined pick exactly at a shot position is never a copied reading: the
// combination must have made it.
constexpr double kShotX[] = {1, 51, 101, 151, 199};

// The refractor's line continued over all offsets, also where the direct wave arrives first. From
// shot 1 to shot 5 it gives 38.73 + 0.5 * 198 = 137.73 ms.
double RefractionTime(double sourceX, double receiverX) {
  return kInterceptTime + kRefractorSlowness * std::abs(receiverX - sourceX);
}

Entry Pick(double sourceX, double receiverX, double time, int32_t code, int32_t shot) {
  Entry e{};
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.Time = time;
  e.Code = code;
  e.ProfileNumber = shot;
  return e;
}

// From shot 1 at 1 m, receiver 26 gets the direct 50 ms (refracted 51.23) and code 1, and receiver
// 28 gets the refracted 52.23 ms (direct 54) and code 2. The layer 2 picks of a shot thus begin 27
// m from its source.
Entry SyntheticPick(int32_t shot, double sourceX, double receiverX) {
  Entry e{};
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.Distance = receiverX;
  const double direct = kDirectSlowness * std::abs(receiverX - sourceX);
  const double refracted = RefractionTime(sourceX, receiverX);
  e.Time = std::min(direct, refracted);
  e.Code = refracted < direct ? 2 : 1;  // the refractor's first arrivals are layer 2
  e.ProfileNumber = shot;
  return e;
}

// Five shots, receivers every 2 m from 0 to 200 m, sorted by shot and receiver.
picks::TotalLineGraphRecord PlanarShots() {
  picks::TotalLineGraphRecord set;
  set.LineGraphHeader.TimeDimension = "ms";
  set.LineGraphHeader.DistanceDimension = "METER";
  for (int32_t shot = 1; shot <= 5; ++shot) {
    for (int r = 0; r <= 200; r += 2) set.LineGraphValues.push_back(SyntheticPick(shot, kShotX[shot - 1], r));
  }
  return set;
}

// Header and picks are copied raw, so comparing two results finds a change in any field, not just
// in the times. This works only while both records are trivially copyable.
std::vector<unsigned char> Bytes(const picks::TotalLineGraphRecord& set) {
  std::vector<unsigned char> bytes(sizeof(set.LineGraphHeader) + set.LineGraphValues.size() * sizeof(Entry));
  std::memcpy(bytes.data(), &set.LineGraphHeader, sizeof(set.LineGraphHeader));
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!set.LineGraphValues.empty()) {
    std::memcpy(bytes.data() + sizeof(set.LineGraphHeader), set.LineGraphValues.data(),
                set.LineGraphValues.size() * sizeof(Entry));
  }
  return bytes;
}

// The branches as the combination's steps would ask for them one shot number at a time, each
// answer a pass over the whole set.
class ShotByShotBranches final : public ShotBranchSource {
 public:
  // The set and the view are kept by reference and must outlive this object. When the combination
  // works on the same view, what it changes there is seen by later calls of Ranges.
  ShotByShotBranches(const picks::TotalLineGraphRecord& set, int32_t count, int32_t layer,
                     const TravelTimeWindowState& view)
      : set_(set), count_(count), layer_(layer), view_(view) {}

  ShotBranchRanges Ranges(int32_t forwardShot, int32_t reverseShot) const override {
    return GetShotBranchRanges(set_, count_, forwardShot, reverseShot, layer_, view_);
  }

  // `shot` itself is not tested: from 12 upwards the first number asked for is 13. `direction`
  // must not be 0, and with steps of one the numbers stay within 1 to the largest shot number of
  // the set. A number that belongs to no shot is passed over because its range is not Found.
  std::optional<int32_t> NextShotWithBranch(int32_t shot, int32_t direction, bool forward) const override {
    const int32_t largest = Ranges(0, 0).MaxShotNumber;
    for (int32_t s = shot; direction < 0 ? s > 1 : s < largest;) {
      s += direction;
      const ShotBranchRanges r = Ranges(s, s);
      if ((forward ? r.Forward : r.Reverse).Found) return s;
    }
    return std::nullopt;
  }

 private:
  const picks::TotalLineGraphRecord& set_;
  int32_t count_;
  int32_t layer_;
  const TravelTimeWindowState& view_;
};

class TravelTimeCombinationTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    UseTravelTimes(PlanarShots());
  }

  // The set is taken by value, so a test can hand over combined_ and go on changing it without
  // touching the travel times. The count is set before the ranges are computed, because that call
  // reads it.
  void UseTravelTimes(picks::TotalLineGraphRecord set) {
    travelTimes_ = std::move(set);
    count_ = static_cast<int32_t>(travelTimes_.LineGraphValues.size());
    ComputeTravelTimeRanges(travelTimes_, count_, true, false, window_);
  }

  // A combination may replace the two shot numbers in window_, so a test that runs several cases
  // has to choose again before each one.
  void Choose(int32_t layer, int32_t forwardShot, int32_t reverseShot) {
    window_.ActLayerNumber = layer;
    window_.ForwardShotNumber = forwardShot;
    window_.ReverseShotNumber = reverseShot;
  }

  // The combination, checked to leave the travel times as they were.
  CombinationOutcome Generate(bool adjust) {
    // `adjust` true asks for the automatic combination with shifted and relabelled picks, false
    // for the picks gathered as they are. The bytes are taken before the call, so the check below
    // covers every test that generates through this helper, refused combinations included.
    const std::vector<unsigned char> before = Bytes(travelTimes_);
    const CombinationOutcome outcome =
        GenerateCombinedCurve(adjust, travelTimes_, count_, combined_, combinedCount_, window_, false);
    EXPECT_EQ(Bytes(travelTimes_), before) << "the travel times stay as they were";
    // The number of combined picks is held twice, in the vector and in the count, and both have to
    // agree after every outcome, also when the old set is kept.
    EXPECT_EQ(combinedCount_, static_cast<int32_t>(combined_.LineGraphValues.size()));
    return outcome;
  }

  std::vector<Entry> CombinedOfShot(int32_t shot) const {
    std::vector<Entry> picks;
    for (const Entry& e : combined_.LineGraphValues) {
      if (e.ProfileNumber == shot) picks.push_back(e);
    }
    return picks;
  }

  // The combined picks of `shot` lie on its refraction line everywhere between the two shots,
  // and exactly one reaches `oppositeX`.
  void ExpectOnRefractionLine(int32_t shot, double oppositeX) {
    // A direct arrival left in the result would fail here: for shot 1 at receiver 10 it is 18 ms,
    // against 43.23 ms on the refraction line. An ASSERT leaves only this helper, so the calling
    // test goes on after it.
    const std::vector<Entry> picks = CombinedOfShot(shot);
    ASSERT_FALSE(picks.empty());
    int reaching = 0;
    for (const Entry& e : picks) {
      SCOPED_TRACE("receiver " + std::to_string(static_cast<double>(e.ReceiverX)));
      EXPECT_EQ(static_cast<double>(e.SourceX), kShotX[shot - 1]);
      EXPECT_NEAR(static_cast<double>(e.Time), RefractionTime(kShotX[shot - 1], e.ReceiverX), 0.001);
      // Exact comparison is sound because the shot positions are whole metres. As no receiver
      // stands there, the pick that is counted comes from extrapolation or copying, and a second
      // one would mean that a repeated pick was not merged.
      reaching += static_cast<double>(e.ReceiverX) == oppositeX ? 1 : 0;
    }
    EXPECT_EQ(reaching, 1);
  }

  picks::TotalLineGraphRecord travelTimes_;
  int32_t count_ = 0;
  picks::TotalLineGraphRecord combined_;
  int32_t combinedCount_ = 0;
  TravelTimeWindowState window_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_ so that it is built later and destroyed earlier; in the other order
  // it would refer to a prompter that no longer exists.
  platform::ScopedPrompter scoped_{prompter_};
};

// Shots 1 and 5 are the outermost, so picks of shots 2 to 4 can contribute to both curves. They
// count as correct only if they were shifted onto the line of shot 1 or shot 5 and carry its
// number and source.
TEST_F(TravelTimeCombinationTest, CombinesTheRefractionLinesOfTheTwoShotsAndCarriesEachToTheOppositeShot) {
  Choose(2, 1, 5);
  ASSERT_EQ(Generate(true), CombinationOutcome::Combined);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(CombinedOfShot(1).size() + CombinedOfShot(5).size(), combined_.LineGraphValues.size())
      << "picks of other shots are relabelled";
  ExpectOnRefractionLine(1, kShotX[4]);
  ExpectOnRefractionLine(5, kShotX[0]);
  for (const Entry& e : combined_.LineGraphValues) {
    // Both limits are inclusive, since the extrapolated picks lie exactly on them. The receivers
    // at 0 and 200 m are outside and must not appear.
    EXPECT_GE(static_cast<double>(e.ReceiverX), kShotX[0]);
    EXPECT_LE(static_cast<double>(e.ReceiverX), kShotX[4]);
  }
}

TEST_F(TravelTimeCombinationTest, AForwardShotStartingFarFromItsSourceTakesTheSmallerShotsPicksAndACopyAtItsSource) {
  // Shot 2's refractor picks before 150 m are not assigned.
  for (Entry& e : travelTimes_.LineGraphValues) {
    // This clears receivers 52 to 148, so shot 2's forward layer 2 branch begins at 150 m, 99 m
    // from its source, and the gap has to be filled from shot 1.
    if (e.ProfileNumber == 2 && e.ReceiverX > kShotX[1] && e.ReceiverX < 150) e.Code = 0;
  }
  Choose(2, 2, 5);
  ASSERT_EQ(Generate(true), CombinationOutcome::Combined);
  const std::vector<Entry> forward = CombinedOfShot(2);
  // Shot 1's picks from 52 m on, shifted, and the copy at the source.
  for (const double x : {kShotX[1], 52.0, 100.0, 148.0}) {
    const auto at = std::find_if(forward.begin(), forward.end(),
                                 [x](const Entry& e) { return static_cast<double>(e.ReceiverX) == x; });
    ASSERT_NE(at, forward.end()) << x;
  }
  // Shot 1 reads 88.23 ms at 100 m and shot 2's line is at 63.23 ms there, so the borrowed picks
  // fit only after a shift of -25 ms, which is 0.5 ms/m over the 50 m between the sources. The
  // copy at 51 m must have the intercept time, 38.73 ms.
  ExpectOnRefractionLine(2, kShotX[4]);
}

struct ShotNumberCase {
  const char* name;
  int32_t layer;
  int32_t forwardShot;
  int32_t reverseShot;
  const char* message;
  int32_t correctedForward;
  int32_t correctedReverse;
};

// Shot 5 at 199 m has only receiver 200 on its forward side and shot 1 at 1 m only receiver 0 on
// its reverse side. Both are 1 m away and belong to layer 1, so these existing shots are replaced
// just like the numbers 7 and 9, which no shot has.
TEST_F(TravelTimeCombinationTest, AShotWithoutPicksOnItsSideIsReplacedAndTheCombinedSetKept) {
  const ShotNumberCase cases[] = {
      {"forward shot without forward picks", 2, 7, 5, "forward shotnumber wrong - automatically set to min.number", 1, 5},
      {"forward shot 5 has none either", 2, 5, 5, "forward shotnumber wrong - automatically set to min.number", 1, 5},
      {"reverse shot without reverse picks", 2, 1, 9, "Reverse shotnumber wrong - automatically set to max.number", 1, 5},
      {"shot 1 has no reverse picks of the layer", 2, 2, 1, "Reverse shotnumber wrong - automatically set to max.number", 2, 5},
      {"no pick of layer 3", 3, 1, 5, "no forward traveltimes assigned", 1, 5},
  };
  for (const ShotNumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    // Three blank picks stand for an earlier result. With an empty set the byte comparison below
    // could not tell keeping from clearing.
    combined_.LineGraphValues.assign(3, Entry{});
    combinedCount_ = 3;
    const std::vector<unsigned char> before = Bytes(combined_);
    Choose(c.layer, c.forwardShot, c.reverseShot);
    EXPECT_NE(Generate(true), CombinationOutcome::Combined);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(window_.ForwardShotNumber, c.correctedForward);
    EXPECT_EQ(window_.ReverseShotNumber, c.correctedReverse);
    EXPECT_EQ(Bytes(combined_), before);
  }
  // This reads what the last case left in the window, so the layer 3 case has to stay at the end
  // of the list.
  EXPECT_EQ(window_.MaxShotNumber, 0) << "layer 3: no reverse picks either";
}

// Here both shot numbers are valid, because each shot has layer 2 picks on its side, but one has
// none between the two sources. Unlike a wrong shot number, this leaves the combined set empty. In
// the first case the shots are in reverse order: shot 4's forward picks start at 178 m, outside 51
// to 151 m. In the second, shot 5 keeps its picks up to 150 m, while the range begins at 151 m.
TEST_F(TravelTimeCombinationTest, NoPickOfAShotBetweenTheTwoShotsEmptiesTheCombinedSet) {
  struct RangeCase {
    const char* message;
    int32_t forwardShot;
    int32_t reverseShot;
    std::function<bool(const Entry&)> unassigned;
  };
  const RangeCase cases[] = {
      {"no traveltimes for forward shotnumber within given range", 4, 2, [](const Entry&) { return false; }},
      {"no traveltimes for reverse shotnumber within given range", 4, 5,
       [](const Entry& e) { return e.ProfileNumber == 5 && e.ReceiverX >= kShotX[3]; }},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.message);
    // The set is built anew for each case, because clearing codes below would otherwise carry over
    // into the next one.
    UseTravelTimes(PlanarShots());
    for (Entry& e : travelTimes_.LineGraphValues) {
      if (c.unassigned(e)) e.Code = 0;
    }
    prompter_.Clear();
    Choose(2, c.forwardShot, c.reverseShot);
    EXPECT_EQ(Generate(true), CombinationOutcome::NothingFound);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(combinedCount_, 0);
  }
}

TEST_F(TravelTimeCombinationTest, GetAllGathersThePicksUnchangedAndFinishingRelabelsThemBySide) {
  Choose(2, 1, 5);
  ASSERT_EQ(Generate(false), CombinationOutcome::Combined);
  bool otherShots = false;
  for (const Entry& e : combined_.LineGraphValues) {
    // A gathered pick must equal some travel time in all its bytes, so a shifted time or a new
    // shot number fails.
    const auto same = std::find_if(travelTimes_.LineGraphValues.begin(), travelTimes_.LineGraphValues.end(),
                                   [&](const Entry& t) { return std::memcmp(&t, &e, sizeof(Entry)) == 0; });
    EXPECT_NE(same, travelTimes_.LineGraphValues.end()) << "gathered unchanged";
    otherShots = otherShots || (e.ProfileNumber != 1 && e.ProfileNumber != 5);
  }
  EXPECT_TRUE(otherShots);

  // Finishing works in place on the gathered set: it relabels by side, merges repeated receivers
  // and extrapolates. The first flag selects the median and is off here, so groups become their
  // mean.
  ASSERT_TRUE(CompleteManualCombination(combined_, combinedCount_, window_, false, false));
  EXPECT_TRUE(prompter_.Messages().empty());
  for (const Entry& e : combined_.LineGraphValues) {
    // The copies carried to a shot's own source lie on neither side.
    const double side = BranchSideValue(e);
    const int32_t shot = e.ProfileNumber;
    // For side 0 the expected number is the pick's own, so this line accepts it and the next one
    // still demands shot 1 or 5.
    EXPECT_EQ(shot, side > 0 ? 1 : side < 0 ? 5 : shot);
    EXPECT_TRUE(shot == 1 || shot == 5);
    EXPECT_EQ(static_cast<double>(e.SourceX), kShotX[shot - 1]);
  }
  // The picks of shots 1 and 2 at 100 m, now one group of shot 1, give one pick of their mean.
  const std::vector<Entry> forward = CombinedOfShot(1);
  // The times are 88.23 and 63.23 ms, so the mean is 75.73 ms. Gathering by hand does not shift
  // shot 2's picks, which is why the result is not on shot 1's line.
  const double mean = (RefractionTime(kShotX[0], 100) + RefractionTime(kShotX[1], 100)) / 2;
  EXPECT_EQ(std::count_if(forward.begin(), forward.end(),
                          [&](const Entry& e) {
                            return static_cast<double>(e.ReceiverX) == 100 && std::abs(e.Time - mean) < 1e-9;
                          }),
            1);
  EXPECT_TRUE(std::any_of(forward.begin(), forward.end(),
                          [](const Entry& e) { return static_cast<double>(e.ReceiverX) == kShotX[4]; }))
      << "extrapolated to the reverse shot";
}

// Shot 1 at 0 m and shot 2 at 100 m along x, layer 2, times given per receiver.
picks::TotalLineGraphRecord TwoShotCurve(const std::vector<std::pair<double, double>>& forward,
                                         const std::vector<std::pair<double, double>>& reverse) {
  picks::TotalLineGraphRecord set;
  for (const auto& [x, t] : forward) set.LineGraphValues.push_back(Pick(0, x, t, 2, 1));
  for (const auto& [x, t] : reverse) set.LineGraphValues.push_back(Pick(100, x, t, 2, 2));
  return set;
}

TEST_F(TravelTimeCombinationTest, RepeatedPicksBecomeTheMiddleTimeOrTheMeanOfTheirGroup) {
  struct SmoothCase {
    bool median;
    double expected;
  };
  // The group at 50 m holds 3, 10 and 5 in this order. Sorted, the middle is 5, while the mean is
  // 18 / 3 = 6. Taking the middle entry without sorting would give 10, so the order of the input
  // matters to the test.
  for (const SmoothCase c : {SmoothCase{true, 5.0}, SmoothCase{false, 6.0}}) {
    SCOPED_TRACE(c.median ? "median fit" : "mean");
    combined_ = TwoShotCurve({{0, 0}, {50, 3}, {50, 10}, {50, 5}, {100, 20}}, {{0, 20}, {100, 0}});
    combinedCount_ = static_cast<int32_t>(combined_.LineGraphValues.size());
    UseTravelTimes(combined_);
    Choose(2, 1, 2);
    ASSERT_TRUE(CompleteManualCombination(combined_, combinedCount_, window_, c.median, false));
    const std::vector<Entry> forward = CombinedOfShot(1);
    const auto at50 = std::count_if(forward.begin(), forward.end(), [&](const Entry& e) {
      return static_cast<double>(e.ReceiverX) == 50 && static_cast<double>(e.Time) == c.expected;
    });
    EXPECT_EQ(at50, 1) << "one pick of the group remains, with the group's time";
  }
}

TEST_F(TravelTimeCombinationTest, FinishingASetWithoutReversePicksChangesNothing) {
  // The receivers are out of order and 50 m occurs twice, so sorting or merging before the missing
  // reverse side is noticed would show in the bytes.
  combined_ = TwoShotCurve({{50, 3}, {30, 10}, {50, 5}}, {});
  combinedCount_ = 3;
  UseTravelTimes(combined_);
  Choose(2, 1, 2);
  const std::vector<unsigned char> before = Bytes(combined_);
  EXPECT_FALSE(CompleteManualCombination(combined_, combinedCount_, window_, true, false));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no forward and/or reverse traveltimes found"});
  EXPECT_EQ(Bytes(combined_), before);
  EXPECT_EQ(combinedCount_, 3);
}

TEST_F(TravelTimeCombinationTest, BalancingMovesBothMaximaHalfTheirDifference) {
  // Maximum forward time 10 ms, maximum reverse 14 ms; shot 2 also has a forward pick beyond it.
  combined_ = TwoShotCurve({{0, 0}, {50, 5}, {100, 10}}, {{0, 14}, {50, 7}, {100, 0}});
  combined_.LineGraphValues.push_back(Pick(100, 110, 3, 2, 2));
  combinedCount_ = static_cast<int32_t>(combined_.LineGraphValues.size());
  UseTravelTimes(combined_);
  Choose(2, 1, 2);
  // Half the difference is (14 - 10) / 2 = 2 ms: forward picks gain 2 and reverse picks lose 2, so
  // both maxima become 12. The reverse pick at its source goes to -2, as times are not held at
  // zero.
  BalanceCombinedCurve(combined_, combinedCount_, window_, false);
  std::vector<double> forward, reverse;
  // The split is by shot number, not by side, so shot 2's forward pick at 110 m ends up last in
  // the reverse list with its 3 ms.
  for (const Entry& e : combined_.LineGraphValues) (e.ProfileNumber == 1 ? forward : reverse).push_back(e.Time);
  EXPECT_EQ(forward, (std::vector<double>{2, 7, 12}));
  EXPECT_EQ(reverse, (std::vector<double>{12, 5, -2, 3})) << "shot 2's forward pick stays";
}

// Shots with gaps in their numbers, shots without picks of a layer or of a side, random codes
// and receivers: the combination with the branches of all shots from one pass equals the one
// that asks for every shot number anew.
TEST_F(TravelTimeCombinationTest, BranchesFromOnePassGiveTheSameCombinationAsAskingShotByShot) {
  // The seed is fixed and numbers are reduced with %, because the standard defines the output of
  // mt19937 but not that of the distributions. The same set therefore arises on every platform.
  std::mt19937 random(144);
  picks::TotalLineGraphRecord set;
  for (int32_t shot = 1; shot <= 40; ++shot) {
    // Leaves out 3, 10, 17, 24, 31 and 38. None of them is a chosen shot below, but the search for
    // neighbours has to step over them.
    if (shot % 7 == 3) continue;  // numbers without a shot
    const double sourceX = 5.0 * shot + static_cast<double>(random() % 3);
    for (int r = 0; r < 24; ++r) {
      const double receiverX = static_cast<double>(random() % 220);
      const double time = 10 + 0.4 * std::abs(receiverX - sourceX) + static_cast<double>(random() % 5);
      const int32_t layer = static_cast<int32_t>(random() % 4);
      // Codes run from -3 to 3; layer 0 gives code 0 for either sign, a pick without a layer.
      const int32_t code = random() % 2 == 0 ? layer : -layer;
      set.LineGraphValues.push_back(Pick(sourceX, receiverX, time, code, shot));
    }
  }
  UseTravelTimes(set);
  int combined = 0;
  for (const bool adjust : {true, false}) {
    for (const int32_t layer : {1, 2, 3}) {
      for (const auto& [forwardShot, reverseShot] : {std::pair{2, 39}, std::pair{12, 30}, std::pair{20, 21}}) {
        SCOPED_TRACE(std::to_string(layer) + ": " + std::to_string(forwardShot) + "-" + std::to_string(reverseShot));
        Choose(layer, forwardShot, reverseShot);
        // The copy is taken after Choose and before either run, so both routes start from the same
        // window and shot numbers corrected by one do not reach the other.
        TravelTimeWindowState byShot = window_;
        picks::TotalLineGraphRecord expected;
        int32_t expectedCount = 0;
        const ShotByShotBranches shotByShot(travelTimes_, count_, layer, byShot);
        const CombinationOutcome expectedOutcome =
            GenerateCombinedCurve(adjust, shotByShot, travelTimes_, count_, expected, expectedCount, byShot, false);
        ASSERT_EQ(Generate(adjust), expectedOutcome);
        EXPECT_EQ(combinedCount_, expectedCount);
        EXPECT_EQ(Bytes(combined_), Bytes(expected));
        combined += expectedOutcome == CombinationOutcome::Combined ? 1 : 0;
      }
    }
  }
  // Two refused combinations with empty sets would also be equal. Of the 18 cases at least 6 must
  // produce a curve, so that the comparison has picks to compare.
  EXPECT_GE(combined, 6) << "most cases combine";
}

}  // namespace
}  // namespace modelling
