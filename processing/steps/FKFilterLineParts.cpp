#include "processing/steps/FKFilterLineParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/MappedReadFile.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKBalancedOutput.h"
#include "processing/steps/FKPolygons.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/StepFrame.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using P = FkFilterParams;

// The two fans' velocities of "velocity range" and "single velocity" in frequency units times
// distance units.
std::array<float, 4> FanVelocities(const shell::ProcessingStep& step) {
  std::array<float, 4> velocities{step.FloatParams[P::FirstNegativeVelocity],
                                  step.FloatParams[P::SecondNegativeVelocity],
                                  step.FloatParams[P::FirstPositiveVelocity],
                                  step.FloatParams[P::SecondPositiveVelocity]};
  if (step.IntParams[P::Input] == P::SingleVelocity) {
    const float single = std::abs(step.FloatParams[P::FanVelocity]);
    velocities = {-single, -1e20F, 1e20F, single};
  }
  float distanceFactor = 0;
  float timeFactor = 0;
  shell::ShortString velocityUnit;
  plot::GetVelocityUnitAndFactors(distanceFactor, timeFactor, velocityUnit, true);
  const shell::ShortString& frequency = plot::PlotGlobals.FrequencyDimension;
  const float factor = frequency == "MHZ" ? 1000.0F : frequency == "KHZ" ? 0.001F : 1.0F;
  for (float& v : velocities) v *= factor;
  return velocities;
}

// The polygon the input mode builds on the plane of the first line part (none for "manual
// input" and the noise suppression).
void BuildModePolygon(const shell::ProcessingStep& step, const FKPlane& plane) {
  switch (step.IntParams[P::Input]) {
    case P::NegativeKx: BuildHalfPlanePolygon(plane, true); break;
    case P::PositiveKx: BuildHalfPlanePolygon(plane, false); break;
    case P::VelocityRange:
    case P::SingleVelocity: BuildVelocityFanPolygons(plane, FanVelocities(step)); break;
    default: break;
  }
}

// The mask of `request` filled from the closed polygon cells of EditValues on a thread of its
// own (here and now when none can be started), while the caller reads and transforms the first
// part; Wait returns once it is done.
class MaskFilling {
 public:
  explicit MaskFilling(const FKMaskRequest& request) {
    try {
      thread_ = std::thread([request] { RasteriseFKMask(request, false); });
    } catch (const std::system_error&) {
      RasteriseFKMask(request, false);
    }
  }
  ~MaskFilling() { Wait(); }
  MaskFilling(const MaskFilling&) = delete;
  MaskFilling& operator=(const MaskFilling&) = delete;
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// TransformFileToFK's refusals of a part of the size of `sizes`, before anything is read: fewer
// than two traces or samples, no time or trace increment (both silently), more traces than the
// f-k arrays take (with its message).
bool TransformablePart(const FKTransformGrid& sizes) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (sizes.Nt <= 0 || header.TimeIncrement <= 0 || header.TraceIncrement * FKDistanceFactor(false) <= 0) {
    return false;
  }
  if (sizes.Nt <= MaxFKPoints) return true;
  platform::ShowError("max. number of 325000 traces exceeded");
  return false;
}

// One line part as read from the input, kept for its output after the transforms: the headers
// of its n traces and their samples, trace b (from 0) after an unused place as the trace
// routines take them. Traces past the input's end are zeros with the header of its last trace.
struct LinePart {
  LinePart(int32_t n, int32_t samples)
      : Headers(static_cast<size_t>(n)), Stride(static_cast<size_t>(samples) + 1),
        Samples(std::make_unique_for_overwrite<float[]>(static_cast<size_t>(n) * Stride)) {}
  std::span<float> Trace(int32_t b) { return {Samples.get() + static_cast<size_t>(b) * Stride, Stride}; }

  std::vector<shell::TTraceHeader> Headers;
  size_t Stride;
  // Written by the reader before anything takes them.
  std::unique_ptr<float[]> Samples;
};

