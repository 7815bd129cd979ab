#include "processing/steps/Kirchhoff3DMigration.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/KirchhoffBlocks.h"
#include "processing/steps/KirchhoffSums.h"
#include "processing/steps/KirchhoffVelocities.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/ThreeDVolume.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/FrequencyFilters.h"

namespace processing {
namespace {

using P = Kirchhoff3DParams;

// The largest number of samples, traces in a line and lines held.
constexpr int32_t kMaxExtent = 8192;
// Half-widths from this on are refused (the offset tables would grow too large).
constexpr int32_t kMaxHalfWidth = 128;
// 16-bit inputs keep their samples within the stored records' range.
constexpr float kLimit16Bit = 32760.0F;

// The settings of a run.
struct Migration3D {
  KirchhoffAxis Axis;
  int32_t HalfX = 0;
  int32_t HalfY = 0;
  bool LineAndColumn = false;
  bool TwoDVelocity = false;
  bool VelocityPerTrace = false;  // "3D-Kirchh. 2D-vel." at each output trace
  int32_t ModelSource = 0;        // 0 the 2D model, 1 the adaptations
  float Velocity = 0;             // constant-velocity steps
  double TraceIncrement = 0;
  double LineIncrement = 0;
};

// The volume, samples 1..Samples of each trace at [1..] (index 0 unused); zero traces where a
// shorter line leaves places empty.
using Volume = TraceVolume<float>;

// Checks and settings before the file is read; false after a refusal.
bool SetUp(StepRun& run, Migration3D& m) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (header.TraceIncrement <= 0) {
    run.Refuse("traceincrement smaller/equal 0");
    return false;
  }
  if (header.LineIncrement <= 0) {
    run.Refuse("profileincrement smaller/equal 0");
    return false;
  }
  const std::string_view name = step.StepName.View();
  m.TwoDVelocity = name == "3D-Kirchh. 2D-vel.";
  const float area = step.FloatParams[P::Area];
  m.HalfX = std::max(shell::RoundHalfEven(area / header.TraceIncrement), 0) / 2;
  m.HalfY = std::max(shell::RoundHalfEven(area / header.LineIncrement), 0) / 2;
  m.Velocity = step.FloatParams[P::Velocity] * KirchhoffVelocityFactor();
  m.Axis = {.Samples = header.NumberOfSamples,
            .StartTime = header.StartTime,
            .TimeIncrement = header.TimeIncrement,
            .FirstWindow = std::max(SampleOfTime(step.FloatParams[P::StartTime]), 1),
            .LastWindow = std::min(SampleOfTime(step.FloatParams[P::EndTime]), static_cast<int32_t>(header.NumberOfSamples)),
            .Diffraction = name == "3D-diffraction stack"};
  m.LineAndColumn = step.IntParams[P::Pattern] == P::LineAndColumn;
  const int32_t source = step.IntParams[P::VelocitySource];
  m.VelocityPerTrace = m.TwoDVelocity && source < 2;
  m.ModelSource = std::abs(source) % 2;
  m.TraceIncrement = header.TraceIncrement;
  m.LineIncrement = header.LineIncrement;
  if (!m.TwoDVelocity && m.Velocity <= 0) {
    run.Refuse("velocity smaller/equal 0");
    return false;
  }
  if (m.HalfX >= kMaxHalfWidth || m.HalfY >= kMaxHalfWidth || shell::CurrentScanServices().TraceHeaderDistances()) {
    run.Refuse("summation width too large - please decrease");
    return false;
  }
  return true;
}

// The distances of the table rows |ky| x (HalfX + 1) + |kx|.
std::vector<double> AreaDistances(const Migration3D& m) {
  std::vector<double> distances;
  for (int32_t ky = 0; ky <= m.HalfY; ++ky) {
    for (int32_t kx = 0; kx <= m.HalfX; ++kx) {
      distances.push_back(std::hypot(kx * m.TraceIncrement, ky * m.LineIncrement));
    }
  }
  return distances;
}

// The limits of the volume held, each told; false when one is exceeded.
bool WithinLimits(const TraceLayout& layout) {
  bool within = true;
  const auto refuse = [&within](const std::string& text) {
    platform::ShowError(text);
    within = false;
  };
  const std::string limit = std::to_string(kMaxExtent);
  if (shell::FileHeader.NumberOfSamples > kMaxExtent) {
    refuse("max. sample points of " + limit + " reached in time direction - use 2D-filter compress");
  }
  if (layout.Positions > kMaxExtent) {
    refuse("max. traces of " + limit + " reached in line drection - use 2D-filter compress");
  }
  if (layout.Lines > kMaxExtent) {
    refuse("max. lines of " + limit + " reached perpendicular to line drection - too many lines choosen");
  }
  return within;
}

// The loading progress, "p % finished" as it changes.
class LoadProgress {
 public:
  void Show(int64_t done, int64_t total) {
    const int32_t p = total > 0 ? static_cast<int32_t>(done * 100 / total) : 100;
    if (p == shown_) return;
    shown_ = p;
    platform::CurrentProgress().SetText(std::to_string(p) + " % finished");
    platform::CurrentProgress().ProcessPendingEvents();
  }

