// The interpolated 3D-files from 2D lines: the traces of every line placed into their raster
// cells (the accumulation grid), then every time slice of it filled by inverse-distance
// weighting into the result grid, which is written trace by trace.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/ParallelParts.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/MemoryCheck.h"
#include "shell/text/NumberFormat.h"
#include "threed/LineBlockGeneration.h"
#include "threed/ThreeDState.h"
#include "threed/TimeSliceGeometry.h"

namespace threed {
namespace {

constexpr float kLargestCellValue = 32767;

// The header of data file `dataName` into the header globals, keeping the display settings.
bool ReadBlockLineHeader(const std::string& dataName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(dataName);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return !h.HeaderReadError;
}

// A real rounded to a cell value, limited to +-32767; `clipped` is set when it had to be.
int16_t CellValueOf(float value, bool& clipped) {
  if (std::fabs(value) <= kLargestCellValue) return static_cast<int16_t>(std::nearbyint(value));
  clipped = true;
  return static_cast<int16_t>(value > 0 ? kLargestCellValue : -kLargestCellValue);
}

// Keeps the value of larger magnitude in `cell`.
inline void KeepLarger(int16_t& cell, int16_t value) {
  if (std::abs(value) > std::abs(cell)) cell = value;
}

// nx x ny x nz cells of 16 bits, slice by slice: the cells of one column (fixed slice k and
// raster x i) lie side by side over y, as the interpolation walks them.
class SliceMajorGrid {
 public:
  bool Allocate(int32_t nx, int32_t ny, int32_t nz) {
    nx_ = nx;
    ny_ = ny;
    nz_ = nz;
    try {
      cells_.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny) * static_cast<size_t>(nz), 0);
    } catch (const std::bad_alloc&) {
      cells_.clear();
      return false;
    }
    return true;
  }
  void Clear() { std::fill(cells_.begin(), cells_.end(), int16_t{0}); }
  // Cells [i][1..ny][k] (i, k from 1).
  int16_t* Column(int32_t i, int32_t k) {
    return cells_.data() + ((static_cast<size_t>(k - 1) * nx_ + static_cast<size_t>(i - 1)) * ny_);
  }
  const int16_t* Column(int32_t i, int32_t k) const {
    return cells_.data() + ((static_cast<size_t>(k - 1) * nx_ + static_cast<size_t>(i - 1)) * ny_);
  }
  int16_t& Cell(int32_t i, int32_t j, int32_t k) { return Column(i, k)[j - 1]; }
  int32_t Nx() const { return nx_; }
  int32_t Ny() const { return ny_; }
  int32_t Nz() const { return nz_; }

 private:
  std::vector<int16_t> cells_;
  int32_t nx_ = 0, ny_ = 0, nz_ = 0;
};

// The interpolation window in raster cells (-Wx..Wx, -Wy..Wy) and its weights, from a table
// when both half-windows are below 40 cells.
class BlockWeights {
 public:
  BlockWeights(int32_t wx, int32_t wy) : wx_(wx), wy_(wy) {
    if (wx < kTableHalf && wy < kTableHalf && wx >= 0 && wy >= 0) {
      table_.resize(static_cast<size_t>(kTableSide) * kTableSide);
      for (int32_t dx = -wx; dx <= wx; ++dx) {
        for (int32_t dy = -wy; dy <= wy; ++dy) table_[Index(dx, dy)] = InterpolationWeight(dx, dy);
      }
    }
  }
  int32_t Wx() const { return wx_; }
  int32_t Wy() const { return wy_; }
  // The weights of offsets (dx, -Wy..Wy), at [dy + Wy]; `room` holds them when there is no table.
  const float* Row(int32_t dx, std::vector<float>& room) const {
    if (!table_.empty()) return &table_[Index(dx, -wy_)];
    room.resize(static_cast<size_t>(2 * wy_ + 1));
    for (int32_t dy = -wy_; dy <= wy_; ++dy) room[static_cast<size_t>(dy + wy_)] = InterpolationWeight(dx, dy);
    return room.data();
  }

