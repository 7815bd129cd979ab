/*
 * Shifts the upper boundary of a layer by the depth worth of the differences between measured and
 * calculated reflection times. One step turns the node table into positions, looks up a velocity
 * for each, averages the corrections, fills the gaps, smooths and writes the thinned points into
 * the model. The vectors passed between these stages run in parallel: index i belongs to table
 * entry i + 1. The schedule never touches a model; it only turns misfits into decisions for its
 * caller, which calls Next before each AfterMisfit. The report functions only build text.
 */
#include "modelling/ReflectorAdaptation.h"

#include <algorithm>
#include <cmath>

#include "modelling/RasterFileText.h"
#include "platform/BinaryFile.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// Nearest integer, halves to the even neighbour.
int64_t RoundEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// Within h in the source's and receiver's coordinate of the projection.
bool PicksMatch(const picks::LineGraphValueRecord& calculated, const picks::LineGraphValueRecord& data,
                int32_t projection, double h) {
  // Only the chosen coordinate is compared, and a difference of exactly h still matches.
  const auto near = [h](double a, double b) { return std::abs(a - b) <= h; };
  switch (projection) {
    case 1:
      return near(calculated.SourceY, data.SourceY) && near(calculated.ReceiverY, data.ReceiverY);
    case 2:
      return near(calculated.SourceZ, data.SourceZ) && near(calculated.ReceiverZ, data.ReceiverZ);
    default:
      return near(calculated.SourceX, data.SourceX) && near(calculated.ReceiverX, data.ReceiverX);
  }
}

bool SourceIsReceiver(const picks::LineGraphValueRecord& p) {
  return std::abs(p.SourceX - p.ReceiverX) + std::abs(p.SourceY - p.ReceiverY) + std::abs(p.SourceZ - p.ReceiverZ) ==
         0;
}

// The index of the position nearest to m (the first of equally near ones); x ascends.
std::size_t NearestPosition(std::span<const float> x, double m) {
  const auto after = std::lower_bound(x.begin(), x.end(), m, [](float a, double b) { return a < b; });
  if (after == x.begin()) return 0;
  const std::size_t next = static_cast<std::size_t>(after - x.begin());
  const float before = x[next - 1];
  // Positions may repeat, so a second search goes back to the first of the equal ones. For x = 10,
  // 20, 20, 30 and m = 24 the neighbour below is index 2, and index 1 is returned.
  const std::size_t previous =
      static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), before) - x.begin());
  // The size test must come first, because x[next] does not exist when m lies beyond the last
  // position.
  if (next == x.size() || std::abs(m - before) <= std::abs(x[next] - m)) return previous;
  return next;
}

}  // namespace

ReflectorPositions ReflectorPositionsOf(std::span<const GridNode> table, float x0, float z0, float d) {
  ReflectorPositions positions;
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Table columns are 1-based: x0 = 100, d = 2 and column 6 give 110.
    positions.X.push_back(static_cast<float>(x0 + (table[i].X - 1) * static_cast<double>(d)));
    positions.Z.push_back(static_cast<float>(z0 + (table[i].Z - 1) * static_cast<double>(d)));
  }
  return positions;
}

std::vector<float> ReadReflectorVelocities(const std::string& rasterPath, int32_t nx, int32_t nz,
                                           const ReflectorPositions& positions, float x0, float z0, float d,
                                           float h) {
  const std::size_t count = positions.X.size();
  std::vector<float> velocities(count, 0.0F);
  // The positions waiting for each column, with their rows.
  std::vector<std::vector<std::pair<std::size_t, int64_t>>> byColumn(static_cast<std::size_t>(std::max(nx, 0)) + 1);
  for (std::size_t p = 0; p < count; ++p) {
    const int64_t column = RoundEven((positions.X[p] - static_cast<double>(x0)) / d);
    // Taking off 2h reads the velocity above the reflector instead of on it. With z0 = 0, d = 5, h
    // = 2.5 and Z = 40 the row is 7, while the position itself is on row 8.
    const int64_t row = RoundEven((positions.Z[p] - 2.0 * h - z0) / d);
    if (column < 0 || column > nx || row < 0 || row > nz) continue;
    // The raster is read forward one column at a time, so the positions are grouped by column
    // first; several may wait for the same one.
    byColumn[static_cast<std::size_t>(column)].emplace_back(p, row);
  }
  platform::BinaryFile file;
  if (!file.Open(rasterPath, platform::OpenMode::ReadOnly)) {
    file.IoResult();
    // Velocities of 0 let no pick pair contribute, so a raster that cannot be opened ends the step
    // without a change to the model.
    return velocities;
  }
  RasterTextReader reader(file);
  std::vector<float> values(static_cast<std::size_t>(nz) + 1);
  for (const auto& waiting : byColumn) {
    // Columns for which nothing waits are read too, to keep the reader in step with byColumn. If
    // reading stops early, the remaining positions keep velocity 0.
    if (!reader.ReadColumn(values)) break;
    for (const auto& [p, row] : waiting) velocities[p] = values[static_cast<std::size_t>(row)];
  }
  return velocities;
}

