/*
 * Writes the cut held in a CutGrid as a profile, traces first and header second, and builds the
 * base names and the world file text of cut exports. WriteCutGridAsDataFile checks the sizes and
 * then passes its settings on through the global shell::FileHeader: DescribeCutProfile fills it,
 * and WriteRefinedTraces and SetTraceHeader read the counts, the increment and the start positions
 * back from it, so that order is fixed. A CutHeaderKept object spans the whole write and gives the
 * borrowed header fields back on each way out.
 */
#include "threed/CutGridProfile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace threed {
namespace {

// The widest cut grid that the profile is written from.
constexpr int32_t MaxCutGridColumns = 8192;
// The longest name of a 2D profile in ROHDATA, name, "_" and cut label together.
constexpr size_t MaxProfileBaseLength = 76;

// The axis the written profile runs along and the axis held at the cut position.
enum class CutProfileKind { AlongY, AlongXAtY, AlongXAtZ };

// A y-cut normally lies at a y and a slice at a z; in files sorted as FD snapshots the two swap.
// Comparing the flags settles all four cases: an ordinary y-cut (false, false) and a snapshot
// slice (true, true) are equal and give AlongXAtY, while the two mixed pairs give AlongXAtZ.
CutProfileKind KindOf(CutDirection direction) {
  if (direction == CutDirection::XCuts) return CutProfileKind::AlongY;
  const bool snapshots = shell::FileHeader.SortingType.View().substr(0, 12) == "FD-Snapshots";
  const bool slices = direction == CutDirection::Slices;
  return slices == snapshots ? CutProfileKind::AlongXAtY : CutProfileKind::AlongXAtZ;
}

// The header globals the writing changes but gives back afterwards.
class CutHeaderKept {
 public:
  CutHeaderKept()
      : direction_(shell::FileHeader.ProfileDirection),
        constant_(shell::FileHeader.ProfileConstant),
        xStart_(shell::FileHeader.XStart),
        yStart_(shell::FileHeader.YStart) {
    shell::SaveFileHeaderGlobals();
  }
  // The general restore runs first and the four members follow, so that their values stand
  // whatever the restore has put into those fields.
  ~CutHeaderKept() {
    shell::RestoreFileHeaderGlobals();
    shell::FileHeader.ProfileDirection = direction_;
    shell::FileHeader.ProfileConstant = constant_;
    shell::FileHeader.XStart = xStart_;
    shell::FileHeader.YStart = yStart_;
  }
  CutHeaderKept(const CutHeaderKept&) = delete;
  CutHeaderKept& operator=(const CutHeaderKept&) = delete;

 private:
  shell::ShortString direction_;
  shell::ShortString constant_;
  double xStart_;
  double yStart_;
};

void DescribeCutProfile(const CutGrid& grid, const CutProfileGeometry& g, CutProfileKind kind) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = h.HeaderTraceCount = RefinedTraceCount(grid, g);
  // The narrowing to 16 bits relies on the sample limit that WriteCutGridAsDataFile has checked
  // before.
  h.NumberOfSamples = static_cast<uint16_t>(RefinedSampleCount(grid, g));
  h.TraceIncrement = static_cast<float>(g.IncrementX / g.TraceFactor);
  h.TimeIncrement = static_cast<float>(g.IncrementY / g.SampleFactor);
  h.DataType = 0;
  // Refining leaves the length of the cut as it was: 5 columns spaced 1.0 with TraceFactor 4 give
  // 17 traces spaced 0.25, and 16 * 0.25 is again 4.0.
  const double length = (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement);
  switch (kind) {
    case CutProfileKind::AlongY:
      h.ProfileDirection = "Y";
      h.ProfileConstant = "X";
      h.YStart = g.OriginX;
      h.YEnd = g.OriginX + length;
      h.XStart = h.XEnd = g.CutPosition;
      break;
    case CutProfileKind::AlongXAtY:
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      h.XStart = g.OriginX;
      h.XEnd = g.OriginX + length;
      h.YStart = h.YEnd = g.CutPosition;
      h.ZStart = h.ZEnd = 0;
      break;
    case CutProfileKind::AlongXAtZ:
      h.ProfileDirection = "X";
      h.ProfileConstant = "Z";
      h.XStart = g.OriginX;
      h.XEnd = g.OriginX + length;
      h.YStart = h.YEnd = 0;
      h.ZStart = h.ZEnd = g.CutPosition;
      // Replaces the 0 set for the other kinds; the sample axis takes the unit of the distances
      // along with it.
      h.DataType = 4;
      h.TimeDimension = h.DistanceDimension;
      break;
  }
  h.StartTime = g.OriginY;
  h.CommentText[2] = g.Description;
  for (int32_t piece = 0; piece < 6; ++piece) {
    const size_t from = static_cast<size_t>(piece) * 20;
    h.CommentLines[static_cast<size_t>(7 + piece)] = from < g.Description.size() ? g.Description.substr(from, 20) : "";
  }
}

