/*
 * Resamples a profile to evenly spaced trace positions. The distances and markers of the input are
 * read first and the distances sorted into a DistanceIndex, so that the traces around an output
 * position are found by binary search while their samples are read from the file when needed. For
 * each position EquidistantRun either blends the two neighbouring traces or averages the traces of
 * a bin, on request after aligning them by their time delays. Trace numbers count from 1
 * throughout, and 0 means that there is no such trace.
 */
#include "processing/steps/EquidistantTraces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/RecordFile.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceRun.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/TraceLookups.h"

namespace processing {
namespace {

using P = EquidistantParams;

// The header distances of the input traces in ascending order (equal distances in file order),
// for the searches around an output position.
class DistanceIndex {
 public:
  // Element 0 of distances is unused, so it must hold traces + 1 values. The stable sort is what
  // keeps equal distances in file order, which Nearest and Interpolate build on.
  DistanceIndex(std::vector<float> distances, int32_t traces) : d_(std::move(distances)), order_(traces) {
    std::iota(order_.begin(), order_.end(), 1);
    std::stable_sort(order_.begin(), order_.end(), [&](int32_t i, int32_t j) { return D(i) < D(j); });
  }
  float D(int32_t trace) const { return d_[static_cast<size_t>(trace)]; }
  size_t Size() const { return order_.size(); }
  int32_t At(size_t p) const { return order_[p]; }
  // First position whose distance is at least x.
  size_t FirstAtLeast(float x) const {
    // Gives Size() when every distance is below x, so callers compare the result with Size()
    // before using At.
    return static_cast<size_t>(
        std::lower_bound(order_.begin(), order_.end(), x, [&](int32_t t, float v) { return D(t) < v; }) -
        order_.begin());
  }
  // Position after the last one whose distance is at most x.
  size_t AfterAtMost(float x) const {
    // For distances 0, 1, 1, 2 and x = 1 this gives 3 and FirstAtLeast gives 1, so the two enclose
    // the equal distances.
    return static_cast<size_t>(
        std::upper_bound(order_.begin(), order_.end(), x, [&](float v, int32_t t) { return v < D(t); }) -
        order_.begin());
  }
  // The traces whose distance lies within `half` of x (below it with `strict`), in file order.
  std::vector<int32_t> Within(float x, float half, bool strict) const {
    const auto inside = [&](int32_t t) {
      const float off = std::abs(D(t) - x);
      return strict ? off < half : off <= half;
    };
    // The rounded bound x - half may disagree with the rounded difference in `inside`, so the
    // start is moved back as long as the trace before it still qualifies.
    size_t from = FirstAtLeast(x - half);
    while (from > 0 && inside(order_[from - 1])) --from;
    std::vector<int32_t> traces;
    // A trace at or below x that fails the test is skipped, and the first failing one above x ends
    // the loop. With x = 10, half = 0.5 and `strict`, distances 9.5, 10 and 10.5 yield just the
    // trace at 10.
    for (size_t p = from; p < order_.size() && (inside(order_[p]) || D(order_[p]) <= x); ++p) {
      if (inside(order_[p])) traces.push_back(order_[p]);
    }
    std::sort(traces.begin(), traces.end());
    return traces;
  }

