#include "processing/steps/Read3DData.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/MappedReadFile.h"
#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/SystemMemory.h"
#include "plot/PlotState.h"
#include "processing/steps/ProjectReconstruct3D.h"
#include "processing/steps/Read3DDataXyz.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/MemoryCheck.h"
#include "shell/text/NumberFormat.h"
#include "signal/Attributes.h"
#include "signal/ThreeDFile.h"
#include "threed/CutFilters.h"
#include "threed/ThreeDAxisRanges.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

constexpr float kLargestValue = 32767;
// Envelope values a little above the 16-bit range come from the transform's ripple at full
// scale; they are held at the largest value without a warning.
constexpr float kEnvelopeRipple = 34000;
// Data whose magnitudes all stay at or below this are held with too little resolution.
constexpr float kSmallValue = 10;
// Squared values are held below this.
constexpr float kLargestSquare = 32000;
// The most samples a trace holds.
constexpr int32_t kMostSamples = 65500;

// The per-sample loops of the main pass: vectorised, and compiled again for AVX2, one of which is
// chosen when the program starts.
#if __has_attribute(target_clones)
#define SV_BLOCK_LOOP [[gnu::target_clones("default", "avx2")]]
#else
#define SV_BLOCK_LOOP
#endif

// What holding a trace's samples in the 16-bit block found.
struct HeldRange {
  bool Clipped = false;   // a magnitude above the largest value
  bool Large = false;     // a magnitude above the small value
};

// NaN as 0 and magnitudes above the largest value held at it, in place. Written on the bit
// patterns (the magnitude of a float orders like its bits without the sign) so that it vectorises.
SV_BLOCK_LOOP HeldRange HoldInBlockRange(float* values, int32_t count) {
  constexpr uint32_t kSignBit = 0x80000000U;
  constexpr uint32_t kInfinityBits = 0x7f800000U;
  constexpr uint32_t kLargestBits = std::bit_cast<uint32_t>(kLargestValue);
  constexpr uint32_t kSmallBits = std::bit_cast<uint32_t>(kSmallValue);
  uint32_t clipped = 0;
  uint32_t large = 0;
  for (int32_t i = 0; i < count; ++i) {
    const uint32_t bits = std::bit_cast<uint32_t>(values[i]);
    const uint32_t magnitude = bits & ~kSignBit;
    const uint32_t number = 0U - static_cast<uint32_t>(magnitude <= kInfinityBits);
    const uint32_t over = 0U - static_cast<uint32_t>(magnitude > kLargestBits);
    clipped |= over & number;
    large |= (0U - static_cast<uint32_t>(magnitude > kSmallBits)) & number;
    values[i] = std::bit_cast<float>(((bits & ~over) | (((bits & kSignBit) | kLargestBits) & over)) & number);
  }
  return {clipped != 0, large != 0};
}

// A held value rounded, halves to even (adding and taking away 1.5 * 2^23 rounds every value of
// the 16-bit range in the default rounding mode).
inline int16_t RoundedBlockValue(float v) {
  constexpr float kRoundingBias = 12582912.0F;
  return static_cast<int16_t>(static_cast<int32_t>((v + kRoundingBias) - kRoundingBias));
}

SV_BLOCK_LOOP void RoundIntoBlock(const float* values, int16_t* target, int32_t count) {
  for (int32_t i = 0; i < count; ++i) target[i] = RoundedBlockValue(values[i]);
}

#undef SV_BLOCK_LOOP

// The display processing of a window: the dialog's item 4 is "project/reconstruct" for
// window 1 and "for timeslices only", an envelope, for window 2.
bool EnvelopeProcessing(int32_t window) {
  const int32_t processing = Display3DProcessing[static_cast<size_t>(window)];
  return processing == EnvelopeDisplay || (window == 2 && processing == ForTimeslicesOnlyDisplay);
}
bool ProjectionProcessing(int32_t window) {
  const int32_t processing = Display3DProcessing[static_cast<size_t>(window)];
  return processing == ProjectReconstructDisplay || (window == 1 && processing == PrimaryProjectReconstructDisplay);
}

