/*
 * Writes antenna positions of borehole surveys into the trace headers of a profile. One route
 * turns an acquisition list into per-trace tables, optionally looking up positions in two hole
 * surveys by depth, and then rewrites the file from the tables. The other loads two deviation
 * paths and moves the stored shot and receiver positions onto them while the headers are
 * rewritten. In both, the target profile is opened first and the source files are read completely
 * before the rewrite starts, so an unreadable source ends the run with the data file untouched.
 */
#include "headers/imports/BoreholeImport.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "headers/imports/ImportNumberReader.h"
#include "headers/imports/ImportTextFile.h"
#include "headers/imports/NmeaSentences.h"
#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {

namespace {

// Reads a hole survey (depth, x, y, z per line). False after the open message.
bool ReadSurveyFile(const std::string& name, std::vector<BoreholeSurveyRow>& rows) {
  ImportNumberReader reader;
  if (!reader.Open(name)) {
    platform::ShowError("error during opening Ramac borehole file " + name);
    return false;
  }
  rows.clear();
  while (!reader.AtEnd()) {
    // Tested before a row is read, so a file with exactly the maximum number of rows gives no
    // warning. The rows read so far are kept and the survey still counts as read.
    if (static_cast<int32_t>(rows.size()) == MaxBoreholeSurveyRows) {
      platform::ShowWarning("max.number 10000 of borehole values reached");
      break;
    }
    BoreholeSurveyRow row;
    row.Depth = reader.ReadNumber();
    row.X = reader.ReadNumber();
    row.Y = reader.ReadNumber();
    row.Z = reader.ReadNumber();
    reader.SkipLine();
    rows.push_back(row);
  }
  return true;
}

// One group of the acquisition list.
struct AcquisitionLine {
  // FirstTraceBefore is exclusive and LastTrace inclusive: 10 and 20 cover traces 11 to 20.
  int32_t FirstTraceBefore = 0, LastTrace = 0;
  double FirstDepth = 0, LastDepth = 0, ReceiverDepth = 0;
};

// False at a line whose trace numbers are not whole numbers.
bool ReadAcquisitionLine(ImportNumberReader& reader, AcquisitionLine& line) {
  if (!reader.ReadInteger(line.FirstTraceBefore) || !reader.ReadInteger(line.LastTrace)) return false;
  line.FirstDepth = reader.ReadNumber();
  line.LastDepth = reader.ReadNumber();
  line.ReceiverDepth = reader.ReadNumber();
  reader.SkipLine();
  return true;
}

// The folder of `path` with its separator ("" for a bare name), so that a survey name can be
// appended.
std::string SurveyFolderOf(const std::string& path) {
  // Accepts both separators, and the result keeps the last one.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The indices address the path vectors directly, so they are the 1-based point numbers.
double PathSegmentLength(const BoreholePath& p, size_t a, size_t b) {
  const double dx = p.X[b] - p.X[a], dy = p.Y[b] - p.Y[a], dz = p.Z[b] - p.Z[a];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Highest point first; points of equal height keep their order in the file.
void SortBoreholePointsByDepth(BoreholePath& path) {
  std::vector<size_t> order(static_cast<size_t>(path.Count()));
  // Starts at 1 to leave out the unused entry 0; `sorted` already holds its own entry 0 from the
  // default initializers.
  std::iota(order.begin(), order.end(), size_t{1});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return path.Z[a] > path.Z[b]; });
  BoreholePath sorted;
  for (size_t k : order) {
    sorted.X.push_back(path.X[k]);
    sorted.Y.push_back(path.Y[k]);
    sorted.Z.push_back(path.Z[k]);
  }
  path = std::move(sorted);
}

}  // namespace