 private:
  std::vector<float> d_;
  std::vector<int32_t> order_;
};

// An input trace kept with its header.
struct KeptTrace {
  shell::TTraceHeader header{};
  std::unique_ptr<FilterArray> samples = std::make_unique<FilterArray>();
  float distance = 0;
};

struct EquidistantSettings {
  float increment = 0;
  float start = 0;
  bool stacking = false;
  bool delays = false;
  float halfBin = 0;
  int32_t samples = 0;
  float timeIncrement = 1;
};

// The samples of `trace` shifted by s (sample i takes i + s), the sample of `own` where i + s
// lies outside the trace.
float Shifted(const FilterArray& trace, const FilterArray& own, int32_t i, int32_t s, int32_t samples) {
  // With 100 samples and s = 3, i = 97 takes sample 100 of the trace, while i = 98 already falls
  // back to sample 98 of `own`.
  const int64_t at = int64_t{i} + s;
  return at >= 1 && at <= samples ? trace[static_cast<size_t>(at)] : own[static_cast<size_t>(i)];
}

// The shift in samples that brings a trace with delay `to` onto the time axis of one with delay
// `from`. Delays 10 and 4 with increment 2 give 3: sample i + 3 of the second trace has the same
// time as sample i of the first. The clamp keeps extreme quotients within int32_t.
int32_t DelayShift(float from, float to, float timeIncrement) {
  constexpr double kFarAway = 1e9;
  return shell::RoundHalfEven(std::clamp(static_cast<double>((from - to) / timeIncrement), -kFarAway, kFarAway));
}

class EquidistantRun {
 public:
  EquidistantRun(StepRun& run, const DistanceIndex& index, const std::vector<uint16_t>& markers,
                 const EquidistantSettings& s)
      : run_(run), index_(index), markers_(markers), s_(s) {}

  // Output trace n at position x into `out` and `header`; false when a read failed.
  bool Compute(float x, FilterArray& out, shell::TTraceHeader& header) {
    return s_.stacking ? Stack(x, out, header) : Interpolate(x, out, header);
  }
  // Refers to the buffer of the latest successful read, so its contents change with later calls of
  // Compute.
  const FilterArray& LastRead() const { return *lastRead_; }

 private:
  bool Read(int32_t trace, KeptTrace& kept) {
    // Records count from 0 and traces from 1. The header arrives in the shared shell::Traces and
    // is copied at once, before the next read replaces it.
    if (!run_.ReadRecord(trace - 1, *kept.samples)) return false;
    kept.header = shell::Traces.TraceHeader;
    kept.distance = index_.D(trace);
    lastRead_ = kept.samples.get();
    return true;
  }

  // The input trace nearest to x; on equal distances the later one in the file.
  int32_t Nearest(float x) const {
    // Only the last trace below x and the traces sharing the first distance at or above x can be
    // nearest. With x = 5 and traces 1 to 3 at distances 4, 6 and 6 all are 1 away, and trace 3
    // wins.
    const size_t p = index_.FirstAtLeast(x);
    std::optional<int32_t> best;
    float bestOff = 0;
    const auto consider = [&](int32_t t) {
      const float off = std::abs(index_.D(t) - x);
      if (!best || off < bestOff || (off == bestOff && t > *best)) {
        best = t;
        bestOff = off;
      }
    };
    if (p > 0) consider(index_.At(p - 1));
    if (p < index_.Size()) {
      for (size_t q = p; q < index_.AfterAtMost(index_.D(index_.At(p))); ++q) consider(index_.At(q));
    }
    return best.value_or(0);
  }

  // Averages the traces of the bin around x. The nearest trace supplies the header and the time
  // axis even when it lies outside the bin; with an empty bin the samples are 0.
  bool Stack(float x, FilterArray& out, shell::TTraceHeader& header) {
    const int32_t nearest = Nearest(x);
    if (nearest == 0) return true;
    if (!Read(nearest, reference_)) return false;
    std::vector<double> sum(static_cast<size_t>(s_.samples) + 1, 0.0);
    const std::vector<int32_t> bin = index_.Within(x, s_.halfBin, false);
    for (const int32_t k : bin) {
      if (!Read(k, other_)) return false;
      const int32_t s = s_.delays ? DelayShift(reference_.header.TimeDelay, other_.header.TimeDelay, s_.timeIncrement) : 0;
      for (int32_t i = 1; i <= s_.samples; ++i) {
        // Samples shifted in from beyond the end of a trace are taken from the reference, so each
        // sample sums the same number of values and one divisor fits all.
        sum[static_cast<size_t>(i)] += Shifted(*other_.samples, *reference_.samples, i, s, s_.samples);
      }
    }
    const double count = static_cast<double>(bin.size());
    for (int32_t i = 1; i <= s_.samples; ++i) {
      out[static_cast<size_t>(i)] = bin.empty() ? 0.0F : static_cast<float>(sum[static_cast<size_t>(i)] / count);
    }
    header = reference_.header;
    return true;
  }

