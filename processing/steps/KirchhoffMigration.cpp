#include "processing/steps/KirchhoffMigration.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/KirchhoffBlocks.h"
#include "processing/steps/KirchhoffSums.h"
#include "processing/steps/KirchhoffVelocities.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TopographySurface.h"
#include "processing/steps/VelocityRaster.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/FrequencyFilters.h"

namespace processing {
namespace {

using P = KirchhoffParams;

// Inputs of at most this many traces are held as the stored records would be: 16-bit data keep
// their differentiated samples rounded and limited to +-32000.
constexpr int32_t kTracesHeldInMemory = 262144;
constexpr float kLimit16Bit = 32000.0F;

// What the step name chooses.
struct KirchhoffKind {
  bool Diffraction = false;
  bool TwoDVelocity = false;
  bool Topography = false;
};

KirchhoffKind KindOfStep(std::string_view name) {
  return {.Diffraction = name == "diffraction stack" || name == "diffraction 2D-veloc",
          .TwoDVelocity = name == "Kirchhoff 2D-veloc" || name == "diffraction 2D-veloc",
          .Topography = name == "topography migration"};
}

// An input trace as the sums take it, its samples in places of its slot, so that the inputs of
// an output trace may point at them before the trace is prepared.
struct HeldTrace {
  std::span<float> Raw;       // 1..Samples as read
  std::span<float> Prepared;  // differentiated unless diffraction stack
  shell::TTraceHeader Header{};
  double Position = 0;
  float Elevation = 0;
};

// Everything a run shares.
struct KirchhoffRun {
  KirchhoffKind Kind;
  KirchhoffAxis Axis;
  int32_t Half = 1;
  bool LineParts = false;
  bool HeaderDistances = false;
  double TraceIncrement = 0;
  float Velocity = 0;  // constant-velocity steps
  bool Round16Bit = false;
  int32_t TransformLength = 1;
  SurfaceSource Surface;
  std::vector<SurfacePoint> Points;
};

// The input traces around the output traces in flight, each read and prepared once, in a fixed
// number of slots: trace n in slot (n - 1) mod slots, so that a trace read takes the slot of one
// that no output trace in flight sums any more. Only the step's thread reads; any thread may
// prepare a trace read.
class TraceRing {
 public:
  // The samples of the slots are not cleared: the pages of those never used stay untouched, and
  // the others are first touched by the threads that fill them.
  TraceRing(StepRun& run, const KirchhoffRun& k, int32_t slots)
      : run_(run), k_(k), held_(static_cast<size_t>(slots)),
        samples_(std::make_unique_for_overwrite<float[]>(held_.size() * 2 * Stride())) {
    for (size_t slot = 0; slot < held_.size(); ++slot) {
      held_[slot].Raw = {samples_.get() + 2 * slot * Stride(), Stride()};
      held_[slot].Prepared = {held_[slot].Raw.data() + Stride(), Stride()};
    }
  }

  HeldTrace& At(int32_t n) { return held_[static_cast<size_t>((n - 1) % static_cast<int32_t>(held_.size()))]; }
  int32_t Last() const { return last_; }
  // Reads the traces up to `last` as they are; their summed samples come with Prepare. False
  // when a trace cannot be read.
  bool ReadUpTo(int32_t last) {
    while (last_ < last) {
      if (!run_.Read(*buffer_)) return false;
      ++last_;
      HeldTrace& t = At(last_);
      t.Header = shell::Traces.TraceHeader;
      t.Position = shell::TracePosition(last_);
      std::copy(buffer_->begin(), buffer_->begin() + static_cast<ptrdiff_t>(t.Raw.size()), t.Raw.begin());
      if (k_.Kind.Topography) t.Elevation = TraceElevation(k_.Surface, k_.Points, last_, t.Header);
    }
    return true;
  }
  // The summed samples of a trace read: differentiated unless for the diffraction stack and, for
  // 16-bit inputs, rounded and limited. Each trace on its own, so that several threads may
  // prepare traces at once.
  void Prepare(HeldTrace& t) const {
    if (k_.Kind.Diffraction) {
      std::copy(t.Raw.begin(), t.Raw.end(), t.Prepared.begin());
      return;
    }
    // The work space of the traces a thread prepares stays with the thread.
    thread_local std::unique_ptr<FilterArray> buffer = std::make_unique<FilterArray>();
    const int32_t samples = k_.Axis.Samples;
    std::copy(t.Raw.begin(), t.Raw.end(), buffer->begin());
    std::fill(buffer->begin() + samples + 1, buffer->begin() + std::max(samples, k_.TransformLength) + 1, 0.0F);
    SpectralIntegrateDifferentiate(*buffer, k_.TransformLength, 2, 0);
    std::copy(buffer->begin(), buffer->begin() + samples + 1, t.Prepared.begin());
    if (k_.Round16Bit) {
      for (float& x : t.Prepared) x = std::abs(x) <= kLimit16Bit ? std::nearbyint(x) : std::copysign(kLimit16Bit, x);
    }
  }

