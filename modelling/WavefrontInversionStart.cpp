/*
 * Turns first-layer travel-time picks into a starting model whose layer 1 holds points with a
 * velocity or permittivity and, with smooth inversion, a gradient. BuildFirstLayerModel walks the
 * picks in shot order, collects the two sides of a used shot and hands them to a builder that fits
 * a velocity per side and appends points. The model head has to be written before the first shot,
 * because the builder compares positions with its XMin. With topography the points are then
 * sorted, zero velocities filled and the boundary rebuilt at the receiver positions, in that
 * order, since the rebuild interpolates from the filled points.
 */
#include "modelling/WavefrontInversionStart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModelInterpolation.h"
#include "modelling/SurfaceDistances.h"
#include "modelling/TravelTimeBranches.h"
#include "modelling/TravelTimeExtents.h"
#include "signal/RegressionFits.h"

namespace modelling {
namespace {

constexpr std::size_t kMaxShotSidePicks = 65500;
constexpr std::size_t kMaxSurfaceReceivers = 65500;
constexpr int32_t kSeismicModelType = 10;
constexpr int32_t kElectromagneticModelType = 0;
// Radar velocities up to this (m/ns) become relative permittivities.
constexpr float kLargestRadarVelocity = 0.3F;

// The layer-1 picks of one side of a shot.
struct ShotSidePicks {
  // The three vectors run in parallel, so one index means the same pick in all of them; Add is
  // what keeps their lengths equal.
  std::vector<float> Positions;
  std::vector<float> Times;
  std::vector<float> Elevations;
  int32_t LastEntry = 0;  // entry (1-based) of the last pick collected, 0 none

  void Add(float position, float time, float elevation, int32_t entry) {
    // A full side ignores further picks, and LastEntry then stays at the last pick really stored.
    if (Positions.size() >= kMaxShotSidePicks) return;
    Positions.push_back(position);
    Times.push_back(time);
    Elevations.push_back(elevation);
    LastEntry = entry;
  }
  int32_t Count() const { return static_cast<int32_t>(Positions.size()); }
  // Four picks give index 2 and five picks also give 2. An empty side gives 0, which is no valid
  // index, so callers check the count first.
  std::size_t Middle() const { return Positions.size() / 2; }
  void Clear() { *this = {}; }
};

// The model values of a side's fit: F * |velocity| (or of the smooth start velocity) and
// F * |gradient|; Fitted is the line fit's velocity before the factor.
struct SideFit {
  // Keeps the line fit's result even when a gradient fit replaces Value, because AddShot decides
  // by it whether a side gives a point.
  float Fitted = 0;
  float Value = 0;
  float Gradient = 0;
};

// Positions become distances along the topography before the fit, and the sign of the fitted
// velocity is dropped for the model: -1500 with a factor of 1 gives Value 1500, while Fitted stays
// -1500.
SideFit FitShotSide(const ShotSidePicks& side, float sourcePosition, const FirstLayerOptions& options) {
  const SurfaceDistanceOptions surface{options.Topography, options.MeanTopography, options.MeanTopographyHalfWidth};
  const std::vector<float> distances = ConvertToTopographyDistances(side.Positions, side.Elevations, surface);
  const int32_t last = side.Count() - 1;
  float intercept = 0;
  float velocity = 0;
  float r2 = 0;
  processing::CalcLinearRegression(distances, side.Times, sourcePosition, 0, last, intercept, velocity, r2);
  SideFit fit{velocity, options.VelocityFactor * std::abs(velocity), 0};
  if (options.SmoothInversion) {
    float start = 0;
    float gradient = 0;
    // The line fit has to run first because its velocity is an input here.
    processing::FitVelocityGradientCurve(distances, side.Times, sourcePosition, 0, last, velocity, start, gradient);
    fit.Value = options.VelocityFactor * std::abs(start);
    fit.Gradient = options.VelocityFactor * std::abs(gradient);
  }
  return fit;
}

// The model value of a fitted velocity: radar velocities as relative permittivities.
float ModelValue(float value, const FirstLayerOptions& options) {
  // Seismic values pass through unchanged; radar values above the limit only lose their sign.
  if (!options.Electromagnetic) return value;
  value = std::abs(value);
  if (value <= kLargestRadarVelocity) VelocityToPermittivity(value);
  return value;
}

// Builds the points of layer boundary 1 shot by shot and tracks the elevations written.
class FirstLayerBuilder {
 public:
  FirstLayerBuilder(TModelRecord& model, const FirstLayerOptions& options, int32_t setCount)
      : model_(model), layer_(model.Layers[1]), options_(options), setCount_(setCount) {}