  // The first non-zero marker of the traces within half an increment of x.
  uint16_t MarkerNear(float x) const {
    // Traces are looked at in file order, and one exactly half an increment away does not count.
    for (const int32_t t : index_.Within(x, s_.increment / 2, true)) {
      if (markers_[static_cast<size_t>(t)] != 0) return markers_[static_cast<size_t>(t)];
    }
    return 0;
  }

  bool Interpolate(float x, FilterArray& out, shell::TTraceHeader& header) {
    const size_t p = index_.FirstAtLeast(x);
    const int32_t right = p < index_.Size() ? index_.At(p) : 0;
    // Goes back to the first trace in file order among those sharing the nearest distance below x.
    const int32_t left = p > 0 ? index_.At(index_.FirstAtLeast(index_.D(index_.At(p - 1)))) : 0;
    if (right == 0 && left == 0) return true;
    const uint16_t marker = MarkerNear(x);
    // The distances to the two neighbours; w below is the weight of the left one. With neighbours
    // at 10 and 14 and x = 11, e is 3, dl is 1 and w is 3 / 4.
    const float e = right != 0 ? index_.D(right) - x : 0;
    const float dl = left != 0 ? x - index_.D(left) : 0;
    KeptTrace* r = &right_;
    KeptTrace* l = &left_;
    float w = 0;
    // An exact hit, or a position before the first trace, uses one trace for both sides, so the
    // blend returns it unchanged.
    if (right != 0 && (e == 0 || left == 0)) {
      if (!Read(right, right_)) return false;
      l = r;
    } else if (right == 0) {
      if (!Read(left, left_)) return false;
      r = l;
      w = 1;
    } else {
      // Both distances are above 0 here, so the division is defined.
      if (!Read(right, right_) || !Read(left, left_)) return false;
      w = e / (e + dl);
    }
    // A marker of the trace itself has priority. This must precede the copy into `header` below.
    for (KeptTrace* kept : {r, l}) {
      if (kept->header.Marker == 0) kept->header.Marker = marker;
    }
    const FilterArray& rs = *r->samples;
    const FilterArray& ls = *l->samples;
    const bool align = s_.delays && r != l;
    const bool rightNearer = e < dl;
    // The farther trace is shifted onto the time axis of the nearer one; at equal distances the
    // left trace sets the axis. The header is chosen by the same rule, so its TimeDelay matches
    // the samples.
    const int32_t s = !align ? 0
                      : rightNearer ? DelayShift(r->header.TimeDelay, l->header.TimeDelay, s_.timeIncrement)
                                    : DelayShift(l->header.TimeDelay, r->header.TimeDelay, s_.timeIncrement);
    for (int32_t i = 1; i <= s_.samples; ++i) {
      const auto at = static_cast<size_t>(i);
      float rv = rs[at];
      float lv = ls[at];
      if (align && rightNearer) lv = Shifted(ls, rs, i, s, s_.samples);
      if (align && !rightNearer) rv = Shifted(rs, ls, i, s, s_.samples);
      out[at] = rv + w * (lv - rv);
    }
    header = dl > e ? r->header : l->header;
    const shell::TTraceHeader& hr = r->header;
    const shell::TTraceHeader& hl = l->header;
    // Coordinates use the same weight as the samples: 14 on the right and 10 on the left with w =
    // 0.75 give 11.
    const auto blend = [w](double a, double b) { return a + w * (b - a); };
    header.ShotZ = blend(hr.ShotZ, hl.ShotZ);
    header.RecZ = blend(hr.RecZ, hl.RecZ);
    header.ShotX = blend(hr.ShotX, hl.ShotX);
    header.ShotY = blend(hr.ShotY, hl.ShotY);
    header.RecX = blend(hr.RecX, hl.RecX);
    header.RecY = blend(hr.RecY, hl.RecY);
    header.CMPX = blend(hr.CMPX, hl.CMPX);
    header.CMPY = blend(hr.CMPY, hl.CMPY);
    return true;
  }

