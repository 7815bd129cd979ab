/*
 * Replaces a volume by a picture of its strong, compact reflectors: samples that pass the
 * projection tests get one fixed amplitude, the others become 0. The squared samples and the
 * Hilbert envelopes are computed for the whole volume first and give thresholds relative to their
 * means. The volume is then cut into cells, each projected along time, along the traces of a line
 * and across the lines, and the sums above their threshold form masks that are combined to mark
 * samples. Allocation, attributes and cells must run in this order, because the last stage clears
 * the data the attributes are made from.
 */
#include "processing/steps/ProjectionReconstruction.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "platform/Progress.h"
#include "plot/Units.h"
#include "processing/control/StepParameters.h"
#include "shell/numeric/NumericRoutines.h"
#include "signal/Attributes.h"

namespace processing {
namespace {

using P = ProjectReconstruct3DParams;

// Smallest cell taken before the directions and the grid's extent apply.
constexpr int32_t kMinimumCell = 10;
// Attribute traces between two progress points.
constexpr int32_t kTracesPerProgress = 50;

// One run over a volume: the attribute volumes, the per-sample envelope thresholds and the masks
// of one cell, all indexed from 0.
class ProjectionRun {
 public:
  // Data, parameters and the cancel flag are kept by reference and must outlive the run; the grid
  // is needed only here, for the cell sizes and the interval.
  ProjectionRun(TraceVolume<float>& data, const ProjectionParameters& parameters, const ProjectionGrid& grid,
                bool& cancel)
      : data_(data),
        parameters_(parameters),
        cells_(ComputeProjectionCellSizes(parameters, grid)),
        interval_(grid.TimeIncrement * 1000.0F),
        cancel_(cancel) {}

