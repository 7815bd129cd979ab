// The sort of travel-time sets into shots: the order, shot numbers and deleted repeats equal
// those of the plain exchange passes on sets with equal keys and tolerance neighbours, the
// tolerance follows the size of the coordinates, and the zero times at the shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "modelling/TravelTimeSort.h"
#include "modelling/TravelTimeZeroTimes.h"
#include "modelling/tests/TravelTimeSortOracle.h"

namespace modelling {
namespace {

using picks::LineGraphValueRecord;
using picks::TotalLineGraphRecord;

// Z follows from Y by different factors, so useZ changes both the gaps and the receiver sums the
// passes compare: a source at Y 20 gets Z 10, a receiver at Y 21 gets Z 5.25.
LineGraphValueRecord Pick(double sx, double sy, double rx, double ry, double time, int32_t code = 0) {
  LineGraphValueRecord e{};
  e.SourceX = sx;
  e.SourceY = sy;
  e.SourceZ = sy * 0.5;
  e.ReceiverX = rx;
  e.ReceiverY = ry;
  e.ReceiverZ = ry * 0.25;
  e.Time = time;
  e.Code = code;
  return e;
}

TotalLineGraphRecord SetOf(std::vector<LineGraphValueRecord> entries) {
  TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

// Only the first count entries are compared, so anything behind them is ignored. Comparing bytes
// covers every field, and lets a NaN equal the same NaN, which == would not.
bool SameBytes(const TotalLineGraphRecord& a, int32_t countA, const TotalLineGraphRecord& b, int32_t countB) {
  if (countA != countB) return false;
  return std::memcmp(a.LineGraphValues.data(), b.LineGraphValues.data(),
                     static_cast<std::size_t>(countA) * sizeof(LineGraphValueRecord)) == 0;
}

// Shots at `sources` (some repeated, some within the tolerance of each other), each with
// receivers on a line, repeated receivers with equal and nearly equal times, several codes,
// shuffled.
TotalLineGraphRecord TiedSet(uint32_t seed, const std::vector<std::pair<double, double>>& sources) {
  std::mt19937 random(seed);
  std::vector<LineGraphValueRecord> entries;
  for (const auto& [sx, sy] : sources) {
    for (int r = 0; r < 12; ++r) {
      const double rx = sx + 2.0 * static_cast<double>(random() % 8);
      const double ry = sy + (random() % 3 == 0 ? 1.0 : 0.0);
      // The extra 1e-12 lies below the 1e-10 limit of the repeat check, so two picks that differ
      // only by it still count as repeats.
      const double time = 5.0 + static_cast<double>(random() % 4) + (random() % 5 == 0 ? 1e-12 : 0.0);
      LineGraphValueRecord e = Pick(sx, sy, rx, ry, time, static_cast<int32_t>(random() % 3));
      e.TraceNumber = static_cast<int32_t>(entries.size());  // tells equal picks apart
      entries.push_back(e);
    }
  }
  // The seed fixes both the picks and the shuffle, so a failing case can be run again from the
  // seed in its trace.
  std::shuffle(entries.begin(), entries.end(), random);
  return SetOf(std::move(entries));
}

// Runs both sorts over three source lists, six seeds and eight flag combinations, 144 runs in all.
// Each run must agree in count and in every byte, so the fast sort also has to reproduce where the
// exchange passes leave equal keys and chains of near neighbours.
TEST(TravelTimeSort, EqualsTheExchangePassesOnTiedKeysAndToleranceNeighbours) {
  // Around 500 the tolerance is 0.001: 500.0005 lies with 500.0, 500.003 does not.
  std::vector<std::pair<double, double>> classes = {
      {500.0, 20.0}, {500.0005, 20.0}, {500.003, 20.0}, {480.0, 20.0}, {500.0, 10.0}, {480.0, 20.0}, {500.0, 20.0}};
  // Sources each within the tolerance of the next but not of the one after: no classes.
  std::vector<std::pair<double, double>> chained = {{500.0, 20.0}, {500.0006, 20.0}, {500.0012, 20.0},
                                                          {510.0, 20.0}, {500.0006, 20.0}};
  // Many shots around 5000 (tolerance 0.01), several shot twice or 0.004 apart.
  std::vector<std::pair<double, double>> many;
  for (int k = 0; k < 30; ++k) many.emplace_back(5000.0 + 3.0 * (k % 11) + 0.004 * (k % 2), 40.0 + (k % 3));
  int32_t deleted = 0;
  for (const std::vector<std::pair<double, double>>* sources : {&classes, &chained, &many}) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      for (int flags = 0; flags < 8; ++flags) {
        // The three bits of flags are the three switches: 5 is binary 101, so renumber and useZ
        // are on and byCode is off.
        const bool renumber = (flags & 1) != 0;
        const bool byCode = (flags & 2) != 0;
        const bool useZ = (flags & 4) != 0;
        SCOPED_TRACE(::testing::Message() << sources->size() << " sources, seed " << seed
                                        << " renumber " << renumber << " byCode " << byCode << " useZ " << useZ);
        TotalLineGraphRecord fast = TiedSet(seed, *sources);
        TotalLineGraphRecord oracle = fast;
        // Without renumber the reference never writes ProfileNumber, so the 77 survives there and
        // the byte comparison demands the same of the fast sort.
        for (auto& e : fast.LineGraphValues) e.ProfileNumber = 77;
        for (auto& e : oracle.LineGraphValues) e.ProfileNumber = 77;
        int32_t fastCount = static_cast<int32_t>(fast.LineGraphValues.size());
        int32_t oracleCount = fastCount;
        SortTravelTimePoints(fast, fastCount, renumber, byCode, useZ);
        testsupport::ExchangeSortTravelTimePoints(oracle, oracleCount, renumber, byCode, useZ);
        // Each source gave 12 picks, so the difference is what this run deleted. The total checked
        // at the end shows that repeats really were deleted; without any, equal results would say
        // nothing about that step.
        deleted += static_cast<int32_t>(sources->size()) * 12 - fastCount;
        EXPECT_TRUE(SameBytes(fast, fastCount, oracle, oracleCount)) << fastCount << " against " << oracleCount;
      }
    }
  }
  EXPECT_GT(deleted, 20) << "the fixtures hold repeats";
}

// An ordering comparison with NaN is false, so an entry with such a coordinate has no fixed rank
// and its place depends on the sequence of exchanges. The fast sort must still arrive at the same
// bytes.
TEST(TravelTimeSort, CoordinatesThatAreNoNumbersKeepTheOrderOfThePasses) {
  TotalLineGraphRecord fast = TiedSet(3, {{500.0, 20.0}, {480.0, 20.0}, {500.0, 10.0}});
  fast.LineGraphValues[4].SourceX = std::nan("");
  fast.LineGraphValues[9].ReceiverY = std::nan("");
  // Copied after the NaNs are set, so both sorts start from the same input.
  TotalLineGraphRecord oracle = fast;
  int32_t fastCount = static_cast<int32_t>(fast.LineGraphValues.size());
  int32_t oracleCount = fastCount;
  SortTravelTimePoints(fast, fastCount, true, true, false);
  testsupport::ExchangeSortTravelTimePoints(oracle, oracleCount, true, true, false);
  EXPECT_TRUE(SameBytes(fast, fastCount, oracle, oracleCount));
}

TEST(TravelTimeSort, ShotsFollowTheToleranceOfTheCoordinates) {
  struct Case {
    double origin;
    int32_t shots;
  };
  // Sources 0.005 apart: two shots around 500 (tolerance 0.001), one around 5000 (0.01).
  for (const Case c : {Case{500, 2}, Case{5000, 1}}) {
    // The receivers differ, so neither pick is a repeat and both stay. The gap of 0.005 exceeds
    // 0.001 and opens shot 2 at 500, but lies within 0.01 at 5000, where both entries keep number
    // 1.
    TotalLineGraphRecord set = SetOf({Pick(c.origin, 0, c.origin + 10, 0, 4), Pick(c.origin + 0.005, 0, c.origin + 20, 0, 8)});
    int32_t count = 2;
    SortTravelTimePoints(set, count, true, false, false);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(set.LineGraphValues[1].ProfileNumber, c.shots) << c.origin;
  }
}

// Y ranks before X, so the source at X 20, Y 1 becomes shot 1, ahead of X 0 and X 10 at Y 5. Of
// the three picks at X 0, the two at receiver 30 differ by 1e-11 in time, so one goes.
TEST(TravelTimeSort, NumbersShotsBySourceYThenXAndDeletesRepeats) {
  TotalLineGraphRecord set = SetOf({Pick(10, 5, 30, 5, 7), Pick(0, 5, 30, 5, 9), Pick(20, 1, 25, 1, 3),
                                    Pick(0, 5, 30, 5, 9 + 1e-11), Pick(0, 5, 10, 5, 4)});
  int32_t count = 5;
  SortTravelTimePoints(set, count, true, false, false);
  ASSERT_EQ(count, 4) << "the pick at the same receiver within 1e-10 of its time is a repeat";
  const std::vector<std::pair<double, int32_t>> expected = {{20, 1}, {0, 2}, {0, 2}, {10, 3}};
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_EQ(static_cast<double>(set.LineGraphValues[static_cast<std::size_t>(i)].SourceX), expected[static_cast<std::size_t>(i)].first) << i;
    EXPECT_EQ(set.LineGraphValues[static_cast<std::size_t>(i)].ProfileNumber, expected[static_cast<std::size_t>(i)].second) << i;
  }
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[1].ReceiverX), 10) << "receivers in order within the shot";
}

