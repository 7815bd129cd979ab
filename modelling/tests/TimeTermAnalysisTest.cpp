// The time-term analysis: the terms and refractor velocity of complete and gappy synthetic
// tables (against a least-squares solve and against the route over whole rows and columns for
// every cell), the mean shot term with and without reciprocal pairs, the receiver numbers, the
// first-layer velocities and depths, the choice of picks and the result file's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "modelling/TimeTermAnalysis.h"
#include "platform/ParallelParts.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Fields not passed in stay 0, among them ReceiverY and TraceNumber. Shot numbers count from 1,
// and Code is the layer that the analysis selects by.
Entry Pick(int32_t shot, double sourceX, double receiverX, double time, int32_t code = 1) {
  Entry e{};
  e.ProfileNumber = shot;
  e.SourceX = sourceX;
  e.ReceiverX = receiverX;
  e.Time = time;
  e.Code = code;
  return e;
}

// A refractor of 2 m/ms under shots 30 m apart (from 2 m) and receivers 5 m apart (from 0), with
// random terms between 2 and 12 ms; `missing` of the cells left out, `noise` ms added.
struct SyntheticSurvey {
  static constexpr int32_t kShots = 10;
  static constexpr int32_t kReceivers = 24;
  std::vector<double> shotTerms, receiverTerms;
  picks::TotalLineGraphRecord set;

  SyntheticSurvey(double missing, double noise, unsigned seed = 7) {
    // The fixed seed makes the survey repeatable. All terms are drawn before the cells, so surveys
    // of the same seed share their terms whatever `missing` and `noise` are.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> term(2, 12), chance(0, 1), jitter(-noise, noise);
    for (int32_t s = 0; s < kShots; ++s) shotTerms.push_back(term(random));
    for (int32_t r = 0; r < kReceivers; ++r) receiverTerms.push_back(term(random));
    for (int32_t s = 0; s < kShots; ++s) {
      for (int32_t r = 0; r < kReceivers; ++r) {
        // The draw lies in [0, 1), so `missing` 0 drops no cell and gives a complete table.
        if (chance(random) < missing) continue;
        // Shots at 2, 32, 62 m and so on never fall on a multiple of 5 m, so no receiver shares a
        // shot's position and the survey holds no reciprocal pairs.
        const double sx = 2 + 30.0 * s;
        const double rx = 5.0 * r;
        set.LineGraphValues.push_back(
            Pick(s + 1, sx, rx, shotTerms[s] + receiverTerms[r] + std::abs(rx - sx) / 2 + jitter(random)));
      }
    }
  }
  int32_t Count() const { return static_cast<int32_t>(set.LineGraphValues.size()); }
};

// Least squares of t = a[s] + b[r] + p * x with b[0] fixed at 0: the velocity 1 / p.
double LeastSquaresVelocity(const picks::TotalLineGraphRecord& set) {
  const int32_t shots = SyntheticSurvey::kShots;
  // A constant can move from every a to every b without changing a time, so the system would be
  // singular with all receivers free. Dropping b[0] leaves 10 + 23 + 1 = 34 unknowns.
  const int32_t unknowns = shots + SyntheticSurvey::kReceivers;  // a, b[1..], p
  // The additional last column carries the right-hand side through the elimination.
  std::vector<std::vector<double>> normal(unknowns, std::vector<double>(unknowns + 1, 0.0));
  for (const Entry& e : set.LineGraphValues) {
    std::vector<double> row(unknowns, 0.0);
    row[e.ProfileNumber - 1] = 1;
    const int32_t r = static_cast<int32_t>(std::lround(e.ReceiverX / 5));
    // Receiver 0 has no column. The receiver at 15 m has r = 3 and takes column 10 + 3 - 1 = 12.
    if (r > 0) row[shots + r - 1] = 1;
    row[unknowns - 1] = std::abs(e.ReceiverX - e.SourceX);
    for (int32_t i = 0; i < unknowns; ++i) {
      for (int32_t j = 0; j < unknowns; ++j) normal[i][j] += row[i] * row[j];
      normal[i][unknowns] += row[i] * e.Time;
    }
  }
  // Gauss-Jordan elimination with row pivoting clears each column above and below the pivot, so no
  // back substitution is needed afterwards.
  for (int32_t c = 0; c < unknowns; ++c) {
    int32_t pivot = c;
    for (int32_t i = c + 1; i < unknowns; ++i) {
      if (std::abs(normal[i][c]) > std::abs(normal[pivot][c])) pivot = i;
    }
    std::swap(normal[c], normal[pivot]);
    for (int32_t i = 0; i < unknowns; ++i) {
      if (i == c) continue;
      const double f = normal[i][c] / normal[c][c];
      for (int32_t j = c; j <= unknowns; ++j) normal[i][j] -= f * normal[c][j];
    }
  }
  // The last row now reads diagonal * p = right side, so the quotient taken this way round is 1 /
  // p, the velocity.
  return normal[unknowns - 1][unknowns - 1] / normal[unknowns - 1][unknowns];
}

