/*
 * Writes a text table of layer velocities along the profile, one line per output position and one
 * column per layer. CreateLayerVelocityFile checks the request and sizes a VelocityRun with one
 * record per trace position. The run collects velocities or amplitudes from picks or cores, closes
 * the gaps between them, and averages the traces around each output position while writing.
 * Settings and results pass through globals: LayerShows for range, types and names, PickSets as
 * the loading buffer, EditValues for the construction-change markers. Collecting must come before
 * gap filling, and gap filling before writing.
 */
#include "picks/LayerVelocityFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/MultiOffsetVelocity.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityState.h"

namespace picks {

namespace {

// Each trace position takes a whole LayerShowRecord in memory, so CreateLayerVelocityFile refuses
// a range with more positions than this.
constexpr int64_t MaxVelocityPositions = 1048576;
// A data line takes 10 characters for the distance and 11 for each layer, 1110 with 100 layers,
// which fits into this width.
constexpr int VelocityLineWidth = 1111;

// The types that CollectLayer fills. ConvertToLayerVelocity also demands one of them for the layer
// above, since it needs that layer's time and mean velocity.
bool IsPickSource(int32_t type) { return type == MultiOffsetPicks || type == PickVelocities; }

// Per trace position and layer: Time, Depth, Velocity, Amplitude and, in the sixth value, the
// velocity as first determined.
shell::PackedFloat& FirstVelocity(LayerEntry& entry) { return entry.Reserved[1]; }

// The working table of one creation and the steps that fill it. The run refers to the request
// instead of copying it, so the request must outlive it. The Collect methods leave Velocity at 0
// where nothing was found, and the later steps take 0 as a gap.
class VelocityRun {
 public:
  VelocityRun(LayerVelocityRequest& request, int64_t size)
      : request_(request), shows_(LayerShows), records_(static_cast<std::size_t>(size) + 1) {}

  // Fills the layers of multi-offset picks and pick velocities; false after the conversion
  // error (shown).
  bool CollectPickVelocities();
  void CollectCalibrationAmplitudes();
  // Fills the layers of core data: each core at its position (its trace with trace-header
  // coordinates) gives the depth, two-way time and velocity of its first layer of the code.
  void CollectCoreVelocities();
  // At each construction-change marker (EditValues, positions in Values) the layers without a
  // velocity keep the one of before the change, and the first velocity after the change also
  // stands just after it, so that the gaps are not bridged across the change.
  void HoldVelocitiesAtConstructionChanges();
  void FillGaps();
  bool Write(const std::string& title, bool layerTitle);
  bool Unassigned() const { return unassigned_; }

 private:
  int64_t Size() const { return static_cast<int64_t>(records_.size()) - 1; }
  // The trace position of distance x, 0 outside 1..Size.
  std::size_t IndexOf(double x) const;
  bool CollectLayer(int32_t n);
  float DipAngle(int32_t n, const TotalLineGraphRecord& set, int32_t count, const TotalLineGraphRecord& zero,
                 int32_t zeroCount, int32_t k, int32_t j) const;
  // Mean velocity of layer n turned into its layer velocity at position p; false after the error.
  bool ConvertToLayerVelocity(int32_t n, std::size_t p, float dip);
  float OutputVelocity(int32_t k, int64_t i, int32_t window, float above, const ReflectionCoefficients& r) const;

