/*
 * Finds velocities by testing trial values against recorded traces, and separately by fitting
 * offset-time pairs. The determination goes through the profiles one at a time, adds one velocity
 * per pick for each profile with an offset, then averages the sums along the line, stores them in
 * the picks and writes the file. Header and trace data pass through shared globals, so whatever is
 * needed from the primary profile is taken before the first profile is read. The fit touches no
 * globals: it carries each pair back to zero offset and looks for the velocity at which the
 * results agree.
 */
#include "picks/MultiOffsetVelocity.h"

#include <algorithm>
#include <cmath>

#include "pickfiles/PickSetOperations.h"
#include "picks/PickVelocityFile.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/TextRoutines.h"

namespace picks {
namespace {

// Gives 3 for 9 and -4 for -16. A plain root would yield NaN for a negative square, and NaN as the
// first scatter of the fit would make every later comparison false.
double SignedRoot(double square) { return square < 0 ? -std::sqrt(-square) : std::sqrt(square); }

bool NanosecondProfile(std::string_view timeDimension) { return timeDimension == "ns" || timeDimension == "ps"; }

// The heterogeneity factor of the sample at `time` of the primary profile (the nearest sample
// of the table when the time lies outside it); 0 without a table.
double HeterogeneityAt(const std::vector<float>& factors, double time, double startTime, double timeIncrement) {
  // Entry 0 of the table is unused, so fewer than two entries means there is no factor to look up.
  if (factors.size() < 2) return 0;
  double sample = 1;
  if (timeIncrement > 0) sample = std::trunc((time - startTime) / timeIncrement) + 1;
  const double last = static_cast<double>(factors.size() - 1);
  return factors[static_cast<size_t>(std::clamp(sample, 1.0, last))];
}

// What the determination keeps of the primary profile while the headers of the multi-offset
// profiles pass through the header globals.
struct PrimaryTiming {
  double StartTime = 0;
  double TimeIncrement = 0;
};

// The best trial velocity and its arrival time for one pick in the trace in TraceBuffer.
struct TrialSearch {
  const MultiOffsetRequest& Request;
  double MinVelocity;
  double VelocityStep;
  int32_t Steps;
  double Offset;
  double Eta;