// Column `c` of the grid refined by `factor` into `column` (1-based): the points between two
// grid points blended, the last point repeated.
void RefineColumn(const CutGrid& grid, int32_t c, int32_t factor, std::vector<float>& column) {
  const int32_t points = grid.PointsY();
  // The clamp lets the caller ask for the column after the last one, which then repeats the last.
  const int32_t* g = grid.Column(std::clamp(c, 1, grid.PointsX()));
  size_t s = 1;
  for (int32_t i = 1; i < points; ++i) {
    // With factor 4 the points 10 and 20 become 10, 12.5, 15, 17.5, and the 20 starts the next
    // group. Each point thus yields `factor` samples, and `column` must hold points * factor + 1
    // values because index 0 stays unused.
    const int32_t difference = g[i + 1] - g[i];
    for (int32_t j = 1; j <= factor; ++j) {
      column[s++] = static_cast<float>(g[i]) + static_cast<float>(difference) * static_cast<float>(j - 1) / factor;
    }
  }
  for (int32_t j = 1; j <= factor; ++j) column[s++] = static_cast<float>(g[points]);
}

// Places trace k from the start position and increment in the global header, so DescribeCutProfile
// must have run for the same kind.
void SetTraceHeader(shell::TTraceRecord& record, int32_t k, CutProfileKind kind) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The record is reused for all traces; clearing its header part keeps values of the previous
  // trace out of the fields that are not set below.
  static_cast<shell::TTraceHeader&>(record) = {};
  record.TraceNumber = k;
  record.NumberOfSamples = h.NumberOfSamples;
  record.EnsembleNumber = k;
  const double d = (k - 1) * static_cast<double>(h.TraceIncrement);
  switch (kind) {
    case CutProfileKind::AlongY:
      record.ShotX = h.XStart;
      record.ShotY = h.YStart + d;
      record.Distance = record.ShotY;
      break;
    case CutProfileKind::AlongXAtY:
      record.ShotX = h.XStart + d;
      record.ShotY = h.YStart;
      record.Distance = record.ShotX;
      break;
    case CutProfileKind::AlongXAtZ:
      record.ShotX = h.XStart + d;
      record.ShotZ = h.ZStart;
      record.Distance = record.ShotX;
      break;
  }
  record.RecX = record.CMPX = record.ShotX;
  record.RecY = record.CMPY = record.ShotY;
  record.RecZ = record.ShotZ;
}

bool WriteRefinedTraces(const CutGrid& grid, const CutProfileGeometry& g, CutProfileKind kind,
                        platform::AtomicFileWriter& file) {
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  const int32_t fT = g.TraceFactor;
  std::vector<float> a(static_cast<size_t>(samples) + 1);
  std::vector<float> b(a.size());
  std::vector<float> trace(a.size());
  auto record = std::make_unique<shell::TTraceRecord>();
  const std::string& name = shell::Globals.OutputFileName;
  const int32_t recordLength = shell::TraceRecordLength();
  bool failed = false;
  int32_t n = 0;
  int32_t refinedNext = 0;  // the column refined last into b
  for (int32_t k = 1; k <= traces && !failed; ++k) {
    SetTraceHeader(*record, k, kind);
    // n counts the traces since the last grid column. With fT = 4 a new pair of columns is due at
    // k = 1, 5, 9, where m is 1, 2, 3; a then holds column m and b column m + 1.
    if (n % fT == 0) {
      // Column m follows column m - 1, so the next column of the last pair becomes the current.
      const int32_t m = (k + fT - 1) / fT;
      if (m == refinedNext) {
        a.swap(b);
      } else {
        RefineColumn(grid, m, g.SampleFactor, a);
      }
      RefineColumn(grid, m + 1, g.SampleFactor, b);
      refinedNext = m + 1;
      n = 0;
    }
    if (n == 0) {
      shell::WriteTrace(file.File(), a, *record, samples, name, recordLength, failed);
    } else {
      // The third trace of a step with fT = 4 has n = 2 and so lies halfway between a and b.
      // Traces on a column itself are written straight from a, which is why the last trace never
      // needs a real column after it.
      const float share = static_cast<float>(n) / static_cast<float>(fT);
      for (size_t s = 1; s < a.size(); ++s) trace[s] = a[s] + (b[s] - a[s]) * share;
      shell::WriteTrace(file.File(), trace, *record, samples, name, recordLength, failed);
    }
    ++n;
  }
  shell::Traces.WriteError = failed;
  return !failed;
}

}  // namespace