  LayerVelocityRequest& request_;
  LayerShowGlobals& shows_;
  std::vector<LayerShowRecord> records_;  // 1..Size, entry 0 unused
  bool oneOffset_ = false;
  bool noUpperPicks_ = false;
  bool unassigned_ = false;
};

std::size_t VelocityRun::IndexOf(double x) const {
  // With start 10 and increment 0.5, x = 11.2 gives 2.4, rounded to 2, so position 3. The trace
  // increment must not be 0; CreateLayerVelocityFile checks this beforehand.
  const double index = std::nearbyint((x - shows_.LayerShowStart) / shell::FileHeader.TraceIncrement) + 1;
  return index >= 1 && index <= static_cast<double>(Size()) ? static_cast<std::size_t>(index) : 0;
}

void VelocityRun::CollectCoreVelocities() {
  const velocity::CoreOptionState& options = velocity::CoreOptions;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Has to run before the loop, which reads the trace numbers of the cores.
  if (options.UseXYTraceHeaderCoordinates && !h.DataFileNames[1].empty())
    velocity::AssignCoresToTracesByCoordinates(h.DataFileNames[1]);
  for (int32_t n = 1; n <= LayerShowLayers; ++n) {
    if (shows_.LayerVelocityTypes[static_cast<std::size_t>(n)] != CoreData) continue;
    for (const velocity::CoreDataRecord& core : velocity::CoreTable.Cores) {
      if (core.NumberOfLayers <= 0) continue;
      int32_t j = 1;
      while (j <= core.NumberOfLayers && core.LayerCode[j] != n) ++j;
      if (j > core.NumberOfLayers) continue;
      const bool atTrace = options.UseXYTraceHeaderCoordinates && core.TraceNumber > 0;
      // Trace numbers count from 1: trace 5 with profile start 10 and increment 0.5 lies at 10 + 4
      // * 0.5 = 12.
      const double x = atTrace ? h.ProfileStart + (core.TraceNumber - 1) * static_cast<double>(h.TraceIncrement) : core.X;
      const float d = core.Thickness[j];
      const float value = core.MeanVelocity[j];
      // Thickness 0.2 at mean velocity 0.1 gives a two-way time of 4. Without a mean velocity the
      // time is 0.
      const float t = value > 0 ? 2 * d / value : 0;
      float v = value;
      // A first layer without a velocity of its own keeps the mean velocity, which is the same
      // thing there. For a deeper one without its own velocity, thickness over one-way time is
      // taken, or 0 when either is missing.
      if (request_.VelocityType == LayerVelocityKindLayer && (j > 1 || core.Velocity[j] > 0)) {
        v = core.Velocity[j] > 0 ? core.Velocity[j] : (d > 0 && t > 0 ? d / (t / 2) : 0);
      }
      const std::size_t p = IndexOf(x);
      if (p == 0) continue;
      LayerEntry& entry = records_[p].Layers[n];
      entry.Time = t;
      entry.Depth = d;
      entry.Velocity = v;
    }
  }
}

bool VelocityRun::CollectPickVelocities() {
  // Layers go from top to bottom because the conversion of layer n uses what layer n - 1 has left
  // at the same position.
  for (int32_t n = 1; n <= LayerShowLayers; ++n)
    if (IsPickSource(shows_.LayerVelocityTypes[static_cast<std::size_t>(n)]) && !CollectLayer(n)) return false;
  if (noUpperPicks_)
    platform::ShowInformation(
        "transformation into layer velocities not always successful because no upper picks found - mean velocity "
        "type recommended");
  if (oneOffset_)
    platform::ShowInformation("for some layerpoints only picks with one offset found - velocity interpolated there");
  return true;
}

// Gathers the picks of all files that belong to layer n, sorts them by distance and makes one
// velocity per position from them. Multi-offset picks are joined into groups and fitted; pick
// velocities are used one by one. It works in the global pick set and leaves that empty. False
// only when the conversion to a layer velocity was refused.
bool VelocityRun::CollectLayer(int32_t n) {
  const int32_t type = shows_.LayerVelocityTypes[static_cast<std::size_t>(n)];
  PickSetGlobals& sets = PickSets;
  TotalLineGraphRecord& set = sets.ActLineGraph;
  int32_t& count = sets.ActLineGraphPointCount;
  TotalLineGraphRecord zero;  // the zero-offset picks of the layer
  int32_t zeroCount = 0;
  count = 0;
  set.LineGraphValues = {};
  for (const std::string& pickFile : shows_.LayerShowPickFiles) {
    std::string name = pickFile;
    TotalLineGraphRecord head;
    int32_t headCount = 0;
    bool failed = false;
    // The header alone tells whether the file belongs to this layer, so the picks of other layers
    // are not loaded into the set.
    LoadPickFile(headCount, head, failed, name, {.HeaderOnly = true});
    if (failed || head.LineGraphHeader.LayerNumber != n) continue;
    const float offset = head.LineGraphHeader.SRDistance;
    const int32_t before = count;
    // Without the count reset the picks are added behind those of the earlier files; `before`
    // marks where the new ones start.
    LoadPickFile(count, set, failed, name, {.ResetCount = false});
    count = ValidPickCount(count, set);
    for (int32_t i = before; i < count; ++i) {
      LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(i)];
      // The offset must go into the pick itself, because sorting mixes the picks of files with
      // different offsets.
      pick.Amplitude = offset;  // from here on the pick's source-receiver offset
      if (offset == 0) zero.LineGraphValues.push_back(pick);
    }
  }
  zeroCount = static_cast<int32_t>(zero.LineGraphValues.size());
  SortPicksByDistance(0, count, set);
  const std::string timeUnit = set.LineGraphHeader.TimeDimension.Str();
  // Picks up to 0.6 trace increments from the first one of a group count as one position. With
  // increment 0.5 the limit is 0.3: a group begun at 10.0 takes in 10.2, while 10.5 begins the
  // next.
  const double joinDistance = 0.6 * shell::FileHeader.TraceIncrement;
  std::array<float, MaxMultiOffsetPairs + 1> offsets{};
  std::array<float, MaxMultiOffsetPairs + 1> times{};
  int32_t j = 0;
  bool converted = true;
  // k is the 1-based number of the current pick and moves on inside the loop over a whole group; j
  // counts the groups, or the single picks for pick velocities.
  for (int32_t k = 1; k <= count && converted; ++k) {
    ++j;
    const LineGraphValueRecord& start = set.LineGraphValues[static_cast<std::size_t>(k - 1)];
    offsets[1] = start.Amplitude;
    times[1] = static_cast<float>(start.Time);
    const double x = start.Distance;
    int32_t l = 1;
    // Must come before the group is walked, while k still stands at its first pick.
    const float dip = request_.PickCorrectDip ? DipAngle(n, set, count, zero, zeroCount, k, j) : 0;
    if (type == MultiOffsetPicks) {
      // Index k is the pick after the current one, since k counts from 1 and the vector from 0.
      while (k < count && std::abs(set.LineGraphValues[static_cast<std::size_t>(k)].Distance - x) <= joinDistance) {
        const LineGraphValueRecord& member = set.LineGraphValues[static_cast<std::size_t>(k)];
        // Picks beyond the capacity of the arrays are still passed over as part of the group, so
        // they do not begin a group of their own.
        if (l < MaxMultiOffsetPairs) {
          ++l;
          offsets[static_cast<std::size_t>(l)] = member.Amplitude;
          times[static_cast<std::size_t>(l)] = static_cast<float>(member.Time);
        }
        ++k;
      }
    }
    // A single offset gives no slope of time against offset and so no velocity. The position stays
    // empty and is bridged by FillGaps.
    if (l == 1 && type == MultiOffsetPicks) {
      oneOffset_ = true;
      continue;
    }
    ZeroOffsetFit fit;
    if (type == MultiOffsetPicks) {
      fit = FitVelocityFromMultiOffsetPicks(offsets, times, l, timeUnit, request_.VelocityFactor);
    } else {
      fit.Velocity = start.Velocity;
      fit.T0 = static_cast<float>(start.Time);
      // Half the two-way time times the velocity: 40 * 0.5 * 0.1 = 2.
      fit.Depth = fit.T0 * 0.5F * fit.Velocity;
    }
    const std::size_t p = IndexOf(x);
    // Picks outside the range of the layer show are dropped.
    if (p == 0) continue;
    LayerEntry& entry = records_[p].Layers[static_cast<std::size_t>(n)];
    entry.Velocity = fit.Velocity;
    FirstVelocity(entry) = fit.Velocity;
    entry.Time = fit.T0;
    entry.Depth = fit.Depth;
    // The first layer is left out because its mean velocity is already its layer velocity.
    if (request_.VelocityType == LayerVelocityKindLayer && n > 1) converted = ConvertToLayerVelocity(n, p, dip);
  }
  count = 0;
  set.LineGraphValues = {};
  return converted;
}

// Estimates the dip of the reflector at pick k from the time slope of the picks around it, up to
// PickCorrectDipCalculateSize on each side. Multi-offset picks use the zero-offset picks, with
// group number j as the index; pick velocities use the set itself. The result is 0, meaning no
// correction, when there are no neighbours at another distance or the sine would exceed 1.
float VelocityRun::DipAngle(int32_t n, const TotalLineGraphRecord& set, int32_t count,
                            const TotalLineGraphRecord& zero, int32_t zeroCount, int32_t k, int32_t j) const {
  const int32_t type = shows_.LayerVelocityTypes[static_cast<std::size_t>(n)];
  const int32_t s = request_.PickCorrectDipCalculateSize;
  const TotalLineGraphRecord* around = nullptr;
  int32_t centre = 0;
  int32_t size = 0;
  if (type == MultiOffsetPicks && j <= zeroCount) {
    around = &zero;
    centre = j;
    size = zeroCount;
  } else if (type == PickVelocities) {
    around = &set;
    centre = k;
    size = count;
  }
  double dx = 0;
  double dt = 0;
  if (around != nullptr) {
    const auto at = [&](int32_t i) -> const LineGraphValueRecord& {
      return around->LineGraphValues[static_cast<std::size_t>(i - 1)];
    };
    // At the ends of the picks the range is cut off, so the slope may come from one side only.
    const int32_t lo = std::max(1, centre - s);
    const int32_t hi = std::min(size, centre + s);
    dx = std::abs(at(hi).Distance - at(lo).Distance);
    // The time differences to both sides are added as absolute values, so they do not cancel at a
    // crest or trough.
    dt = std::abs(at(hi).Time - at(centre).Time) + std::abs(at(lo).Time - at(centre).Time);
  }
  const LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(k - 1)];
  double velocity = pick.Velocity;
  // Takes the largest velocity found so far in layers 1 to n at this position in place of the
  // pick's own, if that is larger. A larger velocity gives a steeper dip.
  if (request_.PickCorrectDipUseMaxVelocity) {
    if (const std::size_t p = IndexOf(pick.Distance); p != 0)
      for (std::size_t m = 1; m <= static_cast<std::size_t>(n); ++m)
        velocity = std::max(velocity, static_cast<double>(records_[p].Layers[m].Velocity));
  }
  if (!(dx > 0)) return 0;
  // Half the slope times the velocity: dt = 4 over dx = 2 at velocity 0.1 gives 4 / 2 * 0.1 * 0.5
  // = 0.1.
  const double sine = dt / dx * velocity * 0.5;
  return std::abs(sine) <= 1 ? shell::ArcSinSingle(static_cast<float>(sine)) : 0;
}