  // Adds up to one point per side, at the side's middle pick. With one velocity per shot the
  // reverse side is merged into the forward point if there is one, and otherwise gets a point of
  // its own.
  void AddShot(const ShotSidePicks& forward, const ShotSidePicks& reverse, float sourcePosition) {
    bool dropped = false;
    int32_t forwardPoint = 0;
    SideFit forwardFit;
    // One pick is normally too few for a fit. With topography a forward side is still used if its
    // last pick is the first or last entry of the whole set, so that the ends of the line get a
    // point.
    const bool singleEdgePick =
        options_.Topography && (forward.LastEntry == 1 || (forward.LastEntry != 0 && forward.LastEntry == setCount_));
    if (forward.Count() > 1 || singleEdgePick) {
      forwardFit = FitShotSide(forward, sourcePosition, options_);
      // With topography a forward point of velocity 0 is kept for its position;
      // FillZeroLayerVelocities later gives it a neighbour's value.
      if (forwardFit.Fitted != 0 || options_.Topography) {
        if (Count() < MaxForwardShotPoints) {
          forwardPoint = AddPoint();
          TLayerPoint& point = layer_.Points[forwardPoint];
          point.X = forward.Positions[forward.Middle()];
          point.Z = Depth(forward.Elevations[forward.Middle()]);
          SetValues(point, forwardFit.Value, forwardFit.Gradient);
          if (forwardPoint == 1 && point.X > model_.XMin) layer_.Points[AddPoint()] = point;
        } else {
          dropped = true;
        }
      }
    }
    if (reverse.Count() > 1) {
      const SideFit fit = FitShotSide(reverse, sourcePosition, options_);
      if (fit.Fitted != 0) {
        if (Count() < MaxReverseShotPoints) {
          const bool reuse = options_.OneVelocityPerShot && forwardPoint > 0;
          // AddPoint runs only when no forward point is reused, so a merged shot does not raise
          // the point count here.
          TLayerPoint& point = layer_.Points[reuse ? forwardPoint : AddPoint()];
          const float ends = (reverse.Positions.front() + reverse.Positions.back()) / 2;
          const float middle = reverse.Positions[reverse.Middle()];
          // A merged point lies halfway between the middle pick and the centre of the side's two
          // end picks. Reverse positions 10, 12, 14 and 22 have middle pick 14 and centre 16,
          // which gives x = 15.
          point.X = reuse ? (ends + middle) / 2 : middle;
          point.Z = Depth(reverse.Elevations[reverse.Middle()]);
          if (reuse) {
            // The mean is taken of the velocities, and SetValues converts only the result: 1500
            // and 1700 give 1600.
            SetValues(point, (forwardFit.Value + fit.Value) / 2, (forwardFit.Gradient + fit.Gradient) / 2);
          } else {
            SetValues(point, fit.Value, fit.Gradient);
          }
        } else {
          dropped = true;
        }
      }
    }
    // A shot counts once even if both of its sides found the boundary full.
    if (dropped) ++droppedShots_;
  }

  // Without topography the last point is repeated at the end.
  void RepeatLastPoint() {
    const int32_t n = Count();
    // n is read before AddPoint raises the count, so it still names the old last point.
    if (n > 0 && n < MaxLayerPoints) layer_.Points[AddPoint()] = layer_.Points[n];
  }

  int32_t Count() const { return PointCount(layer_); }
  int32_t DroppedShots() const { return droppedShots_; }
  float LowestElevation() const { return minElevation_; }
  float HighestElevation() const { return maxElevation_; }

 private:
  // Raises the count and returns the new 1-based index. It does not check the capacity, so callers
  // test Count first.
  int32_t AddPoint() {
    const int32_t index = Count() + 1;
    layer_.NumberOfPoints = static_cast<int16_t>(index);
    return index;
  }

  // Also widens the elevation range that later becomes ZMin and ZMax, so it is called for placed
  // points only. A reference of 100 and an altitude of 92 give depth 8. Both limits start at 0, so
  // the range always includes 0.
  float Depth(float elevation) {
    if (!options_.Topography) return 0;
    const float z = options_.Altitude ? options_.AltitudeReference - elevation : elevation;
    minElevation_ = std::min(minElevation_, z);
    maxElevation_ = std::max(maxElevation_, z);
    return z;
  }

  void SetValues(TLayerPoint& point, float value, float gradient) const {
    point.Y = 0;
    point.Par[1] = ModelValue(value, options_);
    if (options_.SmoothInversion) point.Grad[1] = gradient;
  }

