/*
 * Moves picks of a 3D block onto a phase of the sample data, or shifts them in time.
 * CorrectPicksInRange clamps the range, selects picks by code and cut and passes each to
 * CorrectPick, which derives the grid column from the trace number, loads that column into a
 * shared buffer and applies the correction type. The phase searches take their time axis from
 * global header fields, so these are exchanged while the loop runs. The mean shift for the dip
 * type has to be in the code table before the loop reads it.
 */
#include "threed/forms/PickCorrectionInRange.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "picks/PhaseSearch.h"
#include "shell/profile/ProfileState.h"
#include "threed/forms/PickCutOperations.h"

namespace threed {
namespace {

// The number of a grid point on an axis, from 0; 0 on an axis without a positive spacing.
double StepsOnAxis(double value, double start, double increment) {
  // With start 10 and increment 0.5, the value 11.2 is 2.4 steps away and gives 2.
  return increment > 0 ? std::nearbyint((value - start) / increment) : 0;
}

// The thickness is the spacing across times the smoothing, so a pick at the origin yields it as
// well as any other; the converted coordinates are dropped.
double ThicknessOfCut(const PickCorrectionScene& scene) {
  double thickness = 0;
  PickToCutCoordinates(scene.Direction, 0, 0, 0, scene.Grid, scene.CutSmoothing, thickness);
  return thickness;
}

// The cut of the view at `position`.
PickCut CutAt(const PickCorrectionScene& scene, double position) {
  return {scene.Direction, scene.Grid, scene.CutSmoothing, position};
}

double AlongCut(const PickCorrectionScene& scene, const picks::LineGraphValueRecord& pick) {
  double thickness = 0;
  return PickToCutCoordinates(scene.Direction, pick.SourceX, pick.SourceY, pick.Time, scene.Grid, scene.CutSmoothing,
                              thickness)
      .Horizontal;
}

struct GridColumn {
  int32_t X = 0;
  int32_t Y = 0;
};

// The grid column of a trace of the 3D-file (lines one after another); 0, 0 for none.
GridColumn ColumnOfTrace(const PickCorrectionScene& scene, int32_t trace) {
  const Axes3DState& axes = scene.Axes;
  const int32_t k = trace - 1;
  if (scene.LinesAlongX) {
    if (axes.XCount3D < 1) return {};
    // With XCount3D 5, trace 12 gives k = 11, hence x = 11 % 5 + 1 = 2 and y = 11 / 5 + 1 = 3.
    // Trace 0 gives x = 0, which InsideBlock rejects.
    return {k % axes.XCount3D + 1, k / axes.XCount3D + 1};
  }
  if (axes.YCount3D < 1) return {};
  return {k / axes.YCount3D + 1, k % axes.YCount3D + 1};
}

// Indices count from 1 while an array dimension of size n ends at n - 1, hence the strict
// comparison with the sizes. The axis counts and the array are separate inputs, so both have to
// admit the point. The data pointer is dereferenced unchecked; CorrectPicksInRange has returned
// early if it is null.
bool InsideBlock(const PickCorrectionScene& scene, int32_t ix, int32_t iy, int32_t s) {
  const Axes3DState& axes = scene.Axes;
  const processing::T3DSmallIntArray& data = *scene.Data;
  return ix >= 1 && ix <= axes.XCount3D && iy >= 1 && iy <= axes.YCount3D && s >= 1 && s <= axes.ZCount3D &&
         ix < data.Size1() && iy < data.Size2() && s < data.Size3();
}

// Samples 1..ZCount3D of the column (ix, iy); entry 0 stays empty.
void ReadColumn(const PickCorrectionScene& scene, int32_t ix, int32_t iy, std::vector<float>& samples) {
  const processing::T3DSmallIntArray& data = *scene.Data;
  const int32_t n = std::min(scene.Axes.ZCount3D, data.Size3() - 1);
  // The assignment overwrites the previous column in the shared buffer; with no samples to read,
  // just entry 0 is left.
  samples.assign(static_cast<size_t>(std::max(n, 0)) + 1, 0.0F);
  for (int32_t s = 1; s <= n; ++s) samples[static_cast<size_t>(s)] = data(ix, iy, s);
}

// Samples count from 1: with start 0 and interval 0.5, time 2.0 is step 4 and so sample 5.
int32_t SampleOfTime(const PickCorrectionScene& scene, double time) {
  return static_cast<int32_t>(StepsOnAxis(time, scene.Axes.TimeStart3D, scene.Axes.ZIncrement3D)) + 1;
}

// Types 3 and 4: the phase extremum of the pick's trace and of its neighbours across the cut;
// the earliest (3, from the pick's own time) or the largest in size (4, from its amplitude)
// moves the pick onto its trace, which keeps the pick's former distance.
void CorrectOverNeighbourTraces(const PickCorrectionScene& scene, bool earliest, int32_t searchRange, GridColumn at,
                                int32_t s, float amplitude, picks::LineGraphValueRecord& pick,
                                PickCorrectionPoint* moved, std::vector<float>& samples) {
  const Axes3DState& axes = scene.Axes;
  // The distance has to be worked out before the loop, which overwrites the trace number it comes
  // from. With start 10 and increment 0.5, trace 5 lies at 10 + 4 * 0.5 = 12.
  const double distance = scene.TraceHeaderDistances
                              ? static_cast<double>(pick.Distance)
                              : scene.ProfileStart + (pick.TraceNumber - 1.0) * scene.TraceIncrement;
  pick.Amplitude = amplitude;
  // The pick itself is the first candidate, so if no trace beats it, its time and trace stay and
  // only the amplitude is refreshed.
  double bestTime = pick.Time;
  float bestAmplitude = amplitude;
  const int32_t polarity = picks::PolarityOf(amplitude);
  const int32_t range = std::max(scene.PickCorrectTraces, 0);
  int32_t sample = s;
  for (int32_t j = -range; j <= range; ++j) {
    GridColumn n = at;
    if (scene.Direction == CutDirection::XCuts) {
      // In x-cuts the neighbours differ in y, otherwise in x, so a moved pick keeps its grid index
      // across the cut. At the block's edge several j fall on the same border column.
      n.Y = std::clamp(at.Y + j, 1, std::max(axes.YCount3D, 1));
    } else {
      n.X = std::clamp(at.X + j, 1, std::max(axes.XCount3D, 1));
    }
    // The start sample is shared by the whole loop and is not reset per trace; at the pick's own
    // column the search begins at the pick's sample again.
    if (j == 0) sample = s;
    ReadColumn(scene, n.X, n.Y, samples);
    float a = 0;
    double tau = 0;
    int32_t phase = polarity;
    int32_t searched = searchRange;
    picks::FindPhaseExtremum(false, a, tau, phase, sample, searched, samples);
    // Both comparisons are strict, so on a tie the candidate found first remains.
    const bool taken = earliest ? tau < bestTime : std::fabs(a) > std::fabs(bestAmplitude);
    if (!taken) continue;
    bestTime = tau;
    bestAmplitude = a;
    PickCorrectionPoint point;
    // Grid index 1 sits on the axis start: with start 100 and increment 2, index 4 lies at 106.
    point.X = axes.XStart3D + (n.X - 1.0) * axes.XIncrement3D;
    point.Y = axes.YStart3D + (n.Y - 1.0) * axes.YIncrement3D;
    point.Time = tau;
    point.TraceIndex = TraceIndexOfPoint(scene, point.X, point.Y);
    // Each better candidate overwrites the point, and so does each later pick of a range, so the
    // caller ends up with the last move. Without a move the point is untouched.
    if (moved != nullptr) *moved = point;
    pick.Time = tau;
    pick.Amplitude = a;
    pick.Distance = distance;
    pick.TraceNumber = point.TraceIndex;
    pick.SourceX = pick.ReceiverX = point.X;
    pick.SourceY = pick.ReceiverY = point.Y;
    pick.SourceZ = 0;
  }
}

void CorrectPick(const PickCorrectionScene& scene, const PickCorrectionState& tables, int32_t type, int32_t searchRange,
                 picks::LineGraphValueRecord& pick, PickCorrectionPoint* moved, std::vector<float>& samples) {
  // The trace number, not the stored source position, decides the column. A pick outside the block
  // is left unchanged by every type, including the plain one-sample steps.
  const GridColumn at = ColumnOfTrace(scene, pick.TraceNumber);
  const int32_t s = SampleOfTime(scene, pick.Time);
  if (!InsideBlock(scene, at.X, at.Y, s)) return;
  ReadColumn(scene, at.X, at.Y, samples);
  const float amplitude = samples[static_cast<size_t>(s)];
  const Axes3DState& axes = scene.Axes;
  switch (type) {
    case PickCorrectNone:
      pick.Amplitude = amplitude;
      return;
    case PickCorrectToMaximum:
    case PickCorrectToZero: {
      float a = amplitude;
      double time = pick.Time;
      int32_t polarity = picks::PolarityOf(amplitude);
      int32_t sample = s;
      int32_t searched = searchRange;
      if (type == PickCorrectToMaximum) {
        picks::FindPhaseExtremum(false, a, time, polarity, sample, searched, samples);
      } else {
        picks::FindZeroCrossingTime(a, time, polarity, sample, samples);
      }
      pick.Time = time;
      pick.Amplitude = a;
      return;
    }
    case PickCorrectEarliestMaximum:
    case PickCorrectLargestMaximum:
      CorrectOverNeighbourTraces(scene, type == PickCorrectEarliestMaximum, searchRange, at, s, amplitude, pick, moved,
                                 samples);
      return;
    case PickCorrectDip: {
      const double time = pick.Time + tables.PickCodeShifts[static_cast<size_t>(PickCodeSlot(pick.Code))];
      // The shift comes from the slot of the pick's own code. With the block ending at 100, a pick
      // at 98 shifted by 5 stops at 100. The inner max keeps the clamp limits in order if the end
      // lies before the start.
      pick.Time = std::clamp(time, axes.TimeStart3D, std::max(axes.TimeStart3D, axes.TimeEnd3D));
      // The upper limit is at least 1, because InsideBlock has already accepted a sample of this
      // column.
      const int32_t shifted = std::clamp(SampleOfTime(scene, pick.Time), 1, static_cast<int32_t>(samples.size()) - 1);
      pick.Amplitude = samples[static_cast<size_t>(shifted)];
      return;
    }
    case PickCorrectOneSampleUp:
      // Only the time moves, by the file header's interval; the stored amplitude remains that of
      // the former position.
      pick.Time = pick.Time - scene.TimeIncrement;
      return;
    case PickCorrectOneSampleDown:
      pick.Time = pick.Time + scene.TimeIncrement;
      return;
    default:
      return;
  }
}

// The phase searches read the samples' times from the header globals: while a correction runs
// they describe the block's columns.
class BlockSampleLayout {
 public:
  // The initialiser saves the header fields before the body overwrites them. The sample count is
  // stored in 16 bits, so 70000 samples are entered as 65500.
  explicit BlockSampleLayout(const Axes3DState& axes)
      : saved_{shell::FileHeader.StartTime, shell::FileHeader.TimeIncrement, shell::FileHeader.NumberOfSamples} {
    shell::FileHeader.StartTime = axes.TimeStart3D;
    shell::FileHeader.TimeIncrement = axes.ZIncrement3D;
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(std::clamp(axes.ZCount3D, 0, 65500));
  }
  // Restoring in the destructor also covers an exception thrown during the correction. Copying is
  // deleted because a second object would write the saved values back again.
  ~BlockSampleLayout() {
    shell::FileHeader.StartTime = saved_.StartTime;
    shell::FileHeader.TimeIncrement = saved_.TimeIncrement;
    shell::FileHeader.NumberOfSamples = saved_.NumberOfSamples;
  }
  BlockSampleLayout(const BlockSampleLayout&) = delete;
  BlockSampleLayout& operator=(const BlockSampleLayout&) = delete;