 private:
  static constexpr int32_t kTableHalf = 40;
  static constexpr int32_t kTableSide = 2 * kTableHalf + 1;
  // Offsets of one dx side by side.
  static size_t Index(int32_t dx, int32_t dy) {
    return static_cast<size_t>(dx + kTableHalf) * kTableSide + static_cast<size_t>(dy + kTableHalf);
  }
  int32_t wx_, wy_;
  std::vector<float> table_;
};

// Slice k of `accumulated` interpolated into the same slice of `result`: every cell becomes the
// weighted mean of the filled cells (not 0) of the window around it, 0 where none is filled, and
// replaces the result cell when it has the larger magnitude. Each filled cell spreads its value
// over the cells whose window holds it, so that the empty cells of sparse lines cost nothing.
// `sums` and `weights` are work vectors of the slice.
void InterpolateBlockSlice(const SliceMajorGrid& accumulated, const BlockWeights& around, int32_t k,
                           SliceMajorGrid& result, std::vector<float>& sums, std::vector<float>& weights) {
  const int32_t nx = accumulated.Nx();
  const int32_t ny = accumulated.Ny();
  const int32_t wx = around.Wx();
  const int32_t wy = around.Wy();
  const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
  sums.assign(cells, 0.0F);
  weights.assign(cells, 0.0F);
  std::vector<float> room;
  for (int32_t si = 1; si <= nx; ++si) {
    const int16_t* c = accumulated.Column(si, k);
    for (int32_t sj = 1; sj <= ny; ++sj) {
      const int16_t v = c[sj - 1];
      if (v == 0) continue;
      // Target cell (i, j) takes source (i + dx, j + dy).
      const int32_t lowDy = std::max(-wy, sj - ny);
      const int32_t highDy = std::min(wy, sj - 1);
      const auto value = static_cast<float>(v);
      for (int32_t dx = -wx; dx <= wx; ++dx) {
        const int32_t i = si - dx;
        if (i < 1 || i > nx) continue;
        const float* row = around.Row(dx, room) + wy;  // row[dy]
        // Targets j = sj - dy for dy = highDy down to lowDy, upward from j = sj - highDy.
        float* s = sums.data() + static_cast<size_t>(i - 1) * ny + (sj - 1 - highDy);
        float* w = weights.data() + static_cast<size_t>(i - 1) * ny + (sj - 1 - highDy);
        const int32_t count = highDy - lowDy + 1;
        for (int32_t t = 0; t < count; ++t) {
          const float weight = row[highDy - t];
          s[t] += weight * value;
          w[t] += weight;
        }
      }
    }
  }
  bool clipped = false;
  for (int32_t i = 1; i <= nx; ++i) {
    int16_t* out = result.Column(i, k);
    const float* s = sums.data() + static_cast<size_t>(i - 1) * ny;
    const float* w = weights.data() + static_cast<size_t>(i - 1) * ny;
    for (int32_t j = 0; j < ny; ++j) {
      const float value = w[j] > 0 ? s[j] / w[j] : 0.0F;
      KeepLarger(out[j], CellValueOf(value, clipped));
    }
  }
}

// Every slice of the pass, a batch of slices at a time on every core; between batches the
// progress is shown and Cancel is looked at. False on Cancel (the flag cleared).
bool InterpolateBlockSlices(const SliceMajorGrid& accumulated, const BlockWeights& around, SliceMajorGrid& result) {
  platform::Progress& progress = platform::CurrentProgress();
  const int32_t nz = accumulated.Nz();
  const int32_t width = std::max(1, platform::ParallelWidth());
  std::vector<std::vector<float>> sums(static_cast<size_t>(width));
  std::vector<std::vector<float>> weights(static_cast<size_t>(width));
  for (int32_t first = 1; first <= nz; first += width) {
    progress.SetText("interpolation of slice " + std::to_string(first) + " of " + std::to_string(nz) + " slices");
    progress.ProcessPendingEvents();
    if (platform::CancelProcessing) {
      platform::CancelProcessing = false;
      return false;
    }
    const int32_t count = std::min(width, nz - first + 1);
    // Each part owns one slice and its own work vectors, so the result does not depend on the
    // spread of the parts.
    platform::RunParallelParts(count, [&](int part) {
      InterpolateBlockSlice(accumulated, around, first + part, result, sums[static_cast<size_t>(part)],
                            weights[static_cast<size_t>(part)]);
    });
  }
  return true;
}

