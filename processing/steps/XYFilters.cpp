#include "processing/steps/XYFilters.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TraceWindow.h"
#include "processing/steps/XYWindowValues.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

enum class XYKind { Average, Median, SubtractMedian, Dilation, Erosion };

// Most cells of a window that lists its values, and the largest half-width in traces.
constexpr int32_t kMaxXYCells = 65500;
constexpr int32_t kMaxXYHalfWidth = 512;

// The structuring elements of dilation and erosion by the "filter size" item: window size and
// largest city-block distance from the centre; item 0 ("3*3 disk/li.") takes the line rule.
struct Element {
  int32_t size;
  int32_t distance;
};
constexpr std::array<Element, 6> Elements{{{3, 1}, {3, 1}, {3, 2}, {5, 2}, {5, 4}, {7, 4}}};

// What one run of the filter computes.
struct XYSetUp {
  XYKind kind = XYKind::Average;
  int32_t hx = 0;
  int32_t hy = 0;
  int32_t s1 = 0;  // time window, 1-based samples
  int32_t s2 = 0;
  int32_t taper = 0;
  int32_t distance = 0;
  bool lineRule = false;
};

// Half of a window size given in traces or samples (an even size widens by one).
int32_t HalfWidth(float size) { return size <= 0 ? 0 : shell::RoundHalfEven(std::min(size, 1e8F)) / 2; }

XYSetUp SetUpFor(std::string_view name, shell::ProcessingStep& step) {
  XYSetUp set;
  float& traces = step.FloatParams[XYFilterParams::Traces];
  traces = std::max(traces, 0.0F);
  set.hx = HalfWidth(traces);
  float startTime = step.FloatParams[XYFilterParams::StartTime];
  float endTime = step.FloatParams[XYFilterParams::EndTime];
  if (name == "subtracting average") {
    set.kind = XYKind::SubtractMedian;
    set.hy = HalfWidth(step.FloatParams[SubtractingMedianParams::Samples]);
    startTime = step.FloatParams[SubtractingMedianParams::StartTime];
    endTime = step.FloatParams[SubtractingMedianParams::EndTime];
    set.taper = step.IntParams[SubtractingMedianParams::Taper];
  } else if (name == "dilation xy-filter" || name == "erosion xy-filter") {
    set.kind = name == "dilation xy-filter" ? XYKind::Dilation : XYKind::Erosion;
    const int32_t item = std::clamp<int32_t>(step.IntParams[XYFilterParams::Element], 0, static_cast<int32_t>(Elements.size()) - 1);
    set.hx = set.hy = Elements[static_cast<size_t>(item)].size / 2;
    set.distance = Elements[static_cast<size_t>(item)].distance;
    set.lineRule = item == 0;
  } else {
    set.kind = name == "median xy-filter" ? XYKind::Median : XYKind::Average;
    set.hy = HalfWidth(step.FloatParams[XYFilterParams::Samples]);
  }
  set.s1 = SampleOfTime(startTime) + 1;
  set.s2 = std::max(SampleOfTime(endTime) + 1, set.s1);
  return set;
}

// The running sums of the average: per sample the sum over the window's traces, as the window
// moves one trace on, and the box sums over the window's samples from them.
class BoxSums {
 public:
  explicit BoxSums(int32_t samples) : columns_(static_cast<size_t>(samples) + 1), prefix_(columns_.size()) {}
  void Add(const float* trace, double sign) {
    for (size_t i = 1; i < columns_.size(); ++i) columns_[i] += sign * trace[i];
  }
  // Means over the samples s - hy .. s + hy (within the trace) of `traces` traces, for s in
  // first..last.
  void Means(const XYSetUp& set, int32_t traces, int32_t first, int32_t last, FilterArray& out) {
    const auto samples = static_cast<int32_t>(columns_.size()) - 1;
    for (size_t i = 1; i < columns_.size(); ++i) prefix_[i] = prefix_[i - 1] + columns_[i];
    for (int32_t s = first; s <= last; ++s) {
      const int32_t top = std::max(1, s - set.hy);
      const int32_t bottom = std::min(samples, s + set.hy);
      const double cells = static_cast<double>(traces) * (bottom - top + 1);
      out[s] = static_cast<float>((prefix_[bottom] - prefix_[top - 1]) / cells);
    }
  }

 private:
  std::vector<double> columns_;
  std::vector<double> prefix_;
};

// The cells of the window around output trace n: the traces of `window` that exist.
XYCells CellsAround(const XYSetUp& set, const TraceWindow& window, int32_t n, int32_t traces, int32_t samples,
                    std::vector<const float*>& windowTraces) {
  XYCells cells{&windowTraces, std::max(1, n - set.hx), std::min(traces, n + set.hx), n, samples, set.hy};
  windowTraces.clear();
  for (int32_t t = cells.lo; t <= cells.hi; ++t) windowTraces.push_back(window.Samples(t));
  return cells;
}

// Samples first..last of output trace n from the cells of the window (not the average).
void FilterSamples(const XYSetUp& set, const XYCells& cells, int32_t first, int32_t last, MedianWork& work,
                   FilterArray& out) {
  const float* centre = cells.Trace(cells.centre);
  switch (set.kind) {
    case XYKind::Median: WindowMedians(cells, first, last, work, out.data()); break;
    case XYKind::SubtractMedian:
      WindowMedians(cells, first, last, work, out.data());
      for (int32_t s = first; s <= last; ++s) out[s] = centre[s] - out[s];
      break;
    case XYKind::Dilation:
    case XYKind::Erosion:
      for (int32_t s = first; s <= last; ++s) {
        const bool largest = set.kind == XYKind::Dilation;
        out[s] = set.lineRule ? LineRuleValue(cells, s, set.distance, largest)
                              : ElementExtreme(cells, s, set.distance, largest);
      }
      break;
    case XYKind::Average: break;
  }
}

