/*
 * Computes trace positions from the start, end and increment values of the shared file header and
 * puts them into the trace headers of a profile. UpdateTraceHeaders loads that header first,
 * because the calculation and the trace loop both read it. It then fills the tables for all
 * traces, and only after that starts the rewrite.
 */
#include "io/headerimport/FileHeaderCoordinates.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "io/headerimport/TraceHeaderUpdate.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"

namespace headerimport {
namespace {

char FirstLetter(std::string_view text) {
  // An empty text gives a character that matches no axis. The cast is needed because toupper is
  // undefined for negative char values.
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

}  // namespace

void CalcTraceCoordsFromFileHeader(int32_t traceNo, int32_t lineNo, double& x, double& y, double& distance) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const char d = FirstLetter(h.ProfileDirection);
  const char c = FirstLetter(h.ProfileConstant);
  if (d != 'X' && d != 'Y' && c != 'X' && c != 'Y') return;
  const double traceSteps = static_cast<double>(traceNo - 1) * h.TraceIncrement;
  const double lineSteps = static_cast<double>(std::max(lineNo, 1) - 1) * h.LineIncrement;
  const bool alongY = d == 'Y';
  const bool acrossZ = !alongY && c == 'Z' && h.DataType == 4;
  const double alongStart = alongY ? h.YStart : h.XStart;
  const double alongEnd = alongY ? h.YEnd : h.XEnd;
  const double acrossStart = alongY ? h.XStart : (acrossZ ? h.ZStart : h.YStart);
  const double acrossEnd = alongY ? h.XEnd : (acrossZ ? h.ZEnd : h.YEnd);
  const double alongExtent = alongEnd - alongStart;
  const double acrossExtent = acrossEnd - acrossStart;
  double along = alongStart;
  double across = acrossStart;
  if (alongExtent == 0) {
    across += traceSteps;
  } else if (acrossExtent == 0) {
    along += traceSteps;
    across += lineSteps;
  } else {
    // On an oblique line the step is split over both axes and the line number has no effect. With
    // extents 3 along and 4 across, an increment of 1 and trace 6, the 5 steps move the trace 3
    // along and 4 across.
    const double angle = shell::ArcTanFullCircle(acrossExtent, alongExtent);
    along += traceSteps * std::cos(angle);
    across += traceSteps * std::sin(angle);
  }
  x = alongY ? across : along;
  y = alongY ? along : across;
  distance = (d == 'X' ? h.XStart : d == 'Y' ? h.YStart : h.ZStart) + traceSteps;
}

void UpdateTraceHeaders(const std::string& dataFile, const std::string& /*updateType*/, bool& failed) {
  failed = true;
  if (!OpenTargetProfile(dataFile)) return;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool singleShots = h.DataType == 1 || h.DataType == 2;
  const bool alongX = FirstLetter(h.ProfileDirection) == 'X';
  const bool shotFromHeader = (singleShots && alongX) || h.DataType == 5 || h.DataType == 6;
  TraceUpdateTables tables(h.NumberOfTraces);
  for (int32_t n = 1; n <= h.NumberOfTraces; ++n) {
    // Zeroed for each trace because the calculation leaves its outputs untouched when neither
    // header letter is X or Y; such a trace then gets position and distance 0.
    double x = 0;
    double y = 0;
    double distance = 0;
    CalcTraceCoordsFromFileHeader(n, 1, x, y, distance);
    double recX = x, recY = y;
    double shotX = x, shotY = y;
    if (singleShots && !alongX) {
      shotX = h.ShotOffset, shotY = h.ShotPosition;
      recX = y, recY = x;
    } else if (shotFromHeader) {
      // The shot is the same for all traces here; only the receiver moves along the line.
      shotX = h.ShotPosition, shotY = h.ShotOffset;
    } else if (FirstLetter(h.ProfileDirection) == 'Y') {
      shotY += h.SRDistance;
    } else {
      shotX += h.SRDistance;
    }
    const auto i = static_cast<size_t>(n);
    tables.Distance[i] = distance;
    tables.ShotX[i] = shotX;
    tables.ShotY[i] = shotY;
    tables.RecX[i] = recX;
    tables.RecY[i] = recY;
  }
  RewriteTraceHeaders(failed, dataFile, tables, false, ScratchNameUse::StoreInOutputFileName);
}

}  // namespace headerimport