  // Needs the profile's header in the globals and the pick's trace in TraceBuffer. If no trial
  // lands on a sample of the right polarity, both results stay 0 and the caller substitutes its
  // middle velocity.
  void Run(double t0, double polarity, double& bestVelocity, double& bestTime) const {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    const double tau = Request.TimeShift;
    double best = 0;
    bestVelocity = 0;
    bestTime = 0;
    for (int32_t i = 0; i <= Steps; ++i) {
      const double v = MinVelocity + i * VelocityStep;
      if (!(v > 0)) continue;
      // t0 comes in with the time shift removed, because the moveout applies to the onset; adding
      // the shift back reads the same phase that was picked. With a shift of 2, a pick at 32 has
      // t0 = 30, and a predicted onset at 50 is read at 52.
      const double t = PredictedArrivalTime(t0, Offset, v, Request.VelocityFactor, Request.LongOffset, Eta) + tau;
      if (!(h.TimeIncrement > 0)) continue;
      const double q = std::trunc((t - h.StartTime) / h.TimeIncrement) + 1;
      if (!(q >= 1 && q <= h.NumberOfSamples)) continue;
      const float sample = shell::Traces.TraceBuffer[static_cast<size_t>(q)];
      // The strict comparison means a zero sample never wins, and among equal amplitudes the first
      // trial tested is kept.
      if (shell::SignOfSingle(sample) != polarity || std::fabs(sample) <= best) continue;
      best = std::fabs(sample);
      bestVelocity = v;
      bestTime = t;
    }
  }
};

// Overwrites the header globals, so values of the previously loaded profile are gone afterwards.
bool ReadProfileHeader(const std::string& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(file);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  return !h.HeaderReadError;
}

}  // namespace

int32_t MultiOffsetVelocitySteps(std::string_view timeDimension) {
  return NanosecondProfile(timeDimension) ? 300 : 1000;
}

double PredictedArrivalTime(double t0, double x, double v, double g, bool longOffset, double eta) {
  // The long-offset form divides by t0², so a zero or negative t0 falls through to the hyperbola.
  // There, t0 = 30, x = 4, v = 0.1 and g = 1 give a moveout of 40 and a time of 50.
  if (longOffset && t0 > 0) {
    const double square = (t0 * t0 + x * x / (v * v)) / (1 + eta * x * x / (t0 * t0 * v * v * (1 + eta)));
    return SignedRoot(square);
  }
  const double moveout = g * x / v;
  return SignedRoot(t0 * t0 + moveout * moveout);
}

MultiOffsetResult DetermineMultiOffsetVelocities(const MultiOffsetRequest& request, TotalLineGraphRecord& picks,
                                                 int32_t& count, TotalLineGraphRecord& secondary,
                                                 int32_t& secondaryCount) {
  MultiOffsetResult result;
  const auto fileCount = std::min<size_t>(request.FileNames.size(), MaxMultiOffsetFiles);
  if (fileCount == 0) return result;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  picks.LineGraphHeader.VelocityCode = 0;
  const int32_t steps = MultiOffsetVelocitySteps(h.TimeDimension);
  result.TrialVelocities = steps + 1;
  const double vmin = request.MinVelocity;
  const double vmax = request.MaxVelocity;
  const double dv = (vmax - vmin) / steps;
  const double vmid = (vmax + vmin) / 2;
  // The heterogeneity table is indexed by samples of the primary profile, whose timing is lost
  // from the globals once the loop reads another header.
  const PrimaryTiming primary{h.StartTime, h.TimeIncrement};
  // The averaging below addresses neighbours by index, so the picks must already be in order along
  // the line.
  SortPicksByTraceNumber(0, count, picks);
  const int32_t n = ValidPickCount(count, picks);
  std::vector<float> sums(static_cast<size_t>(n) + 1, 0.0F);
  secondary.LineGraphValues.clear();
  secondaryCount = 0;
  const std::string secondaryName = shell::UpperCaseText(request.SecondaryDataFileName);

  for (size_t f = 0; f < fileCount; ++f) {
    const std::string& file = request.FileNames[f];
    if (!ReadProfileHeader(file)) continue;
    platform::RecordFile traces;
    if (!shell::OpenTraceFile(traces, file)) continue;
    const double x = h.SRDistance;
    const bool withOffset = x != 0;
    if (withOffset) ++result.FilesWithOffset;
    const bool isSecondary = !secondaryName.empty() && shell::UpperCaseText(file) == secondaryName;
    for (int32_t j = 1; j <= n; ++j) {
      const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(j - 1)];
      const double t0 = pick.Time - request.TimeShift;
      const double polarity = shell::SignOfSingle(pick.Amplitude);
      double velocity = vmid;
      double time = 0;
      // One-based trace number: distance 12 with start 10 and increment 0.5 gives trace 5, which
      // is record 4. A zero increment gives 0, which fails the range test and leaves the middle
      // velocity.
      const double k = h.TraceIncrement != 0 ? std::trunc((pick.Distance - h.ProfileStart) / h.TraceIncrement) + 1 : 0;
      if (k >= 1 && k <= h.NumberOfTraces) {
        shell::SeekRecord64(traces, static_cast<int64_t>(k) - 1);
        if (shell::ReadTrace(traces, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
          const double eta = HeterogeneityAt(request.HeterogeneityFactors, t0, primary.StartTime, primary.TimeIncrement);
          TrialSearch{request, vmin, dv, steps, x, eta}.Run(t0, polarity, velocity, time);
        }
      }
      // At zero offset every velocity predicts the same arrival, so such a profile says nothing
      // about velocity and must not enter the sums.
      if (!withOffset) continue;
      // Each pick adds exactly one value per counted profile, even when its trace is missing or
      // nothing matched. The later division by FilesWithOffset depends on this.
      sums[static_cast<size_t>(j)] += static_cast<float>(velocity > 0 ? velocity : vmid);
      if (!isSecondary) continue;
      LineGraphValueRecord predicted = pick;
      predicted.Time = time;
      predicted.Amplitude = static_cast<float>(x);
      secondary.LineGraphValues.push_back(predicted);
      ++secondaryCount;
    }
    traces.Close();
    traces.ClearIoResult();
  }

  // Picks per average; a window wider than the set takes in the whole set.
  double picksPerAverage = h.TraceIncrement != 0 ? std::nearbyint(request.AverageLength / h.TraceIncrement) : 0;
  if (!std::isfinite(picksPerAverage)) picksPerAverage = 0;
  // Limiting the value before the cast keeps it within the integer range. A window of 5 gives half
  // = 2, so up to five picks are averaged, and fewer at the ends of the line.
  const auto window = static_cast<int32_t>(std::clamp(picksPerAverage, -2.0 * n - 2, 2.0 * n + 2));
  // A negative length collects nothing: the picks get the middle velocity.
  const int32_t half = window / 2;
  std::vector<float> collected(static_cast<size_t>(2 * std::max(half, 0) + 2), 0.0F);
  for (int32_t j = 1; j <= n; ++j) {
    LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(j - 1)];
    int32_t used = 0;
    for (int32_t l = -half; l <= half; ++l) {
      if (j + l >= 1 && j + l <= n) collected[static_cast<size_t>(++used)] = sums[static_cast<size_t>(j + l)];
    }
    const double average =
        used > 0 ? shell::WindowMedianOrMean(collected, 1, used, request.UseMedian ? 1 : 0) : vmid;
    if (result.FilesWithOffset > 0) pick.Velocity = static_cast<float>(average / result.FilesWithOffset);
    // Replaces the arrivals found with single trial velocities by ones from the averaged velocity.
    // Equal counts mean that entry j - 1 belongs to the same pick in both sets; the offset is
    // taken from Amplitude, where the loop above stored it.
    if (secondaryCount == n && pick.Velocity > 0) {
      LineGraphValueRecord& predicted = secondary.LineGraphValues[static_cast<size_t>(j - 1)];
      const double eta = HeterogeneityAt(request.HeterogeneityFactors, pick.Time, primary.StartTime, primary.TimeIncrement);
      const double velocity = pick.Velocity;
      const double v = request.LongOffset && pick.Time > 0 ? velocity / std::sqrt(1 + eta) : velocity;
      predicted.Time =
          PredictedArrivalTime(pick.Time, predicted.Amplitude, v, request.VelocityFactor, request.LongOffset, eta);
    }
  }
  result.Written = WritePickVelocityFile(request.OutputFileName, picks, n);
  return result;
}

