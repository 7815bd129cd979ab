#include "processing/steps/Average3DFilter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace processing {
namespace {

using P = Average3DFilterParams;

// Largest box size taken (far beyond any volume's extent).
constexpr float kMaxBoxSize = 1e8F;

// Leaves the values of a new volume unset, so that the workers zero it: touching its pages the
// first time is the dearer part of zeroing a large volume.
template <class Value>
struct UnsetValues : std::allocator<Value> {
  template <class Other>
  struct rebind {
    using other = UnsetValues<Other>;
  };
  template <class Other>
  void construct(Other* place) noexcept {
    ::new (static_cast<void*>(place)) Other;
  }
};

// The volume as double sums.
using Volume = TraceVolume<double, UnsetValues<double>>;

// Replaces, in each of `width` neighbouring columns, the `count` values first + column,
// first + column + stride, ... by their box sums over `box`, the box cut at both ends; the running
// sums make the cost independent of the box, and the columns side by side keep the memory read
// in runs.
void BoxSumAlong(double* first, size_t stride, int32_t count, size_t width, BoxExtent box, std::vector<double>& line,
                 std::vector<double>& sums) {
  line.resize(static_cast<size_t>(count) * width);
  for (int32_t i = 0; i < count; ++i) {
    const double* values = first + static_cast<size_t>(i) * stride;
    std::copy(values, values + width, line.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(i) * width));
  }
  sums.assign(width, 0.0);
  const auto row = [&line, width](int64_t i) { return line.data() + static_cast<size_t>(i) * width; };
  const auto clampIndex = [count](int64_t i) { return std::clamp<int64_t>(i, 0, count); };
  // `sums` covers the rows lo .. hi - 1 of the current box.
  int64_t lo = 0;
  int64_t hi = 0;
  for (int32_t c = 0; c < count; ++c) {
    const int64_t newLo = clampIndex(int64_t{c} - box.Before);
    const int64_t newHi = clampIndex(int64_t{c} + box.After + 1);
    for (; hi < newHi; ++hi) {
      const double* added = row(hi);
      for (size_t k = 0; k < width; ++k) sums[k] += added[k];
    }
    for (; lo < newLo; ++lo) {
      const double* removed = row(lo);
      for (size_t k = 0; k < width; ++k) sums[k] -= removed[k];
    }
    std::copy(sums.begin(), sums.end(), first + static_cast<size_t>(c) * stride);
  }
}

// The number of indices 0 .. count - 1 a box around c covers.
int32_t BoxCount(int32_t c, int32_t count, BoxExtent box) {
  const int64_t lo = std::max<int64_t>(int64_t{c} - box.Before, 0);
  const int64_t hi = std::min<int64_t>(int64_t{c} + box.After, count - 1);
  return static_cast<int32_t>(std::max<int64_t>(hi - lo + 1, 0));
}

// Runs work(first, last) over the index ranges first .. last - 1 that split 0 .. count - 1, on
// the kept workers; each range is worked on alone, so the sums do not depend on how the ranges
// are spread.
template <class Work>
void RunInRanges(int32_t count, const Work& work) {
  constexpr int32_t kIndicesPerRange = 4;
  const int32_t ranges = (count + kIndicesPerRange - 1) / kIndicesPerRange;
  platform::RunParallelParts(ranges, [&](int range) {
    const int32_t first = range * kIndicesPerRange;
    work(first, std::min(first + kIndicesPerRange, count));
  });
}

// A volume of zeros, its lines zeroed on the workers.
void ZeroVolume(Volume& volume) {
  volume.Values.resize(volume.Size());
  RunInRanges(volume.Lines, [&volume](int32_t first, int32_t last) {
    std::fill(volume.Trace(0, first), volume.Trace(0, last), 0.0);
  });
}

