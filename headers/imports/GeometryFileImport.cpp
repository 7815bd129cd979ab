/*
 * Turns a text list of shot and receiver positions into trace geometry by two routes. One matches
 * lines to traces by number and fills either the update tables or the shared CMP arrays; the other
 * collects the lines as points by distance and interpolates a position for every trace. Both open
 * the profile first, because the trace count, start and increment come from the shared file
 * header, and both scan the distances once and rewind before the real pass. Table results reach
 * the data file only through the closing RewriteTraceHeaders call, so an error met earlier leaves
 * it unwritten.
 */
#include "headers/imports/GeometryFileImport.h"

#include <cmath>

#include "headers/imports/ImportNumberReader.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "velocity/VelocityState.h"

namespace headerimport {

namespace {

// The columns of one line of a geometry file. Shot x and y carry over from line to line.
struct GeometryLine {
  double TraceNumber = 0, Distance = 0;
  double ShotX = 0, ShotY = 0, RecX = 0, RecY = 0, ShotZ = 0, RecZ = 0;
  bool HasRecY = false, HasRecZ = false;
};

// The caller passes the same GeometryLine for the whole file, which is what carries values over;
// only the two flags are reset per line.
void ReadGeometryLine(ImportNumberReader& reader, GeometryLine& line) {
  line.TraceNumber = reader.ReadNumber();
  line.Distance = reader.ReadNumber();
  line.HasRecY = false;
  line.HasRecZ = false;
  if (!reader.AtLineEnd()) line.ShotX = reader.ReadNumber();
  if (!reader.AtLineEnd()) line.ShotY = reader.ReadNumber();
  // The receiver defaults are set after the shot columns and before the receiver columns. A line
  // "5 2.0 10 20 14" therefore gives the receiver (14, 20).
  line.RecX = line.ShotX;
  line.RecY = line.ShotY;
  if (!reader.AtLineEnd()) line.RecX = reader.ReadNumber();
  if (!reader.AtLineEnd()) {
    line.RecY = reader.ReadNumber();
    line.HasRecY = true;
  }
  if (!reader.AtLineEnd()) line.ShotZ = reader.ReadNumber();
  // Without this column ShotZ and RecZ may still hold values of an earlier line, so users of the
  // line must test HasRecZ first.
  if (!reader.AtLineEnd()) {
    line.RecZ = reader.ReadNumber();
    line.HasRecZ = true;
  }
  reader.SkipLine();
}

// Reads the header of the target and the geometry file; false after a message.
bool OpenGeometryFile(const std::string& dataFile, const std::string& sourceFile, ImportNumberReader& reader) {
  // The profile comes first because the later steps take NumberOfTraces from its header.
  if (!OpenTargetProfile(dataFile)) return false;
  if (!reader.Open(sourceFile)) {
    platform::ShowError("error during opening geometry file " + sourceFile);
    return false;
  }
  return true;
}

// True when every distance of the first NumberOfTraces lines is 0. Leaves the reader at the
// start of the file.
bool AllGeometryDistancesZero(ImportNumberReader& reader) {
  // An empty file also yields true.
  bool allZero = true;
  for (int32_t line = 0; line < shell::FileHeader.NumberOfTraces && !reader.AtEnd(); ++line) {
    reader.ReadNumber();
    if (reader.ReadNumber() != 0) allZero = false;
    reader.SkipLine();
  }
  reader.Rewind();
  return allZero;
}

// The trace a line names, 0 when it names none of the profile.
int32_t GeometryNamedTrace(double traceNumber) {
  const double t = std::nearbyint(traceNumber);
  // The negated test also turns a NaN away, before the cast to an integer.
  if (!(t >= 1 && t <= shell::FileHeader.NumberOfTraces)) return 0;
  return static_cast<int32_t>(t);
}

void StoreGeometryInCmpArrays(const GeometryLine& line, int32_t t) {
  velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The arrays keep their own trace count, so traces beyond it are dropped rather than written
  // past the end.
  if (!g.CMPGeometryAllocated || t > g.TraceCount) return;
  const auto i = static_cast<size_t>(t);
  g.GeometryShotX[i] = line.ShotX;
  g.GeometryShotY[i] = line.ShotY;
  g.GeometryReceiverX[i] = line.RecX;
  g.GeometryReceiverY[i] = line.RecY;
  g.GeometryCmpX[i] = (line.ShotX + line.RecX) * 0.5;
  g.GeometryCmpY[i] = (line.ShotY + line.RecY) * 0.5;
  // The offset is horizontal; elevations do not enter it.
  g.GeometryOffset[i] = std::hypot(line.RecX - line.ShotX, line.RecY - line.ShotY);
}

void StoreGeometryInTables(const GeometryLine& line, int32_t t, bool allDistancesZero, TraceUpdateTables& tables) {
  const auto i = static_cast<size_t>(t);
  tables.Distance[i] = line.Distance;
  tables.ShotX[i] = line.ShotX;
  tables.ShotY[i] = line.ShotY;
  tables.RecX[i] = line.RecX;
  tables.RecY[i] = line.RecY;
  if (line.HasRecZ) {
    tables.ShotZ[i] = line.ShotZ;
    tables.RecZ[i] = line.RecZ;
  }
  // Replaces the 0 stored above. A shot at (0, 0) and a receiver at (3, 4) without elevations give
  // 5.
  if (allDistancesZero) {
    const double dx = line.RecX - line.ShotX;
    const double dy = line.RecY - line.ShotY;
    const double dz = line.HasRecZ ? line.RecZ - line.ShotZ : 0.0;
    tables.Distance[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  tables.Tie[i] = t;
}

// Where a trace at position p lies among the points: the values come from point A, or from A
// and B with the factor F (value = V[A] + F * (V[B] - V[A])).
struct GeometryPointPair {
  int32_t A = 1, B = 1;
  double F = 0;
  bool NearPoint = false;  // on a point or within half a trace increment of one
};

// `left` is the last point at or before p (0 when none), kept from the previous trace so that
// traces in distance order walk the points once.
GeometryPointPair LocateGeometryPosition(const std::vector<double>& d, int32_t count, double p, double halfIncrement,
                                         int32_t& left) {
  while (left < count && d[static_cast<size_t>(left) + 1] <= p) ++left;
  while (left > 0 && d[static_cast<size_t>(left)] > p) --left;
  // Here left is the last point at or before p, so right is the first one after it, or 0 when p is
  // at or past the last point.
  const int32_t right = left < count ? left + 1 : 0;
  const double u = left > 0 ? p - d[static_cast<size_t>(left)] : 0.0;
  const double a = right > 0 ? d[static_cast<size_t>(right)] - p : 0.0;
  GeometryPointPair pair;
  // u is also 0 when there is no left point, hence the second condition.
  if (u == 0 && left > 0) {
    pair.A = left;
    pair.NearPoint = true;
  } else if (u > 0 && a > 0) {
    // Between two points: p = 12 between 10 and 20 gives u = 2, a = 8 and F = 0.2.
    pair = {left, right, u / (u + a), u < halfIncrement || a < halfIncrement};
  } else if (u == 0 && right > 0 && right < count) {
    // Before the first point the first two are extended backwards: with points at 10 and 20, p = 5
    // gives F = -0.5.
    const double span = d[static_cast<size_t>(right) + 1] - d[static_cast<size_t>(right)];
    pair = {right, right + 1, span != 0 ? -a / span : 0.0, a < halfIncrement};
  } else if (a == 0 && left > 1) {
    // Past the last point the last two are extended forwards: with points at 10 and 20, p = 25
    // gives F = 1.5.
    const double span = d[static_cast<size_t>(left)] - d[static_cast<size_t>(left) - 1];
    pair = {left - 1, left, span != 0 ? (span + u) / span : 0.0, u < halfIncrement};
  }
  return pair;
}

double BlendGeometryValue(const std::vector<double>& v, const GeometryPointPair& pair) {
  const double first = v[static_cast<size_t>(pair.A)];
  // On a point the value is taken over exactly, and B is not looked at.
  if (pair.F == 0) return first;
  return first + pair.F * (v[static_cast<size_t>(pair.B)] - first);
}

}  // namespace

void GeometryPointTable::Add(double distance, double shotX, double shotY, double shotZ, double recX, double recY,
                             double recZ) {
  Distance.push_back(distance);
  ShotX.push_back(shotX);
  ShotY.push_back(shotY);
  ShotZ.push_back(shotZ);
  RecX.push_back(recX);
  RecY.push_back(recY);
  RecZ.push_back(recZ);
}

// The search index is kept across the loop, and one point pair serves every column of a trace, so
// its coordinates and distance stay consistent.
void InterpolateGeometryOntoTraces(const GeometryPointTable& points, bool hasZ, double profileStart,
                                   double traceIncrement, TraceUpdateTables& tables) {
  const int32_t count = points.Count();
  if (count < 2) return;
  const double halfIncrement = traceIncrement / 2;
  int32_t left = 0;
  for (int32_t i = 1; i <= tables.NumberOfTraces; ++i) {
    const double p = profileStart + (i - 1) * traceIncrement;
    const GeometryPointPair pair = LocateGeometryPosition(points.Distance, count, p, halfIncrement, left);
    const auto k = static_cast<size_t>(i);
    tables.Distance[k] = BlendGeometryValue(points.Distance, pair);
    tables.ShotX[k] = BlendGeometryValue(points.ShotX, pair);
    tables.ShotY[k] = BlendGeometryValue(points.ShotY, pair);
    tables.RecX[k] = BlendGeometryValue(points.RecX, pair);
    tables.RecY[k] = BlendGeometryValue(points.RecY, pair);
    if (hasZ) {
      tables.ShotZ[k] = BlendGeometryValue(points.ShotZ, pair);
      tables.RecZ[k] = BlendGeometryValue(points.RecZ, pair);
    }
    tables.Tie[k] = pair.NearPoint ? i : 0;
  }
}

void UpdateTraceHeadersFromGeometryFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                        bool writeHeaders, bool tieTraces) {
  // Set up front so that each early return reports failure.
  failed = true;
  ImportNumberReader reader;
  if (!OpenGeometryFile(dataFile, sourceFile, reader)) return;
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const bool allZero = AllGeometryDistancesZero(reader);
  // The CMP route writes no tables, so it asks for none.
  TraceUpdateTables tables(writeHeaders ? traces : 0);
  GeometryLine line;
  // Lines that name no trace also use up one of the allowed reads.
  for (int32_t n = 0; n < traces && !reader.AtEnd(); ++n) {
    ReadGeometryLine(reader, line);
    const int32_t t = GeometryNamedTrace(line.TraceNumber);
    if (t == 0) continue;
    if (!writeHeaders) {
      // The CMP route needs a receiver y in the line, whereas the table route accepts the shot
      // position in its place.
      if (line.HasRecY) StoreGeometryInCmpArrays(line, t);
    } else {
      StoreGeometryInTables(line, t, allZero, tables);
    }
  }
  if (!writeHeaders) {
    failed = false;
    return;
  }
  RewriteTraceHeaders(failed, dataFile, tables, tieTraces, ScratchNameUse::StoreInOutputFileName);
  // Works on the rewritten file, so it must follow a successful rewrite.
  if (tieTraces && !failed) InterpolateTiedTraces(failed, dataFile);
}

void UpdateTraceHeadersFromGeometryFileInterpolated(bool& failed, const std::string& dataFile,
                                                    const std::string& sourceFile) {
  failed = true;
  ImportNumberReader reader;
  if (!OpenGeometryFile(dataFile, sourceFile, reader)) return;
  if (AllGeometryDistancesZero(reader)) {
    platform::ShowError("all distancies within ASCII-file are 0");
    return;
  }
  GeometryPointTable points;
  GeometryLine line;
  bool hasZ = false;
  while (!reader.AtEnd()) {
    ReadGeometryLine(reader, line);
    hasZ = line.HasRecZ;
    // The low start value admits a first point with a negative distance. Distances 0, 1, 1, 3 keep
    // 0, 1 and 3, and this strict increase keeps the spans used as divisors above zero.
    const double last = points.Count() > 0 ? points.Distance.back() : -1e20;
    if (line.Distance > last && points.Count() < MaxGeometryPoints) {
      points.Add(line.Distance, line.ShotX, line.ShotY, line.HasRecZ ? line.ShotZ : 0.0, line.RecX, line.RecY,
                 line.HasRecZ ? line.RecZ : 0.0);
    }
  }
  // Interpolation and extrapolation both need a pair of points.
  if (points.Count() < 2) {
    platform::ShowError("number of lines within geometry file must be grreater than 1");
    return;
  }
  TraceUpdateTables tables(shell::FileHeader.NumberOfTraces);
  InterpolateGeometryOntoTraces(points, hasZ, shell::FileHeader.ProfileStart, shell::FileHeader.TraceIncrement, tables);
  RewriteTraceHeaders(failed, dataFile, tables, false, ScratchNameUse::StoreInOutputFileName);
}

}  // namespace headerimport
