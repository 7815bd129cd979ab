/*
 * Splits refraction travel times into shot terms, receiver terms and one refractor velocity, and
 * turns the terms into depths on request. RunTimeTermAnalysis drives it: it sets first-layer
 * velocities and receiver numbers in the caller's picks, reduces the picks to one cell per shot
 * and receiver, has SolveTimeTerms solve the cells and writes one entry per shot or receiver.
 * Receiver numbering must come before the reciprocal search and the cell keys, since both are
 * built from TraceNumber. TimeTermFileText then prints the entries in their order.
 */
#include "modelling/TimeTermAnalysis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_set>

#include "modelling/ReciprocalTimes.h"
#include "platform/ParallelParts.h"
#include "shell/text/FieldTexts.h"
#include "signal/RegressionFits.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// The most entries of the result.
constexpr int32_t kMaxTimeTermEntries = 1048576;
// Cells of one part of the threaded sums.
constexpr std::size_t kCellsPerPart = 65536;

double HorizontalOffset(const Entry& e) {
  return std::hypot(static_cast<double>(e.ReceiverX) - e.SourceX, static_cast<double>(e.ReceiverY) - e.SourceY);
}

// A layer other than 0 must equal the signed code, so a pick coded -2 takes no part in layer 2,
// whereas the first-layer fit accepts both 1 and -1.
bool TakesPart(const Entry& e, const TimeTermOptions& options) {
  return options.Layer == 0 ? e.Time >= options.MinTravelTime : e.Code == options.Layer;
}

// Every pick's Velocity := the first-layer velocity of its shot: the line fit of the shot's
// layer-1 picks (layer 0: the picks below the time limit) over the horizontal offset, or the
// typed velocity. Shots with fewer than two such picks get 0; a shot number met again in a
// later run of picks takes that run's velocity.
void SetFirstLayerVelocities(std::vector<Entry>& entries, int32_t n, const TimeTermOptions& options) {
  // Without depth conversion the picks keep the velocities they came with, and those are copied
  // into the result.
  if (!options.ConvertToDepths) return;
  if (!options.AutoFirstLayerVelocities) {
    // The typed velocity is used as it stands; only a fitted one is multiplied by VelocityFactor.
    for (int32_t i = 0; i < n; ++i) entries[static_cast<std::size_t>(i)].Velocity = options.FirstLayerVelocity;
    return;
  }
  std::map<int32_t, float> shotVelocities;
  std::vector<float> offsets;
  std::vector<float> times;
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    if (std::abs(static_cast<int32_t>(e.Code)) == 1 || (options.Layer == 0 && e.Time < options.MaxTimeForFirstVelocity)) {
      offsets.push_back(static_cast<float>(HorizontalOffset(e)));
      times.push_back(static_cast<float>(e.Time));
    }
    // A shot ends where the number changes, so its picks must be adjacent to enter one fit.
    const bool groupEnds = i + 1 == n || entries[static_cast<std::size_t>(i + 1)].ProfileNumber != e.ProfileNumber;
    if (!groupEnds) continue;
    float velocity = 0;
    // A line needs two points. The 0 left otherwise makes the depth at this shot 0 as well.
    if (offsets.size() >= 2) {
      float intercept = 0;
      float inverseSlope = 0;
      float r2 = 0;
      processing::CalcLinearRegression(offsets, times, 0, 0, static_cast<int32_t>(offsets.size()) - 1, intercept,
                                       inverseSlope, r2);
      velocity = options.VelocityFactor * std::abs(inverseSlope);
    }
    shotVelocities[e.ProfileNumber] = velocity;
    offsets.clear();
    times.clear();
  }
  // A second pass, because a later run of the same shot number may have replaced the velocity of
  // an earlier one.
  for (int32_t i = 0; i < n; ++i) {
    Entry& e = entries[static_cast<std::size_t>(i)];
    e.Velocity = shotVelocities[e.ProfileNumber];
  }
}