// The means of the boxes around every voxel in place of the volume's values: the box sums along
// the samples of every trace, then inline along every line, then crossline at every position,
// each divided by its box's count (0 for an empty box).
void BoxMeans(Volume& volume, const std::array<BoxExtent, 3>& boxes) {
  const auto samples = static_cast<size_t>(volume.Samples);
  const size_t lineStride = samples * static_cast<size_t>(volume.Positions);
  RunInRanges(volume.Lines, [&](int32_t first, int32_t last) {
    std::vector<double> line;
    std::vector<double> sums;
    for (int32_t l = first; l < last; ++l) {
      for (int32_t t = 0; t < volume.Positions; ++t) {
        BoxSumAlong(volume.Trace(t, l), 1, volume.Samples, 1, boxes[0], line, sums);
      }
      BoxSumAlong(volume.Trace(0, l), samples, volume.Positions, samples, boxes[1], line, sums);
    }
  });
  RunInRanges(volume.Positions, [&](int32_t first, int32_t last) {
    std::vector<double> line;
    std::vector<double> sums;
    for (int32_t t = first; t < last; ++t) {
      BoxSumAlong(volume.Trace(t, 0), lineStride, volume.Lines, samples, boxes[2], line, sums);
      for (int32_t l = 0; l < volume.Lines; ++l) {
        const int32_t across = BoxCount(t, volume.Positions, boxes[1]) * BoxCount(l, volume.Lines, boxes[2]);
        double* values = volume.Trace(t, l);
        for (int32_t c = 0; c < volume.Samples; ++c) {
          const int64_t count = int64_t{across} * BoxCount(c, volume.Samples, boxes[0]);
          values[c] = count == 0 ? 0.0 : values[c] / static_cast<double>(count);
        }
      }
    }
  });
}

}  // namespace

BoxExtent BoxExtentOfSize(float size) {
  const int32_t whole = std::max(shell::RoundHalfEven(std::min(size, kMaxBoxSize)), 1);
  return {whole / 2 - (whole % 2 == 0 ? 1 : 0), whole / 2};
}

void ProcessAverage3DFilter(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The sizes as entered go into the history; the run and CurrentStep take them raised to 1.
  const shell::ProcessingStep entered = step;
  for (const size_t p : {P::Time, P::Inline, P::Crossline}) step.FloatParams[p] = std::max(step.FloatParams[p], 1.0F);
  const std::array<BoxExtent, 3> boxes{BoxExtentOfSize(step.FloatParams[P::Time]),
                                       BoxExtentOfSize(step.FloatParams[P::Inline]),
                                       BoxExtentOfSize(step.FloatParams[P::Crossline])};
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TraceLayout layout;
  if (!OpenWithTraceLayout(run, header.DataFormat, *in, false, layout)) return;
  const int32_t traces = std::max(header.NumberOfTraces, 0);
  const int32_t samples = header.NumberOfSamples;
  Volume volume{samples, layout.Positions, layout.Lines, {}};
  if (!StepMemoryAccepted(static_cast<int64_t>(volume.Size() / 1024 * 24), MemoryLimit::Available, call.Failed)) return;
  ZeroVolume(volume);

  StepProgress& progress = run.Progress();
  run.Rewind();
  bool read = true;
  for (int32_t n = 1; n <= traces && read; ++n) {
    read = run.Read(*in);
    const auto [t, l] = layout.Places[static_cast<size_t>(n - 1)];
    std::copy(in->begin() + 1, in->begin() + 1 + samples, volume.Trace(t, l));
    if (n % StepProgress::kTracesPerStep == 0) progress.Line("read trace", n);
  }
  if (read) BoxMeans(volume, boxes);

  // The input traces again, for the previews.
  run.Rewind();
  for (int32_t n = 1; n <= traces && read; ++n) {
    if (!run.Read(*in)) break;
    const auto [t, l] = layout.Places[static_cast<size_t>(n - 1)];
    const double* means = volume.Trace(t, l);
    for (int32_t c = 0; c < samples; ++c) (*out)[c + 1] = static_cast<float>(means[c]);
    run.Write(*out, layout.Headers[static_cast<size_t>(n - 1)], n);
    if (!run.AfterTrace(n, *in, *out)) break;
  }
  const shell::ProcessingStep raised = step;
  step = entered;
  run.Finish();
  step = raised;
}

}  // namespace processing