// Derives the velocity between boundaries n - 1 and n from their mean velocities and times, after
// the Dix formula. Velocity already holds the mean value, which stays wherever no usable result
// comes out. False only when the layer above has another velocity source, which ends the whole
// collection.
bool VelocityRun::ConvertToLayerVelocity(int32_t n, std::size_t p, float dip) {
  if (!IsPickSource(shows_.LayerVelocityTypes[static_cast<std::size_t>(n - 1)])) {
    platform::ShowError(
        "transformation into layer velocities only allowed if the velocity determination for the upper layers is also "
        "set to multioffset picks or pick velocities");
    return false;
  }
  LayerShowRecord& record = records_[p];
  const auto layer = [&](int32_t i) -> LayerEntry& { return record.Layers[static_cast<std::size_t>(i)]; };
  const double f = request_.VelocityFactor;
  // Both values must be the first determined ones: the Velocity of the layer above may already be
  // converted.
  const double mn = FirstVelocity(layer(n));
  const double mUpper = FirstVelocity(layer(n - 1));
  const double tn = layer(n).Time;
  const double tUpper = layer(n - 1).Time;
  const double a = mn * mn * 0.5 * tn;
  const double b = mUpper * mUpper * 0.5 * tUpper;
  const double dT = (tn - tUpper) * 0.5;
  // Both differences must be positive for the root and the division. They fail when the deeper
  // pick is not later than the upper one, or when its mean velocity is too small for its time.
  if (a > b && dT > 0) {
    if (!request_.PickCorrectDip) {
      // Mean velocity 0.1 at time 40 gives a = 0.2, and 0.12 at time 20 gives b = 0.144. With dT =
      // 10 and factor 1 the result is the root of 0.0056, about 0.075. Without an upper pick b is
      // 0 and the result is the mean velocity times the factor.
      layer(n).Velocity = static_cast<float>(f * std::sqrt((a - b) / dT));
      return true;
    }
    const double c = std::cos(dip);
    // With a dip, the mean velocity is first reduced by the cosine; then the share of each upper
    // layer is taken off, and what remains belongs to layer n.
    double q = tn * 0.5 * c * c * mn * mn;
    for (int32_t i = 1; i < n; ++i) {
      // One-way time spent inside layer i; the first layer counts from time 0.
      const double h = i == 1 ? layer(1).Time * 0.5 : (layer(i).Time - layer(i - 1).Time) * 0.5;
      double g = 1;
      for (int32_t m = 1; m < i; ++m) {
        // A layer without a velocity would lead to a division by zero, so it adds no refraction.
        if (!(layer(m).Velocity > 0)) continue;
        // Sine of the angle refracted into layer m + 1, and that angle's cosine.
        const double s = std::sin(dip) * layer(m + 1).Velocity / layer(m).Velocity;
        if (s > 0 && s < 1) g *= (c * c) / (1 - s * s);
      }
      const double v = layer(i).Velocity / f;
      q -= v * v * h * g;
    }
    // When the upper layers use up more than there is, the mean velocity stays.
    if (q >= 0) layer(n).Velocity = static_cast<float>(f * std::sqrt(q / dT));
    return true;
  }
  if (tUpper > 0) {
    // Where the formula does not apply, the difference of the two depths over the one-way time
    // serves instead, provided both are positive.
    const double dz = static_cast<double>(layer(n).Depth) - layer(n - 1).Depth;
    if (dz > 0 && dT > 0) layer(n).Velocity = static_cast<float>(f * dz / dT);
  } else {
    noUpperPicks_ = true;
  }
  return true;
}

