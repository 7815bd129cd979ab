#include "processing/steps/KirchhoffMigration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ParallelParts.h"
#include "processing/FrequencyFilters.h"
#include "processing/StepParameters.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/KirchhoffSums.h"
#include "processing/steps/KirchhoffVelocities.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TopographySurface.h"
#include "processing/steps/VelocityRaster.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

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

// An input trace as the sums take it.
struct HeldTrace {
  std::vector<float> Raw;       // 1..Samples as read
  std::vector<float> Prepared;  // differentiated unless diffraction stack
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

// The input traces around the output traces of a block, each read and prepared once.
class TraceWindow2D {
 public:
  TraceWindow2D(StepRun& run, const KirchhoffRun& k) : run_(run), k_(k) {}

  HeldTrace& At(int32_t n) { return held_[static_cast<size_t>(n - first_)]; }
  int32_t Last() const { return first_ + static_cast<int32_t>(held_.size()) - 1; }
  // Reads the traces up to `last` as they are; their summed samples come with Prepare. False
  // when a trace cannot be read. The traces held stay where they are.
  bool ReadUpTo(int32_t last) {
    while (Last() < last) {
      if (!run_.Read(*buffer_)) return false;
      held_.push_back(Held(Last() + 1));
    }
    return true;
  }
  // The summed samples of a trace read: differentiated unless for the diffraction stack and, for
  // 16-bit inputs, rounded and limited. Each trace on its own, so that several threads may
  // prepare traces at once.
  void Prepare(HeldTrace& t) const {
    if (k_.Kind.Diffraction) {
      t.Prepared = t.Raw;
      return;
    }
    // The work space of the traces a thread prepares stays with the thread.
    thread_local std::unique_ptr<FilterArray> buffer = std::make_unique<FilterArray>();
    const int32_t samples = k_.Axis.Samples;
    std::copy(t.Raw.begin(), t.Raw.end(), buffer->begin());
    std::fill(buffer->begin() + samples + 1, buffer->begin() + std::max(samples, k_.TransformLength) + 1, 0.0F);
    SpectralIntegrateDifferentiate(*buffer, k_.TransformLength, 2, 0);
    t.Prepared.assign(buffer->begin(), buffer->begin() + samples + 1);
    if (k_.Round16Bit) {
      for (float& x : t.Prepared) x = std::abs(x) <= kLimit16Bit ? std::nearbyint(x) : std::copysign(kLimit16Bit, x);
    }
  }
  // Lets go of the traces before `first`.
  void Release(int32_t first) {
    while (first_ < first && !held_.empty()) {
      held_.pop_front();
      ++first_;
    }
  }

 private:
  // Trace n as read.
  HeldTrace Held(int32_t n) const {
    HeldTrace t;
    t.Header = shell::Traces.TraceHeader;
    t.Position = shell::TracePosition(n);
    t.Raw.assign(buffer_->begin(), buffer_->begin() + k_.Axis.Samples + 1);
    if (k_.Kind.Topography) t.Elevation = TraceElevation(k_.Surface, k_.Points, n, t.Header);
    return t;
  }

