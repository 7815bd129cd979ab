#pragma once
// The cores of the core table in an x-cut or y-cut of the 3D window: one column of rectangles
// per core whose position lies within half a cut thickness of the cut, one rectangle per layer
// coloured by its code, and the hit test that names the core layer under the mouse.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Canvas.h"
#include "threed/CubeCores.h"

namespace threed {

// Where the cut lies in the picture: pixel = origin + Round((value - start) / units per pixel).
struct CoreCutFrame {
  double HorizontalStart = 0;
  double VerticalStart = 0;
  double VerticalEnd = 0;
  double HorizontalUnitsPerPixel = 1;
  double VerticalUnitsPerPixel = 1;
  int32_t Left = 0;  // the horizontal pixel of the start, with the left margin
  int32_t Top = 0;   // the vertical pixel of the start, with the top margin
};

struct CoresInCutRequest {
  CoreCutFrame Frame;
  // The horizontal coordinate of a core at (x, y) when it belongs to the cut shown; none else.
  std::function<std::optional<double>(double x, double y)> PlaceInCut;
  CoreLayerRules Rules;
  // The columns hang from the vertical end (a flipped y axis outside the xyz-cuts view).
  bool HangFromEnd = false;
  // The plot area the rectangles are clipped to.
  platform::Rect PlotArea;
  int32_t BarWidth = 10;
  bool Border = false;       // black frames instead of the layer colour
  bool Label = true;         // the core's name from its fifth character over the column
  bool QualityBar = false;   // the core option "show": a bar of the quality code beside
  const std::array<platform::Color, 101>* SlotColors = nullptr;
  platform::Font LabelFont;
  // Hit test: (MouseX, MouseY) is looked for; otherwise the selected layer is drawn hatched.
  bool HitTest = false;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  int32_t SelectedCore = 0;
  int32_t SelectedLayer = 0;
};

// The core and layer under the mouse (0 none) and that layer's velocity.
struct CoreLayerHit {
  int32_t Core = 0;
  int32_t Layer = 0;
  float Velocity = 0;
};

// Draws the cores of velocity::CoreTable on `canvas`, bringing their velocities (0 replaced by
// the adaptation velocity), mean velocities and base times up to date. Rectangles beyond
// 100000 pixels are skipped. In hit-test mode the result names the last layer whose rectangle
// holds the mouse point.
CoreLayerHit DrawCoresInCut(platform::Canvas& canvas, const CoresInCutRequest& request);

}  // namespace threed