// The solve as the route over the dense tables: for every cell its whole row and column.
TimeTermSolution SolveOverWholeRowsAndColumns(int32_t shots, int32_t receivers, const std::vector<TimeTermCell>& cells) {
  // A time of 0 marks a cell without a pick, which is why every later loop tests T > 0. A second
  // cell for the same shot and receiver would replace the first.
  std::vector<std::vector<double>> T(shots, std::vector<double>(receivers, 0.0)), X = T, R = T;
  for (const TimeTermCell& c : cells) {
    T[c.Shot][c.Receiver] = c.Time;
    X[c.Shot][c.Receiver] = c.Offset;
    if (c.Reciprocal) R[c.Shot][c.Receiver] = 1;
  }
  TimeTermSolution out;
  out.ShotTerms.assign(shots, 0.0F);
  out.ReceiverTerms.assign(receivers, 0.0F);
  double n = 0, mt = 0, mx = 0;
  for (int32_t s = 0; s < shots; ++s) {
    for (int32_t r = 0; r < receivers; ++r) {
      if (T[s][r] > 0) n += 1, mt += T[s][r], mx += X[s][r];
    }
  }
  // Leaves before the division by n; all terms are then still the zeros assigned above.
  if (n == 0) return out;
  mt /= n, mx /= n;
  // Mean of the times reduced by offset * p along one shot's row. The count goes back as well,
  // because a returned 0 may be either a true mean or an empty row.
  const auto rowMean = [&](int32_t s, double p, double& count) {
    double sum = 0;
    count = 0;
    for (int32_t r = 0; r < receivers; ++r) {
      if (T[s][r] > 0) sum += T[s][r] - X[s][r] * p, count += 1;
    }
    return count > 0 ? sum / count : 0;
  };
  const auto columnMean = [&](int32_t r, double p, double& count) {
    double sum = 0;
    count = 0;
    for (int32_t s = 0; s < shots; ++s) {
      if (T[s][r] > 0) sum += T[s][r] - X[s][r] * p, count += 1;
    }
    return count > 0 ? sum / count : 0;
  };
  // Subtracting row and column means and adding the overall mean cancels the shot and receiver
  // terms in a complete table, leaving t = p * x. The slope is then fitted through the origin;
  // with gaps the cancellation is only approximate.
  double sxx = 0, stx = 0;
  for (int32_t s = 0; s < shots; ++s) {
    for (int32_t r = 0; r < receivers; ++r) {
      if (!(T[s][r] > 0)) continue;
      // The means are summed afresh for every cell, which is slow but keeps this reference free of
      // shared running sums. kS and kR are at least 1, because the cell itself counts.
      double kS = 0, kR = 0, rowT = 0, rowX = 0, colT = 0, colX = 0;
      for (int32_t q = 0; q < receivers; ++q) {
        if (T[s][q] > 0) kS += 1, rowT += T[s][q], rowX += X[s][q];
      }
      for (int32_t q = 0; q < shots; ++q) {
        if (T[q][r] > 0) kR += 1, colT += T[q][r], colX += X[q][r];
      }
      const double t = T[s][r] - rowT / kS + mt - colT / kR;
      const double x = X[s][r] - rowX / kS + mx - colX / kR;
      sxx += x * x, stx += t * x;
    }
  }
  // With stx 0 the velocity is 0. A negative velocity is still reported, but p becomes 0, so the
  // terms are then plain means without an offset correction.
  const double v = stx != 0 ? sxx / stx : 0;
  const double p = v > 0 ? 1 / v : 0;
  // The mean intercept, which is the mean shot term plus the mean receiver term.
  const double m0 = mt - mx * p;
  double es = 0, ne = 0, kS = 0, kR = 0;
  for (int32_t s = 0; s < shots; ++s) {
    for (int32_t r = 0; r < receivers; ++r) {
      if (R[s][r] == 0) continue;
      const double column = columnMean(r, p, kR);
      const double row = rowMean(s, p, kS);
      // Each estimate is the mean shot term plus half the difference between the receiver's and
      // the shot's term. Over the two cells of a pair, with equal terms at a shared position,
      // these differences cancel. The count test drops a flagged cell whose row or column is
      // empty.
      if (kS > 0 && kR > 0) es += (column - row + m0) / 2, ne += 1;
    }
  }
  // Pairs fix how the intercept splits between shots and receivers; without them it is halved.
  const double ms = ne > 0 ? es / ne : m0 / 2;
  for (int32_t s = 0; s < shots; ++s) {
    const double row = rowMean(s, p, kS);
    // row holds the shot's term plus the mean receiver term, and m0 - ms is that mean, so the
    // shot's term remains. Since ms enters here with plus and below with minus, it never changes
    // the sum of a shot and a receiver term.
    if (kS > 0) out.ShotTerms[s] = static_cast<float>(row - m0 + ms);
  }
  for (int32_t r = 0; r < receivers; ++r) {
    const double column = columnMean(r, p, kR);
    if (kR > 0) out.ReceiverTerms[r] = static_cast<float>(column - ms);
  }
  out.Velocity = static_cast<float>(v);
  return out;
}

