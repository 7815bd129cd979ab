// UpdateFileHeaderFromTraceHeaders (declared in FileHeaderCoordinates.h): the file header's
// geometry derived from the receiver and shot positions in the trace headers.
#include <algorithm>
#include <limits>

#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace headerimport {

// One pass over the trace headers collects the extremes along the line and the values of trace 1.
// The globals are changed only after that pass, then written in one go.
void UpdateFileHeaderFromTraceHeaders(const std::string& dataFile, bool& failed) {
  failed = true;
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  if (!OpenTargetProfile(dataFile)) return;
  shell::FileHeaderGlobals& g = shell::FileHeader;
  const bool alongY = g.DataType == 5 || g.DataType == 6;
  // Starting from the opposite limits lets the first trace set both extremes, even with negative
  // coordinates.
  double minimum = std::numeric_limits<double>::max();
  double maximum = std::numeric_limits<double>::lowest();
  double across = 0, shotX = 0, shotY = 0;
  int32_t read = 0;
  const bool opened = shell::ForEachTrace(dataFile, g.NumberOfTraces, [&](int32_t t) {
    const shell::TTraceHeader& h = shell::Traces.TraceHeader;
    const double along = alongY ? h.RecY : h.RecX;
    minimum = std::min(minimum, along);
    maximum = std::max(maximum, along);
    if (t == 1) across = alongY ? h.RecX : h.RecY, shotX = h.ShotX, shotY = h.ShotY;
    read = t;
  });
  // Leaving here keeps the geometry just read from the header and reports failure.
  if (!opened || read < 1) return;
  // A single trace has no spacing, so its increment stays 0.
  g.TraceIncrement = 0;
  if (alongY) {
    g.YStart = minimum, g.YEnd = maximum, g.XStart = across;
  } else {
    g.XStart = minimum, g.XEnd = maximum, g.YStart = across;
  }
  // ZStart and ZEnd take the shot x and y of trace 1, not elevations.
  g.ZStart = shotX, g.ZEnd = shotY;
  g.ShotPosition = static_cast<float>(shotX);
  g.ShotOffset = static_cast<float>(shotY);
  // 101 traces between 0 and 10 give 0.1; a line run towards smaller coordinates also gets a
  // positive increment.
  if (g.NumberOfTraces > 1) g.TraceIncrement = static_cast<float>((maximum - minimum) / (g.NumberOfTraces - 1));
  g.OutputHeaderFileName = g.HeaderFileName4;
  failed = !shell::WriteFileHeader(false);
}

}  // namespace headerimport