// Needs rows in increasing depth, because the scan stops at the first row that is not above
// `depth`. The returned Depth is the requested one, even where the position is held at the first
// or last row.
BoreholeSurveyRow PositionAtDepth(const std::vector<BoreholeSurveyRow>& rows, double depth) {
  if (rows.empty()) return {};
  size_t l = 0;
  while (l + 1 < rows.size() && rows[l].Depth < depth) ++l;
  const BoreholeSurveyRow& at = rows[l];
  if (l == 0 || at.Depth == depth || depth > rows.back().Depth) return {depth, at.X, at.Y, at.Z};
  const BoreholeSurveyRow& above = rows[l - 1];
  const double span = at.Depth - above.Depth;
  // `e` is the weight of the upper row. Between depths 10 and 20, depth 12 gives (20 - 12) / 10 =
  // 0.8, so x values of 0 and 5 yield 5 + 0.8 * (0 - 5) = 1.
  const double e = span > 0 ? (at.Depth - depth) / span : 0.0;
  return {depth, at.X + e * (above.X - at.X), at.Y + e * (above.Y - at.Y), at.Z + e * (above.Z - at.Z)};
}

void UpdateTraceHeadersFromRamacBorehole(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                         bool useDeviationFiles, float transmitterX, float receiverX) {
  // Set in advance so that each early return below reports a failure.
  failed = true;
  if (!OpenTargetProfile(dataFile)) return;
  std::vector<BoreholeSurveyRow> transmitterRows, receiverRows;
  if (useDeviationFiles) {
    const std::string folder = SurveyFolderOf(sourceFile);
    if (!ReadSurveyFile(folder + "F1.FOT", transmitterRows)) return;
    if (!ReadSurveyFile(folder + "F2.FOT", receiverRows)) return;
  }
  ImportNumberReader reader;
  if (!reader.Open(sourceFile)) {
    platform::ShowError("error during opening geometry file " + sourceFile);
    return;
  }
  // Must follow OpenTargetProfile, as the count belongs to the target file and sets the size of
  // the tables.
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  TraceUpdateTables tables(traces);
  reader.SkipLine();
  AcquisitionLine line;
  while (!reader.AtEnd() && ReadAcquisitionLine(reader, line)) {
    // Widened to 64 bits so that extreme trace numbers in the list cannot overflow the
    // subtraction.
    const int64_t covered = int64_t{line.LastTrace} - line.FirstTraceBefore;
    // The divisor is the number of traces, not of intervals: traces 1 to 10 with depths 5 to 15
    // step by 1, so trace 1 gets 5 and trace 10 gets 14.
    const double step = covered >= 1 ? (line.LastDepth - line.FirstDepth) / static_cast<double>(covered) : 0.0;
    // Clamping to 1..traces keeps the table index valid. The depth is still counted from the
    // group's own first trace, so cutting off traces does not shift the others. Where groups
    // overlap, the later line wins.
    const int64_t first = std::max<int64_t>(int64_t{line.FirstTraceBefore} + 1, 1);
    const int64_t last = std::min<int64_t>(line.LastTrace, traces);
    for (int64_t k = first; k <= last; ++k) {
      const double v = line.FirstDepth + static_cast<double>(k - line.FirstTraceBefore - 1) * step;
      const double r = line.ReceiverDepth;
      const auto i = static_cast<size_t>(k);
      if (!useDeviationFiles) {
        tables.ShotX[i] = transmitterX;
        // In vertical holes the depth is stored in Y, and Z stays 0.
        tables.ShotY[i] = v;
        tables.ShotZ[i] = 0;
        tables.RecX[i] = receiverX;
        tables.RecY[i] = r;
        tables.RecZ[i] = 0;
      } else {
        const BoreholeSurveyRow shot = PositionAtDepth(transmitterRows, v);
        const BoreholeSurveyRow receiver = PositionAtDepth(receiverRows, r);
        tables.ShotX[i] = shot.X;
        tables.ShotY[i] = shot.Y;
        tables.ShotZ[i] = shot.Z;
        tables.RecX[i] = receiver.X;
        tables.RecY[i] = receiver.Y;
        tables.RecZ[i] = receiver.Z;
      }
    }
  }
  RewriteTraceHeaders(failed, dataFile, tables, false, ScratchNameUse::StoreInOutputFileName);
}