  StepRun& run_;
  const DistanceIndex& index_;
  const std::vector<uint16_t>& markers_;
  const EquidistantSettings& s_;
  KeptTrace reference_;
  KeptTrace other_;
  KeptTrace right_;
  KeptTrace left_;
  // Points into reference_, which therefore has to be declared before it.
  const FilterArray* lastRead_ = reference_.samples.get();
};

// The header distances and markers of the input traces (1-based); false when it cannot be read.
bool ReadDistances(int32_t traces, std::vector<float>& distances, std::vector<uint16_t>& markers) {
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, shell::FileHeader.DataFileNames[1])) return false;
  distances.assign(static_cast<size_t>(traces) + 1, 0.0F);
  markers.assign(static_cast<size_t>(traces) + 1, 0);
  shell::ReadTraceDistancesAndMarkers(file, distances, markers, traces, shell::FileHeader.NumberOfSamples);
  return true;
}

}  // namespace

void ProcessMakeEquidistantTraces(StepRoutineCall& call) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (step.StepName.View() != "make equidist.traces" || header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  const int32_t inputTraces = shell::InputHeader.InputNumberOfTraces;
  std::vector<float> distances;
  std::vector<uint16_t> markers;
  if (!ReadDistances(inputTraces, distances, markers)) {
    call.Failed = true;
    return;
  }
  const DistanceIndex index(std::move(distances), inputTraces);

  EquidistantSettings s;
  s.increment = step.FloatParams[P::TraceIncrement];
  s.start = step.FloatParams[P::StartDistance];
  s.stacking = step.IntParams[P::NoInterpolation] == 1;
  s.delays = step.IntParams[P::UseTraceDelays] == 1;
  s.halfBin = step.FloatParams[P::StackingBin] / 2;
  s.samples = shell::InputHeader.InputNumberOfSamples;
  s.timeIncrement = header.TimeIncrement;
  // Written this way to refuse NaN too; the increment is a divisor below.
  if (!(s.increment > 0)) {
    run.Refuse("traceincrement <= 0");
    return;
  }
  // From 0 to 10 with increment 2.5 the span is 4, which makes 5 traces. An end well before the
  // start gives a count below 1 and is refused.
  const float span = (step.FloatParams[P::EndDistance] - s.start) / s.increment;
  const auto outputTraces = static_cast<int32_t>(
      std::clamp<int64_t>(shell::RoundHalfEven(std::clamp(span, -1e9F, 1e9F)) + int64_t{1}, 0, MaxOutputTraces));
  if (outputTraces < 1) {
    run.Refuse("end distance < start distance");
    return;
  }
  header.TraceIncrement = s.increment;
  // The output count is in the header for the call that sets the profile range; the input count is
  // put back before Open.
  header.NumberOfTraces = outputTraces;
  shell::SetProfileStartEndAndDistances(s.start, step.FloatParams[P::EndDistance]);
  header.NumberOfTraces = inputTraces;
  if (!run.Open()) return;

  EquidistantRun equidistant(run, index, markers, s);
  auto out = std::make_unique<FilterArray>();
  for (int32_t n = 1; n <= outputTraces; ++n) {
    // Computed from n instead of adding up increments, so rounding errors do not accumulate along
    // the profile.
    const float x = s.start + static_cast<float>(n - 1) * s.increment;
    shell::TTraceHeader traceHeader{};
    if (!equidistant.Compute(x, *out, traceHeader)) break;
    // The header was copied from an input trace and still holds that trace's distance.
    traceHeader.Distance = x;
    run.Write(*out, traceHeader, n);
    if (!run.AfterTrace(n, equidistant.LastRead(), *out)) break;
  }
  // A failed read also ends the loop, but the output is dropped only after Cancel.
  if (call.Cancel) run.DropOutput();
  run.Finish();
}

}  // namespace processing