// Enters each pick's amplitude at its boundary; OutputVelocity later turns the amplitude of
// boundary k - 1 into the velocity of layer k. It also rebuilds the construction-change table,
// with the distance range of each layer and code. Files whose layer number lies outside the valid
// range are skipped and lead to a warning at the end.
void VelocityRun::CollectCalibrationAmplitudes() {
  PickSetGlobals& sets = PickSets;
  const bool withTimes = IsLayerTimeUnit(shell::FileHeader.TimeDimension.Str());
  for (const std::string& pickFile : shows_.LayerShowPickFiles) {
    std::string name = pickFile;
    bool failed = false;
    LoadPickFile(sets.ActLineGraphPointCount, sets.ActLineGraph, failed, name);
    const int32_t count = failed ? 0 : ValidPickCount(sets.ActLineGraphPointCount, sets.ActLineGraph);
    const LineGraphHeaderRecord& header = sets.ActLineGraph.LineGraphHeader;
    const int32_t layer = header.LayerNumber;
    if (!failed && (layer < 1 || layer > LayerShowLayers)) unassigned_ = true;
    if (count > 0 && layer >= 1 && layer <= LayerShowLayers) {
      ConstructionChangeEntry* slot = ClaimConstructionChangeSlot(shows_.CodeTable, layer, Code1Text(header));
      for (int32_t i = 0; i < count; ++i) {
        const LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[static_cast<std::size_t>(i)];
        // Done before the position check, so picks outside the layer show also widen the range of
        // their construction.
        if (slot != nullptr) WidenConstructionChangeRange(*slot, pick.Distance);
        const std::size_t p = IndexOf(pick.Distance);
        if (p == 0) continue;
        LayerEntry& entry = records_[p].Layers[static_cast<std::size_t>(layer)];
        entry.Velocity = header.LayerVelocity;
        entry.Amplitude = pick.Amplitude;
        // Without a layer time unit Time and Depth stay 0, and only amplitude and velocity are
        // entered.
        if (withTimes) {
          entry.Time = static_cast<float>(pick.Time);
          entry.Depth = request_.VelocityFactor * entry.Time * entry.Velocity * 0.5F;
        }
      }
    }
    // Empties the shared buffer so that the picks of this file do not remain for later users.
    sets.ActLineGraphPointCount = 0;
    sets.ActLineGraph.LineGraphValues = {};
  }
}