bool CloseL1(double ax, double ay, double bx, double by, double limit) {
  return std::abs(ax - bx) + std::abs(ay - by) <= limit;
}

// The cells (shot x receivers + receiver) of the taking-part picks that belong to a reciprocal
// pair: the receiver of each within 1e-5 of the other's source, the sources apart.
std::unordered_set<int64_t> ReciprocalCells(const std::vector<Entry>& entries, const std::vector<int32_t>& taking,
                                            int32_t receivers) {
  // Only picks that take part are searched, so a partner from another layer cannot form a pair.
  // The pair numbers are 1-based positions in this subset, not in the full list.
  picks::TotalLineGraphRecord subset;
  subset.LineGraphValues.reserve(taking.size());
  for (const int32_t i : taking) subset.LineGraphValues.push_back(entries[static_cast<std::size_t>(i)]);
  const int32_t m = static_cast<int32_t>(taking.size());
  const ReciprocalCheck check = FindReciprocalPairs(subset, m, {}, 1e-5F);
  std::unordered_set<int64_t> cells;
  // Must match the key built in RunTimeTermAnalysis: with 5 receivers, shot 2 and receiver 3 give
  // 1 * 5 + 2 = 7. It is 64-bit because shots times receivers can exceed an int32.
  const auto cellOf = [receivers](const Entry& e) {
    return int64_t{e.ProfileNumber - 1} * receivers + (e.TraceNumber - 1);
  };
  for (const ReciprocalPair& pair : check.Pairs) {
    const Entry& a = subset.LineGraphValues[static_cast<std::size_t>(pair.First - 1)];
    const Entry& c = subset.LineGraphValues[static_cast<std::size_t>(pair.Partner - 1)];
    // The last condition drops pairs whose sources coincide: their receivers then lie at that same
    // place, so such picks have no offset and tie no two places together.
    if (CloseL1(a.ReceiverX, a.ReceiverY, c.SourceX, c.SourceY, 1e-5) &&
        CloseL1(a.SourceX, a.SourceY, c.ReceiverX, c.ReceiverY, 1e-5) &&
        !CloseL1(a.SourceX, a.SourceY, c.SourceX, c.SourceY, 1e-8)) {
      cells.insert(cellOf(a));
      cells.insert(cellOf(c));
    }
  }
  return cells;
}

// Count and sums of the picked cells of one row or column.
struct LineSums {
  int32_t Count = 0;
  double Time = 0;
  double Offset = 0;
  // The means need a Count above 0; SolveTimeTerms tests it or reads only rows and columns that a
  // picked cell has entered.
  double MeanTime() const { return Time / Count; }
  double MeanOffset() const { return Offset / Count; }
  // Mean of time - offset * slowness.
  double MeanIntercept(double slowness) const { return (Time - Offset * slowness) / Count; }
};

}  // namespace

int32_t NumberReceiverPositions(picks::TotalLineGraphRecord& set, int32_t count) {
  const int32_t n = picks::ValidPickCount(count, set);
  std::vector<Entry>& entries = set.LineGraphValues;
  // The positions sorted apart from the entries, which are too large to sort through quickly.
  struct Position {
    double Y = 0;
    double X = 0;
    int32_t Index = 0;
  };
  std::vector<Position> order(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    order[static_cast<std::size_t>(i)] = {e.ReceiverY, e.ReceiverX, i};
  }
  // Sorting by y and then x puts equal positions next to each other, which the numbering below
  // relies on.
  std::sort(order.begin(), order.end(), [](const Position& a, const Position& b) {
    if (a.Y != b.Y) return a.Y < b.Y;
    if (a.X != b.X) return a.X < b.X;
    return a.Index < b.Index;
  });
  // The numbers by entry first, then into the entries in their order.
  std::vector<int32_t> numbers(order.size(), 0);
  int32_t number = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // The comparison is exact, so positions that differ at all get separate numbers: (y, x) of (0,
    // 5), (0, 5), (0, 10) and (1, 0) are numbered 1, 1, 2, 3.
    if (k == 0 || order[k].Y > order[k - 1].Y || order[k].X > order[k - 1].X) ++number;
    numbers[static_cast<std::size_t>(order[k].Index)] = number;
  }
  for (int32_t i = 0; i < n; ++i) entries[static_cast<std::size_t>(i)].TraceNumber = numbers[static_cast<std::size_t>(i)];
  return number;
}