// Reads the line parts of n traces of a profile of `traces` traces out of the mapping of the
// input, each into a LinePart and, as TransformFileToFK reads its window, into a new
// Section.SectionMatrix of nt x ns points. The traces are read in bands on the worker threads
// while the caller goes on (writing the part before), each band put into its columns of the
// array (cleared there; the array is kept where it has the size) row by row while its traces
// are at hand: a few cache lines of each row at a time, no trace scattered over the whole array
// at once. The header fields that the record format leaves alone keep the values that
// Traces.TraceHeader held when the reader was made, as in reading one trace after the other.
class LinePartReader {
 public:
  LinePartReader(int32_t n, int32_t samples, int32_t traces, int32_t nt, int32_t ns)
      : n_(n), samples_(samples), traces_(traces), nt_(nt), ns_(ns), start_(shell::Traces.TraceHeader),
        bands_(static_cast<size_t>(std::clamp(platform::ParallelWidth(), 1, n))), unread_(bands_.size()) {}
  LinePartReader(const LinePartReader&) = delete;
  LinePartReader& operator=(const LinePartReader&) = delete;

  // Maps the input; false with the reading error when it cannot be.
  bool Open() {
    if (input_.Open(shell::FileHeader.DataFileNames[1])) return true;
    ShowReadingError();
    return false;
  }
  // Starts reading the part of traces first .. first + n - 1 into `part`; false when the array
  // cannot be had. The data format must stay as it is until Finish.
  bool Start(int32_t first, LinePart& part) {
    int32_t firstTrace = first;
    int32_t firstSample = 1;
    int32_t extendedTraces = 0;
    int32_t extendedSamples = 0;
    SetSectionWindow(firstTrace, first + n_ - 1, firstSample, samples_, extendedTraces, extendedSamples);
    platform::CurrentProgress().SetText("array will be created - please wait ");
    Section.SpectrumFileName.clear();
    SingleMatrix& matrix = Section.SectionMatrix;
    const bool sized = matrix.Rows() == ns_ + 1 && matrix.Columns() == 2 * (nt_ + 1);
    if (!sized && !matrix.Resize(ns_ + 1, 2 * (nt_ + 1))) return false;
    std::fill(unread_.begin(), unread_.end(), 0);
    first_ = first;
    part_ = &part;
    reading_.emplace(static_cast<int>(bands_.size()), [this](int band) { ReadBand(band); });
    return true;
  }
  // Waits for the part started last; false with the reading error when a trace could not be read.
  bool Finish() {
    if (!reading_) return true;
    reading_.reset();
    if (std::find(unread_.begin(), unread_.end(), 1) != unread_.end()) {
      ShowReadingError();
      return false;
    }
    // The first trace of a part is always in the input.
    std::vector<shell::TTraceHeader>& headers = part_->Headers;
    for (int32_t b = InInput(); b < n_; ++b) headers[static_cast<size_t>(b)] = headers[static_cast<size_t>(b) - 1];
    return true;
  }
  // Waits for the part started last and leaves it.
  void Stop() { reading_.reset(); }

 private:
  static void ShowReadingError() {
    platform::ShowError("error during reading file " + shell::FileHeader.DataFileNames[1]);
  }

  // The traces of the started part in the input.
  int32_t InInput() const { return std::clamp(traces_ - first_ + 1, 1, n_); }

  void ReadBand(int band) {
    LinePart& part = *part_;
    // Made on the band's thread: each band takes one thread of a run.
    std::unique_ptr<shell::TraceGlobals>& made = bands_[static_cast<size_t>(band)];
    if (!made) made = std::make_unique<shell::TraceGlobals>();
    shell::TraceGlobals& buffers = *made;
    const auto bands = static_cast<int32_t>(bands_.size());
    const int32_t from = n_ * band / bands;
    const int32_t to = n_ * (band + 1) / bands;
    const int32_t inInput = InInput();
    for (int32_t b = from; b < to; ++b) {
      const std::span<float> trace = part.Trace(b);
      if (b >= inInput) {
        std::fill(trace.begin() + 1, trace.end(), 0.0F);
        continue;
      }
      static_cast<shell::TTraceHeader&>(buffers.TraceHeader) = start_;
      if (!shell::ReadTraceAt(input_, int64_t{first_} + b - 1, trace, samples_, buffers)) {
        unread_[static_cast<size_t>(band)] = 1;
        return;
      }
      part.Headers[static_cast<size_t>(b)] = buffers.TraceHeader;
    }
    // The band's columns: those of its traces, the first band's also column 0, the last band's
    // also those past the part's traces.
    SingleMatrix& matrix = Section.SectionMatrix;
    const int32_t firstColumn = band == 0 ? 0 : 2 * from + 1;
    const int32_t endColumn = band == bands - 1 ? matrix.Columns() : 2 * to + 1;
    const int32_t rows = std::min(samples_, ns_);
    const int32_t last = std::min(to, inInput);
    const float* samples = part.Samples.get();
    for (int32_t r = 0; r <= ns_; ++r) {
      float* row = matrix[r];
      std::fill(row + firstColumn, row + endColumn, 0.0F);
      if (r < 1 || r > rows) continue;
      for (int32_t b = from; b < last; ++b) row[2 * b + 1] = samples[static_cast<size_t>(b) * part.Stride + r];
    }
  }

