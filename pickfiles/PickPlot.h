#pragma once
// Drawing a pick set over the section of an interactive window: crosses, dashes or a line in
// the pick colour, the colour of other codes or the layer-show colour of each code, with code
// labels and the differences of pick pairs; erasing picks and redrawing a whole set.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "pickfiles/PickMarks.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace picks {

// One view of the 2D window while it shows the picks of several lines (its 3D picks): where its
// picture is, how it shows its section and which line it shows.
struct ThreeDPickView {
  platform::Picture* Image = nullptr;      // nothing is drawn into a view without a picture
  platform::Picture* ImageWork = nullptr;  // the same without picks
  PickWindowView View;
  int32_t Slot = 1;      // the view's display slot, whose plot state a header read refreshes
  std::string DataFile;  // the line shown (the exact binning reads its trace headers)
  // Receiver positions of the first and the last trace the section plot read, and the
  // distance of that first trace.
  double StartX = 0;
  double StartY = 0;
  double EndX = 0;
  double EndY = 0;
  double StartDistance = 0;
};

// How the 3D picks find the views they belong to.
enum class ThreeDPickBinning : int32_t { Approximate = 0, Exact = 1 };

// The 3D picks of the 2D window: the set holds picks of many lines, and each view draws those
// that lie near its line.
struct ThreeDPickDisplay {
  std::array<ThreeDPickView, 5> Views{};  // views 1..ViewCount (entry 0 unused)
  int32_t ViewCount = 1;
  int32_t Window = 1;  // the view the drawing is asked for
  ThreeDPickBinning Binning = ThreeDPickBinning::Approximate;
  // "approximate": a pick belongs to a view when its receiver lies within Bin * BinUnit of the
  // view's line (BinUnit: the receiver spacing of view 1's line).
  double Bin = 0;
  double BinUnit = 0;
  // "exact": within BinExact * 0.5 * trace increment of a receiver of the view's line.
  double BinExact = 0;
  // The remove or change edit mode is chosen: a drawing for any view collects.
  bool RemoveOrChange = false;
};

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
  // While the 2D window shows 3D picks: the drawing collects the picks of each view's line
  // and draws them there (DrawThreeDPicks) instead of drawing the set into the image given.
  std::shared_ptr<const ThreeDPickDisplay> ThreeDPicks;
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
// while a scale is not positive or Last < First. With the style's 3D picks the call draws
// through DrawThreeDPicks when it is for view 1, for a single entry or in the remove or change
// mode, and draws nothing otherwise.
void PlotPicks(platform::Picture& image, platform::Picture& imageWork, const PickWindowView& view,
               const PickPlotStyle& style, const PickPlotRequest& request, int32_t count, TotalLineGraphRecord& picks);

// The time, depth and (withDistance) distance differences of a pick pair in the number font,
// centred above the second pick at (x, y); the symbol font is current afterwards.
void DrawPickDifferences(platform::Canvas& canvas, int x, int y, const PickWindowView& view,
                         const LineGraphValueRecord& reference, const LineGraphValueRecord& pick, bool withDistance);

// The 3D picks of the entries `request` names, drawn into the views of `display` with `style`
// (whose own 3D picks are not read). When the whole set is drawn every ProfileNumber is first
// cleared.
// "approximate": views 1..ViewCount (each drawing its own collection); a pick whose receiver
// projected onto a view's line lies within the bin gets that view as ProfileNumber and is drawn
// there at its distance along the line from the line's first receiver.
// "exact", a single drawing (RedrawAll off): the asking view alone takes every entry, as it is.
// "exact" with RedrawAll: for each view (views 2..4 only when the whole set is drawn) the
// nearest trace of its line within the exact bin gives a pick that view as ProfileNumber and
// that trace's distance; the view redraws only such picks, and the set keeps the last view's
// number and distance of each pick (picks of no view stay in it).
void DrawThreeDPicks(const ThreeDPickDisplay& display, const PickPlotStyle& style, const PickPlotRequest& request,
                     int32_t count, TotalLineGraphRecord& picks);

}  // namespace picks