// With velocity 0.1 at position 3, a marker at 6 and 0.08 at 9, position 6 receives 0.1 and
// position 7 receives 0.08. FillGaps then keeps both sides level and the jump lies between 6 and
// 7. It has to run before FillGaps, since afterwards there are no zeros left to recognise the gaps
// by.
void VelocityRun::HoldVelocitiesAtConstructionChanges() {
  const shell::EditPointTable& markers = shell::EditValues;
  const auto size = static_cast<std::size_t>(Size());
  std::array<float, LayerShowLayers + 1> held{};
  int32_t marker = 1;
  std::size_t lastMarker = 0;
  for (std::size_t p = 1; p <= size; ++p) {
    LayerShowRecord& record = records_[p];
    const double x = shows_.LayerShowStart + static_cast<double>(p - 1) * shell::FileHeader.TraceIncrement;
    // The markers must be in ascending order, as only the next one is compared.
    if (marker <= markers.Count && x >= markers.Values[static_cast<std::size_t>(marker)]) {
      for (std::size_t n = 1; n <= LayerShowLayers; ++n)
        if (static_cast<float>(record.Layers[n].Velocity) == 0) record.Layers[n].Velocity = held[n];
      ++marker;
      lastMarker = p;
    }
    for (std::size_t n = 1; n <= LayerShowLayers; ++n) {
      const float v = record.Layers[n].Velocity;
      if (!(v > 0)) continue;
      held[n] = v;
      // Only positions behind the last marker carry a value back to it, so lastMarker + 1 is at
      // most p and stays inside the table.
      if (lastMarker == 0 || lastMarker >= p) continue;
      shell::PackedFloat& afterChange = records_[lastMarker + 1].Layers[n].Velocity;
      // Only the first velocity after the change finds a 0 here; later ones leave it as it is.
      if (static_cast<float>(afterChange) == 0) afterChange = v;
    }
  }
}

