// The reciprocal-time check: which picks pair up under the choices and bins, the proposed bin,
// the report text, and the binned search against the comparison of every pick with every later
// one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "modelling/ReciprocalTimes.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

Entry ReciprocalPick(double sourceX, double sourceY, double receiverX, double receiverY, double time, int32_t shot,
                     int32_t code = 0) {
  Entry e{};
  e.SourceX = sourceX;
  e.SourceY = sourceY;
  e.ReceiverX = receiverX;
  e.ReceiverY = receiverY;
  e.Time = time;
  e.ProfileNumber = shot;
  e.Code = code;
  return e;
}

picks::TotalLineGraphRecord PicksOf(std::vector<Entry> entries) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(entries);
  return set;
}

// Shots at 0 and 100 m along x with receivers every 2 m, each recorded at the other's source
// (shot 2's time there 0.25 ms later), shot 1's picks in layer 1 and shot 2's in layer 2.
picks::TotalLineGraphRecord TwoShots() {
  std::vector<Entry> entries;
  for (int r = 0; r <= 100; r += 2) entries.push_back(ReciprocalPick(0, 0, r, 0, r * 0.5, 1, 1));
  for (int r = 0; r <= 100; r += 2) entries.push_back(ReciprocalPick(100, 0, r, 0, (100 - r) * 0.5 + (r == 0 ? 0.25 : 0), 2, 2));
  return PicksOf(entries);
}

std::vector<std::pair<int32_t, int32_t>> PairsOf(const ReciprocalCheck& check) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (const ReciprocalPair& p : check.Pairs) pairs.emplace_back(p.First, p.Partner);
  return pairs;
}

TEST(ReciprocalTimesTest, TwoShotsRecordedAtEachOthersSourceGiveOnePairUnderEveryChoice) {
  const picks::TotalLineGraphRecord set = TwoShots();
  const auto n = static_cast<int32_t>(set.LineGraphValues.size());
  EXPECT_FLOAT_EQ(ProposedReciprocalBin(set, n), 1.0F) << "receivers 2 m apart";
  struct ChoiceCase {
    const char* name;
    ReciprocalChoice choice;
    std::vector<std::pair<int32_t, int32_t>> pairs;
  };
  const ChoiceCase cases[] = {
      {"all", {}, {{51, 52}}},
      {"one shot 1", {.Shot = 1}, {{51, 52}}},
      {"one shot 2, partners from the first entry on", {.Shot = 2}, {{52, 51}}},
      {"layer 2: the partner of shot 1's pick is in it", {.Layer = 2}, {{51, 52}}},
      {"layer 1: no partner in it", {.Layer = 1}, {}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReciprocalCheck check = FindReciprocalPairs(set, n, c.choice, 1.0F);
    EXPECT_EQ(PairsOf(check), c.pairs);
    EXPECT_DOUBLE_EQ(check.MeanError, c.pairs.empty() ? 0.0 : 0.25);
  }
}

TEST(ReciprocalTimesTest, TheBinTakesEachCoordinateOnItsOwn) {
  // A partner 0.5 m off in x and y; one off by +3 in x and -3 in y, whose signed sum is 0.
  const picks::TotalLineGraphRecord set =
      PicksOf({ReciprocalPick(0, 0, 50, 0, 10, 1), ReciprocalPick(50.5, 0.5, 0.5, -0.5, 11, 2),
               ReciprocalPick(53, -3, 0, 0, 12, 3), ReciprocalPick(50, 0, 0, 0, 13, 4)});
  struct BinCase {
    float bin;
    std::vector<std::pair<int32_t, int32_t>> pairs;
  };
  for (const BinCase& c : {BinCase{0, {{1, 4}}}, BinCase{0.5F, {{1, 2}, {1, 4}}}, BinCase{-1, {}}}) {
    SCOPED_TRACE(c.bin);
    EXPECT_EQ(PairsOf(FindReciprocalPairs(set, 4, {}, c.bin)), c.pairs);
  }
}

TEST(ReciprocalTimesTest, TheReportListsEachPairWithADashLineAndTheMean) {
  const picks::TotalLineGraphRecord set = TwoShots();
  const ReciprocalCheck check = FindReciprocalPairs(set, static_cast<int32_t>(set.LineGraphValues.size()), {}, 1);
  const std::string dashes(68, '-');
  EXPECT_EQ(ReciprocalReportText(set, check, 10, 3),
            "shot_x  shot_y  rec._x  rec._y  time\r\n"
            "     0.000     0.000   100.000     0.000    50.000\r\n"
            "   100.000     0.000     0.000     0.000    50.250\r\n" +
                dashes + "\r\n\r\nmean reciprocal time error:     0.2500\r\n");
}

// Every pick against every later one (every one for a shot choice), as the check is specified.
std::vector<std::pair<int32_t, int32_t>> PairsPickByPick(const picks::TotalLineGraphRecord& set, ReciprocalChoice choice,
                                                         double bin) {
  const auto within = [bin](double a, double b) { return std::abs(a - b) <= bin; };
  std::vector<std::pair<int32_t, int32_t>> pairs;
  const auto n = static_cast<int32_t>(set.LineGraphValues.size());
  for (int32_t i = 1; i <= n; ++i) {
    const Entry& a = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    if (choice.Shot != 0 && a.ProfileNumber != choice.Shot) continue;
    for (int32_t j = choice.Shot != 0 ? 1 : i; j <= n; ++j) {
      const Entry& b = set.LineGraphValues[static_cast<std::size_t>(j - 1)];
      if (choice.Layer != 0 && std::abs(static_cast<int32_t>(b.Code)) != choice.Layer) continue;
      const bool exchanged = within(a.ReceiverX, b.SourceX) && within(a.ReceiverY, b.SourceY) &&
                             within(a.SourceX, b.ReceiverX) && within(a.SourceY, b.ReceiverY);
      const bool sameSource = std::abs(a.SourceX - b.SourceX) <= 1e-8 && std::abs(a.SourceY - b.SourceY) <= 1e-8;
      if (exchanged && !sameSource) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

TEST(ReciprocalTimesTest, TheBinnedSearchFindsThePairsOfThePickByPickComparison) {
  std::mt19937 random(111);
  std::vector<Entry> entries;
  // Sources and receivers on a grid of 3 m with jitter, so that bins of 0.4 to 3 m catch some.
  for (int32_t i = 0; i < 1500; ++i) {
    const auto at = [&] { return 3.0 * static_cast<double>(random() % 12) + 0.1 * static_cast<double>(random() % 4); };
    entries.push_back(ReciprocalPick(at(), at(), at(), at(), static_cast<double>(random() % 100), 1 + i / 50,
                                     static_cast<int32_t>(random() % 3)));
  }
  const picks::TotalLineGraphRecord set = PicksOf(entries);
  const ReciprocalChoice choices[] = {{}, {.Shot = 7}, {.Layer = 2}};
  for (const ReciprocalChoice choice : choices) {
    for (const float bin : {0.0F, 0.4F, 3.0F}) {
      SCOPED_TRACE(std::to_string(choice.Shot) + "/" + std::to_string(choice.Layer) + " bin " + std::to_string(bin));
      const std::vector<std::pair<int32_t, int32_t>> expected = PairsPickByPick(set, choice, bin);
      EXPECT_EQ(PairsOf(FindReciprocalPairs(set, 1500, choice, bin)), expected);
      if (bin >= 3.0F) {
        EXPECT_FALSE(expected.empty());
      }
    }
  }
}

}  // namespace
}  // namespace modelling
