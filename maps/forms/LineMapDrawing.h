#pragma once
// The drawing of the line map on any canvas (the window's picture, a printer page): the axes,
// the lines of the line table as segments with end crosses or as tracks of their trace-header
// coordinates with file names, the shot/receiver geometry of the CMP arrays, the map picks and
// the crosses of an x/y point file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maps/forms/LineMapView.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

namespace maps {

class LineTraceCache;
struct LineTableRow;

// What the drawing reads of the window's controls and of its opener.
struct LineMapDrawOptions {
  int32_t ChoiceMode = 0;
  int32_t PrimaryLineCount = 1;
  // Axis letters of the plane ("X", "Y", "Z").
  std::string Direction1 = "X", Direction2 = "Y";
  bool ProfileLinePanelVisible = false;
  bool ProfileLinePanel2Visible = false;
  bool UseLayerShowColors = false;         // "use layershow colors": line i in layer-show colour i
  bool UseTraceHeaderCoordinates = false;  // "use traceh.coord.": tracks in place of segments
  bool UseZ = false;                       // z in place of y (with the profile panel shown)
  bool UseLineparts = false;               // no segment across a change of ensemble number
  bool ShowAllCoordinates = false;         // every trace of a track, not about 1000
  bool ViewAsPoints = false;               // a plus per track point
  bool ShowFilenames = false;              // names of the chosen lines (mode 1)
  bool ProfileLineShowFilenames = false;   // names of the shown profiles (mode 3)
  bool ShowOtherLinesDown = false;         // "other lines" is down (mode 3: the other shown profiles blue)
  bool CrossholeMode = false;
  bool ShowPicks = false;
  bool PickInterpolation = false;          // picks of one code joined in place of crosses
  bool PicksByCode = false;                // picks in the layer-show colour of their code
  bool ShowXYData = false;
  std::string XYDataFileName;
  bool ManualScaling = false;              // "manual scaling" of the coordinates scaling box
  // Room of the y-axis labels and title left of the drawing area in pixels, when it is less than
  // the left margin (a print, whose margin also holds the page border); 0: the margin.
  int32_t AxisRoomLeft = 0;
  // The profiles of the opener's display slots (mode 3 colours the lines by them).
  std::array<std::string, 5> DataFileNames{};
  int32_t DataSlotCount = 0;
};

struct LineMapDrawResult {
  bool Completed = true;            // false: a data file could not be opened, the drawing stopped
  std::string UnopenableDataFile;   // the file that stopped it
  bool ZeroCoordinatesFound = false;  // a track point lay at receiver x = 0 and y = 0
};

// Draws the map of `view` (its units per pixel are computed here) with the rows of the line
// table and `mapPicks` (the first `mapPickCount` entries).
LineMapDrawResult DrawLineMap(platform::Canvas& canvas, LineMapView& view, const LineMapDrawOptions& options,
                              const std::vector<LineTableRow>& rows, LineTraceCache& cache,
                              const picks::TotalLineGraphRecord& mapPicks, int32_t mapPickCount);

// The current position: a filled circle of `size` pixels around the pixel of (x, y) in `color`
// (the pixel alone for size 0). Nothing while either units per pixel is not positive.
void DrawPositionMark(platform::Canvas& canvas, const LineMapView& view, double x, double y, platform::Color color,
                      int32_t size);

// The 2D window's current picks: a circle of half the width of "*" in the symbol font around each
// pick's receiver pixel, pen `width` pixels wide and pen and brush in `color`; with `byCode` the
// pen takes the layer-show colour of each pick's code. Nothing while either units per pixel is
// not positive.
void DrawCurrentPicks(platform::Canvas& canvas, const LineMapView& view, const picks::TotalLineGraphRecord& picks,
                      int32_t count, platform::Color color, int32_t width, bool byCode);

// The layer-show colour of entry `index` (1-based); indices above 100 repeat the table.
platform::Color LayerShowColorOf(int32_t index);

}  // namespace maps