TEST(TimeTermAnalysisTest, ACompleteTableGivesTheVelocityAndTermsThatRebuildEveryTime) {
  SyntheticSurvey survey(0, 0);
  picks::TotalLineGraphRecord& set = survey.set;
  const TimeTermResult shots = RunTimeTermAnalysis(set, survey.Count(), {});
  EXPECT_NEAR(shots.RefractorVelocity, 2, 2e-4);
  TimeTermOptions perReceiver;
  perReceiver.PerReceiver = true;
  // One run returns the terms of one side only, so rebuilding a time needs both runs.
  const TimeTermResult receivers = RunTimeTermAnalysis(set, survey.Count(), perReceiver);
  ASSERT_EQ(shots.Terms.LineGraphValues.size(), 10U);
  ASSERT_EQ(receivers.Terms.LineGraphValues.size(), 24U);
  for (const Entry& e : set.LineGraphValues) {
    const Entry& shot = shots.Terms.LineGraphValues[e.ProfileNumber - 1];
    // TraceNumber was 0 in the survey; the analysis writes the receiver numbers back into the set,
    // so this lookup works only after a run.
    const Entry& receiver = receivers.Terms.LineGraphValues[e.TraceNumber - 1];
    EXPECT_EQ(static_cast<double>(shot.SourceX), e.SourceX);
    EXPECT_EQ(static_cast<double>(receiver.ReceiverX), e.ReceiverX) << "receivers numbered along x";
    EXPECT_NEAR(shot.Time + receiver.Time + std::abs(e.ReceiverX - e.SourceX) / shots.RefractorVelocity, e.Time, 1e-3);
  }
  // Without reciprocal pairs the mean shot term is half the mean intercept.
  double meanTime = 0, meanOffset = 0, meanShotTerm = 0;
  for (const Entry& e : set.LineGraphValues) meanTime += e.Time, meanOffset += std::abs(e.ReceiverX - e.SourceX);
  for (const Entry& e : shots.Terms.LineGraphValues) meanShotTerm += e.Time;
  const double n = survey.Count();
  EXPECT_NEAR(meanShotTerm / 10, (meanTime / n - meanOffset / n / shots.RefractorVelocity) / 2, 1e-4);
}