// A running sum over +-h samples of every result trace, divided by the square root of the
// number of samples summed.
void ApplyBlockMeanFilter(SliceMajorGrid& result, int32_t h) {
  const int32_t nz = result.Nz();
  std::vector<float> filtered(static_cast<size_t>(nz) + 1);
  bool clipped = false;
  for (int32_t i = 1; i <= result.Nx(); ++i) {
    for (int32_t j = 1; j <= result.Ny(); ++j) {
      for (int32_t k = 1; k <= nz; ++k) {
        float sum = 0;
        int32_t count = 0;
        for (int32_t d = -h; d <= h; ++d) {
          if (k + d < 1 || k + d > nz) continue;
          sum += result.Cell(i, j, k + d);
          ++count;
        }
        filtered[static_cast<size_t>(k)] = sum / std::sqrt(static_cast<float>(count));
      }
      for (int32_t k = 1; k <= nz; ++k) result.Cell(i, j, k) = CellValueOf(filtered[static_cast<size_t>(k)], clipped);
    }
  }
}

// Type 2 with trace-header positions: whether at least 90 % of all traces carry a scan
// direction of 1 or 2, so that each trace joins the pass of its own direction.
bool TracesCarryScanDirections(const GenerateLineList& lines) {
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("check traceheader scandirections");
  const auto buffer = std::make_unique<shell::SampleArray>();
  int64_t all = 0;
  int64_t directed = 0;
  for (int32_t k = 1; k <= lines.Count(); ++k) {
    progress.SetText("file " + std::to_string(k) + " of " + std::to_string(lines.Count()) +
                     " files, actual file: " + lines.Names[static_cast<size_t>(k - 1)]);
    if (!ReadBlockLineHeader(lines.File(k))) continue;
    platform::RecordFile file;
    if (!shell::OpenRewriteSource(file, lines.File(k))) continue;
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
      if (!shell::ReadTrace(file, *buffer, shell::FileHeader.NumberOfSamples)) break;
      ++all;
      const int32_t scan = shell::Traces.TraceHeader.ScanDirection;
      if (scan == 1 || scan == 2) ++directed;
    }
  }
  return all > 0 && directed >= std::llround(0.9 * static_cast<double>(all));
}

// The raster counts from TimeSliceParameters and the time increment of the first line, in reals
// so that absurd ranges are refused before they are counted.
struct InterpolatedBlockSize {
  double Nx = 0;
  double Ny = 0;
  double Nz = 0;
};

InterpolatedBlockSize InterpolatedBlockSizeFor(float timeIncrement, int32_t timeIncrementScale) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  InterpolatedBlockSize size;
  size.Nx = std::trunc((p.RasterXEnd - p.RasterXStart) / p.XRasterIncrement) + 1;
  size.Ny = std::trunc((p.RasterYEnd - p.RasterYStart) / p.YRasterIncrement) + 1;
  // A time increment of 0 gives an endless count, refused as too big.
  const double samples = std::trunc(static_cast<double>(p.TimeEnd) / timeIncrement) + 1;
  size.Nz = std::trunc(samples / std::max(1, timeIncrementScale));
  return size;
}

// What one pass over the lines found beside the cells.
struct BlockPassFlags {
  float LargestMagnitude = 0;
  bool Clipped = false;
  bool TimeIncrementDiffers = false;
  bool StartTimeDiffers = false;
};

class InterpolatedBlockRun {
 public:
  InterpolatedBlockRun(const GenerateLineList& lines, const InterpolatedBlockChoices& choices)
      : lines_(lines), choices_(choices) {}

  bool Run(const std::string& output);

 private:
  bool Checks();
  bool ReadLines(int32_t pass);
  bool AddLine(int32_t k, int32_t pass);
  void ShowPassWarnings() const;
  bool Write(const std::string& output);

  const GenerateLineList& lines_;
  const InterpolatedBlockChoices& choices_;
  int32_t nx_ = 0, ny_ = 0, nz_ = 0, s_ = 1;
  float scaling_ = 1;
  float referenceTimeIncrement_ = 0;
  double referenceStartTime_ = 0;
  bool perTraceDirections_ = false;
  SliceMajorGrid accumulated_;
  SliceMajorGrid result_;
  BlockPassFlags flags_;
};