char FirstLetter(std::string_view text) {
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

// A sorting of "Z" is no 3D sorting: it becomes the axis the other one leaves.
void ApplyThreeDSorting(shell::FileHeaderGlobals& header) {
  if (FirstLetter(header.ProfileDirection) == 'Z') header.ProfileDirection = FirstLetter(header.ProfileConstant) == 'Y' ? "X" : "Y";
  if (FirstLetter(header.ProfileConstant) == 'Z') header.ProfileConstant = FirstLetter(header.ProfileDirection) == 'Y' ? "X" : "Y";
}

// What a block read into window 2 must share with the one of window 1.
struct BlockShape {
  int32_t Lines = 0;
  int32_t TracesPerLine = 0;
  int32_t Traces = 0;
  int32_t Samples = 0;
  shell::ShortString Direction;
  shell::ShortString Constant;

  static BlockShape Current() {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    return {LineCount3D, TracesPerLine3D, h.NumberOfTraces, h.NumberOfSamples, h.ProfileDirection, h.ProfileConstant};
  }
  void Restore() const {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    LineCount3D = Lines;
    TracesPerLine3D = TracesPerLine;
    h.NumberOfTraces = Traces;
    h.NumberOfSamples = static_cast<uint16_t>(Samples);
    h.ProfileDirection = Direction;
    h.ProfileConstant = Constant;
  }
  bool operator==(const BlockShape& other) const = default;
};

// The refusal of a second block of the first's sample count but other dimensions, after which
// the automatic adjustment of the two 3D-files is offered.
constexpr std::string_view kAdjustableBlockRefusal =
    "second line must have the same number of traces and samples in all directions";

// The message refusing a second block unlike the first; empty when they match.
std::string SecondBlockRefusal(const BlockShape& first, const BlockShape& second) {
  if (first == second) return {};
  if (first.Direction != second.Direction && first.Traces == second.Traces && first.Lines == second.TracesPerLine &&
      first.TracesPerLine == second.Lines) {
    return "crossing orientation not allowed - use option flipXYsorting 3D-file under analyse for one of the 3D-files";
  }
  if (first.Samples != second.Samples) return "second line must have the same number of samples";
  return std::string(kAdjustableBlockRefusal);
}

// After the information on a block that can be adjusted: the processing label of the adjusted
// files (0..99, 0 for a text that is no number) into Reader3D.AdjustmentLabel, which the 3D
// window then starts the adjustment with. False when the query is cancelled or left empty.
bool AskForAdjustment() {
  platform::ShowInformation(std::string(kAdjustableBlockRefusal));
  std::string text;
  if (!platform::AskText("automatic adjustment of the two 3D-files", "enter processing label", text) ||
      text.empty()) {
    return false;
  }
  int32_t label = 0;
  if (!shell::TextToInteger(text, label)) label = 0;
  Reader3D.AdjustmentLabel = std::clamp(label, 0, 99);
  return true;
}

// The memo's progress line (its second line).
void SetProgressLine(const std::string& text) {
  std::vector<std::string>& memo = Reader3D.MemoLines;
  if (memo.size() < 2) memo.resize(2);
  memo[1] = text;
}

// Where a trace of a 3D-file lies: its line and its place in the line, both from 1.
struct TracePlace {
  int32_t Line = 0;
  int32_t TraceInLine = 0;
};

// The lines and the longest line of the open 3D-file, read from the trace headers alone, and
// the place of every trace read; EqualLineLengths3D false when a line ends shorter than a longer
// one before it.
std::vector<TracePlace> ReadLineStructure(const platform::RecordFile& file) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  processing::ThreeDLinePosition position;
  LineCount3D = TracesPerLine3D = 0;
  std::vector<TracePlace> places;
  platform::MappedReadFile headers;
  if (!headers.Open(file.Path())) return places;
  places.reserve(static_cast<size_t>(std::max(h.NumberOfTraces, 0)));
  for (int32_t n = 1; n <= h.NumberOfTraces; ++n) {
    if (!shell::ReadTraceHeaderAt(headers, n - 1)) break;
    const int32_t before = position.TraceInLine();
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    places.push_back({position.Line(), position.TraceInLine()});
    if (position.Line() > 1 && position.TraceInLine() == 1 && before != TracesPerLine3D) {
      Reader3D.EqualLineLengths3D = false;
    }
    LineCount3D = position.Line();
    TracesPerLine3D = std::max(TracesPerLine3D, position.TraceInLine());
    if (n == h.NumberOfTraces / 10 && Reader3D.MemoLines.size() > 1) Reader3D.MemoLines.resize(1);
  }
  return places;
}

// A dimension above the point limit thinned by the smallest whole factor that brings it below:
// the count divided, the increment multiplied.
template <class Count, class Increment>
void Thin(Count& count, Increment& increment, int32_t& factor) {
  factor = 1;
  if (count <= Max3DPointsPerDirection) return;
  factor = count / Max3DPointsPerDirection + 1;
  count = static_cast<Count>(count / factor);
  increment = static_cast<Increment>(increment * static_cast<float>(factor));
}