// `failed` is only ever set here, never cleared, so the caller has to initialize it. When the file
// cannot be opened, `path` keeps its contents.
void ReadBoreholeFile(const std::string& name, BoreholePath& path, bool& failed) {
  ImportTextFile file;
  if (!file.Open(name)) {
    platform::ShowError("error during opening borehole file " + name);
    failed = true;
    return;
  }
  path = BoreholePath{};
  // Declared outside the loop so that fields a line does not supply carry over from the line
  // before.
  double x = 0, y = 0, z = 0;
  while (!file.AtEnd()) {
    const std::string line = file.ReadLine();
    int position = 1;
    const bool xRead = ReadPointNumber(shell::GetNextToken(line, position), x);
    const bool yRead = xRead && ReadPointNumber(shell::GetNextToken(line, position), y);
    if (yRead) ReadPointNumber(shell::GetNextToken(line, position), z);
    // Points beyond the limit are read but dropped, before the sort, so the limit follows file
    // order and not height.
    if (path.Count() < MaxBoreholePoints) {
      path.X.push_back(x);
      path.Y.push_back(y);
      path.Z.push_back(z);
    }
  }
  file.Close();
  SortBoreholePointsByDepth(path);
}

// `level` starts at the top height and falls by the length of each segment, not by its height
// difference, until it reaches `target`. An empty path leaves x, y and z as the caller passed
// them; a target at or above the top skips the loop.
void PositionAlongPath(const BoreholePath& path, double relativeZ, double& x, double& y, double& z) {
  const int32_t count = path.Count();
  if (count < 1) return;
  const double target = path.Z[1] + relativeZ;
  double level = path.Z[1];
  double previousLevel = level;
  x = path.X[1];
  y = path.Y[1];
  z = path.Z[1];
  for (int32_t k = 1; target < level && k < count; ++k) {
    const auto a = static_cast<size_t>(k), b = a + 1;
    level -= PathSegmentLength(path, a, b);
    if (level <= target || k + 1 == count) {
      if (level > target) {
        // The path is used up, so the remaining length goes straight down. For a path from (0, 0,
        // 0) to (3, 0, -4), of length 5, a relativeZ of -7 leaves 2 and gives (3, 0, -6).
        x = path.X[b];
        y = path.Y[b];
        z = path.Z[b] + (target - level);
      } else {
        // Here level <= target < previousLevel, so `d` lies between 0 and 1 and weights the upper
        // point. On the same path a relativeZ of -2.5 gives d = 2.5 / 5 = 0.5 and the point (1.5,
        // 0, -2).
        const double d = previousLevel != level ? (target - level) / (previousLevel - level) : 0.0;
        x = path.X[b] + d * (path.X[a] - path.X[b]);
        y = path.Y[b] + d * (path.Y[a] - path.Y[b]);
        z = path.Z[b] + d * (path.Z[a] - path.Z[b]);
      }
    }
    previousLevel = level;
  }
}

void ApplyBoreholeDeviations(bool& failed, const std::string& dataFile, const std::string& shotBoreholeFile,
                             const std::string& receiverBoreholeFile) {
  if (!OpenTargetProfile(dataFile)) {
    failed = true;
    return;
  }
  // Has to be cleared before the reads, which report errors only by setting it.
  failed = false;
  BoreholePath shotHole, receiverHole;
  ReadBoreholeFile(shotBoreholeFile, shotHole, failed);
  if (!failed) ReadBoreholeFile(receiverBoreholeFile, receiverHole, failed);
  if (failed) return;
  // A hole without points leaves the stored position of its antenna unchanged. Otherwise Z goes in
  // as a height relative to the top and comes out as a position, so another run on the same file
  // would start from the moved values.
  RewriteTraceHeadersWith(failed, dataFile, [&](int32_t, shell::TTraceRecord& h) {
    // The header is packed: its fields go through locals.
    if (shotHole.Count() > 0) {
      double x = h.ShotX, y = h.ShotY, z = h.ShotZ;
      PositionAlongPath(shotHole, h.ShotZ, x, y, z);
      h.ShotX = x;
      h.ShotY = y;
      h.ShotZ = z;
    }
    if (receiverHole.Count() > 0) {
      double x = h.RecX, y = h.RecY, z = h.RecZ;
      PositionAlongPath(receiverHole, h.RecZ, x, y, z);
      h.RecX = x;
      h.RecY = y;
      h.RecZ = z;
    }
  });
}

}  // namespace headerimport
