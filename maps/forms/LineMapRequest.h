#pragma once
// What a window passes when it opens the line map: who asks (which decides the map's mode),
// what the map reads of the opener, and the opener's own hooks for the hand-back of the chosen
// lines and for what closing the map releases. The map reads nothing of its openers beyond it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headers {
class TraceHeaderTable;
}

namespace maps {

// The trace-header table's interpolation of its rows by two clicks on the map: the table, and
// its start flag (set: the next click takes the start row) and start row.
struct TraceHeaderRowInterpolation {
  headers::TraceHeaderTable* Table = nullptr;
  bool* StartPending = nullptr;
  int32_t* StartRow = nullptr;
};

enum class LineMapOpener {
  Window,                  // the map's own show event: only the common steps
  DataAnalysis,            // the 2D window: "interactive 2D-line choice" (mode 1)
  ThreeDAnalysis,          // the 3D window: its 2D lines (mode 2)
  ProfileLine,             // the 2D window's "profile line" (mode 3)
  FixedArrayProfileLine,   // the fixed-array window's "profile line" (mode 3)
  ThreeDPickProjection,    // the 3D window's pick projection (mode 4)
  CompleteGeometry,        // the 2D window's "view geometry" (mode 5)
  TravelTimePicks,         // the travel-time window's "showxyprojection" (mode 6)
  TraceHeaderTable,        // the trace-header table's "view rec. geometry " (mode 7)
  ThreeDLinesGenerate,     // the 3D window's lines for the 3D generation (mode 8)
};

struct LineMapRequest {
  LineMapOpener Opener = LineMapOpener::Window;

  // Of the 3D window: its chosen 2D lines (mode 2), the lines and folder of the 3D generation
  // and whether it sorts by trace-header coordinates (mode 8), its axis range (mode 4) and
  // whether its picks are coloured by code (mode 4).
  std::vector<std::string> Lines3DFileNames;
  std::vector<std::string> GenerationLines;
  std::string Generation3DFolder;
  bool GenerationUsesTraceHeaderCoordinates = false;
  double View3DXStart = 0, View3DXEnd = 0, View3DYStart = 0, View3DYEnd = 0;
  bool UsePickCode = false;
  // Of the fixed-array window: the data files of its lines (mode 3).
  std::vector<std::string> FixedArrayLineFiles;

  // The hand-back of the chosen lines (modes 1 and 2): the opener's load with the map as sender.
  // In mode 1 the map has written DataFileNames before; in mode 2 the opener takes `chosen` (also
  // an empty choice) into its own list and loads when it holds a line.
  std::function<void(const std::vector<std::string>& chosen)> LoadChosenLines;
  // Mode 7, of the trace-header table: its grid shows row `row` at the top; its interpolation by
  // clicks (no table unless its "interpolate" is down with "all coordinates" checked); and, after
  // the second click, "interpolate" raised, the geometry shown again and the table marked changed.
  std::function<void(int32_t row)> ShowTraceRowAtTop;
  std::function<TraceHeaderRowInterpolation()> RowInterpolation;
  std::function<void()> RowInterpolationDone;

  // Closing the map: the opener unticks or raises the control that asked for it.
  std::function<void()> Closed;
};

}  // namespace maps