void ThinEveryDimension() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  Reader3DState& r = Reader3D;
  Thin(h.NumberOfSamples, h.TimeIncrement, r.SampleReduction3D);
  Thin(TracesPerLine3D, h.TraceIncrement, r.TraceReduction3D);
  Thin(LineCount3D, h.LineIncrement, r.LineReduction3D);
}

void Subdivide() {
  Reader3DState& r = Reader3D;
  r.SubdivisionCount3D = TracesPerLine3D / Max3DPointsPerDirection + 1;
  TracesPerLine3D /= r.SubdivisionCount3D;
}

// The choice made for window 1 applied to a second file or a reload.
void ApplyChosenReduction(bool noCheckScale) {
  if (Reader3D.Rescale3DChosen) {
    ThinEveryDimension();
  } else if (Reader3D.Subdivide3DChosen) {
    if (noCheckScale) {
      Subdivide();
    } else {
      TracesPerLine3D /= Reader3D.SubdivisionCount3D;
    }
  }
}

// A second file that matches the first: the offset of its start in traces, and once the
// question whether to shift it by that.
void MeasureSecondFileShift() {
  Reader3DState& r = Reader3D;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  r.StartDifference3D = h.ProfileStart - r.SavedProfileStart3D;
  r.ShiftTraces3D = h.TraceIncrement != 0 ? shell::RoundHalfEven(r.StartDifference3D / h.TraceIncrement) : 0;
  if (std::abs(r.StartDifference3D) > 0.01 && !r.AutoShift3D &&
      platform::AskYesNo("the start coordinate in profile direction for the secondary file differs from the start "
                         "coordinates of the primary file - enable automatic shifting?")) {
    r.AutoShift3D = true;
  }
}

// The memory need and the point limit of window 1's block; false when it is not to be loaded.
bool CheckSizeAndLimit() {
  Reader3DState& r = Reader3D;
  r.TraceReduction3D = r.LineReduction3D = r.SampleReduction3D = 1;
  r.Rescale3DChosen = r.Subdivide3DChosen = false;
  r.SubdivisionCount3D = r.SubdivisionIndex3D = 1;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const uint64_t need = 2ULL * static_cast<uint64_t>(TracesPerLine3D + 1) * static_cast<uint64_t>(LineCount3D + 1) *
                        static_cast<uint64_t>(samples + 1);
  const std::string kilobytes = std::to_string(need / 1024);
  r.MemoLines = {"needed memory: " + kilobytes + " kybte"};
  const uint64_t available = platform::AvailableMemoryBytes();
  if (available != 0 && need > available) {
    platform::ShowError("needed memory of " + kilobytes +
                        " kybte exceeds available virutual memory - use 2D-filter compress for 3D-dataset");
    return false;
  }
  if (samples <= Max3DPointsPerDirection && TracesPerLine3D <= Max3DPointsPerDirection &&
      LineCount3D <= Max3DPointsPerDirection) {
    return true;
  }
  const Max3DChoice choice =
      r.AskMax3DDataPoints ? r.AskMax3DDataPoints(TracesPerLine3D, LineCount3D, samples) : Max3DChoice::Cancel;
  const bool lineDirectionAlone = samples <= Max3DPointsPerDirection && LineCount3D <= Max3DPointsPerDirection;
  if (choice == Max3DChoice::Rescale) {
    r.Rescale3DChosen = true;
    ThinEveryDimension();
    return true;
  }
  if (choice == Max3DChoice::Subdivide && lineDirectionAlone) {
    r.Subdivide3DChosen = true;
    Subdivide();
    return true;
  }
  return false;
}

// The header of an xyz block written beside its data file: a header of a profile that stands
// under that name is never replaced.
bool HeaderNameFree(const std::string& headerName) {
  std::ifstream existing(headerName, std::ios::binary);
  if (!existing) return true;
  constexpr std::streamoff kSortingTypeOffset = 63;
  char length = 0;
  char text[20] = {};
  existing.seekg(kSortingTypeOffset);
  existing.read(&length, 1);
  existing.read(text, sizeof text);
  const size_t n = std::min<size_t>(static_cast<unsigned char>(length), sizeof text);
  if (existing && std::string_view(text, n) == "xyz-data") return true;
  platform::ShowError("the header file " + headerName +
                      " belongs to a profile - the xyz-data are not loaded to keep it unchanged");
  return false;
}