// Output traces n0 .. n0 + outs.size() - 1 of the list-based filters, one trace per part on the
// kept worker threads; each sample depends on its cells alone.
void FilterTraces(const XYSetUp& set, const TraceWindow& window, int32_t n0, int32_t traces, int32_t samples,
                  std::vector<FilterArray>& outs, std::vector<MedianWork>& work) {
  const int32_t first = std::max(set.s1, 1);
  const int32_t last = std::min(set.s2, samples);
  platform::RunParallelParts(static_cast<int>(outs.size()), [&](int part) {
    std::vector<const float*> windowTraces;
    const XYCells cells = CellsAround(set, window, n0 + part, traces, samples, windowTraces);
    FilterSamples(set, cells, first, last, work[static_cast<size_t>(part)], outs[static_cast<size_t>(part)]);
  });
}

}  // namespace

void ProcessXYFilter(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const XYSetUp set = SetUpFor(step.StepName.View(), step);
  const int64_t cells = (2 * int64_t{set.hx} + 1) * (2 * int64_t{set.hy} + 1);
  if (set.kind != XYKind::Average && cells > kMaxXYCells) {
    run.Refuse("size of xy-range too big (" + std::to_string(kMaxXYCells) + " allowed)");
    return;
  }
  if (set.hx > kMaxXYHalfWidth) {
    run.Refuse("width of " + std::to_string(set.hx) + " too big (" + std::to_string(kMaxXYHalfWidth) + " allowed)");
    return;
  }
  if (!run.Open()) return;

  const int32_t traces = header.NumberOfTraces;
  const int32_t samples = header.NumberOfSamples;
  const int32_t first = std::max(set.s1, 1);
  const int32_t last = std::min(set.s2, samples);
  const TimeWindowTapers tapers{set.taper, set.taper};
  const bool average = set.kind == XYKind::Average;
  // The list-based filters work on the output traces up to the next progress point at once; the
  // window then holds their traces and those around them.
  const int32_t batch = average ? 1 : StepProgress::kTracesPerStep;
  const int32_t slots = 2 * set.hx + batch;
  TraceWindow window(slots, samples);
  BoxSums sums(average ? samples : 0);
  std::vector<FilterArray> outs(static_cast<size_t>(batch));
  std::vector<MedianWork> work(average ? 0 : static_cast<size_t>(batch));
  std::vector<const float*> windowTraces;
  auto in = std::make_unique<FilterArray>();
  // Trace t into the window in place of trace t - slots, which leaves it.
  const auto enter = [&](int32_t t) {
    float* slot = window.Samples(t);
    if (average && t - slots >= 1) sums.Add(slot, -1);
    std::copy(in->begin() + 1, in->begin() + 1 + samples, slot + 1);
    window.Header(t) = shell::Traces.TraceHeader;
    if (average) sums.Add(slot, 1);
  };
  int32_t loaded = 0;
  for (int32_t n0 = 1; n0 <= traces; n0 += batch) {
    const int32_t count = std::min(batch, traces - n0 + 1);
    const int32_t needed = std::min(traces, n0 + count - 1 + set.hx);
    bool read = true;
    while (loaded < needed && (read = run.Read(*in))) enter(++loaded);
    if (!read) break;
    if (average) {
      // The trace leaving the window at the end of the profile, where none enters.
      if (n0 + set.hx > traces && n0 - set.hx - 1 >= 1) sums.Add(window.Samples(n0 - set.hx - 1), -1);
      const XYCells cells = CellsAround(set, window, n0, traces, samples, windowTraces);
      FilterArray& out = outs[0];
      std::copy(cells.Trace(n0) + 1, cells.Trace(n0) + 1 + samples, out.begin() + 1);
      if (first <= last) sums.Means(set, cells.hi - cells.lo + 1, first, last, out);
    } else {
      outs.resize(static_cast<size_t>(count));
      for (int32_t k = 0; k < count; ++k) {
        const float* own = window.Samples(n0 + k);
        std::copy(own + 1, own + 1 + samples, outs[static_cast<size_t>(k)].begin() + 1);
      }
      if (first <= last) FilterTraces(set, window, n0, traces, samples, outs, work);
    }
    bool going = true;
    for (int32_t k = 0; k < count && going; ++k) {
      const int32_t n = n0 + k;
      FilterArray& out = outs[static_cast<size_t>(k)];
      const float* own = window.Samples(n);
      if (set.kind == XYKind::SubtractMedian) {
        for (int32_t s = first; s <= last; ++s) out[s] = tapers.Apply(s, set.s1, set.s2, own[s], out[s]);
      }
      run.Write(out, window.Header(n), n);
      if (n % StepProgress::kTracesPerStep == 0 || run.Stopped()) std::copy(own + 1, own + 1 + samples, in->begin() + 1);
      going = run.AfterTrace(n, *in, out);
    }
    if (!going) break;
  }
  run.Finish();
}

}  // namespace processing