bool InterpolatedBlockRun::Checks() {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  if (lines_.Count() < 1) {
    platform::ShowError("no 2D-lines choosen");
    return false;
  }
  if (p.RasterXStart >= p.RasterXEnd || p.RasterYStart >= p.RasterYEnd) {
    platform::ShowError("error for defining the xy-range of the 3D-cube");
    return false;
  }
  if (p.XRasterIncrement <= 0 || p.YRasterIncrement <= 0) {
    platform::ShowError("x- or y-raster increment <= 0");
    return false;
  }
  if (!ReadBlockLineHeader(lines_.File(1))) return false;
  referenceTimeIncrement_ = shell::FileHeader.TimeIncrement;
  referenceStartTime_ = shell::FileHeader.StartTime;
  s_ = std::max(1, choices_.TimeIncrementScale);
  const InterpolatedBlockSize size = InterpolatedBlockSizeFor(referenceTimeIncrement_, s_);
  const std::string limit = std::to_string(MaxGeneratedPointsPerAxis);
  if (!(size.Nx <= MaxGeneratedPointsPerAxis)) {
    platform::ShowError("number of points in x-direction too big (max.:" + limit +
                        ")- please decrease range or increase rasterincrement");
    return false;
  }
  if (!(size.Ny <= MaxGeneratedPointsPerAxis)) {
    platform::ShowError("number of points in y-direction too big (max.:" + limit +
                        ")- please decrease range or increase rasterincrement");
    return false;
  }
  if (!(size.Nz <= MaxGeneratedPointsPerAxis)) {
    platform::ShowError("number of points in time-direction too big (max.:" + limit +
                        ")- please reduce timeend or increase timeincrement of 2D-lines");
    return false;
  }
  if (size.Nx < 1 || size.Ny < 1) {
    platform::ShowError("raster points in x- or y-direction <= 0");
    return false;
  }
  // A time end before the first sample leaves no sample to write.
  if (size.Nz < 1) {
    platform::ShowError("raster points in time-direction <= 0");
    return false;
  }
  nx_ = static_cast<int32_t>(size.Nx);
  ny_ = static_cast<int32_t>(size.Ny);
  nz_ = static_cast<int32_t>(size.Nz);
  LineCount3D = ny_;
  TracesPerLine3D = nx_;
  return true;
}

bool InterpolatedBlockRun::Run(const std::string& output) {
  const TimeSliceParameterSet& p = TimeSliceParameters;
  scaling_ = p.InputScaling > 0 ? p.InputScaling : 1.0F;
  if (!Checks()) return false;

  // Both grids are held at once.
  const uint64_t bytes = 2ULL * 2ULL * static_cast<uint64_t>(nx_ + 1) * static_cast<uint64_t>(ny_ + 1) *
                         static_cast<uint64_t>(nz_ + 1);
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("needed memory: " + std::to_string(bytes / 1048576) + " Mbyte");
  if (!shell::MemoryBytesAccepted(bytes)) {
    platform::CancelProcessing = true;
    return false;
  }
  if (!accumulated_.Allocate(nx_, ny_, nz_) || !result_.Allocate(nx_, ny_, nz_)) {
    platform::ShowError("not enough memory for the 3D-file");
    return false;
  }

  const int32_t wx = SliceHalfWidths(p.XInterpolation, p.XRasterIncrement).High;
  const int32_t wy = SliceHalfWidths(p.YInterpolation, p.YRasterIncrement).High;
  const bool pureXY = choices_.ConstructionType == 2;
  perTraceDirections_ = pureXY && p.Sorting != FileHeaderCoordinates && TracesCarryScanDirections(lines_);

  const int32_t passes = pureXY ? 2 : 1;
  for (int32_t pass = 1; pass <= passes; ++pass) {
    accumulated_.Clear();
    flags_ = {};
    if (!ReadLines(pass)) return false;
    ShowPassWarnings();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.XStart = p.RasterXStart;
    h.XEnd = p.RasterXEnd;
    h.ZStart = h.ZEnd = 0;
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.LineNumber = 0;
    shell::CurrentFileHeaderServices().SetDistanceAxisTitle();
    progress.SetText("interpolate datavalues");
    // x-lines are interpolated only across y, y-lines only across x.
    const BlockWeights around(pureXY && pass == 1 ? 0 : wx, pureXY && pass == 2 ? 0 : wy);
    if (!InterpolateBlockSlices(accumulated_, around, result_)) return false;
  }
  if (pureXY && choices_.MeanFilter) ApplyBlockMeanFilter(result_, std::max(0, choices_.MeanFilterSize));
  return Write(output);
}