// The header globals of the described xyz data, before the data are scanned.
void SetXyzHeader(const XyzDescription& d, int32_t window) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool german = plot::PlotGlobals.AxisLanguage == 1;
  h.SortingType = "xyz-data";
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.DistanceDimension = "METER";
  h.TimeDimension = h.DistanceDimension;
  h.XAxisText = german ? "Entfernung [m]" : "distance [m]";
  h.YAxisText = german ? "Z-Entfernung [m]" : "Z-distance [m]";
  h.XStart = d.X0;
  h.XEnd = d.X1;
  h.YStart = d.Y0;
  h.YEnd = d.Y1;
  h.StartTime = 0;
  h.TraceIncrement = d.Dx;
  h.LineIncrement = d.Dy;
  h.TimeIncrement = d.Dz;
  h.NumberOfTraces = d.Nx * d.Ny;
  h.NumberOfSamples = static_cast<uint16_t>(d.Nz);
  Reader3D.ZStart3D[static_cast<size_t>(window)] = static_cast<float>(d.Z0);
}

// The value range of xyz data (a row missing at the end counts as 0).
struct XyzValueRange {
  double Largest = 0;
  double Maximum = 0;
  double Minimum = 0;
  double Sum = 0;
  int64_t Count = 0;
  bool Seen = false;

  void Add(double v) {
    Largest = std::max(Largest, std::abs(v));
    Maximum = Seen ? std::max(Maximum, v) : v;
    Minimum = Seen ? std::min(Minimum, v) : v;
    Seen = true;
    Sum += v;
    ++Count;
  }
};

// The read of one block: the open source, what the main pass needs and the flags it raises.
class BlockReader {
 public:
  BlockReader(int32_t window, processing::T3DSmallIntArray& data) : window_(window), data_(data) {}

  bool Run(std::string& inputDataFile, bool& error, int32_t dataFormat, bool noCheckScale);

 private:
  bool ReadXyzDescriptionAndScan(std::string& inputDataFile, int32_t& dataFormat, bool& error);
  bool ReadPointList(const std::string& dataFile);
  bool NextTrace(int32_t j, int32_t dataFormat, std::vector<float>& samples);
  void ApplyDisplayProcessing(std::vector<float>& samples, bool& error);
  void StoreTrace(const std::vector<float>& samples, int32_t position, int32_t line);
  void HoldAndStore(std::vector<float>& samples, const TracePlace& place, HeldRange& found);
  bool SideBySidePossible(int32_t dataFormat) const;
  int32_t StoreTracesInTurn(int32_t dataFormat, bool& error);
  int32_t StoreTracesSideBySide();
  void SquareValues();

  const int32_t window_;
  processing::T3DSmallIntArray& data_;
  bool linesFirst_ = false;
  int32_t fileSamples_ = 0;
  double scanHigh_ = 0;
  bool clipped_ = false;
  bool allSmall_ = true;
  platform::RecordFile file_;
  std::vector<TracePlace> places_;
  XyzRows rows_;
  XyzRow lastRow_;
  std::vector<float> scatteredValues_;
  XyzDescription description_;
};

bool BlockReader::ReadXyzDescriptionAndScan(std::string& inputDataFile, int32_t& dataFormat, bool& error) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  Reader3DState& r = Reader3D;
  const size_t dot = inputDataFile.find_last_of('.');
  const size_t slash = inputDataFile.find_last_of('/');
  const std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? inputDataFile.substr(0, dot) : inputDataFile;
  XyzDescription& d = description_;
  if (!ReadXyzDescription(base + ".hd", d)) {
    platform::ShowError("error during reading file");
    error = true;
    return false;
  }
  if (d.Scattered) dataFormat = XyzScatteredFormat;
  inputDataFile = d.DataFile;
  const bool countsValid = d.Nx >= 1 && d.Ny >= 1 && d.Nz >= 1 && d.Nz <= kMostSamples;
  const uint64_t blockBytes = 2ULL * static_cast<uint64_t>(countsValid ? d.Nx + 1 : 0) *
                              static_cast<uint64_t>(countsValid ? d.Ny + 1 : 0) * static_cast<uint64_t>(d.Nz + 1);
  if (!countsValid) {
    platform::ShowError("error during reading file");
    error = true;
    return false;
  }
  if (!shell::HeaderSizedBlockAccepted(blockBytes, base + ".hd")) {
    error = true;
    return false;
  }
  SetXyzHeader(d, window_);
  TracesPerLine3D = d.Nx;
  LineCount3D = d.Ny;
  r.FileTraceIncrement3D = h.TraceIncrement;
  r.FileLineIncrement3D = h.LineIncrement;
  if (!rows_.Open(inputDataFile)) {
    platform::ShowError("error during reading file");
    error = true;
    return false;
  }
  XyzValueRange range;
  const int64_t rowCount = static_cast<int64_t>(d.Nx) * d.Ny * d.Nz;
  XyzRow row;
  for (int64_t k = 0; k < rowCount; ++k) range.Add(rows_.Next(row) ? row.Value : 0.0);
  rows_.Rewind();
  float& scale = r.ValueScale3D[static_cast<size_t>(window_)];
  scale = range.Largest < kSmallValue ? 1000.0F : 1.0F;
  const double lo = (range.Minimum - 0.1 * range.Minimum) * scale;
  const double hi = (range.Maximum + 0.1 * range.Maximum) * scale;
  scanHigh_ = hi;
  r.MeanValue3D[static_cast<size_t>(window_)] =
      range.Count > 0 ? static_cast<float>(range.Sum / static_cast<double>(range.Count) * scale) : 0.0F;
  if (lo < hi) {
    h.AmplitudeZeroLevel = static_cast<float>((lo + hi) / 2);
    h.PlotScale = static_cast<float>(4096 / (hi - lo));
  }
  const std::string headerName =
      inputDataFile.size() >= 3 ? inputDataFile.substr(0, inputDataFile.size() - 3) + "PAR" : inputDataFile + "PAR";
  if (!HeaderNameFree(headerName)) {
    error = true;
    return false;
  }
  h.HeaderFileName = h.OutputHeaderFileName = headerName;
  shell::WriteFileHeader(false);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(window_, shell::HeaderModeAll, 0);
  return true;
}