 private:
  int32_t shown_ = -1;
};

// The summed samples of every trace of the volume: differentiated unless for the diffraction
// stack and, for 16-bit inputs, limited as stored records would be. Each trace on its own, on all
// cores.
void PrepareVolume(const Migration3D& m, const TraceLayout& layout, Volume& volume) {
  const int32_t samples = m.Axis.Samples;
  const int32_t transformLength = shell::NextPowerOfTwo(shell::InputHeader.InputNumberOfSamples);
  const bool limit16Bit = shell::FileHeader.DataFormat == 0 || shell::FileHeader.DataFormat == 2;
  platform::RunParallelParts(static_cast<int>(layout.Places.size()), [&](int part) {
    const auto [t, l] = layout.Places[static_cast<size_t>(part)];
    float* trace = volume.Trace(t, l);
    if (!m.Axis.Diffraction) {
      // The work space of the traces a thread prepares stays with the thread.
      thread_local std::unique_ptr<FilterArray> buffer = std::make_unique<FilterArray>();
      std::copy(trace + 1, trace + samples + 1, buffer->begin() + 1);
      std::fill(buffer->begin() + samples + 1, buffer->begin() + std::max(samples, transformLength) + 1, 0.0F);
      SpectralIntegrateDifferentiate(*buffer, transformLength, 2, 0);
      std::copy(buffer->begin() + 1, buffer->begin() + samples + 1, trace + 1);
    }
    if (!limit16Bit) return;
    for (int32_t i = 1; i <= samples; ++i) {
      if (std::abs(trace[i]) >= kLimit16Bit) trace[i] = std::copysign(kLimit16Bit, trace[i]);
    }
  });
}

// Reads the traces into the volume and prepares them for the sums. False when a trace cannot be
// read.
bool LoadVolume(StepRun& run, const Migration3D& m, const TraceLayout& layout, Volume& volume) {
  const int32_t samples = m.Axis.Samples;
  const int32_t traces = static_cast<int32_t>(layout.Places.size());
  auto buffer = std::make_unique<FilterArray>();
  LoadProgress progress;
  run.Rewind();
  for (int32_t n = 1; n <= traces; ++n) {
    if (!run.Read(*buffer)) return false;
    const auto [t, l] = layout.Places[static_cast<size_t>(n - 1)];
    std::copy(buffer->begin() + 1, buffer->begin() + samples + 1, volume.Trace(t, l) + 1);
    progress.Show(n + int64_t{traces}, 2 * int64_t{traces});
  }
  PrepareVolume(m, layout, volume);
  return true;
}

// Parts of this many samples give the cores enough parts to share evenly.
constexpr int32_t kSamplesPerPart = 256;

// One output trace: its place, header and input samples, its velocities when they follow each
// output trace, and its output samples (1..Samples, in the output store of the run).
struct OutputSlot {
  int32_t Position = 0;  // from 0
  int32_t Line = 0;      // from 0
  std::span<float> In;
  shell::TTraceHeader Header{};
  std::span<float> Out;
  std::vector<float> Velocities;
};

// Output traces First..Last, migrated together.
struct OutputBlock {
  int32_t First = 0;
  int32_t Last = 0;
  std::vector<OutputSlot> Slots = std::vector<OutputSlot>(StepProgress::kTracesPerStep);
};

// Samples `part` of the migrated trace of the slot's place, from the tables of its velocities.
// Each sample is summed alone, so the parts of a trace give the values of the trace summed whole.
void MigrateTrace(const Migration3D& m, const Volume& volume, const KirchhoffOffsetTables& tables, OutputSlot& slot,
                  KirchhoffSpan part) {
  const int32_t line = slot.Line;
  const int32_t position = slot.Position;
  const int32_t y1 = std::max(line - m.HalfY, 0);
  const int32_t y2 = std::min(line + m.HalfY, volume.Lines - 1);
  const int32_t x1 = std::max(position - m.HalfX, 0);
  const int32_t x2 = std::min(position + m.HalfX, volume.Positions - 1);
  // The work space of the parts a thread sums stays with the thread.
  thread_local std::vector<float> sum;
  thread_local std::vector<int32_t> counts;
  sum.resize(static_cast<size_t>(m.Axis.Samples) + 1);
  counts.resize(sum.size());
  const KirchhoffSpan window{.First = std::max(part.First, m.Axis.FirstWindow),
                             .Last = std::min(part.Last, m.Axis.LastWindow)};
  if (window.First <= window.Last) {
    std::fill(sum.begin() + window.First, sum.begin() + window.Last + 1, 0.0F);
    std::fill(counts.begin() + window.First, counts.begin() + window.Last + 1, 0);
  }
  const auto add = [&](int32_t l, int32_t t) {
    const int32_t ky = std::clamp(l - line, -m.HalfY, m.HalfY);
    const int32_t kx = std::clamp(t - position, -m.HalfX, m.HalfX);
    const int32_t row = std::abs(ky) * (m.HalfX + 1) + std::abs(kx);
    AddKirchhoffRow(volume.Trace(t, l), tables.Row(row), window, sum.data(), counts.data());
  };
  int32_t count = 0;
  if (m.LineAndColumn) {
    for (int32_t l = y1; l <= y2; ++l) add(l, position);
    for (int32_t t = x1; t <= x2; ++t) add(line, t);
    count = (x2 - x1) + (y2 - y1) + 2;
  } else {
    for (int32_t l = y1; l <= y2; ++l) {
      for (int32_t t = x1; t <= x2; ++t) add(l, t);
    }
    count = (x2 - x1 + 1) * (y2 - y1 + 1);
  }
  const float c = static_cast<float>(std::max(count, 1));
  const float g = m.Axis.Diffraction ? 2 / c : 1 / std::sqrt(c);
  for (int32_t i = part.First; i <= part.Last; ++i) {
    const auto s = static_cast<size_t>(i);
    slot.Out[s] = i >= window.First && i <= window.Last ? sum[s] * g : slot.In[s];
  }
}

}  // namespace

