/*
 * Turns layer records into line pieces first and draws them later. DrawLayerShowColumn is called
 * record by record with the same trail, which carries the last column and rows from one call to
 * the next and collects pieces and legend texts. DrawLayerShowLines draws and empties the
 * collected pieces but keeps the last points, so a walk can continue after it. DrawLayerShowLegend
 * needs the texts and so belongs after the walk.
 */
#include "plot/LayerShowColumns.h"

#include <cmath>
#include <cstdlib>

#include "shell/state/ShellState.h"

namespace plot {

int32_t LayerShowRows::Row(double value) const {
  // With Top 50, ValueMin 0 and ValuePerPixel 0.5, the value 10 gives row 70. ValuePerPixel must
  // not be 0.
  return Top + static_cast<int32_t>(std::nearbyint((value - ValueMin) / ValuePerPixel));
}

void DrawLayerShowColumn(LayerShowTrail& trail, const picks::LayerShowRecord& record, int32_t column, float position,
                         const LayerShowColumnStyle& style, const picks::ConstructionChangeTable& table) {
  const shell::LayerShowTables& tables = shell::LayerShow;
  const int32_t last = trail.LastColumn;
  const int32_t step = column - last;
  // The first record counts its step from column 0. Walking up pixel by pixel, the sum therefore
  // equals the column: columns 16 and 17 have phases 4 and 5 and are gaps, and 18 draws again.
  trail.ColumnsWalked += std::abs(step);
  const int64_t dashPhase = trail.ColumnsWalked % 6;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(picks::LayerShowLayers); ++k) {
    const picks::LayerEntry& entry = record.Layers[k];
    const float t = entry.Time;
    const float d = entry.Depth;
    if (style.TimeLines && t != 0) {
      trail.TimePresent[k] = true;
      const int32_t row = style.TimeRows.Row(t);
      // Column 0 and rows of 0 or less mean "no previous point", so no piece can start from them.
      if (last > 0 && trail.LastTimeRow[k] > 0) trail.TimePieces[k].push_back({{last, trail.LastTimeRow[k]}, {column, row}});
      // Remembered even when no piece was added, so that the next record can start a line here.
      trail.LastTimeRow[k] = row;
    } else {
      trail.LastTimeRow[k] = 0;
    }
    if (style.DepthLines && d != 0) {
      const int32_t row = style.DepthRows.Row(d);
      const bool dashed = tables.LayerDashFlags[k] != 0;
      const bool gap = dashed && style.DashSteps && std::abs(step) < 7 && (dashPhase == 4 || dashPhase == 5);
      const int32_t lastRow = trail.LastDepthRow[k];
      if (last > 0 && lastRow > 0 && !gap && row < style.DepthRowLimit && lastRow < style.DepthRowLimit)
        trail.DepthPieces[k].push_back({{last, lastRow}, {column, row}});
      // Also updated in a gap, so the next piece starts at the gap's end instead of bridging it.
      trail.LastDepthRow[k] = row;
    } else {
      trail.LastDepthRow[k] = 0;
    }
    // A time earns the layer its legend text even with the time lines switched off, while a depth
    // counts only when depth lines are drawn.
    if (t != 0 || (d != 0 && style.DepthLines))
      picks::GetConstructionChangeText(static_cast<int32_t>(k), position, trail.LegendText[k], table);
  }
  trail.LastColumn = column;
}

void DrawLayerShowLines(LayerShowTrail& trail, const LayerShowColumnStyle& style) {
  const shell::LayerShowTables& tables = shell::LayerShow;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(picks::LayerShowLayers); ++k) {
    // Without a canvas the pieces stay collected; once drawn they are cleared, so that a later
    // call does not draw them twice.
    if (style.TimeCanvas != nullptr && !trail.TimePieces[k].empty()) {
      platform::Canvas& canvas = *style.TimeCanvas;
      canvas.pen = {style.UseColors ? tables.LayerShowColors[k] : style.PlainColor, style.ThickLineWidth,
                    platform::PenStyle::Solid};
      canvas.Segments(trail.TimePieces[k]);
      trail.TimePieces[k].clear();
    }
    if (style.DepthCanvas != nullptr && !trail.DepthPieces[k].empty()) {
      platform::Canvas& canvas = *style.DepthCanvas;
      canvas.pen = {style.DepthInBlack ? platform::clBlack : tables.LayerShowColors[k],
                    (tables.LayerThickFlags[k] != 0 ? style.ThickLineWidth : 1) * style.DepthPenFactor,
                    tables.LayerDashFlags[k] != 0 ? style.DashStyle : platform::PenStyle::Solid};
      canvas.Segments(trail.DepthPieces[k]);
      trail.DepthPieces[k].clear();
      // Only the style is reset, so later drawing on this canvas is not dashed; colour and width
      // stay as set here.
      canvas.pen.style = platform::PenStyle::Solid;
    }
  }
}

LayerShowLegendPlace LayerShowLegendOrigin(int32_t legendPosition, int32_t left, int32_t aboveTop, int32_t top,
                                           int32_t bottom, int32_t textHeight, int32_t rows) {
  switch (legendPosition) {
    case 1: return {left + 10, top + 2};
    // With bottom 400, 3 rows and a text height of 12 the legend starts at 364. The block ends at
    // the bottom only if `rows` is the number of rows really drawn, as LayerShowLegendRows gives
    // it.
    case 2: return {left + 10, bottom - rows * textHeight};
    default: return {left + 5, aboveTop};
  }
}

int32_t LayerShowLegendRows(int32_t legendRows) { return legendRows < 1 ? 3 : legendRows; }

void DrawLayerShowLegend(platform::Canvas& canvas, const LayerShowTrail& trail, const std::string& prefix,
                         const LayerShowLegendPlace& origin, int32_t legendSize, int32_t legendRows) {
  if (prefix.empty()) return;
  const int32_t h = canvas.TextHeight("X");
  const int32_t columnWidth = legendSize * canvas.TextWidth("X");
  const int32_t rows = LayerShowLegendRows(legendRows);
  canvas.brush.style = platform::BrushStyle::Clear;
  int32_t n = 0;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(picks::LayerShowLayers) && n < 100; ++k) {
    const std::string& text = trail.LegendText[k];
    if (text.empty()) continue;
    // Entries are numbered by n, not by layer, so layers without text leave no holes. With 3 rows,
    // entry 4 stands in column 1, row 1.
    const int32_t x = origin.Left + (n / rows) * columnWidth;
    const int32_t y = origin.Top + (n % rows) * h;
    const std::string name = prefix + std::to_string(k);
    canvas.font.color = shell::LayerShow.LayerShowColors[k];
    canvas.TextOut(x, y, name);
    canvas.font.color = platform::clBlack;
    canvas.TextOut(x + canvas.TextWidth(name) + 10, y, text);
    ++n;
  }
  canvas.brush.style = platform::BrushStyle::Solid;
}

}  // namespace plot