bool BlockReader::ReadPointList(const std::string& dataFile) {
  const XyzDescription& d = description_;
  const int64_t rowCount = static_cast<int64_t>(d.Nx) * d.Ny * d.Nz;
  if (!shell::HeaderSizedBlockAccepted(static_cast<uint64_t>(rowCount) * sizeof(XyzRow), dataFile)) return false;
  std::vector<XyzRow> points(static_cast<size_t>(rowCount));
  XyzRow row;
  for (XyzRow& point : points) {
    rows_.Next(row);  // a row missing at the end repeats the last one read
    point = row;
  }
  const Axes3DState& a = Axes3D;
  const XyzGrid grid{a.XStart3D, a.YStart3D, Reader3D.ZStart3D[static_cast<size_t>(window_)],
                     a.XIncrement3D, a.YIncrement3D, a.ZIncrement3D, a.XCount3D, a.YCount3D, d.Nz};
  scatteredValues_ = InterpolateScatteredPoints(points, grid);
  return true;
}

bool BlockReader::NextTrace(int32_t j, int32_t dataFormat, std::vector<float>& samples) {
  const float scale = Reader3D.ValueScale3D[static_cast<size_t>(window_)];
  if (dataFormat == XyzScatteredFormat) {
    const size_t first = static_cast<size_t>(j - 1) * static_cast<size_t>(fileSamples_);
    const size_t available = scatteredValues_.size() > first ? scatteredValues_.size() - first : 0;
    for (int32_t i = 0; i < fileSamples_; ++i) {
      samples[static_cast<size_t>(i)] = static_cast<size_t>(i) < available ? scale * scatteredValues_[first + i] : 0.0F;
    }
    return true;
  }
  if (dataFormat == XyzGridFormat) {
    for (float& v : samples) v = rows_.Next(lastRow_) ? scale * lastRow_.Value : 0.0F;
    return true;
  }
  if (!shell::ReadTrace(file_, shell::Traces.TraceBuffer, fileSamples_)) return false;
  std::copy_n(shell::Traces.TraceBuffer.begin() + 1, fileSamples_, samples.begin());
  return true;
}

void BlockReader::ApplyDisplayProcessing(std::vector<float>& samples, bool& error) {
  if (Display3DProcessing[static_cast<size_t>(window_)] == AbsoluteValuesDisplay) {
    for (float& v : samples) v = std::abs(v);
  } else if (EnvelopeProcessing(window_)) {
    const int32_t n = shell::NextPowerOfTwo(fileSamples_);
    static thread_local processing::FilterArray source;
    static thread_local processing::FilterArray envelope;
    std::fill(source.begin(), source.end(), 0.0F);
    std::copy(samples.begin(), samples.end(), source.begin() + 1);
    bool failed = false;
    processing::CalcHilbertAttribute(source, envelope, n, shell::FileHeader.TimeIncrement * 1000, "envelope", failed);
    if (failed) {
      error = true;
      return;
    }
    for (int32_t i = 0; i < fileSamples_; ++i) {
      float v = envelope[static_cast<size_t>(i) + 1];
      if (v > kLargestValue && v < kEnvelopeRipple) v = kLargestValue;
      samples[static_cast<size_t>(i)] = v;
    }
  }
}

