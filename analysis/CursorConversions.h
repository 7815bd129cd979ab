#pragma once
// Conversions between a pixel of a display window of the 2D data analysis window and the
// profile position it shows, from the geometry the last plot of the window left (shown ranges
// in AnalysisWindow.Win[n], units per pixel and margins in plot::PlotGlobals).
#include <cstdint>

namespace analysis {

// What the cursor read-out shows of one pixel.
struct CursorValues {
  double H = 0;  // horizontal axis value: distance, or time when rotated
  double V = 0;  // vertical axis value: time or depth, or distance when rotated
  double D = 0;  // plain distance
  double T = 0;  // plain time after the reduction-velocity correction
  double Z = 0;  // depth (elevation with the elevation axis)
  float A = 0;   // amplitude of the sample under the cursor
  double S = 0;  // header distance of the trace under the cursor
};

// How the window shows the pixel's window: window 2 shows the layer-show image (its vertical
// value is measured from CursorReadOut.LayerShowMarginTop), and whether an amplitude is to be
// read at all (one of the read-outs that need it is switched on).
struct CursorContext {
  bool LayerShowInWindow2 = false;
  bool ReadAmplitude = false;
  // Window 1 shows CMP-sorted ensembles: its horizontal value is the sorting number chosen
  // (0 CMP, 1 shot, 2 receiver, 3 offset) and the second value that of the second axis (the
  // same, 4 the field record; another choice keeps the header distance).
  bool CMPDisplay = false;
  int32_t CMPSorting = 0;
  int32_t CMPSecondAxis = -1;
};

// The values under pixel (x, y) of window n (1..4); in the CMP display of window 1 the trace under
// the cursor is the one whose header distance is nearest, and no reduction or elevation applies. Makes the header of slot n current when the
// cursor moved into another window or an amplitude is read, and sets the trace and sample
// under the cursor (CursorReadOut, never negative).
CursorValues PixelToDataValues(int32_t x, int32_t y, int32_t n, const CursorContext& context);

// The pixel of window n at which distance d and (plotted) time t are drawn.
void DataToPixel(int32_t& x, int32_t& y, int32_t n, double d, double t);

}  // namespace analysis
