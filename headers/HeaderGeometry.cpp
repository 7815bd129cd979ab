/*
 * Sets the profile axes, the start and end coordinates and the shot values in the shared
 * FileHeader, from the data type or from the current trace header. The coordinate update works
 * trace by trace: mode 1 sets the ranges and the other calls only widen them, so the first trace
 * has to come first.
 */
#include "headers/HeaderGeometry.h"

#include <algorithm>

#include "headers/IoState.h"
#include "shell/profile/ProfileState.h"

namespace io {

void SetHeaderGeometryForDataType(bool setShot) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  switch (h.DataType) {
    case 5:
    case 6:
      h.ProfileDirection = "Y";
      h.ProfileConstant = "X";
      h.XEnd = h.XStart;
      if (h.DataType == 6) h.ZEnd = 0;
      break;
    case 7:
      h.ProfileDirection = "Z";
      h.ProfileConstant = "X";
      h.XEnd = h.XStart;
      break;
    default:
      h.ProfileDirection = "X";
      h.ProfileConstant = "Y";
      h.YEnd = h.YStart;
      break;
  }
  // Read after the switch, so type 6 gets a shot offset of 0 from the ZEnd cleared there.
  if (setShot) {
    const bool boreholeXyz = h.DataType == 7;
    h.ShotPosition = static_cast<float>(boreholeXyz ? h.YStart : h.ZStart);
    h.ShotOffset = static_cast<float>(boreholeXyz ? h.YEnd : h.ZEnd);
  }
  if (ImportConversion.ConversionSequence != "several lines" || h.NumberOfTraces <= 1) return;
  double start = 0;
  double end = 0;
  switch (h.DataType) {
    case 1: start = h.XStart, end = h.XEnd; break;
    case 5:
    case 6: start = h.YStart, end = h.YEnd; break;
    case 7: start = h.ZStart, end = h.ZEnd; break;
    default: return;
  }
  // n traces span n - 1 intervals: 101 traces from 0 to 50 give 50 / 100 = 0.5. A line with equal
  // ends or a backward run keeps its increment.
  if (end > start) h.TraceIncrement = static_cast<float>((end - start) / (h.NumberOfTraces - 1));
}

void SetSingleShotHeaderGeometry(bool setIncrement) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  // Has to come before XStart is set to 1, or that 1 would become the increment.
  if (setIncrement) h.TraceIncrement = static_cast<float>(h.XStart);
  h.XStart = 1;
  h.XEnd = 2;
  h.YStart = h.YEnd = 0;
  h.ZStart = h.ZEnd = 0;
  if (setIncrement) h.ShotPosition = h.ShotOffset = 0;
}

void UpdateHeaderCoordinatesFromTrace(int32_t mode) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceHeader& trace = shell::Traces.TraceHeader;
  if (mode == 1) {
    h.ZStart = trace.ShotX;
    h.ZEnd = trace.ShotY;
    h.ShotPosition = static_cast<float>(trace.ShotX);
    h.ShotOffset = static_cast<float>(trace.ShotY);
    h.XStart = h.XEnd = trace.RecX;
    h.YStart = h.YEnd = trace.RecY;
    return;
  }
  h.XStart = std::min(h.XStart, trace.RecX);
  h.XEnd = std::max(h.XEnd, trace.RecX);
  h.YStart = std::min(h.YStart, trace.RecY);
  h.YEnd = std::max(h.YEnd, trace.RecY);
}

}  // namespace io