void BlockReader::StoreTrace(const std::vector<float>& samples, int32_t position, int32_t line) {
  const Reader3DState& r = Reader3D;
  int32_t it = (position - 1) / r.TraceReduction3D - (r.SubdivisionIndex3D - 1) * TracesPerLine3D + 1;
  const int32_t il = (line - 1) / r.LineReduction3D + 1;
  if (window_ == 2 && r.AutoShift3D && r.ShiftTraces3D != 0 && r.Overlay3DFile) it += r.ShiftTraces3D;
  if (it < 1 || it > TracesPerLine3D || il < 1 || il > LineCount3D) return;
  const bool keepLarger = EnvelopeProcessing(window_) || r.OverlayUseAlwaysMaxValue;
  const int32_t samplesHeld = shell::FileHeader.NumberOfSamples;
  int16_t* target = linesFirst_ ? &data_(il, it, 0) : &data_(it, il, 0);
  // Saturated before: the rounded value (halves to even) is a 16-bit value.
  if (r.SampleReduction3D == 1 && !r.Overlay3DFile) {
    const int32_t n = std::min(fileSamples_, samplesHeld);
    RoundIntoBlock(samples.data(), target + 1, n);
    return;
  }
  for (int32_t i = 1; i <= fileSamples_; ++i) {
    const int32_t iz = (i - 1) / r.SampleReduction3D + 1;
    if (iz > samplesHeld) break;
    const int16_t v = RoundedBlockValue(samples[static_cast<size_t>(i) - 1]);
    int16_t& point = target[iz];
    if (!r.Overlay3DFile) {
      point = v;
    } else if (keepLarger) {
      if (std::abs(v) > std::abs(point)) point = v;
    } else {
      point = static_cast<int16_t>((point + v) / 2);
    }
  }
}

void BlockReader::SquareValues() {
  const Axes3DState& a = Axes3D;
  double sum = 0;
  double largest = scanHigh_;
  const int64_t count = static_cast<int64_t>(a.XCount3D) * a.YCount3D * a.ZCount3D;
  const auto eachPoint = [&](auto&& f) {
    for (int32_t x = 1; x <= a.XCount3D; ++x) {
      for (int32_t y = 1; y <= a.YCount3D; ++y) {
        for (int32_t z = 1; z <= a.ZCount3D; ++z) f(data_(x, y, z));
      }
    }
  };
  eachPoint([&](int16_t v) {
    sum += std::abs(v);
    largest = std::max<double>(largest, std::abs(v));
  });
  const double mean = count > 0 ? sum / static_cast<double>(count) : 0;
  double factor = 1;
  if (Reader3D.SquareAmplitudesUseMean && mean > 0) {
    factor = 1 / mean;
  } else if (largest > 0) {
    factor = 1 / largest;
  }
  eachPoint([&](int16_t& v) {
    double s = factor * v * v * (v >= 0 ? 1 : -1);
    if (std::abs(s) > kLargestSquare) {
      s = std::copysign(kLargestSquare, s);
      clipped_ = true;
    }
    v = static_cast<int16_t>(shell::RoundHalfEven(s));
  });
}

void BlockReader::HoldAndStore(std::vector<float>& samples, const TracePlace& place, HeldRange& found) {
  const HeldRange held = HoldInBlockRange(samples.data(), fileSamples_);
  found.Clipped = found.Clipped || held.Clipped;
  found.Large = found.Large || held.Large;
  StoreTrace(samples, place.TraceInLine, place.Line);
}

// The traces one after the other, as far as they can be read; the number read.
int32_t BlockReader::StoreTracesInTurn(int32_t dataFormat, bool& error) {
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  std::vector<float> samples(static_cast<size_t>(fileSamples_));
  processing::ThreeDLinePosition position;
  HeldRange found;
  const int32_t tracesPerXyzLine = std::max(1, description_.Nx);
  int32_t j = 0;
  while (j < traces && NextTrace(j + 1, dataFormat, samples)) {
    if (dataFormat != ThreeDFileFormat && j % tracesPerXyzLine == 0) ++shell::Traces.TraceHeader.EnsembleNumber;
    ApplyDisplayProcessing(samples, error);
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    HoldAndStore(samples, {position.Line(), position.TraceInLine()}, found);
    ++j;
  }
  clipped_ = clipped_ || found.Clipped;
  allSmall_ = allSmall_ && !found.Large;
  return j;
}

// A 3D-file whose traces each fill a point of their own of the block (no thinning of traces or
// lines), whose records the header still describes (no thinning of samples) and whose display
// processing keeps to the trace is read on every thread.
bool BlockReader::SideBySidePossible(int32_t dataFormat) const {
  const Reader3DState& r = Reader3D;
  return dataFormat == ThreeDFileFormat && r.TraceReduction3D == 1 && r.LineReduction3D == 1 &&
         file_.RecordSize() == shell::TraceRecordLength() && !EnvelopeProcessing(window_) &&
         std::ssize(places_) == shell::FileHeader.NumberOfTraces;
}

