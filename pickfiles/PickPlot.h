#pragma once
// Drawing a pick set over the section of an interactive window: crosses, dashes or a line in
// the pick colour, the colour of other codes or the layer-show colour of each code, with code
// labels and the differences of pick pairs; erasing picks and redrawing a whole set.
#include <array>
#include <cstdint>

#include "pickfiles/PickMarks.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace picks {

// What the drawing takes from the window besides its geometry. The global settings (pick
// symbols, every n-th pick, pick codes and the colours of secondary and inactive picks, the
// layer-show colours, fonts and number widths) and the pick code of PickSets are read where
// they live.
struct PickPlotStyle {
  platform::Color PickColor = platform::clRed;          // colour of the window's actual picks
  platform::Color BackgroundColor = platform::clWhite;  // erasing draws the marks in it
  bool UseLayerShowColors = false;          // "use layershow-col.": other codes in their layer colour
  bool SecPicksUseLayerShowColors = false;  // secondary picks in the layer colours of their codes
  bool PickCodeTransparent = false;         // code labels without a background box
  bool ShowPickCode = false;                // each pick labelled with its code
  bool ShowPickDifferences = false;         // difference picking: label each pair's differences
  bool UsePickDiffDistance = false;         // "keep distance": the second pick keeps its position
  // A range of picks is drawn as each of its picks alone would be: "line" symbols as dashes.
  bool SeparateMarks = false;
  // The bands of the cross-hair cursor (horizontal and vertical); a point inside right and
  // bottom edges excluded lies in a band.
  std::array<platform::Rect, 2> CrossHairBands{};
};

// Which entries of a pick set PlotPicks draws, and how.
struct PickPlotRequest {
  int32_t First = 1;  // entries First..Last (limited to 1..count)
  int32_t Last = 0;
  // Joins the picks whatever the symbols say.
  bool LineMode = false;
  // Lengthens such a line from the left plot edge to the first pick and from the pick whose
  // index is the count of the edit-point table to the picture's right edge (bottom edge when
  // rotated).
  bool ExtendToEdges = false;
  bool RedrawAll = false;  // first copies the section without picks onto the image
  bool Erase = false;      // draws in the background colour
  bool Secondary = false;  // draws in the secondary-pick colour
  // Draws only picks inside the cross-hair bands (all of them in difference picking).
  bool CrossHairOnly = false;
};

// Draws the entries `request` names of `picks` (count entries) into `image` as the global
// settings' pick symbols say ("* sym" crosses, "- sym" dashes, "line" joined by lines when more
// than one entry is drawn, unless the style keeps the marks separate), only every
// PickDisplayStep-th entry index, only inside the plot area. `imageWork` holds the section
// without picks. In difference picking, unless the style keeps distances, every even entry
// takes the distance and coordinates of the entry before it (the set changes). While the window
// shows its traces in CMP order (PickSets.CMPTraceOrder) a pick lies at its displayed trace,
// with the time never flipped, and picks of traces not shown are left out. Nothing is drawn
// while a scale is not positive or Last < First.
void PlotPicks(platform::Picture& image, platform::Picture& imageWork, const PickWindowView& view,
               const PickPlotStyle& style, const PickPlotRequest& request, int32_t count, TotalLineGraphRecord& picks);

// The time, depth and (withDistance) distance differences of a pick pair in the number font,
// centred above the second pick at (x, y); the symbol font is current afterwards.
void DrawPickDifferences(platform::Canvas& canvas, int x, int y, const PickWindowView& view,
                         const LineGraphValueRecord& reference, const LineGraphValueRecord& pick, bool withDistance);

}  // namespace picks