// Interpolates the velocity of each layer linearly between the positions that have one. Before the
// first and after the last such position its value is held. A layer without any velocity stays 0
// throughout.
void VelocityRun::FillGaps() {
  const auto size = static_cast<std::size_t>(Size());
  for (std::size_t n = 1; n <= LayerShowLayers; ++n) {
    const auto v = [&](std::size_t p) -> shell::PackedFloat& { return records_[p].Layers[n].Velocity; };
    std::size_t last = 0;
    for (std::size_t p = 1; p <= size; ++p) {
      const float here = v(p);
      if (!(here > 0)) continue;
      // Before the first value both ends are set equal, so the formula below yields a constant.
      const float before = last == 0 ? here : static_cast<float>(v(last));
      // With 0.10 at position 2 and 0.14 at 6, position 3 gets 0.14 + 3 * (0.10 - 0.14) / 4 =
      // 0.11.
      for (std::size_t q = last + 1; q < p; ++q)
        v(q) = here + static_cast<float>(p - q) * (before - here) / static_cast<float>(p - last);
      last = p;
    }
    for (std::size_t q = last + 1; last != 0 && q <= size; ++q) v(q) = static_cast<float>(v(last));
  }
}

// Gives the velocity of layer k for output line i. Typed velocities are returned as they are; the
// others are averaged over the traces around the output position, leaving out those without a
// value. The result is 0 when none has one. `above` and `r` must already hold the values of the
// shallower layers of the same line.
float VelocityRun::OutputVelocity(int32_t k, int64_t i, int32_t window, float above,
                                  const ReflectionCoefficients& r) const {
  const int32_t type = shows_.LayerVelocityTypes[static_cast<std::size_t>(k)];
  // The first layer has no boundary above it whose amplitude could be used, so calibration starts
  // from its typed velocity.
  if (type == ManualVelocity || (type == AmplitudeCalibration && k == 1))
    return shows_.LayerVelocities[static_cast<std::size_t>(k)];
  double sum = 0;
  int32_t taken = 0;
  for (int32_t w = -(window / 2); w <= window / 2; ++w) {
    const int64_t p = (i - 1) * window + w + 1;
    if (p < 1 || p > Size()) continue;
    const LayerShowRecord& record = records_[static_cast<std::size_t>(p)];
    if (type == AmplitudeCalibration) {
      const LayerEntry& boundary = record.Layers[static_cast<std::size_t>(k - 1)];
      float amplitude = boundary.Amplitude;
      if (amplitude == 0) continue;
      // Works on the local copy, so the stored amplitude stays uncorrected for the next line that
      // uses it.
      CorrectAmplitude(amplitude, boundary.Time, r, request_.Corrections, k);
      const double reflection = amplitude / shows_.ReferenceAmplitude;
      // A ratio of 0.2 under a layer of velocity 0.1 gives 0.1 * 0.8 / 1.2, about 0.067. The
      // reference amplitude must not be 0, which CreateLayerVelocityFile checks for calibration.
      sum += above * (1 - reflection) / (1 + reflection);
    } else {
      const float velocity = record.Layers[static_cast<std::size_t>(k)].Velocity;
      if (velocity == 0) continue;
      sum += velocity;
    }
    ++taken;
  }
  return taken > 0 ? static_cast<float>(sum / taken) : 0;
}