TEST(TimeTermAnalysisTest, AGappyTableAgreesWithLeastSquaresAndWithTheWholeRowAndColumnRoute) {
  SyntheticSurvey survey(0.3, 0.3);
  const TimeTermResult result = RunTimeTermAnalysis(survey.set, survey.Count(), {});
  // Centring by row and column means equals least squares only for a complete table, hence a
  // tolerance of 1 percent with 30 percent of the cells missing.
  EXPECT_NEAR(result.RefractorVelocity / LeastSquaresVelocity(survey.set), 1, 0.01);

  // Random cells, some flagged as reciprocal, against the route over whole rows and columns.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> value(0, 50);
  std::vector<TimeTermCell> cells;
  for (int32_t s = 0; s < 12; ++s) {
    for (int32_t r = 0; r < 30; ++r) {
      // Drops six of the 30 receivers for every shot, yet leaves no row or column empty.
      if ((s * 7 + r * 3) % 5 == 0) continue;
      // The flags follow a pattern and not positions: the solver takes them from the cells as
      // given.
      cells.push_back({s, r, value(random), value(random) * 4, (s + r) % 9 == 0});
    }
  }
  cells.push_back({11, 30, 0, 0, true});  // a flagged cell without a time takes no part
  const TimeTermSolution fast = SolveTimeTerms(12, 31, cells);
  const TimeTermSolution route = SolveOverWholeRowsAndColumns(12, 31, cells);
  // These times are unrelated to the offsets, so the velocity may have either sign; abs keeps the
  // tolerance positive.
  EXPECT_NEAR(fast.Velocity, route.Velocity, 1e-5 * std::abs(route.Velocity));
  for (int32_t s = 0; s < 12; ++s) EXPECT_NEAR(fast.ShotTerms[s], route.ShotTerms[s], 1e-3) << s;
  for (int32_t r = 0; r < 31; ++r) EXPECT_NEAR(fast.ReceiverTerms[r], route.ReceiverTerms[r], 1e-3) << r;
  EXPECT_EQ(fast.ReceiverTerms[30], 0) << "a receiver without picks keeps 0";
}

TEST(TimeTermAnalysisTest, ReciprocalPairsGiveTheMeanShotTerm) {
  // Shots at 0 and 100 m, each recorded at the other's position and at 50 m.
  picks::TotalLineGraphRecord set;
  // The second and third picks form the pair: 0 to 100 m and 100 to 0 m.
  set.LineGraphValues = {Pick(1, 0, 50, 30), Pick(1, 0, 100, 57), Pick(2, 100, 0, 58), Pick(2, 100, 50, 31)};
  const TimeTermResult paired = RunTimeTermAnalysis(set, 4, {});
  set.LineGraphValues[2].ReceiverX = 1;  // no longer at the first shot's position
  const TimeTermResult unpaired = RunTimeTermAnalysis(set, 4, {});
  std::vector<TimeTermCell> cells;
  for (const Entry& e : set.LineGraphValues) {
    cells.push_back({e.ProfileNumber - 1, e.TraceNumber - 1, static_cast<float>(e.Time),
                     static_cast<float>(std::abs(e.ReceiverX - e.SourceX)), false});
  }
  // Three positions occur, so the fourth column stays empty and takes no part. The fitted velocity
  // is -1, so p is 0, and the mean shot term is 44 / 2 = 22. The first shot's term is 43.5 - 44 +
  // 22 = 21.5.
  const TimeTermSolution route = SolveOverWholeRowsAndColumns(2, 4, cells);
  EXPECT_NEAR(unpaired.Terms.LineGraphValues[0].Time, route.ShotTerms[0], 1e-4);
  EXPECT_NE(paired.Terms.LineGraphValues[0].Time, unpaired.Terms.LineGraphValues[0].Time);
  // The mean of the pairs' estimates: (receiver mean - shot mean + mean intercept) / 2 per cell.
  set.LineGraphValues[2].ReceiverX = 0;
  // The cells below are indexed by TraceNumber, so the numbers are renewed after the position was
  // moved back.
  NumberReceiverPositions(set, 4);
  cells.clear();
  for (const Entry& e : set.LineGraphValues) {
    const bool pair = (e.SourceX == 0 && e.ReceiverX == 100) || (e.SourceX == 100 && e.ReceiverX == 0);
    cells.push_back({e.ProfileNumber - 1, e.TraceNumber - 1, static_cast<float>(e.Time),
                     static_cast<float>(std::abs(e.ReceiverX - e.SourceX)), pair});
  }
  // The centred offsets are all 0 here, so velocity and p are 0. Both pair cells estimate (57 -
  // 43.5 + 44) / 2 = 28.75, which gives shot terms of 28.25 and 29.25.
  const TimeTermSolution pairedRoute = SolveOverWholeRowsAndColumns(2, 3, cells);
  EXPECT_NEAR(paired.Terms.LineGraphValues[0].Time, pairedRoute.ShotTerms[0], 1e-4);
  EXPECT_NEAR(paired.Terms.LineGraphValues[1].Time, pairedRoute.ShotTerms[1], 1e-4);
}