// The traces in parts side by side, each read from the mapped file into buffers of its own;
// every trace is read (the file was checked to hold them all), so the number read is the count,
// or 0 when the file cannot be mapped.
int32_t BlockReader::StoreTracesSideBySide() {
  platform::MappedReadFile mapped;
  if (!mapped.Open(file_.Path())) return 0;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int parts = std::max(1, std::min(platform::ParallelWidth() * 2, traces / 64));
  std::vector<HeldRange> found(static_cast<size_t>(parts));
  std::vector<int32_t> read(static_cast<size_t>(parts), 0);
  platform::RunParallelParts(parts, [&](int part) {
    const int32_t first = static_cast<int32_t>(static_cast<int64_t>(traces) * part / parts);
    const int32_t last = static_cast<int32_t>(static_cast<int64_t>(traces) * (part + 1) / parts);
    const auto buffers = std::make_unique<shell::TraceGlobals>();
    std::vector<float> samples(static_cast<size_t>(fileSamples_));
    for (int32_t j = first; j < last; ++j) {
      if (!shell::ReadTraceAt(mapped, j, buffers->TraceBuffer, fileSamples_, *buffers)) return;
      std::copy_n(buffers->TraceBuffer.begin() + 1, fileSamples_, samples.begin());
      bool noEnvelopeError = false;
      ApplyDisplayProcessing(samples, noEnvelopeError);
      HoldAndStore(samples, places_[static_cast<size_t>(j)], found[static_cast<size_t>(part)]);
      ++read[static_cast<size_t>(part)];
    }
  });
  for (const HeldRange& part : found) {
    clipped_ = clipped_ || part.Clipped;
    allSmall_ = allSmall_ && !part.Large;
  }
  int32_t total = 0;
  for (const int32_t n : read) total += n;
  return total;
}