// Writes two heading lines and then the table through an atomic writer. Any failed write stops the
// loop, drops the output and shows an error. `layerTitle` forces the heading for layer velocities,
// whatever the request says.
bool VelocityRun::Write(const std::string& title, bool layerTitle) {
  const float traceIncrement = shell::FileHeader.TraceIncrement;
  // Number of trace positions per output step, at least 1 so that an increment below the trace
  // increment still reads one trace.
  const int32_t window = std::max(static_cast<int32_t>(std::nearbyint(shows_.LayerShowIncrement / traceIncrement)), 1);
  // Both ends count: 0 to 10 in steps of 0.5 gives 21 lines.
  const auto outputs = static_cast<int64_t>(
      std::nearbyint((static_cast<double>(shows_.LayerShowEnd) - shows_.LayerShowStart) / shows_.LayerShowIncrement) + 1);
  const std::string& name = shows_.LayerShowOutputFileName;
  platform::AtomicFileWriter out;
  bool written = out.Begin(name);
  bool tooLong = false;
  const auto writeLine = [&](std::string line) {
    shell::PadLineAndAppendCrLf(line, VelocityLineWidth, tooLong);
    written = written && out.File().Bytes().Write(line);
  };
  writeLine(title);
  writeLine(layerTitle || request_.VelocityType == LayerVelocityKindLayer ? "layer velocities" : "mean velocities");
  const shell::EditPointTable& markers = shell::EditValues;
  int32_t marker = 1;
  for (int64_t i = 1; i <= outputs && written; ++i) {
    const double x = shows_.LayerShowStart + static_cast<double>(i - 1) * shows_.LayerShowIncrement;
    if (request_.UseConstructionChanges && marker <= markers.Count &&
        x >= markers.Values[static_cast<std::size_t>(marker)]) {
      // Called before the line is built, so changes it makes to the typed velocities already apply
      // to this line.
      if (request_.AskConstructionChangeVelocities) request_.AskConstructionChangeVelocities(marker);
      ++marker;
    }
    // Starts anew on each line, because the coefficients belong to the layers above at this
    // position only.
    ReflectionCoefficients coefficients{};
    float above = shows_.LayerVelocities[1];  // R: the velocity of the layer above
    std::string line = shell::FixedField(x, 10, 2);
    // The order from top to bottom matters: each layer's velocity may depend on `above` and the
    // coefficients left by the earlier ones.
    for (int32_t k = 1; k <= LayerShowLayers; ++k) {
      const float v = OutputVelocity(k, i, window, above, coefficients);
      // From 0.10 above to 0.15 here the coefficient is 0.05 / 0.25 = 0.2.
      if (k > 1 && v > 0 && v + above > 0) coefficients[static_cast<std::size_t>(k)] = (v - above) / (v + above);
      // A layer without a velocity is passed over, so the next one is compared with the last known
      // velocity.
      if (v != 0) above = v;
      line += ' ';
      shell::AppendFixedField(line, v, 10, 3);
    }
    writeLine(line);
  }
  if (!written || !out.Commit()) {
    out.Abandon();
    platform::ShowError("error during writing file " + name);
    return false;
  }
  return true;
}

// The title of the file by the layer types.
std::string VelocityFileTitle(bool multi, bool cores, bool amplitude, const LayerVelocityRequest& request) {
  // Where the layers mix their sources, picks name the file before cores, and cores before the
  // calibration.
  if (multi) return "velocity file based on multioffset data or on pick velocities";
  if (cores) return "velocity file based on coredata/1D-models";
  if (!amplitude) return "manually entered velocity file";
  std::string title = "velocity file based on reference amplitude " + shell::FixedField(LayerShows.ReferenceAmplitude, 6, 2) +
                      " / corrected for: ";
  if (request.Corrections.GainCurve) title += "gaincurve";
  if (request.Corrections.TransmissionLoss) title += " - transmission loss";
  if (request.Corrections.Spreading) title += " - geometrical spreading";
  return title;
}

// The mean corrected amplitude of the reference picks, or the typed reference amplitude.
float ReferenceAmplitudeOf(const LayerVelocityRequest& request) {
  // Stays 0 when the pick file cannot be loaded or has no picks, or when no amplitude is typed.
  // CreateLayerVelocityFile then refuses a calibration.
  float reference = 0;
  if (request.ReferenceChoice == 1) {
    PickSetGlobals& sets = PickSets;
    std::string name = platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "LINEDATA"),
                                          LayerShows.ReferencePickFileName);
    bool failed = false;
    LoadPickFile(sets.ActLineGraphPointCount, sets.ActLineGraph, failed, name);
    const int32_t count = failed ? 0 : ValidPickCount(sets.ActLineGraphPointCount, sets.ActLineGraph);
    double sum = 0;
    const ReflectionCoefficients none{};
    for (int32_t i = 0; i < count; ++i) {
      const LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[static_cast<std::size_t>(i)];
      float amplitude = pick.Amplitude;
      // Treated as picks of layer 1 with zero coefficients, as no layer lies above the reference.
      CorrectAmplitude(amplitude, static_cast<float>(pick.Time), none, request.Corrections, 1);
      sum += amplitude;
    }
    if (count > 0) reference = static_cast<float>(sum / count);
    sets.ActLineGraphPointCount = 0;
    sets.ActLineGraph.LineGraphValues = {};
  } else if (!request.ReferenceAmplitudeText.empty() && request.ReferenceAmplitudeText != "-") {
    shell::TextToSingle(request.ReferenceAmplitudeText, reference);
  }
  return reference;
}

}  // namespace

