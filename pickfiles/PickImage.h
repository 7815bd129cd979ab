#pragma once
// Pick marks drawn into an image at fixed plot scales, without an interactive window around it.
#include <cstdint>
#include <span>

#include "pickfiles/PickRecord.h"
#include "platform/Picture.h"

namespace picks {

// Where PlotPickCurveIntoImage puts the picks on the image.
struct PickCurvePlacement {
  float XStart = 0;     // distance at the left plot edge
  float TimeStart = 0;  // time at the top
  float TimeEnd = 0;    // time at the bottom
  float XScale = 0;     // distance units per pixel
  float TimeScale = 0;  // time units per pixel
  int32_t Left = 0;     // the plot area; marks outside are left out
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Rotated = false;  // the display turned by 90 degrees exchanges the axes
  bool FlipY = false;    // the time grows upwards from TimeEnd
  // With UseReductionVelocity and a velocity (distance per time unit) not 0, the marks are put
  // at the reduced times Time - |Distance - X| / Velocity, X being ShotPosition for picks with a
  // SourceY and the pick's SourceX otherwise.
  double Velocity = 0;
  bool UseReductionVelocity = false;
  double ShotPosition = 0;
  // The layer-show colours (entries 1..100) when the marks take the colour of their code's
  // layer (code mod 100, 100 for codes whose remainder is not in 1..100); empty: the set's
  // PickColor for every mark.
  std::span<const platform::Color> LayerShowColors;
};

// Draws picks first..last (limited to 1..count) of `picks` as marks in the set's PickColor on
// the image's canvas: a cross ("* sym" of the global settings' PickSymbols) or a short stroke
// along the distance axis ("- sym", "line"), half-size the height of "x" in the symbol font
// div 6, at the placement's (reduced) times and in its layer-show colours when given. Marks
// right of Right or below Bottom are left out. Leaves the pen black and the brush clear.
void PlotPickCurveIntoImage(platform::Picture& image, const PickCurvePlacement& placement, int32_t count,
                            TotalLineGraphRecord& picks, int32_t first, int32_t last);

}  // namespace picks