 private:
  struct Saved {
    decltype(shell::FileHeaderGlobals::StartTime) StartTime;
    decltype(shell::FileHeaderGlobals::TimeIncrement) TimeIncrement;
    decltype(shell::FileHeaderGlobals::NumberOfSamples) NumberOfSamples;
  } saved_;
};

}  // namespace

int32_t TraceIndexOfPoint(const PickCorrectionScene& scene, double x, double y) {
  const Axes3DState& axes = scene.Axes;
  const double ix = StepsOnAxis(x, axes.XStart3D, axes.XIncrement3D);
  const double iy = StepsOnAxis(y, axes.YStart3D, axes.YIncrement3D);
  // This reverses ColumnOfTrace, with both steps counted from 0: XCount3D 5, ix 1 and iy 2 give 2
  // * 5 + 1 + 1 = 12. The index is clamped while still a double, since converting a value outside
  // the integer range is undefined.
  const double index = scene.LinesAlongX ? iy * axes.XCount3D + ix + 1 : ix * axes.YCount3D + iy + 1;
  return static_cast<int32_t>(std::clamp(index, -2.0e9, 2.0e9));
}

bool MeanNeighbourCutPickShift(const PickCorrectionScene& scene, PickCorrectionState& tables, int32_t code,
                               int32_t count, const picks::TotalLineGraphRecord& pickSet) {
  const int32_t valid = picks::ValidPickCount(count, pickSet);
  const auto thickness = static_cast<float>(ThicknessOfCut(scene));
  const auto one = static_cast<float>(scene.CutPosition - thickness);
  const auto two = static_cast<float>(scene.CutPosition - 2.0 * scene.CutStep * thickness);
  const auto pickAt = [&](int32_t i) -> const picks::LineGraphValueRecord& {
    return pickSet.LineGraphValues[static_cast<size_t>(i - 1)];
  };
  const PickCut oneBack = CutAt(scene, one);
  const PickCut twoBack = CutAt(scene, two);
  double sum = 0;
  int32_t pairs = 0;
  for (int32_t i = 1; i <= valid - 1; ++i) {
    const picks::LineGraphValueRecord& near = pickAt(i);
    if (near.Code != code || !PickLiesInCut(oneBack, near)) continue;
    for (int32_t j = 1; j <= valid; ++j) {
      const picks::LineGraphValueRecord& far = pickAt(j);
      if (far.Code != code || !PickLiesInCut(twoBack, far)) continue;
      if (std::abs(AlongCut(scene, far) - AlongCut(scene, near)) > 1e-10) continue;
      // Each matching combination counts, so two near and two far picks at one place make four
      // pairs. Differences of 2 and 4 average to a shift of 3.
      sum += near.Time - far.Time;
      ++pairs;
    }
  }
  // Without a pair the slot is set to 0, so a shift from an earlier cut does not linger.
  tables.PickCodeShifts[static_cast<size_t>(PickCodeSlot(code))] = pairs > 0 ? static_cast<float>(sum / pairs) : 0.0F;
  return pairs > 0;
}

void CorrectPicksInRange(const PickCorrectionScene& scene, PickCorrectionState& tables, bool apply, int32_t first,
                         int32_t last, int32_t& count, picks::TotalLineGraphRecord& pickSet, int32_t corrType,
                         int32_t searchRange, bool onlyShownCut, PickCorrectionPoint* moved) {
  if (scene.Direction == CutDirection::Slices || count < 1 || scene.Data == nullptr) return;
  const int32_t valid = picks::ValidPickCount(count, pickSet);
  last = std::min(last, valid);
  // The upper end has to be clamped first because it bounds the lower one. With 120 picks, 0..500
  // becomes 1..120, and a first of 200 is pulled back to 120.
  first = std::min(std::max(first, 1), last);
  if (!apply || last < 1) return;
  // This must precede the loop, as it averages times the loop is about to change. It fills the
  // slot of the actual code alone; other slots, and a dip type taken from the code table, use the
  // shift already stored.
  if (corrType == PickCorrectDip) MeanNeighbourCutPickShift(scene, tables, scene.ActualPickCode, count, pickSet);
  const PickCut shown = CutAt(scene, scene.CutPosition);
  // The object needs a name: an unnamed temporary would restore the header before the loop
  // started.
  const BlockSampleLayout layout(scene.Axes);
  std::vector<float> samples;
  int32_t type = corrType;
  for (int32_t i = first; i <= last; ++i) {
    picks::LineGraphValueRecord& pick = pickSet.LineGraphValues[static_cast<size_t>(i - 1)];
    // A step of one sample up or down applies whatever the pick's code; a lower type is replaced
    // by the one stored for the code.
    if (scene.UsePickCode && type < PickCorrectOneSampleUp) {
      type = tables.PickCodeCorrectTypes[static_cast<size_t>(PickCodeSlot(pick.Code))];
    }
    if (scene.OnlyActCode && pick.Code != scene.ActualPickCode) continue;
    if (scene.CutsShown && onlyShownCut && !PickLiesInCut(shown, pick)) continue;
    CorrectPick(scene, tables, type, searchRange, pick, moved, samples);
  }
}

}  // namespace threed