bool InterpolatedBlockRun::ReadLines(int32_t pass) {
  platform::Progress& progress = platform::CurrentProgress();
  for (int32_t k = 1; k <= lines_.Count(); ++k) {
    progress.SetText("reading datavalues from 2D-lines, file " + std::to_string(k) + " of " +
                     std::to_string(lines_.Count()) + " files, actual file: " + lines_.Names[static_cast<size_t>(k - 1)]);
    if (k % 2 == 0) {
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) {
        platform::CancelProcessing = false;
        return false;
      }
    }
    if (!AddLine(k, pass)) return false;
  }
  return true;
}

bool InterpolatedBlockRun::AddLine(int32_t k, int32_t pass) {
  const std::string name = lines_.File(k);
  if (!ReadBlockLineHeader(name)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (choices_.ConstructionType == 2 && !perTraceDirections_) {
    const std::string direction = h.ProfileDirection.Str();
    const char letter = direction.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(direction[0])));
    if (letter != (pass == 1 ? 'X' : 'Y')) return true;
  }
  if (h.TimeIncrement != referenceTimeIncrement_) flags_.TimeIncrementDiffers = true;
  if (h.StartTime != referenceStartTime_ || h.StartTime != 0) flags_.StartTimeDiffers = true;
  platform::RecordFile file;
  if (!shell::OpenRewriteSource(file, name)) {
    platform::ShowError("error during reading file " + name);
    return false;
  }
  const TimeSliceParameterSet& p = TimeSliceParameters;
  const auto trace = std::make_unique<shell::SampleArray>();
  shell::SampleArray& samples = *trace;
  const int32_t n = h.NumberOfSamples;
  const int32_t traces = h.NumberOfTraces;
  platform::Progress& progress = platform::CurrentProgress();
  for (int32_t i = 1; i <= traces; ++i) {
    std::fill(samples.begin(), samples.begin() + n + 1, 0.0F);
    if (!shell::ReadTrace(file, samples, n)) break;
    for (int32_t m = 1; m <= n; ++m) samples[static_cast<size_t>(m)] *= scaling_;
    if (i % 500 == 0) {
      progress.SetText("reading trace " + std::to_string(i) + " of " + std::to_string(traces) + " traces");
    }
    if (perTraceDirections_ && shell::Traces.TraceHeader.ScanDirection != pass) continue;
    double x = 0, y = 0;
    TraceXYCoordinates(i - 1, "X", "Y", x, y);
    const double cx = std::nearbyint((x - p.RasterXStart) / p.XRasterIncrement) + 1;
    const double cy = std::nearbyint((y - p.RasterYStart) / p.YRasterIncrement) + 1;
    if (!(cx >= 1 && cx <= nx_ && cy >= 1 && cy <= ny_)) continue;
    const auto ix = static_cast<int32_t>(cx);
    const auto iy = static_cast<int32_t>(cy);
    for (int32_t m = 1; m <= nz_; ++m) {
      // Samples past the end of the line count as no data.
      const int64_t source = static_cast<int64_t>(m) * s_;
      const float v = source <= n ? samples[static_cast<size_t>(source)] : 0.0F;
      int16_t& a = accumulated_.Cell(ix, iy, m);
      const float w = a == 0 || choices_.KeepLargestMagnitude ? v : (static_cast<float>(a) + v) / 2;
      flags_.LargestMagnitude = std::max(flags_.LargestMagnitude, std::fabs(w));
      KeepLarger(a, CellValueOf(w, flags_.Clipped));
    }
  }
  return true;
}

void InterpolatedBlockRun::ShowPassWarnings() const {
  if (flags_.Clipped) {
    const float largest = flags_.LargestMagnitude;
    platform::ShowWarning("warning - datavalues > 32767 found, max.value: " + shell::FormatGeneral(largest, 8) +
                          " - clipping has been done - please decrase data scaling to at least " +
                          shell::FormatGeneral(scaling_ * kLargestCellValue / largest, 8));
  }
  if (flags_.TimeIncrementDiffers) platform::ShowWarning("warning - timeincrement not equal for all lines");
  if (flags_.StartTimeDiffers) {
    platform::ShowWarning("warning - starttime not 0 for all lines (correct 2D-lines e.g. using move starttime)");
  }
}