TEST(TimeTermAnalysisTest, AThreadedSolveGivesTheTermsOfOneThread) {
  std::vector<TimeTermCell> cells;
  for (int32_t s = 0; s < 300; ++s) {
    for (int32_t r = 0; r < 300; ++r) {
      cells.push_back({s, r, 5.0F + 0.01F * static_cast<float>((s * 31 + r * 17) % 97), std::abs(3.0F * s - r), false});
    }
  }
  const TimeTermSolution threaded = SolveTimeTerms(300, 300, cells);
  TimeTermSolution alone;
  // A run started inside a part runs all its parts on the calling thread.
  platform::RunParallelParts(1, [&](int) { alone = SolveTimeTerms(300, 300, cells); });
  // Exact equality is intended: sums must be combined in an order that does not depend on how many
  // threads take part, since float addition is sensitive to order.
  EXPECT_EQ(threaded.Velocity, alone.Velocity);
  EXPECT_EQ(threaded.ShotTerms, alone.ShotTerms);
  EXPECT_EQ(threaded.ReceiverTerms, alone.ReceiverTerms);
}

// The numbering as passes that each choose the unnumbered entry of smallest y, then x.
std::vector<int32_t> NumbersByPasses(const std::vector<Entry>& entries) {
  // 0 means not yet numbered, so the numbers must start at 1.
  std::vector<int32_t> numbers(entries.size(), 0);
  int32_t k = 1;
  double lastX = 0, lastY = 0;
  for (std::size_t pass = 0; pass < entries.size(); ++pass) {
    // The start values must exceed every coordinate, or no entry would be chosen in a pass.
    double xc = 1e20, yc = 1e20;
    std::size_t chosen = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (numbers[i] != 0) continue;
      const Entry& e = entries[i];
      // Accepts a smaller y, or an equal y with a smaller x. Among identical positions the first
      // one found stays chosen, and the others follow in the next passes.
      if (e.ReceiverY <= yc && (e.ReceiverX < xc || e.ReceiverY < yc)) xc = e.ReceiverX, yc = e.ReceiverY, chosen = i;
    }
    // Positions come in ascending order, so a new one shows as a larger y, or as a larger x at the
    // same y. The first pass has no predecessor to compare with.
    if (pass > 0 && (yc > lastY || xc > lastX)) ++k;
    numbers[chosen] = k;
    lastX = xc, lastY = yc;
  }
  return numbers;
}

TEST(TimeTermAnalysisTest, ReceiverNumbersGrowWithYThenXAndIdenticalPositionsShareOne) {
  picks::TotalLineGraphRecord set;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> grid(0, 6);
  // 200 entries on 7 by 7 positions must contain duplicates. Multiples of 2.5 are exact in binary,
  // so equal positions compare equal.
  for (int i = 0; i < 200; ++i) {
    Entry e = Pick(1, 0, grid(random) * 2.5, 1);
    e.ReceiverY = grid(random);
    set.LineGraphValues.push_back(e);
  }
  const int32_t n = NumberReceiverPositions(set, 200);
  std::vector<int32_t> numbers;
  for (const Entry& e : set.LineGraphValues) numbers.push_back(e.TraceNumber);
  EXPECT_EQ(numbers, NumbersByPasses(set.LineGraphValues));
  EXPECT_EQ(n, *std::max_element(numbers.begin(), numbers.end()));
}