float SnapToTraceIncrements(float increment, float traceIncrement) {
  if (!(traceIncrement > 0)) return increment;
  // 0.37 with a trace increment of 0.1 becomes 0.4, while 0.04 becomes 0, so the result may be 0
  // for a positive increment.
  return std::nearbyint(increment / traceIncrement) * traceIncrement;
}

// Runs the whole creation: settles conflicting layer types, checks the input, then collects, fills
// and writes. It changes its surroundings: the layer types in LayerShows and the velocity type of
// the request may be altered, and the construction-change table is emptied even if the creation is
// then refused. `failed` is set after each refusal or error, which has been shown by then.
void CreateLayerVelocityFile(LayerVelocityRequest& request, bool& failed) {
  LayerShowGlobals& shows = LayerShows;
  bool multi = false;
  bool cores = false;
  bool amplitude = false;
  for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
    const int32_t type = shows.LayerVelocityTypes[k];
    multi = multi || IsPickSource(type);
    cores = cores || type == CoreData;
    amplitude = amplitude || type == AmplitudeCalibration;
  }
  if (multi && amplitude) {
    for (std::size_t k = 1; k <= LayerShowLayers; ++k)
      if (shows.LayerVelocityTypes[k] == AmplitudeCalibration) shows.LayerVelocityTypes[k] = ManualVelocity;
    platform::ShowInformation(
        "combination of multioffset picks and amplitude calibration not allowed - amplitude calibration will be "
        "cancelled");
    amplitude = false;
  } else if (amplitude && !cores) {
    // Calibration computes each layer from the one above it, so its results are layer velocities
    // whatever type was asked for.
    request.VelocityType = LayerVelocityKindLayer;
  }
  EmptyConstructionChangeTable(shows.CodeTable);
  failed = false;
  const auto refuse = [&](const std::string& message) {
    platform::ShowError(message);
    failed = true;
  };
  const float traceIncrement = shell::FileHeader.TraceIncrement;
  // Checked first because the sizes below are divided by these values; the negated comparison also
  // refuses a NaN.
  if (!(shows.LayerShowIncrement > 0) || !(traceIncrement > 0)) return refuse("increment <= 0 - please change");
  shows.ReferenceAmplitude = ReferenceAmplitudeOf(request);
  if (cores) {
    platform::FileDialogRequest dialog;
    dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
    dialog.filter = "core-files(*.cor)|*.cor";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(dialog);
    if (chosen.empty() || chosen.front().empty()) return refuse("no coredata file loaded");
    velocity::ReadCoreDataFile(chosen.front(), shell::FileHeader.DataFileNames[1]);
  }
  if (amplitude && shows.ReferenceAmplitude == 0) return refuse("reference signal amplitude = 0 - please check");
  const double size =
      std::nearbyint((static_cast<double>(shows.LayerShowEnd) - shows.LayerShowStart) / traceIncrement) + 1;
  if (!(size > 0)) return refuse("wrong distance range choosen - please check");
  if (shows.LayerShowPickFiles.empty() && (amplitude || multi)) return refuse("no pick files choosen - please check");
  if (size > MaxVelocityPositions)
    return refuse("number of picks too big - please change increment or start-, end-positions");

  VelocityRun run(request, static_cast<int64_t>(size));
  // Fills EditValues, which both the holding of velocities and the writing read later.
  if (request.UseConstructionChanges) shell::CollectCommentMarkersByText(shell::FileHeader.DataFileNames[1]);
  if (multi && !run.CollectPickVelocities()) {
    failed = true;
    return;
  }
  if (cores) run.CollectCoreVelocities();
  if (amplitude && !multi) run.CollectCalibrationAmplitudes();
  if (cores && request.UseConstructionChanges && shell::EditValues.Count > 0) run.HoldVelocitiesAtConstructionChanges();
  // With typed velocities alone the records are empty and are not used.
  if (multi || amplitude || cores) run.FillGaps();
  if (!run.Write(VelocityFileTitle(multi, cores, amplitude, request), amplitude && !multi)) {
    failed = true;
    return;
  }
  if (request.ShowWrittenFile) request.ShowWrittenFile(shows.LayerShowOutputFileName);
  if (run.Unassigned()) platform::ShowWarning("picks without assignment to any layers found - these picks are not used");
}

}  // namespace picks