 private:
  size_t Stride() const { return static_cast<size_t>(k_.Axis.Samples) + 1; }

  StepRun& run_;
  const KirchhoffRun& k_;
  std::unique_ptr<FilterArray> buffer_ = std::make_unique<FilterArray>();
  std::vector<HeldTrace> held_;
  std::unique_ptr<float[]> samples_;
  int32_t last_ = 0;
};

// The first and last trace summed into output trace n: n -+ Half, within its ensemble with line
// parts (consecutive traces of one EnsembleNumber).
void SummedRange(const KirchhoffRun& k, TraceRing& window, int32_t n, int32_t traces, int32_t& j1, int32_t& j2) {
  j1 = std::max(n - k.Half, 1);
  j2 = std::min(n + k.Half, traces);
  if (!k.LineParts) return;
  const int32_t ensemble = window.At(n).Header.EnsembleNumber;
  for (int32_t j = n - 1; j >= j1; --j) {
    if (window.At(j).Header.EnsembleNumber != ensemble) {
      j1 = j + 1;
      break;
    }
  }
  for (int32_t j = n + 1; j <= j2; ++j) {
    if (window.At(j).Header.EnsembleNumber != ensemble) {
      j2 = j - 1;
      break;
    }
  }
}

// The inputs of output trace n in their order.
void InputsOf(const KirchhoffRun& k, TraceRing& window, int32_t n, int32_t traces,
              std::vector<KirchhoffInput>& inputs) {
  int32_t j1 = 0;
  int32_t j2 = 0;
  SummedRange(k, window, n, traces, j1, j2);
  inputs.clear();
  const HeldTrace& out = window.At(n);
  for (int32_t j = j1; j <= j2; ++j) {
    const HeldTrace& in = window.At(j);
    const double steps = (j - n) * k.TraceIncrement;
    inputs.push_back({.Samples = in.Prepared.data(),
                      .Distance = k.HeaderDistances ? in.Position - out.Position : steps,
                      .Offset = std::abs(steps),
                      .TraceOffset = std::clamp(j - n, -k.Half, k.Half),
                      .ElevationRise = k.Kind.Topography ? out.Elevation - in.Elevation : 0.0});
  }
}

// Checks and settings before the run; false after a refusal.
bool SetUp(StepRun& run, KirchhoffRun& k, VelocityRaster& raster) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t source = step.IntParams[P::VelocitySource];
  if (k.Kind.TwoDVelocity && (source == RasterMeanSource || source == RasterLayerSource) &&
      !ReadVelocityRasterHeader(SecondProfile.SecondProfileFile, raster)) {
    run.Fail();
    return false;
  }
  const int32_t width = shell::RoundHalfEven(step.FloatParams[P::Width]);
  k.Half = (width <= 1 ? 2 : width) / 2;
  k.Velocity = step.FloatParams[P::Velocity] * KirchhoffVelocityFactor();
  k.Axis = {.Samples = header.NumberOfSamples,
            .StartTime = header.StartTime,
            .TimeIncrement = header.TimeIncrement,
            .FirstWindow = std::max(SampleOfTime(step.FloatParams[P::StartTime]), 1),
            .LastWindow = std::min(SampleOfTime(step.FloatParams[P::EndTime]), static_cast<int32_t>(header.NumberOfSamples)),
            .Diffraction = k.Kind.Diffraction,
            .AdaptWidth = !k.Kind.TwoDVelocity && step.IntParams[P::AdaptWidth] == 1,
            .MaxAngle = step.IntParams[P::MaxAngle] * M_PI / 180};
  if (!k.Kind.TwoDVelocity && k.Velocity <= 0) {
    run.Refuse("velocity smaller/equal 0");
    return false;
  }
  if (k.Kind.Topography) {
    k.Surface = {.Kind = step.IntParams[P::Elevations],
                 .HeaderCoordinates = step.IntParams[P::TraceCoordinates] == 1,
                 .SquaredDistances = step.IntParams[P::SquaredDistances] == 1};
    if (!k.Surface.FromHeader() && !ReadTopographyPointsFile(TopographyFileName, k.Surface.Kind == 1, k.Points)) {
      run.Fail();
      return false;
    }
  }
  if (k.Kind.TwoDVelocity) step.IntParams[P::AdaptWidth] = 0;
  k.LineParts = step.IntParams[P::LineParts] == 1;
  k.HeaderDistances = shell::CurrentScanServices().TraceHeaderDistances();
  k.TraceIncrement = header.TraceIncrement;
  k.Round16Bit = header.NumberOfTraces <= kTracesHeldInMemory && (header.DataFormat == 0 || header.DataFormat == 2);
  k.TransformLength = shell::NextPowerOfTwo(shell::InputHeader.InputNumberOfSamples);
  return true;
}

// The inputs and result of one output trace.
struct OutputSlot {
  std::vector<KirchhoffInput> Inputs;
  std::vector<float> Velocities;
  const float* Unmigrated = nullptr;
  std::span<float> Out;  // 1..Samples
};

// Parts of this many samples keep a part's table rows and input samples in a core's cache and
// give the cores enough parts to share evenly.
constexpr int32_t kSamplesPerPart = 256;

// The output traces of a block: those between two progress points.
constexpr size_t kSlotsPerBlock = StepProgress::kTracesPerStep;

// Output traces First..Last, migrated together. Their work items: first the set-ups (the
// preparation of each input trace FirstAdded..LastAdded read for them, then the inputs of each
// output trace), then the sum parts.
struct OutputBlock {
  int32_t First = 0;
  int32_t Last = 0;
  int32_t FirstAdded = 1;
  int32_t LastAdded = 0;
  std::vector<OutputSlot> Slots = std::vector<OutputSlot>(kSlotsPerBlock);