TEST(TimeTermAnalysisTest, PickChoiceFirstLayerVelocitiesAndDepths) {
  // Two shots: layer-1 picks at 1 m/ms, refractor picks of layer 2 at 4 m/ms.
  picks::TotalLineGraphRecord set;
  for (int32_t shot = 1; shot <= 2; ++shot) {
    const double sx = shot == 1 ? 0 : 200;
    for (int r = 0; r <= 200; r += 10) {
      const double x = std::abs(r - sx);
      // Each shot gets five layer-1 picks, at 0 to 40 m, and 16 layer-2 picks with a constant
      // intercept of 30 ms, which the centring removes exactly in spite of the gaps.
      set.LineGraphValues.push_back(x <= 40 ? Pick(shot, sx, r, x / 1.0, 1) : Pick(shot, sx, r, 30 + x / 4.0, 2));
    }
  }
  const int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
  TimeTermOptions options;
  options.Layer = 2;
  options.ConvertToDepths = true;
  options.AutoFirstLayerVelocities = true;
  options.LengthFactor = 0.5F;
  const TimeTermResult result = RunTimeTermAnalysis(set, count, options);
  ASSERT_NEAR(result.RefractorVelocity, 4, 1e-3);
  for (const Entry& e : set.LineGraphValues) EXPECT_NEAR(e.Velocity, 1, 1e-4) << "every pick takes its shot's velocity";
  for (const Entry& term : result.Terms.LineGraphValues) {
    EXPECT_EQ(term.Code, 2);
    // The factor is V1 * V2 / sqrt(V2² - V1²) with V1 = 1 and V2 = 4, about 1.033. Each shot term
    // is 15 ms, half the intercept, so the depth is about 7.75 m.
    EXPECT_NEAR(term.Amplitude, term.Time * (4 * 1 / std::sqrt(15.0)) * 0.5, 1e-4);
  }

  // A typed first-layer velocity at or above the refractor's: depth = t * V1 * f.
  options.AutoFirstLayerVelocities = false;
  // With V1 = 5 and V2 = 4 the root would be taken of 16 - 25 = -9, so this case needs the formula
  // without it: 15 * 5 * 0.5 = 37.5 m.
  options.FirstLayerVelocity = 5;
  const TimeTermResult slow = RunTimeTermAnalysis(set, count, options);
  EXPECT_NEAR(slow.Terms.LineGraphValues[0].Amplitude, slow.Terms.LineGraphValues[0].Time * 5 * 0.5, 1e-4);

  // Layer 0 takes every pick of at least the minimum time, whatever its layer.
  options.Layer = 0;
  // The pick at 40 m has exactly 40 ms and also lies on the refractor's line, 30 + 40 / 4, so
  // taking it leaves the velocity at 4.
  options.MinTravelTime = 40;
  options.ConvertToDepths = false;
  const TimeTermResult late = RunTimeTermAnalysis(set, count, options);
  EXPECT_NEAR(late.RefractorVelocity, 4, 1e-3) << "the layer-1 picks are all below 40 ms";

  // No pick taking part: terms, velocity and depths 0, one entry a shot.
  options.Layer = 7;
  const TimeTermResult none = RunTimeTermAnalysis(set, count, options);
  EXPECT_EQ(none.RefractorVelocity, 0);
  // The entries follow the shots present in the set and not the picks chosen, so callers can still
  // index by shot.
  ASSERT_EQ(none.Terms.LineGraphValues.size(), 2U);
  EXPECT_EQ(static_cast<double>(none.Terms.LineGraphValues[1].Time), 0);
}

TEST(TimeTermAnalysisTest, TheFileHoldsTheVelocityThenOneLineAnEntry) {
  TimeTermResult result;
  result.RefractorVelocity = 2.5F;
  Entry e = Pick(1, 12.5, 12.5, 3.25);
  // SourceY differs from the ReceiverY of 0, so the expected -1.00 shows that the y column comes
  // from the source.
  e.SourceY = -1;
  e.Velocity = 1;
  e.Amplitude = 4;
  result.Terms.LineGraphValues = {e};
  // Width 8 and 2 decimals apply to the entry lines only; the velocity keeps 12 characters with 6
  // decimals. The columns are time, x, y, first-layer velocity and depth.
  EXPECT_EQ(TimeTermFileText(result, 8, 2), "    2.500000\r\n    3.25   12.50   -1.00    1.00    4.00\r\n");
}

}  // namespace
}  // namespace modelling