  // The attribute volumes and the work of a cell; false when the memory cannot be had.
  bool Allocate() {
    try {
      for (TraceVolume<float>* volume : {&energy_, &envelope_}) {
        *volume = {data_.Samples, data_.Positions, data_.Lines, {}};
        volume->Values.assign(volume->Size(), 0.0F);
      }
      const auto samples = static_cast<size_t>(data_.Samples);
      lineTimeThreshold_.assign(samples, 0.0F);
      traceTimeThreshold_.assign(samples, 0.0F);
      // Masks and sums have the size of one cell and are refilled for each cell, so their memory
      // does not grow with the number of cells.
      xyMask_.assign(static_cast<size_t>(cells_.Lines) * static_cast<size_t>(cells_.Traces), 0);
      lineTimeMask_.assign(static_cast<size_t>(cells_.Lines) * static_cast<size_t>(cells_.Samples), 0);
      traceTimeMask_.assign(static_cast<size_t>(cells_.Traces) * static_cast<size_t>(cells_.Samples), 0);
      sums_.assign(static_cast<size_t>(cells_.Samples), 0.0F);
      source_ = std::make_unique<FilterArray>();
      attribute_ = std::make_unique<FilterArray>();
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

  // The energy and envelope volumes and the envelope thresholds; false when cancelled.
  bool BuildEnergyAndEnvelopeVolumes() {
    float peak = 0;
    for (const float v : data_.Values) peak = std::max(peak, std::abs(v));
    // The amplitude of every mark, taken while the data still hold the input: a peak of 1000 gives
    // marks of 800.
    mark_ = static_cast<float>(0.8 * static_cast<double>(peak));
    // Energy and envelope each pass over every trace once, hence the factor 2: 20 lines of 100
    // positions count to 4000.
    const int32_t total = 2 * data_.Lines * data_.Positions;
    int32_t c = 0;
    platform::CurrentProgress().SetPosition(0);
    for (int32_t t = 0; t < data_.Positions; ++t) {
      for (int32_t l = 0; l < data_.Lines; ++l) {
        const float* in = data_.Trace(t, l);
        float* energy = energy_.Trace(t, l);
        for (int32_t s = 0; s < data_.Samples; ++s) energy[s] = in[s] * in[s];
        if (!AttributeProgress(++c, total)) return false;
      }
    }
    for (int32_t t = 0; t < data_.Positions; ++t) {
      for (int32_t l = 0; l < data_.Lines; ++l) {
        EnvelopeOf(t, l);
        if (!AttributeProgress(++c, total)) return false;
      }
    }
    // The thresholds rest on means over the whole volume, so every envelope must be finished
    // first.
    EnvelopeThresholds();
    return true;
  }

  // The data become the reconstruction, cell by cell; false when cancelled.
  bool ReconstructCells() {
    // From here the energy and envelope volumes stand for the input, and the data only collect
    // marks. Cancelling later therefore leaves them partly reconstructed, not restored.
    std::fill(data_.Values.begin(), data_.Values.end(), 0.0F);
    const std::vector<int32_t> timeStarts = ProjectionCellStarts(data_.Samples, cells_.Samples);
    const std::vector<int32_t> lineStarts = ProjectionCellStarts(data_.Lines, cells_.Lines);
    const std::vector<int32_t> traceStarts = ProjectionCellStarts(data_.Positions, cells_.Traces);
    // The cells laid from the start count in the progress; those aligned to the end do not.
    const int32_t timeWindows = data_.Samples / cells_.Samples;
    const int32_t lineBlocks = data_.Lines / cells_.Lines;
    // Counts time windows times line blocks, not the cells along the traces. With 1000 samples in
    // cells of 300 and 25 lines in cells of 10 it shows 3 x 2 = 6, while 4 x 3 = 12 rounds run
    // with the end-aligned ones.
    const std::string total = std::to_string(timeWindows * lineBlocks);
    platform::Progress& progress = platform::CurrentProgress();
    progress.SetPosition(0);
    int32_t c = 0;
    for (size_t i = 0; i < timeStarts.size(); ++i) {
      const int32_t s0 = timeStarts[i] - 1;
      // The energy threshold depends only on the time window, so it is computed once for all cells
      // that share it.
      const float energyThreshold = ComputeTimeWindowEnergyThreshold(s0);
      for (size_t j = 0; j < lineStarts.size(); ++j) {
        if (static_cast<int32_t>(i) < timeWindows && static_cast<int32_t>(j) < lineBlocks) {
          ++c;
          progress.SetText("processing cell no: " + std::to_string(c) + " of " + total + " cells");
          progress.SetPosition(c);
          progress.ProcessPendingEvents();
          if (cancel_) return false;
        }
        // The last cell in a direction may overlap the one before. Cells set marks and never clear
        // them, so an overlap keeps the marks of both.
        for (const int32_t t0 : traceStarts) ReconstructProjectionCell(lineStarts[j] - 1, t0 - 1, s0, energyThreshold);
      }
    }
    return true;
  }

 private:
  bool AttributeProgress(int32_t c, int32_t total) {
    // Progress is shown and events are handled at every 50th trace. Once the flag is set, each
    // call goes on to return false, so the caller stops at the next trace.
    if (c % kTracesPerProgress != 0 && !cancel_) return true;
    platform::Progress& progress = platform::CurrentProgress();
    progress.SetText("generating attribute-trace no: " + std::to_string(c) + " of " + std::to_string(total) +
                     " traces");
    progress.SetPosition(c);
    progress.ProcessPendingEvents();
    return !cancel_;
  }

  // The Hilbert envelope of the data trace at (t, l), zero-padded to the next power of two.
  void EnvelopeOf(int32_t t, int32_t l) {
    const int32_t samples = data_.Samples;
    const int32_t n = shell::NextPowerOfTwo(samples);
    FilterArray& source = *source_;
    // Both arrays count from 1, so n + 1 elements are cleared; a trace of 600 samples is padded to
    // 1024. Clearing also removes what the previous trace left behind.
    std::fill(source.begin(), source.begin() + n + 1, 0.0F);
    std::copy(data_.Trace(t, l), data_.Trace(t, l) + samples, source.begin() + 1);
    std::fill(attribute_->begin(), attribute_->begin() + n + 1, 0.0F);
    bool error = false;
    CalcHilbertAttribute(source, *attribute_, n, interval_, "envelope", error);
    // After an error the envelope keeps the zeros from the allocation, so the trace adds nothing
    // to the sums but still counts as a position in the mean.
    if (!error) std::copy(attribute_->begin() + 1, attribute_->begin() + 1 + samples, envelope_.Trace(t, l));
  }

  // q2 times the mean envelope at each sample times the number of values a cell sums. The sums
  // over the whole volume are taken in double, which keeps long sums of Singles exact enough.
  void EnvelopeThresholds() {
    std::vector<double> sum(static_cast<size_t>(data_.Samples), 0.0);
    for (int32_t l = 0; l < data_.Lines; ++l) {
      for (int32_t t = 0; t < data_.Positions; ++t) {
        const float* envelope = envelope_.Trace(t, l);
        for (int32_t s = 0; s < data_.Samples; ++s) sum[static_cast<size_t>(s)] += envelope[s];
      }
    }
    const double positions = static_cast<double>(data_.Positions) * data_.Lines;
    // A sum along a line adds one value per trace of the cell, hence the trace count here and the
    // line count below. With factor 2, 10 traces and 2000 positions the multiplier is 0.01, so an
    // envelope total of 50000 (mean 25) gives a threshold of 500.
    const auto alongLines = static_cast<float>(parameters_.EnvelopeFactor * cells_.Traces / positions);
    const auto acrossLines = static_cast<float>(parameters_.EnvelopeFactor * cells_.Lines / positions);
    for (size_t s = 0; s < sum.size(); ++s) {
      lineTimeThreshold_[s] = static_cast<float>(sum[s]) * alongLines;
      traceTimeThreshold_[s] = static_cast<float>(sum[s]) * acrossLines;
    }
  }

  // q1 times the mean energy of the time window from s0 times the number of values a cell sums.
  float ComputeTimeWindowEnergyThreshold(int32_t s0) const {
    double sum = 0;
    for (int32_t l = 0; l < data_.Lines; ++l) {
      for (int32_t t = 0; t < data_.Positions; ++t) {
        const float* energy = energy_.Trace(t, l) + s0;
        for (int32_t s = 0; s < cells_.Samples; ++s) sum += energy[s];
      }
    }
    // The cell's sample count cancels out: dividing the window's total by the positions already
    // gives the mean sum of one trace. A mean energy of 4 over 20 samples gives 80, and with
    // factor 1.5 a threshold of 120.
    return static_cast<float>(sum) *
           static_cast<float>(parameters_.EnergyFactor / (static_cast<double>(data_.Positions) * data_.Lines));
  }

  // The three projections of the cell from (l0, t0, s0), their masks and the marking.
  void ReconstructProjectionCell(int32_t l0, int32_t t0, int32_t s0, float energyThreshold) {
    const int32_t lines = cells_.Lines;
    const int32_t traces = cells_.Traces;
    const int32_t samples = cells_.Samples;
    const auto at = [](int32_t row, int32_t columns, int32_t column) {
      return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    };
    for (int32_t l = 0; l < lines; ++l) {
      for (int32_t t = 0; t < traces; ++t) {
        const float* energy = energy_.Trace(t0 + t, l0 + l) + s0;
        float sum = 0;
        for (int32_t s = 0; s < samples; ++s) sum += energy[s];
        // The comparison is strict, so a volume of zeros, with threshold 0, passes nowhere.
        xyMask_[at(l, traces, t)] = sum > energyThreshold ? 1 : 0;
      }
    }
    for (int32_t l = 0; l < lines; ++l) {
      std::fill(sums_.begin(), sums_.end(), 0.0F);
      for (int32_t t = 0; t < traces; ++t) AddEnvelope(t0 + t, l0 + l, s0);
      for (int32_t s = 0; s < samples; ++s) {
        // Masks and sums count samples from the start of the cell, the thresholds from the start
        // of the trace, hence s0 + s.
        lineTimeMask_[at(l, samples, s)] = sums_[static_cast<size_t>(s)] > lineTimeThreshold_[static_cast<size_t>(s0 + s)] ? 1 : 0;
      }
    }
    for (int32_t t = 0; t < traces; ++t) {
      // The sums are shared by both envelope projections and must be cleared before each row of a
      // mask.
      std::fill(sums_.begin(), sums_.end(), 0.0F);
      for (int32_t l = 0; l < lines; ++l) AddEnvelope(t0 + t, l0 + l, s0);
      for (int32_t s = 0; s < samples; ++s) {
        traceTimeMask_[at(t, samples, s)] = sums_[static_cast<size_t>(s)] > traceTimeThreshold_[static_cast<size_t>(s0 + s)] ? 1 : 0;
      }
    }
    const int32_t d = parameters_.Directions;
    for (int32_t l = 0; l < lines; ++l) {
      for (int32_t t = 0; t < traces; ++t) {
        // A trace that fails the energy test is skipped as a whole, except with direction 1, which
        // ignores this mask.
        if (xyMask_[at(l, traces, t)] == 0 && d != 1) continue;
        float* out = data_.Trace(t0 + t, l0 + l) + s0;
        for (int32_t s = 0; s < samples; ++s) {
          if ((lineTimeMask_[at(l, samples, s)] != 0 || d == 2) && (traceTimeMask_[at(t, samples, s)] != 0 || d == 3)) {
            out[s] = mark_;
          }
        }
      }
    }
  }

  // The cell's envelope samples of the trace at (t, l) added to the sums.
  void AddEnvelope(int32_t t, int32_t l, int32_t s0) {
    const float* envelope = envelope_.Trace(t, l) + s0;
    // Adds exactly one cell length, the size of the sums, so s0 must leave that many samples in
    // the trace; the cell starts ensure this.
    for (size_t s = 0; s < sums_.size(); ++s) sums_[s] += envelope[s];
  }

  // Input until ReconstructCells clears it, output afterwards.
  TraceVolume<float>& data_;
  const ProjectionParameters& parameters_;
  const ProjectionCells cells_;
  const float interval_;
  bool& cancel_;
  float mark_ = 0;
  TraceVolume<float> energy_;
  TraceVolume<float> envelope_;
  // One threshold per sample of the full trace, unlike the masks, which cover one cell.
  std::vector<float> lineTimeThreshold_;
  std::vector<float> traceTimeThreshold_;
  std::vector<uint8_t> xyMask_;
  std::vector<uint8_t> lineTimeMask_;
  std::vector<uint8_t> traceTimeMask_;
  std::vector<float> sums_;
  std::unique_ptr<FilterArray> source_;
  std::unique_ptr<FilterArray> attribute_;
};

// Round(n * extent / increment), at least the minimum cell.
int32_t CellOf(int32_t n, float extent, float increment) {
  // An extent of 0.5 at an increment of 0.1 with n = 5 gives 25; with n = 1 it gives 5, raised to
  // 10. A zero trace or line increment would divide by zero here, so ProjectionGridRefusal has to
  // be asked first.
  return std::max(shell::RoundHalfEven(static_cast<double>(n) * extent / increment), kMinimumCell);
}

}  // namespace

ProjectionParameters ProjectionParametersOf(const std::array<int32_t, 9>& intParams,
                                            const std::array<float, 5>& floatParams) {
  return {intParams[P::CellSize],      intParams[P::Directions],     floatParams[P::Frequency],
          floatParams[P::Velocity],    floatParams[P::EnergyFactor], floatParams[P::EnvelopeFactor]};
}

ProjectionCells ComputeProjectionCellSizes(const ProjectionParameters& parameters, const ProjectionGrid& grid) {
  ProjectionCells cells;
  const float f = parameters.Frequency;
  // The frequency must be above 0, which both callers check before they get here.
  cells.Wavelength = static_cast<float>(static_cast<float>(plot::GetNsTimeUnitFactor() * parameters.Velocity / f) *
                                        plot::GetDistanceUnitPerBaseUnit());
  cells.Period = static_cast<float>(plot::GetFrequencyFactor() / f);
  const int32_t n = parameters.CellSize;
  cells.Traces = CellOf(n, cells.Wavelength, grid.TraceIncrement);
  cells.Lines = CellOf(n, cells.Wavelength, grid.LineIncrement);
  cells.Samples = CellOf(n, cells.Period, grid.TimeIncrement);
  // Applied after the minimum, so the chosen direction really shrinks to 1 instead of being raised
  // to 10 again.
  if (parameters.Directions == 1) cells.Samples = 1;
  if (parameters.Directions == 2) cells.Lines = 1;
  if (parameters.Directions == 3) cells.Traces = 1;
  // Limiting to the grid comes last and may go below the minimum: 6 lines give a cell of 6 lines.
  // The cell starts rely on a cell never being larger than the grid.
  cells.Traces = std::min(cells.Traces, grid.Traces);
  cells.Lines = std::min(cells.Lines, grid.Lines);
  cells.Samples = std::min(cells.Samples, grid.Samples);
  return cells;
}

// Starts count from 1. 25 elements in cells of 10 give 1, 11 and 16: the last cell is moved back
// to end at 25 and overlaps 16 to 20. A size above the count would give a start below 1, so
// callers must limit it; a size below 1 gives no cells instead of a division by zero.
std::vector<int32_t> ProjectionCellStarts(int32_t count, int32_t size) {
  std::vector<int32_t> starts;
  if (size < 1) return starts;
  const int32_t whole = count / size;
  for (int32_t k = 0; k < whole; ++k) starts.push_back(k * size + 1);
  if (whole * size < count) starts.push_back(count - size + 1);
  return starts;
}

// Returns the first reason found, or an empty text for a usable grid. The grid counts must be at
// least 1 because they limit the cell sizes and divide the sums.
const char* ProjectionGridRefusal(const ProjectionGrid& grid) {
  if (grid.TraceIncrement == 0) return "trace increment = 0 - the cells need a 3D-file with a trace increment";
  if (grid.LineIncrement == 0) return "profile increment = 0 - the cells need a 3D-file with a profile increment";
  if (grid.Traces < 1 || grid.Lines < 1 || grid.Samples < 1) return "no traces in the 3D-data";
  return "";
}

// False with outOfMemory unset means cancelled. The data are still unchanged if that happened
// while the attributes were built, but already cleared or partly marked if it happened among the
// cells, so a caller should discard them.
bool ProjectAndReconstruct(TraceVolume<float>& data, const ProjectionParameters& parameters,
                           const ProjectionGrid& grid, bool& cancel, bool& outOfMemory) {
  ProjectionRun run(data, parameters, grid, cancel);
  outOfMemory = !run.Allocate();
  if (outOfMemory) return false;
  return run.BuildEnergyAndEnvelopeVolumes() && run.ReconstructCells();
}

}  // namespace processing