// Only the steps between columns are refined, and the last column closes the profile: 10 columns
// with factor 3 give 9 * 3 + 1 = 28 traces.
int32_t RefinedTraceCount(const CutGrid& grid, const CutProfileGeometry& geometry) {
  return (grid.PointsX() - 1) * geometry.TraceFactor + 1;
}

// Unlike the traces, the last point also fills a whole group: 10 points with factor 3 give 30
// samples.
int32_t RefinedSampleCount(const CutGrid& grid, const CutProfileGeometry& geometry) {
  return grid.PointsY() * geometry.SampleFactor;
}

bool WriteCutGridAsDataFile(const CutGrid& grid, const CutProfileGeometry& geometry) {
  // Refuses bad sizes before any header global or file is touched. The product is taken in 64 bits
  // so that a large factor cannot overflow and slip under the limit.
  if (geometry.TraceFactor < 1 || geometry.SampleFactor < 1 || grid.PointsX() < 1 || grid.PointsY() < 1 ||
      grid.PointsX() > MaxCutGridColumns ||
      static_cast<int64_t>(grid.PointsY()) * geometry.SampleFactor > shell::MaxNumberOfSamples) {
    return false;
  }
  // Must be made before DescribeCutProfile changes the header and live until WriteFileHeader has
  // used the changed values.
  const CutHeaderKept kept;
  const CutProfileKind kind = KindOf(geometry.Direction);
  DescribeCutProfile(grid, geometry, kind);
  platform::AtomicFileWriter file;
  if (!file.Begin(shell::Globals.OutputFileName, shell::TraceRecordLength())) {
    file.IoResult();
    return false;
  }
  if (!WriteRefinedTraces(grid, geometry, kind, file) || !file.Commit()) {
    file.Abandon();
    file.IoResult();
    return false;
  }
  // The header goes out once the traces stand, so that a failed profile leaves no header of
  // its own; without its header the new traces are no profile and go too.
  if (!shell::WriteFileHeader(false)) {
    platform::DeleteFile(shell::Globals.OutputFileName);
    return false;
  }
  return true;
}

// The extension goes before the separators are replaced, or its dot would survive as '_'. The
// label is joined first so that its own separators are replaced too.
std::string CutExportBaseName(const std::string& fileName, const std::string& cutLabel) {
  std::string name = shell::ExtractFileNameUpper(fileName);
  shell::RemoveFileExtension(name);
  name += "_" + cutLabel;
  shell::ReplaceSeparatorsWithUnderscore(name);
  return name;
}

std::string CutProfileBaseName(const std::string& fileName, const std::string& cutLabel) {
  std::string name = shell::ExtractFileNameUpper(fileName);
  shell::RemoveFileExtension(name);
  if (name.size() + 1 + cutLabel.size() > MaxProfileBaseLength) {
    // An 80-character name with a 10-character label is cut to 65, and 65 + 1 + 10 makes 76. The
    // inner minimum keeps the unsigned subtraction from wrapping when the label alone takes up the
    // room; the name part is then empty.
    name.resize(MaxProfileBaseLength - 1 - std::min(cutLabel.size(), MaxProfileBaseLength - 1));
  }
  name += "_" + cutLabel;
  shell::ReplaceSeparatorsWithUnderscore(name);
  return name;
}

// Width and height must be above 0, as both are divisors. For 100 x 50 points spaced 1 from 0 in
// 200 x 100 pixels the lines are 0.5, 0, 0, -0.5, -0.25 and 49.25: the height is negative because
// rows run downward while the axis rises, and the two zeros are the rotation terms.
std::string CutWorldFileText(int32_t width, int32_t height, int32_t pointsH, int32_t pointsV, double dh, double dv,
                             double hs, double vs) {
  const double pixelWidth = dh * pointsH / width;
  const double pixelHeight = -dv * pointsV / height;
  const double left = hs - dh / 2;
  const double top = vs + dv * pointsV - dv / 2;
  std::string text;
  for (const double value : {pixelWidth, 0.0, 0.0, pixelHeight, left + pixelWidth / 2, top + pixelHeight / 2}) {
    text += shell::FixedField(value, 20, 10) + "\r\n";
  }
  return text;
}

}  // namespace threed