  int32_t Prepares() const { return LastAdded - FirstAdded + 1; }
  int32_t SetUps() const { return Prepares() + Last - First + 1; }
};

// Sets up block `block` (output traces from `first` on) with the traces it adds read and, for
// the 2D velocity steps, the velocities of its output traces; false when the run stops there.
bool SetUpBlock(StepRun& run, const KirchhoffRun& k, TraceRing& ring, int32_t traces, int32_t partsPerTrace,
                KirchhoffVelocities& velocities, int32_t first, OutputBlock& block, BlockItems& items) {
  block.First = first;
  block.Last = std::min(first + StepProgress::kTracesPerStep - 1, traces);
  block.FirstAdded = ring.Last() + 1;
  if (!ring.ReadUpTo(static_cast<int32_t>(std::min<int64_t>(int64_t{block.Last} + k.Half, traces)))) return false;
  block.LastAdded = ring.Last();
  items = {.SetUps = block.SetUps(),
           .Items = block.SetUps() + (block.Last - block.First + 1) * partsPerTrace,
           .FirstSummed = static_cast<int32_t>(std::max<int64_t>(int64_t{first} - k.Half, 1)),
           .LastAdded = block.LastAdded};
  for (int32_t n = block.First; n <= block.Last && k.Kind.TwoDVelocity; ++n) {
    if (!velocities.Fill(ring.At(n).Position, k.Axis.Samples, block.Slots[static_cast<size_t>(n - block.First)].Velocities)) {
      run.Fail();
      return false;
    }
  }
  return true;
}

// Writes the block's traces; false when the run stops there.
bool WriteBlock(StepRun& run, TraceRing& ring, const OutputBlock& block, FilterArray& preview) {
  for (int32_t n = block.First; n <= block.Last; ++n) {
    run.Write(block.Slots[static_cast<size_t>(n - block.First)].Out, ring.At(n).Header, n);
    if (n < block.Last && run.Stopped()) return false;
  }
  const std::span<const float> lastInput = ring.At(block.Last).Raw;
  std::copy(lastInput.begin(), lastInput.end(), shell::Traces.TraceBuffer.begin());
  const std::span<const float> lastOutput = block.Slots[static_cast<size_t>(block.Last - block.First)].Out;
  std::copy(lastOutput.begin() + 1, lastOutput.end(), preview.begin() + 1);
  return run.AfterTrace(block.Last, shell::Traces.TraceBuffer, preview);
}

}  // namespace