void Process3DKirchhoffMigration(StepRoutineCall& call) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  Migration3D m;
  if (!SetUp(run, m)) return;

  // The velocities of the whole file, or none yet when they follow each output trace.
  const VelocityRaster noRaster;
  KirchhoffVelocities velocities(m.ModelSource, noRaster, KirchhoffVelocityFactor());
  std::vector<float> fileVelocities(static_cast<size_t>(m.Axis.Samples) + 1, m.Velocity);
  if (m.TwoDVelocity && !m.VelocityPerTrace) velocities.Fill(header.ProfileStart, m.Axis.Samples, fileVelocities);
  const std::vector<double> distances = AreaDistances(m);
  std::unique_ptr<KirchhoffOffsetTables> fileTables;
  if (!m.VelocityPerTrace) fileTables = std::make_unique<KirchhoffOffsetTables>(m.Axis, distances, fileVelocities.data());

  if (!run.Open()) return;
  TraceLayout layout;
  {
    auto buffer = std::make_unique<FilterArray>();
    if (!ReadTraceLayout(run, *buffer, false, layout)) {
      run.Finish();
      return;
    }
  }
  if (!WithinLimits(layout)) {
    run.Fail();
    run.Finish();
    return;
  }
  const int32_t traces = static_cast<int32_t>(layout.Places.size());
  if (traces == 0) {
    run.Refuse("data have not been completely loaded - try again");
    run.Fail();
    run.Finish();
    return;
  }
  Volume volume{m.Axis.Samples + 1, layout.Positions, layout.Lines, {}};
  volume.Values.assign(volume.Size(), 0.0F);
  if (!LoadVolume(run, m, layout, volume)) {
    run.Finish();
    return;
  }

  // The output traces in blocks between two progress points, read again for their headers and
  // input samples; each trace in parts of samples where the tables are the file's, else whole
  // with tables of its own. Each output trace holds its input and output samples.
  run.Rewind();
  const int32_t partsPerTrace = fileTables ? (m.Axis.Samples + kSamplesPerPart - 1) / kSamplesPerPart : 1;
  const auto stride = static_cast<size_t>(m.Axis.Samples) + 1;
  const int32_t inFlight = BlocksInFlight(int64_t{StepProgress::kTracesPerStep} * 2 * static_cast<int64_t>(stride) *
                                          int64_t{sizeof(float)});
  std::vector<OutputBlock> blocks(static_cast<size_t>(inFlight));
  const auto blockOf = [&](int32_t b) -> OutputBlock& { return blocks[static_cast<size_t>(b % inFlight)]; };
  // The samples of the blocks in flight, first touched by the threads that fill them.
  const size_t slotCount = blocks.size() * StepProgress::kTracesPerStep;
  const auto store = std::make_unique_for_overwrite<float[]>(slotCount * 2 * stride);
  for (size_t n = 0; n < slotCount; ++n) {
    OutputSlot& slot = blocks[n / StepProgress::kTracesPerStep].Slots[n % StepProgress::kTracesPerStep];
    slot.In = {store.get() + 2 * n * stride, stride};
    slot.Out = {slot.In.data() + stride, stride};
  }
  auto buffer = std::make_unique<FilterArray>();
  const auto setUp = [&](int32_t b, BlockItems& items) {
    OutputBlock& block = blockOf(b);
    block.First = b * StepProgress::kTracesPerStep + 1;
    block.Last = std::min(block.First + StepProgress::kTracesPerStep - 1, traces);
    for (int32_t n = block.First; n <= block.Last; ++n) {
      OutputSlot& slot = block.Slots[static_cast<size_t>(n - block.First)];
      if (!run.Read(*buffer)) return false;
      std::copy(buffer->begin(), buffer->begin() + static_cast<ptrdiff_t>(stride), slot.In.begin());
      slot.Header = shell::Traces.TraceHeader;
      std::tie(slot.Position, slot.Line) = layout.Places[static_cast<size_t>(n - 1)];
      if (m.VelocityPerTrace) {
        const double x = header.ProfileStart +
                         (static_cast<double>(slot.Line) * layout.Positions + slot.Position) * m.TraceIncrement;
        velocities.Fill(x, m.Axis.Samples, slot.Velocities);
      }
    }
    items = {.SetUps = 0, .Items = (block.Last - block.First + 1) * partsPerTrace};
    return true;
  };
  // The parts of a block go through its traces for each range of samples.
  const auto migrate = [&](int32_t b, int32_t part) {
    OutputBlock& block = blockOf(b);
    const int32_t tracesInBlock = block.Last - block.First + 1;
    OutputSlot& slot = block.Slots[static_cast<size_t>(part % tracesInBlock)];
    const int32_t first = part / tracesInBlock * kSamplesPerPart + 1;
    const KirchhoffSpan samples{.First = first,
                                .Last = fileTables ? std::min(first + kSamplesPerPart - 1, m.Axis.Samples) : m.Axis.Samples};
    if (fileTables) {
      MigrateTrace(m, volume, *fileTables, slot, samples);
      return;
    }
    const KirchhoffOffsetTables own(m.Axis, distances, slot.Velocities.data());
    MigrateTrace(m, volume, own, slot, samples);
  };
  // The traces shown at a progress point: samples 1..Samples, as the previews read them.
  const auto shownIn = std::make_unique_for_overwrite<FilterArray>();
  const auto shownOut = std::make_unique_for_overwrite<FilterArray>();
  const auto write = [&](int32_t b) {
    const OutputBlock& block = blockOf(b);
    for (int32_t n = block.First; n <= block.Last; ++n) {
      run.Write(block.Slots[static_cast<size_t>(n - block.First)].Out, block.Slots[static_cast<size_t>(n - block.First)].Header, n);
      if (n < block.Last && run.Stopped()) return false;
    }
    const OutputSlot& shown = block.Slots[static_cast<size_t>(block.Last - block.First)];
    std::copy(shown.In.begin() + 1, shown.In.end(), shownIn->begin() + 1);
    std::copy(shown.Out.begin() + 1, shown.Out.end(), shownOut->begin() + 1);
    return run.AfterTrace(block.Last, *shownIn, *shownOut);
  };
  BlockSchedule(inFlight).Run((traces + StepProgress::kTracesPerStep - 1) / StepProgress::kTracesPerStep, setUp,
                              migrate, write);
  run.Finish();
}

}  // namespace processing