ReflectorCorrections CorrectReflectorDepths(const ReflectorPositions& positions, std::span<const float> velocities,
                                            const AdaptationTravelTimes& times, float h, float divisor) {
  const std::size_t count = positions.X.size();
  std::vector<float> sums(count, 0.0F);
  ReflectorCorrections result{std::vector<float>(count, 0.0F), std::vector<int32_t>(count, 0)};
  // NearestPosition returns index 0 for an empty list, which would then be read below.
  if (count == 0) return result;
  const auto& calculated = times.Calculated->LineGraphValues;
  const auto& data = times.Data->LineGraphValues;
  // A negative count becomes 0, and a count above the stored picks is cut to their number.
  const std::size_t calculatedCount = std::min(calculated.size(), static_cast<std::size_t>(std::max(times.CalculatedCount, 0)));
  const std::size_t dataCount = std::min(data.size(), static_cast<std::size_t>(std::max(times.DataCount, 0)));
  for (std::size_t i = 0; i < calculatedCount; ++i) {
    const picks::LineGraphValueRecord& c = calculated[i];
    if (SourceIsReceiver(c)) continue;
    for (std::size_t k = 0; k < dataCount; ++k) {
      if (!PicksMatch(c, data[k], times.Projection, h)) continue;
      const float dt = static_cast<float>(data[k].Time - c.Time);
      // The offset is taken in x whatever the projection, so a pair that differs only in y or z
      // has 0 here and adds nothing.
      const double halfOffset = std::abs(c.ReceiverX - c.SourceX) / 2;
      const double midpoint = c.SourceX + (c.ReceiverX - c.SourceX) / 2;
      const std::size_t q = NearestPosition(positions.X, midpoint);
      const double velocity = velocities[q] * 0.001;
      if (std::abs(midpoint - positions.X[q]) <= h && halfOffset > 0 && velocity > 0) {
        const double z = positions.Z[q];
        // Data later than calculated increases Z. For Z = 30, half offset 40, dt = 10, velocity
        // 2000 and divisor 1 this is 30 / 50 * 0.5 * 10 * 2 = 6; divisor 2 halves it to 3.
        sums[q] += static_cast<float>(std::abs(z) / std::sqrt(z * z + halfOffset * halfOffset) * 0.5 * dt *
                                      velocity / divisor);
        ++result.Coverage[q];
      }
      // Stands outside the test above: the first matching data pick ends the search even when it
      // contributed nothing.
      break;
    }
  }
  for (std::size_t p = 0; p < count; ++p) {
    // Uncovered positions keep a placeholder 0 that FillUncoveredDepths has to replace before the
    // depths are smoothed.
    if (result.Coverage[p] > 0) result.Adapted[p] = positions.Z[p] + sums[p] / static_cast<float>(result.Coverage[p]);
  }
  return result;
}