void ProcessKirchhoffMigration(StepRoutineCall& call) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  KirchhoffRun k;
  k.Kind = KindOfStep(shell::StepGlobals.CurrentStep.StepName.View());
  VelocityRaster raster;
  if (!SetUp(run, k, raster) || !run.Open()) return;

  const bool tables = k.Half < 128 && !k.HeaderDistances && !k.Kind.TwoDVelocity && !k.Kind.Topography;
  std::unique_ptr<KirchhoffOffsetTables> offsetTables;
  if (tables) offsetTables = std::make_unique<KirchhoffOffsetTables>(k.Axis, k.Half, k.TraceIncrement, k.Velocity);
  KirchhoffVelocities velocities(shell::StepGlobals.CurrentStep.IntParams[P::VelocitySource], raster, KirchhoffVelocityFactor());
  const std::vector<float> constant(static_cast<size_t>(k.Axis.Samples) + 1, k.Velocity);

  const int32_t traces = header.NumberOfTraces;
  const int32_t partsPerTrace = (k.Axis.Samples + kSamplesPerPart - 1) / kSamplesPerPart;
  // The sum parts of a block go through its traces for each range of samples, so that the parts
  // a thread takes one after another share their table rows and most input samples.
  const auto migrate = [&](OutputBlock& block, int32_t part) {
    const int32_t tracesInBlock = block.Last - block.First + 1;
    const int32_t firstSample = part / tracesInBlock * kSamplesPerPart + 1;
    OutputSlot& slot = block.Slots[static_cast<size_t>(part % tracesInBlock)];
    // The work space of the parts a thread sums stays with the thread: a trace of up to 65500
    // samples has hundreds of parts.
    thread_local std::vector<float> sum;
    thread_local std::vector<int32_t> count;
    const KirchhoffOutput output{.Inputs = slot.Inputs,
                                 .Velocities = k.Kind.TwoDVelocity ? slot.Velocities.data() : constant.data(),
                                 .Tables = offsetTables.get(),
                                 .Unmigrated = slot.Unmigrated};
    const KirchhoffSpan samples{.First = firstSample,
                                .Last = std::min(firstSample + kSamplesPerPart - 1, k.Axis.Samples)};
    MigrateKirchhoffTrace(k.Axis, output, samples, slot.Out, sum, count);
  };

  // The blocks in flight (each output trace holding its output, input and prepared samples) and
  // the input traces they sum, each held until the last block summing it is written.
  const int32_t inFlight = BlocksInFlight(int64_t{StepProgress::kTracesPerStep} * 3 * (k.Axis.Samples + 1) * int64_t{sizeof(float)});
  TraceRing ring(run, k, static_cast<int32_t>(std::min<int64_t>(
                             int64_t{StepProgress::kTracesPerStep} * inFlight + 2 * int64_t{k.Half}, std::max(traces, 1))));
  std::vector<OutputBlock> blocks(static_cast<size_t>(inFlight));
  const auto blockOf = [&](int32_t b) -> OutputBlock& { return blocks[static_cast<size_t>(b % inFlight)]; };
  // The output samples of the blocks in flight, first touched by the threads that sum them.
  const auto stride = static_cast<size_t>(k.Axis.Samples) + 1;
  const auto outputs = std::make_unique_for_overwrite<float[]>(static_cast<size_t>(inFlight) * kSlotsPerBlock * stride);
  for (size_t b = 0; b < blocks.size(); ++b) {
    for (size_t t = 0; t < kSlotsPerBlock; ++t) blocks[b].Slots[t].Out = {outputs.get() + (b * kSlotsPerBlock + t) * stride, stride};
  }
  const auto work = [&](int32_t b, int32_t item) {
    OutputBlock& block = blockOf(b);
    if (item < block.Prepares()) {
      ring.Prepare(ring.At(block.FirstAdded + item));
    } else if (item < block.SetUps()) {
      const int32_t n = block.First + item - block.Prepares();
      OutputSlot& slot = block.Slots[static_cast<size_t>(n - block.First)];
      InputsOf(k, ring, n, traces, slot.Inputs);
      slot.Unmigrated = ring.At(n).Raw.data();
    } else {
      migrate(block, item - block.SetUps());
    }
  };
  // The output trace shown at a progress point: samples 1..Samples, as the preview reads them.
  const auto preview = std::make_unique_for_overwrite<FilterArray>();
  BlockSchedule(inFlight).Run(
      (traces + StepProgress::kTracesPerStep - 1) / StepProgress::kTracesPerStep,
      [&](int32_t b, BlockItems& items) {
        return SetUpBlock(run, k, ring, traces, partsPerTrace, velocities, b * StepProgress::kTracesPerStep + 1,
                          blockOf(b), items);
      },
      work, [&](int32_t b) { return WriteBlock(run, ring, blockOf(b), *preview); });
  run.Finish();
}

}  // namespace processing