ZeroOffsetFit FitVelocityFromMultiOffsetPicks(std::span<const float> offsets, std::span<const float> times, int32_t n,
                                             std::string_view timeUnit, float g) {
  ZeroOffsetFit fit;
  // Element 0 holds no pair, so spans of four values offer three pairs; empty spans give -1 and
  // end in the all-zero result.
  const auto available = static_cast<int32_t>(std::min(offsets.size(), times.size())) - 1;
  n = std::min({n, MaxMultiOffsetPairs, available});
  if (n <= 1) return fit;
  std::vector<float> x(offsets.begin(), offsets.begin() + n + 1);
  std::vector<float> t(times.begin(), times.begin() + n + 1);
  // Sorts by |offset|, moving the times along, so that element 1 becomes the reference for the
  // scatter.
  for (int32_t i = 1; i < n; ++i) {
    for (int32_t j = i + 1; j <= n; ++j) {
      if (std::fabs(x[static_cast<size_t>(i)]) > std::fabs(x[static_cast<size_t>(j)])) {
        std::swap(x[static_cast<size_t>(i)], x[static_cast<size_t>(j)]);
        std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(j)]);
      }
    }
  }
  const bool nanoseconds = NanosecondProfile(timeUnit);
  const double step = nanoseconds ? 0.001 : 10.0;
  const int32_t stepCount = nanoseconds ? 300 : 1000;
  std::vector<double> z(static_cast<size_t>(n) + 1, 0.0);
  double bestScatter = 0;
  for (int32_t k = 1; k <= stepCount; ++k) {
    const double v = k * step;
    for (int32_t m = 1; m <= n; ++m) {
      const double half = t[static_cast<size_t>(m)] / 2.0;
      const double moveout = g * x[static_cast<size_t>(m)] / (2 * v);
      // Inverts the hyperbola in one-way times: t = 50, x = 4, v = 0.1 and g = 1 give sqrt(25² -
      // 20²) = 15, hence T0 = 30 and a depth of 1.5.
      z[static_cast<size_t>(m)] = SignedRoot(half * half - moveout * moveout);
    }
    double scatter = 0;
    for (int32_t m = 2; m <= n; ++m) scatter += std::fabs(z[static_cast<size_t>(m)] - z[1]);
    if (k != 1 && !(scatter < bestScatter)) continue;
    fit.Velocity = static_cast<float>(v);
    // z[1] does not fall as v grows, so a better velocity found later cannot leave behind a T0
    // from a lower one. Where it is not positive, T0 and Depth remain 0 although Velocity is set.
    if (z[1] > 0) {
      fit.T0 = static_cast<float>(2 * z[1]);
      if (fit.Velocity > 0 && g != 0) fit.Depth = static_cast<float>(fit.T0 / 2.0 * fit.Velocity / g);
    }
    bestScatter = scatter;
  }
  return fit;
}

}  // namespace picks