TimeTermSolution SolveTimeTerms(int32_t shots, int32_t receivers, const std::vector<TimeTermCell>& cells) {
  TimeTermSolution solution;
  solution.ShotTerms.assign(static_cast<std::size_t>(std::max(shots, 0)), 0.0F);
  solution.ReceiverTerms.assign(static_cast<std::size_t>(std::max(receivers, 0)), 0.0F);
  std::vector<LineSums> rows(solution.ShotTerms.size());
  std::vector<LineSums> columns(solution.ReceiverTerms.size());
  LineSums all;
  // Shot and receiver index the sums unchecked, so they must lie below the two given counts.
  for (const TimeTermCell& c : cells) {
    // The negated test leaves out NaN times as well as 0 and negative ones. The regression below
    // must use the same test, or it would divide by the count of an empty row.
    if (!(c.Time > 0)) continue;
    for (LineSums* sums : {&rows[static_cast<std::size_t>(c.Shot)], &columns[static_cast<std::size_t>(c.Receiver)], &all}) {
      ++sums->Count;
      sums->Time += c.Time;
      sums->Offset += c.Offset;
    }
  }
  if (all.Count == 0) return solution;
  const double meanTime = all.MeanTime();
  const double meanOffset = all.MeanOffset();

  // The times and offsets less their row and column means: the velocity of their regression.
  // Parts of fixed size, added in order, give the sums of one thread.
  const std::size_t parts = (cells.size() + kCellsPerPart - 1) / kCellsPerPart;
  std::vector<double> squares(parts, 0.0);
  std::vector<double> products(parts, 0.0);
  // Each part reads the finished row and column sums and writes only its own entry of the two
  // lists, so no lock is needed.
  platform::RunParallelParts(static_cast<int>(parts), [&](int part) {
    const std::size_t end = std::min(cells.size(), (static_cast<std::size_t>(part) + 1) * kCellsPerPart);
    double square = 0;
    double product = 0;
    for (std::size_t k = static_cast<std::size_t>(part) * kCellsPerPart; k < end; ++k) {
      const TimeTermCell& c = cells[k];
      if (!(c.Time > 0)) continue;
      const LineSums& row = rows[static_cast<std::size_t>(c.Shot)];
      const LineSums& column = columns[static_cast<std::size_t>(c.Receiver)];
      // In a full table this cancels every shot and receiver term and leaves the part that varies
      // with offset. For times 10, 14 in one row and 12, 16 in the other, the first cell gives 10
      // - 12 + 13 - 11 = 0.
      const double t = c.Time - row.MeanTime() + meanTime - column.MeanTime();
      const double x = c.Offset - row.MeanOffset() + meanOffset - column.MeanOffset();
      square += x * x;
      product += t * x;
    }
    squares[static_cast<std::size_t>(part)] = square;
    products[static_cast<std::size_t>(part)] = product;
  });
  double square = 0;
  double product = 0;
  for (std::size_t part = 0; part < parts; ++part) {
    square += squares[part];
    product += products[part];
  }
  // The least-squares slope of t over x is product / square, a slowness, so the velocity is its
  // inverse. A single cell has nothing left after the means are removed and gives 0.
  const double velocity = product != 0 ? square / product : 0;
  // With slowness 0 the offsets drop out and the terms come from the mean times alone.
  const double slowness = velocity > 0 ? 1 / velocity : 0;
  const double meanIntercept = meanTime - meanOffset * slowness;

  // The mean shot term: from the reciprocal pairs' cells, or half the mean intercept.
  double pairSum = 0;
  int64_t pairCount = 0;
  for (const TimeTermCell& c : cells) {
    const LineSums& row = rows[static_cast<std::size_t>(c.Shot)];
    const LineSums& column = columns[static_cast<std::size_t>(c.Receiver)];
    if (!c.Reciprocal || row.Count == 0 || column.Count == 0) continue;
    // At a reciprocal pair the shot and receiver terms of one place are taken as equal, and the
    // two cells average to the mean shot term. With terms 10 at A and 20 at B in a full table, the
    // cells give (35 - 25 + 30) / 2 = 20 and (25 - 35 + 30) / 2 = 10, mean 15.
    pairSum += (column.MeanIntercept(slowness) - row.MeanIntercept(slowness) + meanIntercept) / 2;
    ++pairCount;
  }
  const double meanShotTerm = pairCount > 0 ? pairSum / static_cast<double>(pairCount) : meanIntercept / 2;
  for (std::size_t s = 0; s < rows.size(); ++s) {
    if (rows[s].Count > 0) {
      // A row's mean intercept is its shot term plus the mean receiver term, which is taken off
      // here: 25 - 30 + 15 = 10 for shot A of that example.
      solution.ShotTerms[s] = static_cast<float>(rows[s].MeanIntercept(slowness) - meanIntercept + meanShotTerm);
    }
  }
  for (std::size_t r = 0; r < columns.size(); ++r) {
    if (columns[r].Count > 0) solution.ReceiverTerms[r] = static_cast<float>(columns[r].MeanIntercept(slowness) - meanShotTerm);
  }
  solution.Velocity = static_cast<float>(velocity);
  return solution;
}