bool BlockReader::Run(std::string& inputDataFile, bool& error, int32_t dataFormat, bool noCheckScale) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  Reader3DState& r = Reader3D;
  const size_t w = static_cast<size_t>(window_);
  const BlockShape first = BlockShape::Current();
  r.SavedProfileStart3D = h.ProfileStart;
  r.AdjustmentLabel = -1;
  r.SavedProfileConstantStart3D = h.ConstantStart;
  TracesPerLine3D = LineCount3D = 0;
  r.MemoLines = {"reading 3D-data", "reading min./max.values"};
  r.ValueScale3D[w] = 1;
  r.MeanValue3D[w] = 0;
  if (dataFormat == XyzGridFormat) {
    if (!ReadXyzDescriptionAndScan(inputDataFile, dataFormat, error)) return false;
  } else {
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(inputDataFile);
    shell::ReadFileHeader(window_, window_ == 1 ? shell::HeaderModeAll : shell::HeaderModeKeepDisplay, 0);
    if (h.HeaderReadError) {
      error = true;
      return false;
    }
    ApplyThreeDSorting(h);
    if (h.LineIncrement == 0) {
      h.LineIncrement = h.TraceIncrement;
      h.OutputHeaderFileName = h.HeaderFileName;
      shell::WriteFileHeader(false);
      platform::ShowWarning("attention - profile increment = 0 - was set to traceincrement");
    }
    r.FileTraceIncrement3D = h.TraceIncrement;
    r.FileLineIncrement3D = h.LineIncrement;
    if (!shell::OpenTraceFile(file_, inputDataFile)) {
      error = true;
      return false;
    }
    places_ = ReadLineStructure(file_);
  }
  r.Axis3DTitleZ = h.YAxisText;
  r.Axis3DTitleX = h.XAxisText;
  fileSamples_ = h.NumberOfSamples;
  if (window_ == 1 && noCheckScale) ApplyChosenReduction(true);
  if (window_ == 2) {
    ApplyChosenReduction(noCheckScale);
    const std::string refusal = SecondBlockRefusal(first, BlockShape::Current());
    if (!refusal.empty()) {
      first.Restore();
      if (refusal == kAdjustableBlockRefusal) {
        if (AskForAdjustment()) return false;
      } else {
        platform::ShowError(refusal);
      }
      error = true;
      return false;
    }
    MeasureSecondFileShift();
  } else if (r.SecondWindowShown && !(BlockShape::Current() == first)) {
    platform::ShowWarning("second line will be deactivated because it does not have the same number of traces and "
                          "samples in all directions");
    r.SecondWindowDeactivated = true;
  }
  if (window_ == 1 && !noCheckScale && !CheckSizeAndLimit()) {
    error = true;
    return false;
  }
  if (dataFormat == ThreeDFileFormat) shell::SeekRecord64(file_, 0);
  linesFirst_ = LinesFirstSorting();
  const int32_t n1 = (linesFirst_ ? LineCount3D : TracesPerLine3D) + 1;
  const int32_t n2 = (linesFirst_ ? TracesPerLine3D : LineCount3D) + 1;
  const int32_t n3 = h.NumberOfSamples + 1;
  if (r.Overlay3DFile) {
    if (data_.Size1() != n1 || data_.Size2() != n2 || data_.Size3() != n3) {
      platform::ShowError("second line must have the same number of traces and samples in all directions");
      error = true;
      return false;
    }
  } else if (!data_.Resize(n1, n2, n3)) {
    platform::ShowError("needed memory of " + std::to_string(2ULL * n1 * n2 * n3 / 1024) +
                        " kybte exceeds available virutual memory - use 2D-filter compress for 3D-dataset");
    error = true;
    return false;
  }
  shell::Traces.TraceHeader.EnsembleNumber = 0;
  if (r.Subdivide3DChosen) {
    h.ProfileStart += static_cast<double>(r.SubdivisionIndex3D - 1) * TracesPerLine3D * h.TraceIncrement;
  }
  Set3DAxisRanges();
  if (dataFormat == XyzScatteredFormat && !ReadPointList(inputDataFile)) {
    error = true;
    return false;
  }

  const int32_t stored = SideBySidePossible(dataFormat) ? StoreTracesSideBySide() : StoreTracesInTurn(dataFormat, error);
  const int32_t lastPercent = h.NumberOfTraces > 0 ? shell::RoundHalfEven(stored * 100.0 / h.NumberOfTraces) : -1;
  if (stored > 0) SetProgressLine(std::to_string(lastPercent / 10 * 10) + " % finished");
  if (r.SquareAmplitudes) SquareValues();
  if (window_ == 2) FilterBlockSlices(data_, r.SliceFilters);
  if (clipped_) {
    platform::ShowWarning("warning - datavalues > 32767 found - clipping has been done - please decrase data values "
                          "using arithmetic function multiplication");
  } else if (allSmall_) {
    platform::ShowWarning("warning - all datavalues < 10 - data resolution in 3D is very small - please increase data "
                          "values using arithmetic function multiplication");
  }
  file_.Close();
  if (lastPercent < 50) {
    platform::ShowError("data have not been completely loaded - try again");
    return false;
  }
  if (ProjectionProcessing(window_)) {
    platform::Progress& progress = platform::CurrentProgress();
    progress.Start("", 2 * LineCount3D * TracesPerLine3D);
    processing::ProjectReconstructWindowRequest request{.Data = data_,
                                                        .LineCount = LineCount3D,
                                                        .TracesPerLine = TracesPerLine3D,
                                                        .LinesFirst = linesFirst_,
                                                        .Cancel = platform::CancelProcessing};
    std::copy(Display3DIntParams[w].begin(), Display3DIntParams[w].end(), request.IntParams.begin());
    request.FloatParams = Display3DFloatParams[w];
    processing::Process3DProjectReconstructWindow(request);
    progress.Finish();
  }
  if (window_ == 2) {
    h.ProfileStart = r.SavedProfileStart3D;
    h.ConstantStart = r.SavedProfileConstantStart3D;
  }
  if (LineCount3D < 1 || TracesPerLine3D < 1 || h.NumberOfSamples == 0) {
    platform::ShowError("error");
    return false;
  }
  return true;
}

}  // namespace

bool LinesFirstSorting() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return !(FirstLetter(h.ProfileDirection) == 'X' && FirstLetter(h.ProfileConstant) == 'Y');
}

bool Read3DDataIntoRam(std::string& inputDataFile, bool& error, int32_t actWindow, processing::T3DSmallIntArray& data,
                       int32_t dataFormat, bool noCheckScale) {
  error = false;
  Reader3DState& r = Reader3D;
  r.EqualLineLengths3D = true;
  r.SecondWindowDeactivated = false;
  const int32_t window = actWindow == 2 ? 2 : 1;
  if (window == 1) {
    r.AutoShift3D = false;
    r.ShiftTraces3D = 0;
  }
  if (inputDataFile.empty()) {
    platform::ShowError("no file loaded");
    return false;
  }
  BlockReader reader(window, data);
  return reader.Run(inputDataFile, error, dataFormat, noCheckScale);
}

}  // namespace threed