// Receiver 10 has code 2 and so comes last, behind receivers 20 and 30 of code 1; by receiver
// alone it would lead.
TEST(TravelTimeSort, ByCodeOrdersTheShotByCodeBeforeReceivers) {
  TotalLineGraphRecord set = SetOf({Pick(0, 0, 10, 0, 1, 2), Pick(0, 0, 20, 0, 2, 1), Pick(0, 0, 30, 0, 3, 1)});
  int32_t count = 3;
  SortTravelTimePoints(set, count, true, true, false);
  const std::vector<double> receivers = {20, 30, 10};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(static_cast<double>(set.LineGraphValues[i].ReceiverX), receivers[i]);
}

// Time plays no part here: the picks with times 2 and 3 go because they share source and receiver
// with the first, whereas the sort would keep them for their different times.
TEST(TravelTimeSort, RemovesRepeatedPositionsAgainstTheLastKeptEntry) {
  TotalLineGraphRecord set = SetOf({Pick(0, 0, 10, 0, 1), Pick(0, 0, 10, 0, 2), Pick(0, 0, 10, 0, 3), Pick(0, 0, 20, 0, 4)});
  int32_t count = 4;
  RemoveRepeatedPositions(count, set);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[0].Time), 1);
  EXPECT_EQ(static_cast<double>(set.LineGraphValues[1].Time), 4);
}

// The pick at receiver 0 ends with time 0 instead of 0.7, and shot 2 gains an entry at 50, so four
// picks become five.
TEST(TravelTimeZeroTimes, EachShotGetsOneZeroTimeAtItsSource) {
  // Shot 1 has a pick at its source, shot 2 has none.
  TotalLineGraphRecord set = SetOf({Pick(0, 0, 10, 0, 5), Pick(0, 0, 0, 0, 0.7), Pick(50, 0, 40, 0, 6), Pick(50, 0, 30, 0, 9)});
  int32_t count = 4;
  SortTravelTimePoints(set, count, true, false, false);
  InsertZeroTravelTimes(set, count, 0, false);
  ASSERT_EQ(count, 5) << "the copy inserted for shot 1 goes again";
  int zeros = 0;
  for (int32_t i = 0; i < count; ++i) {
    const LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    if (static_cast<double>(e.ReceiverX) == e.SourceX) {
      ++zeros;
      EXPECT_EQ(static_cast<double>(e.Time), 0.0);
      EXPECT_EQ(e.Code, 0);
    }
  }
  EXPECT_EQ(zeros, 2);
}

}  // namespace
}  // namespace modelling
