/*
 * Works out where a trace lies from the geometry in shell::FileHeader, either on a straight
 * profile, in a block of parallel lines or on a circle. The straight case first picks the along
 * and across axes, then steps by the trace increment and finally maps both back to x and y.
 * Besides its output arguments it sets ScanDirection in the shared trace header.
 */
#include "headers/imports/FileHeaderCoordinates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>

#include "shell/numeric/GeometryRoutines.h"
#include "shell/profile/ProfileState.h"

namespace headerimport {

char ProfileLetter(std::string_view text) {
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

void CalcTraceCoordsFromFileHeader(int32_t traceNo, int32_t lineNo, double& x, double& y, double& distance,
                                   bool mode3D) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const char d = ProfileLetter(h.ProfileDirection);
  const char c = ProfileLetter(h.ProfileConstant);
  if (d != 'X' && d != 'Y' && c != 'X' && c != 'Y') return;
  // Set only after the direction check, so a rejected call also leaves the previous ScanDirection
  // in place.
  shell::Traces.TraceHeader.ScanDirection = d == 'X' ? 1 : d == 'Y' ? 2 : 0;
  const double traceSteps = static_cast<double>(traceNo - 1) * h.TraceIncrement;
  const double lineSteps = static_cast<double>(std::max(lineNo, 1) - 1) * h.LineIncrement;
  distance = (d == 'X' ? h.XStart : d == 'Y' ? h.YStart : h.ZStart) + traceSteps;
  if (mode3D) {
    x = h.XStart + (d == 'X' ? traceSteps : lineSteps);
    y = h.YStart + (d == 'X' ? lineSteps : traceSteps);
    return;
  }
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
  // Tested first, so a profile whose start equals its end also lands here and its traces advance
  // across.
  if (alongExtent == 0) {
    across += traceSteps;
  } else if (acrossExtent == 0) {
    along += traceSteps;
    across += lineSteps;
  } else {
    // With extents 30 along and 40 across, 5 units of trace steps move 3 along and 4 across.
    const double angle = shell::ArcTanFullCircle(acrossExtent, alongExtent);
    along += traceSteps * std::cos(angle);
    across += traceSteps * std::sin(angle);
  }
  x = alongY ? across : along;
  y = alongY ? along : across;
}

void CalcCircleTraceCoords(int32_t traceNo, int32_t traceCount, double& x, double& y, double& distance, float radius,
                           float xMid, float yMid) {
  // Trace 1 of 4 gets a quarter turn and lies at (xMid + radius, yMid); the last trace lies
  // straight above the centre.
  const auto angle = static_cast<float>(traceNo * 2 * std::numbers::pi / traceCount);
  x = radius * std::sin(static_cast<double>(angle)) + xMid;
  y = radius * std::cos(static_cast<double>(angle)) + yMid;
  distance = static_cast<double>(traceNo - 1) * shell::FileHeader.TraceIncrement;
}

}  // namespace headerimport