TimeTermResult RunTimeTermAnalysis(picks::TotalLineGraphRecord& set, int32_t count, const TimeTermOptions& options) {
  TimeTermResult result;
  result.Terms.LineGraphHeader = set.LineGraphHeader;
  const int32_t n = picks::ValidPickCount(count, set);
  std::vector<Entry>& entries = set.LineGraphValues;
  // Comes first because the loop over the picks below copies each pick's Velocity.
  SetFirstLayerVelocities(entries, n, options);
  const int32_t receivers = NumberReceiverPositions(set, n);
  // Shot numbers beyond the result's size take no part (a number read from a file can be any).
  int32_t shots = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t shot = entries[static_cast<std::size_t>(i)].ProfileNumber;
    // The limit keeps one stray large number from sizing the tables; lower numbers without picks
    // still get a row.
    if (shot <= kMaxTimeTermEntries) shots = std::max(shots, shot);
  }

  // The cells of the taking-part picks in entry order; a later pick of a cell replaces an
  // earlier one. Positions and first-layer velocities of shots and receivers likewise.
  std::vector<int32_t> taking;
  for (int32_t i = 0; i < n; ++i) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    if (TakesPart(e, options) && e.ProfileNumber >= 1 && e.ProfileNumber <= shots) taking.push_back(i);
  }
  const std::unordered_set<int64_t> reciprocal = ReciprocalCells(entries, taking, receivers);
  // The result has a place for every number, so a shot or receiver without a pick that takes part
  // stays at position 0 with term 0.
  const std::size_t kept = static_cast<std::size_t>(options.PerReceiver ? receivers : shots);
  std::vector<double> xs(kept, 0.0), ys(kept, 0.0);
  std::vector<float> firstVelocities(kept, 0.0F);
  std::vector<std::pair<int64_t, TimeTermCell>> picked;
  picked.reserve(taking.size());
  for (const int32_t i : taking) {
    const Entry& e = entries[static_cast<std::size_t>(i)];
    const int32_t s = e.ProfileNumber - 1;
    const int32_t r = e.TraceNumber - 1;
    const int64_t key = int64_t{s} * receivers + r;
    picked.push_back({key, {s, r, static_cast<float>(e.Time), static_cast<float>(HorizontalOffset(e)),
                            reciprocal.count(key) != 0}});
    const std::size_t at = static_cast<std::size_t>(options.PerReceiver ? r : s);
    xs[at] = options.PerReceiver ? e.ReceiverX : e.SourceX;
    ys[at] = options.PerReceiver ? e.ReceiverY : e.SourceY;
    firstVelocities[at] = e.Velocity;
  }
  // The sort must be stable: picks of one cell stay in entry order, and the step below keeps the
  // last. Keys 3, 7, 3 become 3, 3, 7, and the later pick of cell 3 remains.
  std::stable_sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TimeTermCell> cells;
  cells.reserve(picked.size());
  for (std::size_t k = 0; k < picked.size(); ++k) {
    if (k + 1 < picked.size() && picked[k + 1].first == picked[k].first) continue;  // the last pick of the cell
    cells.push_back(picked[k].second);
  }
  const TimeTermSolution solution = SolveTimeTerms(shots, receivers, cells);
  // Brings the solved velocity to model units, those of the first-layer velocity it is combined
  // with in the depth.
  const double refractor = static_cast<double>(solution.Velocity) * options.VelocityFactor;
  result.RefractorVelocity = static_cast<float>(refractor);

  const std::vector<float>& terms = options.PerReceiver ? solution.ReceiverTerms : solution.ShotTerms;
  // Shots are already limited above, but the number of receiver positions is not.
  const std::size_t written = std::min<std::size_t>(kept, kMaxTimeTermEntries);
  result.Terms.LineGraphValues.resize(written);
  for (std::size_t i = 0; i < written; ++i) {
    Entry& e = result.Terms.LineGraphValues[i];
    const double t = terms[i];
    const double v1 = firstVelocities[i];
    double depth = 0;
    if (options.ConvertToDepths) {
      const double d = refractor * refractor - v1 * v1;
      // Depth is t * V * v1 / sqrt(V² - v1²): t 2, V 5 and v1 3 with factor 1 give 2 * 15 / 4 =
      // 7.5. Where the refractor is not faster than the first layer the root does not exist, and t
      // * v1 is used.
      depth = d > 0 ? t * (refractor * v1 / std::sqrt(d)) * options.LengthFactor : t * options.LengthFactor * v1;
    }
    e.SourceX = e.ReceiverX = xs[i];
    e.SourceY = e.ReceiverY = ys[i];
    e.Time = t;
    e.Velocity = static_cast<float>(v1);
    // Amplitude carries the depth, and TimeTermFileText reads it from there; it is 0 without
    // conversion.
    e.Amplitude = static_cast<float>(depth);
    e.Code = options.Layer;
    const bool first = i == 0;
    // The first entry seeds the ranges, so the initial zeros do not widen them; without entries
    // they all stay 0.
    result.MinX = first ? xs[i] : std::min(result.MinX, xs[i]);
    result.MaxX = first ? xs[i] : std::max(result.MaxX, xs[i]);
    result.MinY = first ? ys[i] : std::min(result.MinY, ys[i]);
    result.MaxY = first ? ys[i] : std::max(result.MaxY, ys[i]);
    result.MinTime = first ? t : std::min(result.MinTime, t);
    result.MaxTime = first ? t : std::max(result.MaxTime, t);
  }
  // The time range reaches down to 0 at least: terms from 12 to 40 give 0 to 40, while a negative
  // minimum is kept.
  result.MinTime = std::min(result.MinTime, 0.0);
  return result;
}

std::string TimeTermFileText(const TimeTermResult& result, int places, int decimals) {
  // The velocity line keeps its own width whatever places and decimals are. Shot or receiver
  // number k then stands on line k + 1, as no entry is skipped.
  std::string text = shell::FixedField(result.RefractorVelocity, 12, 6) + "\r\n";
  for (const Entry& e : result.Terms.LineGraphValues) {
    for (const double value : {static_cast<double>(e.Time), static_cast<double>(e.SourceX),
                               static_cast<double>(e.SourceY), static_cast<double>(e.Velocity),
                               static_cast<double>(e.Amplitude)}) {
      shell::AppendFixedField(text, value, places, decimals);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace modelling