  TModelRecord& model_;
  TLayerRecord& layer_;
  const FirstLayerOptions& options_;
  int32_t setCount_ = 0;
  int32_t droppedShots_ = 0;
  float minElevation_ = 0;
  float maxElevation_ = 0;
};

void WriteFirstLayerHead(TModelRecord& model, const TravelTimeWindowState& view, const FirstLayerOptions& options) {
  model.ModelType = options.Electromagnetic ? kElectromagneticModelType : kSeismicModelType;
  model.XMin = view.ReceiverLineStartX;
  model.XMax = view.ReceiverMaxX;
  model.ZMin = 0;
  // With topography this 0 is provisional: BuildFirstLayerModel replaces both z limits once the
  // points are known.
  model.ZMax = options.Topography ? 0 : 10;
  model.Topography = options.Topography ? 1 : 0;
  model.Altitude = options.Altitude && options.Topography ? 1 : 0;
  model.AltitudeReference = options.AltitudeReference;
}

// Parameters and gradients at x, interpolated by distance between the nearest points of `old`'s
// layer 1 on both sides, copied from the one side that has a point, else those of `point`.
void InterpolateBoundaryValues(const TModelRecord& old, float x, TLayerPoint& point) {
  // An index of 0 means that there is no point on that side, since layer points count from 1.
  const int32_t left = FindLayerPointLeftOf(old, x, 1);
  const int32_t right = FindLayerPointRightOf(old, x, 1);
  if (left == 0 && right == 0) return;
  const TLayerRecord& layer = old.Layers[1];
  if (left == 0 || right == 0) {
    const TLayerPoint& only = layer.Points[left != 0 ? left : right];
    point.Par = only.Par;
    point.Grad = only.Grad;
    return;
  }
  const TLayerPoint& a = layer.Points[left];
  const TLayerPoint& b = layer.Points[right];
  // For x = 15 between points at 10 and 30, t is 0.25, so parameters 1000 and 2000 give 1250.
  const float t = (x - a.X) / (b.X - a.X);
  for (int32_t j = 1; j <= 3; ++j) {
    point.Par[j] = a.Par[j] + t * (b.Par[j] - a.Par[j]);
    point.Grad[j] = a.Grad[j] + t * (b.Grad[j] - a.Grad[j]);
  }
}

}  // namespace

int32_t FirstLayerShotStep(int32_t lastShotNumber, bool oneVelocityPerShot) {
  const int32_t points = oneVelocityPerShot ? lastShotNumber : 2 * lastShotNumber;
  // 200 shots with two velocities could need 400 points; 400 / 250 + 1 = 2 uses every second shot
  // and so needs at most 200.
  return points / MaxLayerPoints + 1;
}

bool ReceiverYCoordinatesDiffer(const picks::TotalLineGraphRecord& set, int32_t count) {
  count = picks::ValidPickCount(count, set);
  if (count == 0) return false;
  const double y0 = set.LineGraphValues[0].ReceiverY;
  for (int32_t i = 1; i < count; ++i) {
    // Comparing with the first entry rather than the previous one also finds a slow drift: 0,
    // 0.000006 and 0.000012 differ by too little from neighbour to neighbour, but the third is
    // 0.000012 from the first.
    if (std::abs(set.LineGraphValues[static_cast<std::size_t>(i)].ReceiverY - y0) >= 1e-5) return true;
  }
  return false;
}

FirstLayerOutcome BuildFirstLayerModel(TModelRecord& model, const picks::TotalLineGraphRecord& set, int32_t count,
                                       const TravelTimeWindowState& view, const FirstLayerOptions& options,
                                       int32_t shotStep) {
  count = picks::ValidPickCount(count, set);
  shotStep = std::max(shotStep, 1);
  WriteFirstLayerHead(model, view, options);
  FirstLayerBuilder builder(model, options, count);
  ShotSidePicks forward;
  ShotSidePicks reverse;
  int32_t group = 0;
  for (int32_t i = 1; i <= count; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i - 1)];
    // A change of ProfileNumber closes the shot before it, so the source is taken from the
    // previous entry. Picks of one shot must therefore be adjacent in the set.
    if (i > 1 && e.ProfileNumber != set.LineGraphValues[static_cast<std::size_t>(i - 2)].ProfileNumber) {
      const picks::LineGraphValueRecord& last = set.LineGraphValues[static_cast<std::size_t>(i - 2)];
      // Groups count from 0, so the first shot is always used; a step of 3 takes groups 0, 3, 6
      // and so on.
      if (group % shotStep == 0) builder.AddShot(forward, reverse, PointLineDistance(last.SourceX, last.SourceY, view));
      forward.Clear();
      reverse.Clear();
      ++group;
    }
    if (group % shotStep == 0 && std::abs(static_cast<int32_t>(e.Code)) == 1) {
      const float position = EntryLineDistance(e, view);
      const auto time = static_cast<float>(e.Time);
      const auto elevation = static_cast<float>(e.ReceiverZ);
      const double side = BranchSideValue(e);
      // A pick with side value 0 goes to both sides, so both comparisons include it.
      if (side >= 0) forward.Add(position, time, elevation, i);
      if (side <= 0) reverse.Add(position, time, elevation, i);
    }
  }
  // No later entry closes the last shot, so it is added here.
  if (count > 0 && group % shotStep == 0) {
    const picks::LineGraphValueRecord& last = set.LineGraphValues[static_cast<std::size_t>(count - 1)];
    builder.AddShot(forward, reverse, PointLineDistance(last.SourceX, last.SourceY, view));
  }
  if (!options.Topography) {
    builder.RepeatLastPoint();
  } else {
    model.ZMin = builder.LowestElevation();
    model.ZMax = builder.HighestElevation() + 10;
    // Filling copies from neighbours in point order, so the points are sorted first; the surface
    // step comes last so that it does not interpolate towards zero velocities.
    SortLayerPoints(model, 1, 1);
    FillZeroLayerVelocities(model);
    SetSurfaceFromReceivers(model, set, count, view, options.Altitude, options.AltitudeReference);
  }
  return {PointCount(model.Layers[1]), builder.DroppedShots()};
}