  StepRun& run_;
  const KirchhoffRun& k_;
  std::unique_ptr<FilterArray> buffer_ = std::make_unique<FilterArray>();
  std::deque<HeldTrace> held_;
  int32_t first_ = 1;
};

// The first and last trace summed into output trace n: n -+ Half, within its ensemble with line
// parts (consecutive traces of one EnsembleNumber).
void SummedRange(const KirchhoffRun& k, TraceWindow2D& window, int32_t n, int32_t traces, int32_t& j1, int32_t& j2) {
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
void InputsOf(const KirchhoffRun& k, TraceWindow2D& window, int32_t n, int32_t traces,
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
  std::unique_ptr<FilterArray> Out = std::make_unique<FilterArray>();
};

// Parts of this many samples keep a part's table rows and input samples in a core's cache and
// give the cores enough parts to share evenly.
constexpr int32_t kSamplesPerPart = 256;

// Output traces First..Last, migrated together.
struct OutputBlock {
  int32_t First = 0;
  int32_t Last = 0;
  std::vector<OutputSlot> Slots = std::vector<OutputSlot>(StepProgress::kTracesPerStep);
};

// Everything the sums of a block read, set before they begin: while they run, the window takes
// further traces.
bool PrepareBlock(const KirchhoffRun& k, TraceWindow2D& window, int32_t traces, KirchhoffVelocities& velocities,
                  OutputBlock& block) {
  for (int32_t n = block.First; n <= block.Last; ++n) {
    OutputSlot& slot = block.Slots[static_cast<size_t>(n - block.First)];
    InputsOf(k, window, n, traces, slot.Inputs);
    slot.Unmigrated = window.At(n).Raw.data();
    if (k.Kind.TwoDVelocity && !velocities.Fill(window.At(n).Position, k.Axis.Samples, slot.Velocities)) return false;
  }
  return true;
}

// Writes the block's traces; false when the run stops there.
bool WriteBlock(StepRun& run, TraceWindow2D& window, const OutputBlock& block) {
  for (int32_t n = block.First; n <= block.Last; ++n) {
    run.Write(*block.Slots[static_cast<size_t>(n - block.First)].Out, window.At(n).Header, n);
    if (n < block.Last && run.Stopped()) return false;
  }
  const std::vector<float>& lastInput = window.At(block.Last).Raw;
  std::copy(lastInput.begin(), lastInput.end(), shell::Traces.TraceBuffer.begin());
  return run.AfterTrace(block.Last, shell::Traces.TraceBuffer,
                        *block.Slots[static_cast<size_t>(block.Last - block.First)].Out);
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
  const auto migrate = [&](OutputBlock& block, int part) {
    const int32_t t = part / partsPerTrace;
    const int32_t firstSample = part % partsPerTrace * kSamplesPerPart + 1;
    OutputSlot& slot = block.Slots[static_cast<size_t>(t)];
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
    MigrateKirchhoffTrace(k.Axis, output, samples, *slot.Out, sum, count);
  };

  // Block b is summed on the cores beside the preparation of the traces block b + 1 adds, while
  // this thread writes block b - 1.
  TraceWindow2D window(run, k);
  std::array<OutputBlock, 2> blocks;
  const OutputBlock* unwritten = nullptr;
  // The traces from `unprepared` on are read but not prepared yet.
  int32_t unprepared = 1;
  const auto prepareRead = [&](int index) { window.Prepare(window.At(unprepared + index)); };
  bool going = window.ReadUpTo(std::min(StepProgress::kTracesPerStep + k.Half, traces));
  if (going) {
    platform::RunParallelParts(window.Last() - unprepared + 1, prepareRead);
    unprepared = window.Last() + 1;
  }
  for (int32_t first = 1; first <= traces && going; first += StepProgress::kTracesPerStep) {
    OutputBlock& block = blocks[static_cast<size_t>(first / StepProgress::kTracesPerStep % 2)];
    block.First = first;
    block.Last = std::min(first + StepProgress::kTracesPerStep - 1, traces);
    if (!PrepareBlock(k, window, traces, velocities, block)) {
      run.Fail();
      going = false;
      break;
    }
    going = window.ReadUpTo(std::min(block.Last + StepProgress::kTracesPerStep + k.Half, traces));
    if (!going) break;
    const int sums = (block.Last - first + 1) * partsPerTrace;
    {
      platform::ParallelPartsRun work(sums + window.Last() - unprepared + 1, [&](int part) {
        if (part < sums) {
          migrate(block, part);
        } else {
          prepareRead(part - sums);
        }
      });
      if (unwritten != nullptr) going = WriteBlock(run, window, *unwritten);
      work.Finish();
    }
    unprepared = window.Last() + 1;
    // Kept: this block's traces until it is written, and the inputs of the next.
    window.Release(std::min(first, block.Last + 1 - k.Half));
    unwritten = &block;
  }
  if (going && unwritten != nullptr) WriteBlock(run, window, *unwritten);
  run.Finish();
}

}  // namespace processing