  const int32_t n_;
  const int32_t samples_;
  const int32_t traces_;
  const int32_t nt_;
  const int32_t ns_;
  const shell::TTraceHeader start_;
  platform::MappedReadFile input_;
  // The record buffers of the bands' threads and the bands that met a trace they could not read.
  std::vector<std::unique_ptr<shell::TraceGlobals>> bands_;
  std::vector<char> unread_;
  int32_t first_ = 1;
  LinePart* part_ = nullptr;
  std::optional<platform::ParallelPartsRun> reading_;
};

}  // namespace

void ProcessFKFilterLineParts(StepRoutineCall& call) {
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.IntParams[P::FirstTrace] = std::max(step.IntParams[P::FirstTrace], 1);
  const int32_t n = std::max(std::min(step.IntParams[P::LinePartTraces], header.NumberOfTraces), 1);
  step.IntParams[P::LinePartTraces] = n;
  // The window of the spectrum sets the length of the line parts; one trace has no wavenumbers.
  if (n < 2) {
    run.Refuse("no line parts of 2 traces or more - please generate the fk-spectrum of a line part first");
    return;
  }
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const int32_t inputSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t parts = traces / n + (traces % n != 0 ? 1 : 0);
  const bool noiseSuppression = step.IntParams[P::Input] == P::NoiseSuppression;
  const float power = step.FloatParams[P::Power];
  const int32_t inputFormat = header.DataFormat;
  BalancedFKOutput balanced(noiseSuppression && power != 0);
  const int32_t outputFormat = balanced.Active() ? shell::DataFormatNewFloat : inputFormat;
  if (!balanced.Redirect(run) || !run.Open(outputFormat)) return;

  const int32_t samples = header.NumberOfSamples;
  const std::string total = std::to_string(int64_t{parts} * n);
  auto input = std::make_unique<FilterArray>();
  auto output = std::make_unique<FilterArray>();
  // The part's traces back from the transform, each after an unused place, as Write takes them:
  // the inverse transform's last pass leaves each row's real parts here while the row is at hand.
  const size_t stride = static_cast<size_t>(samples) + 1;
  const auto gathered = std::make_unique_for_overwrite<float[]>(static_cast<size_t>(n) * stride);
  const FKVectorStage takeRow = [&](const float* values, int64_t vector) {
    if (vector >= samples) return;
    float* sample = gathered.get() + vector + 1;
    for (int32_t b = 0; b < n; ++b) sample[static_cast<size_t>(b) * stride] = values[2 * b];
  };
  // The parts share their size and increments: the polygon and the mask of the first serve them
  // all. The polygon's cells are taken here; the mask is filled while the first part is read.
  const FKTransformGrid sizes = FKGridOfWindow({1, n, 1, inputSamples}, 0);
  const FKMaskRequest mask{sizes.Ns, sizes.Nt, 0, sizes.FrequencyIncrement, step.IntParams[P::FilterRange],
                           step.IntParams[P::Taper], step.IntParams[P::TaperWidthF], step.IntParams[P::TaperWidthK]};
  const bool transformable = TransformablePart(sizes);
  std::optional<MaskFilling> filling;
  if (transformable) {
    const float dk = sizes.WavenumberIncrement;
    BuildModePolygon(step, {sizes.Nt, dk, dk * static_cast<float>(sizes.Nt / 2),
                            sizes.FrequencyIncrement * static_cast<float>(sizes.Ns / 2)});
    SetPolygonColumnsFromWavenumbers(dk, sizes.Nt);
    if (!noiseSuppression) {
      TakePolygonCells(mask.Nt, mask.Ns / 2, mask.FirstValue, mask.ValueIncrement);
      filling.emplace(mask);
    }
  } else {
    run.Fail();
  }
  // The mask joins the inverse transform's first pass.
  const FKVectorStage maskColumn = [&mask](float* values, int64_t vector) {
    MaskFKColumn(mask, static_cast<int32_t>(vector) + 1, values);
  };
  LinePartReader reader(n, inputSamples, traces, sizes.Nt, sizes.Ns);
  std::array<LinePart, 2> read{LinePart(n, inputSamples), LinePart(n, inputSamples)};
  // The next part is read beside the writing of a part where both take the traces in one data
  // format; else before it.
  const bool readBesideWriting = inputFormat == outputFormat;
  const bool opened = transformable && reader.Open() && reader.Start(1, read[0]);
  if (transformable && !opened) run.Fail();
  int32_t written = 0;
  bool stopped = false;
  for (int32_t k = 1; opened && k <= parts && !stopped; ++k) {
    LinePart& part = read[static_cast<size_t>(k - 1) % 2];
    if (!reader.Finish()) {
      run.Fail();
      break;
    }
    float maxAmplitude = 0;
    bool unstoppable = false;
    FKTransformForward(maxAmplitude, sizes.Nt, sizes.Ns, unstoppable);
    if (call.Cancel) break;
    if (noiseSuppression) RaiseFKAmplitudes(sizes.Nt, sizes.Ns, power);
    if (filling) filling->Wait();
    int32_t unused = 0;
    FKTransformInverse(unused, sizes.Nt, sizes.Ns, call.Cancel, {noiseSuppression ? nullptr : &maskColumn, &takeRow});
    if (call.Cancel) break;

    header.DataFormat = inputFormat;
    if (k < parts && !reader.Start(k * n + 1, read[static_cast<size_t>(k) % 2])) {
      run.Fail();
      break;
    }
    if (!readBesideWriting) {
      if (!reader.Finish()) {
        run.Fail();
        break;
      }
      header.DataFormat = outputFormat;
    }
    for (int32_t b = 0; b < n && !stopped; ++b) {
      ++written;
      const std::span<const float> trace(gathered.get() + static_cast<size_t>(b) * stride, stride);
      // The noise suppression's level and the previews take the traces as arrays.
      const auto takeArrays = [&] {
        const std::span<const float> taken = part.Trace(b);
        std::copy(taken.begin() + 1, taken.end(), input->begin() + 1);
        std::copy(trace.begin() + 1, trace.end(), output->begin() + 1);
      };
      if (balanced.Active()) {
        takeArrays();
        balanced.Add(*input, written <= traces ? inputSamples : 0, *output, samples);
      }
      run.Write(trace, part.Headers[static_cast<size_t>(b)], written);
      if (written % StepProgress::kTracesPerStep == 0 || run.Stopped()) {
        if (!balanced.Active()) takeArrays();
        platform::CurrentProgress().SetText("processing trace no: " + std::to_string(written) + " of " + total +
                                            " traces - line part " + std::to_string(k) + " of " +
                                            std::to_string(parts));
        run.Progress().Previews(*input, *output);
        run.Progress().Step();
        stopped = run.Stopped();
      }
    }
  }
  // No part is read into the array once it is given up.
  reader.Stop();

  filling.reset();
  header.DataFormat = outputFormat;
  // A stored "fk filter" keeps its name in the history.
  const bool sequence = step.StepName == "fk filter-sequence";
  if (sequence) step.StepName = "fk filter";
  run.Finish();
  if (sequence) step.StepName = "fk filter-sequence";
  balanced.Finish(call);
  shell::EditValues.Count = 0;
  FKMasks = {};
  Section.SectionMatrix = {};
}

}  // namespace processing