bool FillUncoveredDepths(std::span<const float> x, std::span<const int32_t> coverage, std::span<float> adapted) {
  const std::size_t count = coverage.size();
  // Past this test a run that starts at 0 must end before the last position, so adapted[e + 1]
  // below exists.
  if (std::none_of(coverage.begin(), coverage.end(), [](int32_t c) { return c > 0; })) return false;
  for (std::size_t s = 0; s < count;) {
    if (coverage[s] > 0) {
      ++s;
      continue;
    }
    // `e` becomes the last index of the uncovered run that starts at `s`.
    std::size_t e = s;
    while (e + 1 < count && coverage[e + 1] == 0) ++e;
    if (s == 0) {
      std::fill(adapted.begin(), adapted.begin() + static_cast<std::ptrdiff_t>(e + 1), adapted[e + 1]);
    } else if (e + 1 == count) {
      std::fill(adapted.begin() + static_cast<std::ptrdiff_t>(s), adapted.end(), adapted[s - 1]);
    } else {
      const float before = adapted[s - 1];
      const float after = adapted[e + 1];
      const double span = static_cast<double>(x[e + 1]) - x[s];
      for (std::size_t q = s; q <= e; ++q) {
        // Positions with equal x make the span 0; the depth before the run is used then instead of
        // dividing by it.
        adapted[q] = span > 0 ? static_cast<float>(before + (after - before) * (x[q] - static_cast<double>(x[s])) / span)
                              : before;
      }
    }
    // Entry e + 1 is either covered or past the end, so it needs no visit of its own.
    s = e + 2;
  }
  return true;
}

// 249 entries give a width of 1, which smooths nothing, 250 give 2 and 1000 give 5.
int32_t ReflectorSmoothingWidth(int32_t n) { return n / 250 + 1; }

std::vector<float> SmoothReflectorDepths(std::span<const float> adapted, int32_t width) {
  const int64_t count = static_cast<int64_t>(adapted.size());
  // An even width reaches one further forward than back: width 4 averages p - 1 to p + 2. Near the
  // ends the window is cut, and the sum is divided by what is left of it.
  const int64_t before = (width - 1) / 2;
  std::vector<float> smoothed(adapted.size());
  for (int64_t p = 0; p < count; ++p) {
    const int64_t first = std::max<int64_t>(0, p - before);
    const int64_t last = std::min<int64_t>(count - 1, p - before + width - 1);
    double sum = 0;
    for (int64_t q = first; q <= last; ++q) sum += adapted[static_cast<std::size_t>(q)];
    // A width of 0 leaves the window empty; the depth is then passed on unchanged.
    smoothed[static_cast<std::size_t>(p)] =
        last >= first ? static_cast<float>(sum / static_cast<double>(last - first + 1)) : adapted[static_cast<std::size_t>(p)];
  }
  return smoothed;
}

int32_t ReflectorThinningStep(int32_t n) {
  const int32_t width = ReflectorSmoothingWidth(n);
  // For n = 249 the width is 1 and 249 exceeds 248, so the step is 2; for n = 500 the width is 3,
  // the quotient 166 and the step stays 3.
  return width + (n / width > 248 ? 1 : 0);
}

void WriteReflectorPoints(TModelRecord& model, int32_t layer, const ReflectorPositions& positions,
                          std::span<const float> smoothed, float zMax) {
  TLayerRecord& record = model.Layers[layer];
  // A copy, because the loop overwrites point 1 first and every later point still needs its Par
  // and Grad.
  const TLayerPoint first = record.Points[1];
  // Gives back the size of the node table, since the positions leave out its first entry.
  const int32_t n = static_cast<int32_t>(positions.X.size()) + 1;
  const int32_t step = ReflectorThinningStep(n);
  int32_t points = 0;
  for (int32_t j = 2; j <= n && points < MaxLayerPoints; ++j) {
    if (j % step != 0) continue;
    TLayerPoint& point = record.Points[++points];
    // Table entry j has its position at index j - 2: with step 2, entries 2, 4 and 6 take indices
    // 0, 2 and 4.
    const std::size_t p = static_cast<std::size_t>(j - 2);
    point.X = positions.X[p];
    point.Y = 0.0F;
    point.Z = std::min(smoothed[p], zMax);
    point.Par = first.Par;
    point.Grad = first.Grad;
  }
  // Points above the new count keep their former contents.
  record.NumberOfPoints = static_cast<int16_t>(points);
}

