#pragma once
// Drawing a layer show column by column, shared by the window's drawing and the print: each
// record drawn at its pixel column continues the boundary line of every layer over the profile
// (its times) and the depth line of every layer in the interpretation image, from the layer's
// last point. A layer missing at a record breaks its lines there, so a line needs a previous
// point. The legend lists the layers that carry a construction-change text.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "platform/Canvas.h"

namespace plot {

// Where the rows of one kind of line lie: row = Top + Round((value - ValueMin) / ValuePerPixel).
struct LayerShowRows {
  int32_t Top = 0;
  double ValueMin = 0;
  double ValuePerPixel = 1;
  int32_t Row(double value) const;
};

// How the lines of one column are drawn.
struct LayerShowColumnStyle {
  bool TimeLines = true;    // the boundary times over the profile
  bool DepthLines = true;   // the depths in the interpretation image
  LayerShowRows TimeRows;
  LayerShowRows DepthRows;
  platform::Canvas* TimeCanvas = nullptr;
  platform::Canvas* DepthCanvas = nullptr;
  bool UseColors = true;                          // time lines in the layer colours
  platform::Color PlainColor = platform::clBlack;  // else in this colour
  int32_t ThickLineWidth = 2;                     // time lines and thick layers
  int32_t DepthPenFactor = 1;                     // widens the depth lines (printer pixels)
  platform::PenStyle DashStyle = platform::PenStyle::Dash;  // the style of dashed layers
  // Dashed layers: a step shorter than 7 pixels is left out where the columns walked so far,
  // modulo 6, are 4 or 5 (4 pixels drawn, 2 left out).
  bool DashSteps = false;
  // Depth lines are drawn only while both ends lie above this row.
  int32_t DepthRowLimit = std::numeric_limits<int32_t>::max();
  bool DepthInBlack = false;  // depth lines black (over a fill drawn before)
};

// What the walk along the records remembers: the last column drawn, per layer the last rows of
// its two lines (0: none), whether its time was met, its legend text, and the pieces of its two
// lines not drawn yet.
struct LayerShowTrail {
  int32_t LastColumn = 0;
  int64_t ColumnsWalked = 0;  // the sum of the column steps, for dashed layers
  std::array<int32_t, picks::LayerShowLayers + 1> LastTimeRow{};
  std::array<int32_t, picks::LayerShowLayers + 1> LastDepthRow{};
  std::array<bool, picks::LayerShowLayers + 1> TimePresent{};
  std::array<std::string, picks::LayerShowLayers + 1> LegendText{};
  std::array<std::vector<platform::LineSegment>, picks::LayerShowLayers + 1> TimePieces{};
  std::array<std::vector<platform::LineSegment>, picks::LayerShowLayers + 1> DepthPieces{};
};

// Continues the lines of the 100 layers of `record` to pixel column `column` (the record lies at
// `position`) and makes the column the trail's last one. Legend texts come from `table`. The
// pieces are drawn by DrawLayerShowLines, each layer's in one go.
void DrawLayerShowColumn(LayerShowTrail& trail, const picks::LayerShowRecord& record, int32_t column, float position,
                         const LayerShowColumnStyle& style, const picks::ConstructionChangeTable& table);

// Draws the pieces of the layers' lines collected so far, layer after layer, in the layer's pen:
// the same pixels as each piece drawn from its start to its end on its own.
void DrawLayerShowLines(LayerShowTrail& trail, const LayerShowColumnStyle& style);

// Where the legend stands: entry n (from 0) at x = Left + (n / rows) * column width, y = Top +
// (n % rows) * text height.
struct LayerShowLegendPlace {
  int32_t Left = 0;
  int32_t Top = 0;
};

// The legend origin for legend position 0 "above image" (above the area, from aboveTop), 1
// "upper left" or 2 "lower left" (inside the area from top to bottom).
LayerShowLegendPlace LayerShowLegendOrigin(int32_t legendPosition, int32_t left, int32_t aboveTop, int32_t top,
                                           int32_t bottom, int32_t textHeight, int32_t rows);

// The legend rows drawn: legendRows, or 3 below 1.
int32_t LayerShowLegendRows(int32_t legendRows);

// The legend: for every layer with a text, the prefix and the layer number in the layer colour
// and the text in black 10 pixels right of it, on a clear background; at most 100 entries, in
// columns of `legendSize` characters' width and LayerShowLegendRows(legendRows) rows. Nothing
// without a prefix. The canvas font is the caller's; the brush is left solid.
void DrawLayerShowLegend(platform::Canvas& canvas, const LayerShowTrail& trail, const std::string& prefix,
                         const LayerShowLegendPlace& origin, int32_t legendSize, int32_t legendRows);

}  // namespace plot