void FillZeroLayerVelocities(TModelRecord& model) {
  TLayerRecord& layer = model.Layers[1];
  const int32_t n = PointCount(layer);
  if (n == 0) return;
  // The first point has no predecessor, so it is settled before the forward pass: 0, 0, 1500, 0
  // becomes 1500 throughout. If all values are 0 they stay 0.
  if (layer.Points[1].Par[1] == 0) {
    for (int32_t i = 2; i <= n; ++i) {
      if (layer.Points[i].Par[1] != 0) {
        layer.Points[1].Par[1] = layer.Points[i].Par[1];
        break;
      }
    }
  }
  for (int32_t i = 2; i <= n; ++i) {
    if (layer.Points[i].Par[1] == 0) layer.Points[i].Par[1] = layer.Points[i - 1].Par[1];
  }
}

void SetSurfaceFromReceivers(TModelRecord& model, const picks::TotalLineGraphRecord& set, int32_t count,
                             const TravelTimeWindowState& view, bool altitude, float altitudeReference) {
  count = picks::ValidPickCount(count, set);
  // The loop below overwrites layer 1 while it still needs the old points, so it interpolates from
  // this copy.
  const auto old = std::make_unique<TModelRecord>(model);
  float zmax = model.ZMax;

  std::vector<float> positions;
  std::vector<float> elevations;
  std::unordered_set<float> seen;
  for (int32_t i = 0; i < count && positions.size() < kMaxSurfaceReceivers; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    const float position = EntryLineDistance(e, view);
    // Of several entries at exactly the same position the first sets the elevation.
    if (!seen.insert(position).second) continue;
    const auto z = static_cast<float>(e.ReceiverZ);
    positions.push_back(position);
    elevations.push_back(altitude ? altitudeReference - z : z);
  }
  const std::size_t n = positions.size();
  const std::size_t step = n / MaxLayerPoints + 1;
  std::vector<std::size_t> kept;
  if (step > 1) {
    // Stopping one below the maximum leaves room for the last receiver. 600 positions give step 3,
    // so indices 0 to 597 make 200 points and index 599 is added.
    for (std::size_t i = 0; i < n && kept.size() < MaxLayerPoints - 1; i += step) kept.push_back(i);
    kept.push_back(n - 1);
  } else {
    for (std::size_t i = 0; i < n; ++i) kept.push_back(i);
  }

  ActLayer = 1;
  TLayerRecord& layer = model.Layers[1];
  for (std::size_t k = 0; k < kept.size(); ++k) {
    TLayerPoint& point = layer.Points[static_cast<int32_t>(k + 1)];
    const float x = positions[kept[k]];
    const float z = elevations[kept[k]];
    point.X = x;
    point.Y = 0;
    point.Z = z;
    InterpolateBoundaryValues(*old, x, point);
    if (z > zmax) zmax = 1.1F * z;
  }
  // Clears leftover old points while the layer still holds its old count, so this has to precede
  // the new NumberOfPoints.
  for (auto i = static_cast<int32_t>(kept.size()) + 1; i <= PointCount(layer); ++i) ClearLayerPoint(layer.Points[i]);
  layer.NumberOfPoints = static_cast<int16_t>(kept.size());
  model.ZMax = zmax;
}

}  // namespace modelling