bool AdaptReflectorStep(const ReflectorStep& step, TModelRecord& model, TModelRecord& undo,
                        std::vector<int32_t>& coverage) {
  // Comes before everything else, so `undo` is replaced even when the step then returns false.
  undo = model;
  const ReflectorPositions positions = ReflectorPositionsOf(step.Table, step.X0, step.Z0, step.D);
  const std::vector<float> velocities =
      ReadReflectorVelocities(step.VelocityRaster, step.NX, step.NZ, positions, step.X0, step.Z0, step.D, step.H);
  ReflectorCorrections corrections = CorrectReflectorDepths(positions, velocities, step.Times, step.H, step.Divisor);
  coverage = corrections.Coverage;
  if (!FillUncoveredDepths(positions.X, corrections.Coverage, corrections.Adapted)) return false;
  // WriteReflectorPoints derives the same n from the positions, so smoothing width and thinning
  // step belong together.
  const int32_t n = static_cast<int32_t>(step.Table.size());
  const std::vector<float> smoothed = SmoothReflectorDepths(corrections.Adapted, ReflectorSmoothingWidth(n));
  WriteReflectorPoints(model, step.Layer, positions, smoothed, step.ZMax);
  return true;
}

bool AdaptationSchedule::Next() {
  if (k_ >= iterations_) return false;
  ++k_;
  return true;
}

AdaptationSchedule::Decision AdaptationSchedule::AfterMisfit(float misfit) {
  Decision decision;
  // The report is chosen before k_ changes below. In the last iteration a misfit above best_
  // leaves it at None.
  if (k_ < iterations_) {
    decision.Report = Block::Plain;
  } else if (best_ >= misfit) {
    decision.Report = Block::WithCoverage;
  }
  if (k_ > 1) {
    if (misfit > best_) {
      if (divisor_ == 1) {
        // Next then hands out the same number again: 3 becomes 2 here and 3 on the next call. The
        // divisor is never set back to 1, so all later corrections are halved as well.
        --k_;
        divisor_ = 2;
        decision.Then = Action::StepBack;
      } else {
        // Makes the following call of Next return false.
        k_ = iterations_;
        decision.Then = Action::RestoreAndEnd;
      }
    }
    best_ = misfit;
  }
  return decision;
}

// --- The report --------------------------------------------------------------------------------

namespace {

// The line is taken by value because it is padded in place.
void AppendReportLine(std::string& report, std::string line) {
  bool tooLong = false;
  shell::PadLineAndAppendCrLf(line, AdaptationReportWidth, tooLong);
  report += line;
}

}  // namespace

std::string AdaptationReportHeading(int32_t layer) {
  std::string heading;
  AppendReportLine(heading, "Report for the adaption of the reflections from layer number " + std::to_string(layer));
  return heading;
}

std::string AdaptationReportBlock(const AdaptationIteration& iteration, const std::vector<int32_t>* coverage,
                                  std::span<const GridNode> table, float x0, float d, int places, int decimals) {
  std::string block;
  AppendReportLine(block, " ");
  AppendReportLine(block, "iteration " + std::to_string(iteration.Iteration));
  AppendReportLine(block, "total absolute timedifference: " + shell::FormatGeneral(iteration.MeanAbsolute, 7) + " ");
  AppendReportLine(block, "total timedifference: " + shell::FormatGeneral(iteration.Mean, 7) + " ");
  AppendReportLine(block, "nr. of identical positions: " + std::to_string(iteration.Matched) + " of max. " +
                              std::to_string(iteration.DataCount) + " ");
  // A null coverage selects the plain block without the table.
  if (coverage == nullptr) return block;
  AppendReportLine(block, " ");
  AppendReportLine(block, "position   coverage");
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Entry i of the table has its count at i - 1; a coverage vector that is too short, or empty,
    // reports 0 for the rest.
    const int32_t count = i - 1 < coverage->size() ? (*coverage)[i - 1] : 0;
    std::string count4 = std::to_string(count);
    // 7 becomes "   7"; counts of more than four digits are kept whole and widen the line.
    if (count4.size() < 4) count4.insert(0, 4 - count4.size(), ' ');
    AppendReportLine(block, shell::FixedField(x0 + (table[i].X - 1) * static_cast<double>(d), places, decimals) +
                                " " + count4);
  }
  return block;
}

}  // namespace modelling