bool InterpolatedBlockRun::Write(const std::string& output) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const TimeSliceParameterSet& p = TimeSliceParameters;
  h.NumberOfTraces = 0;
  h.NumberOfSamples = static_cast<uint16_t>(nz_);
  platform::AtomicFileWriter writer;
  if (!writer.Begin(output, shell::TraceRecordLength())) {
    platform::ShowError("error during assigning output file " + output);
    return false;
  }
  // The traces of a block of lines are gathered from the slices at once, so that every cache
  // line of a grid column read serves that many traces.
  constexpr int32_t kLineBlock = 32;
  const size_t traceLength = static_cast<size_t>(nz_) + 1;  // samples from 1
  std::vector<float> traces(static_cast<size_t>(kLineBlock) * static_cast<size_t>(nx_) * traceLength, 0.0F);
  const auto traceOf = [&](int32_t b, int32_t i) {
    return traces.data() + (static_cast<size_t>(b) * static_cast<size_t>(nx_) + static_cast<size_t>(i - 1)) * traceLength;
  };
  const int32_t parts = std::max(1, std::min(platform::ParallelWidth(), nx_));
  shell::TTraceRecord& header = shell::Traces.TraceHeader;
  bool failed = false;
  for (int32_t first = 1; first <= ny_ && !failed; first += kLineBlock) {
    const int32_t count = std::min(kLineBlock, ny_ - first + 1);
    // Each part gathers the traces of its own columns.
    platform::RunParallelParts(parts, [&](int part) {
      const int32_t from = 1 + static_cast<int32_t>(int64_t{nx_} * part / parts);
      const int32_t to = static_cast<int32_t>(int64_t{nx_} * (part + 1) / parts);
      for (int32_t k = 1; k <= nz_; ++k) {
        for (int32_t i = from; i <= to; ++i) {
          const int16_t* cells = result_.Column(i, k) + (first - 1);
          for (int32_t b = 0; b < count; ++b) traceOf(b, i)[k] = cells[b];
        }
      }
    });
    for (int32_t b = 0; b < count && !failed; ++b) {
      for (int32_t i = 1; i <= nx_ && !failed; ++i) {
        h.NumberOfTraces += 1;
        header.TraceNumber = h.NumberOfTraces;
        header.EnsembleNumber = first + b;
        shell::WriteTrace(writer.File(), std::span<const float>(traceOf(b, i), traceLength), header, nz_, output,
                          shell::TraceRecordLength(), failed);
      }
    }
  }
  if (failed || !writer.Commit()) {
    writer.Abandon();
    if (!failed) platform::ShowError("error during writing " + output);
    return false;
  }
  h.HeaderTraceCount = h.NumberOfTraces;
  h.OutputHeaderFileName = h.HeaderFileName = shell::HeaderFileNameFor(output);
  h.StartTime = 0;
  h.TimeIncrement = h.TimeIncrement * static_cast<float>(s_);
  h.TimeRange = h.TimeIncrement * static_cast<float>(nz_);
  h.TraceIncrement = p.XRasterIncrement;
  h.LineIncrement = p.YRasterIncrement;
  h.DataType = 3;
  shell::SetDistanceRangeFromCoordinates(false);
  h.ProfileStart = p.RasterXStart;
  h.ProfileEnd = p.RasterXEnd;
  shell::SetProfileStartEnd(p.RasterXStart, p.RasterXEnd);
  h.ConstantStart = p.RasterYStart;
  shell::SetProfileConstantStartEnd(p.RasterYStart, p.RasterYStart + (ny_ - 1) * static_cast<double>(p.YRasterIncrement));
  return shell::WriteFileHeader(false);
}

}  // namespace

bool GenerateInterpolated3DFile(const GenerateLineList& lines, const InterpolatedBlockChoices& choices,
                                const std::string& output) {
  InterpolatedBlockRun run(lines, choices);
  return !run.Run(output);
}

}  // namespace threed
