#pragma once
// The travel-time plot: every pick a small cross at its line distance and (reduced) time, the
// picks of a shot joined by a line and labelled with the shot number, the second travel times
// as red squares, the combined forward and reverse curve with its read-out, and the distance
// and time axes. The same drawing serves the window's picture and the printed page.
#include <cstdint>

#include "modelling/ModellingState.h"
#include "platform/Canvas.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// What is drawn, where, and with which switches of the window.
struct TravelTimePlotRequest {
  const picks::TotalLineGraphRecord* TravelTimes = nullptr;
  int32_t Count = 0;
  const picks::TotalLineGraphRecord* SecondTravelTimes = nullptr;
  int32_t SecondCount = 0;
  bool ShowSecondTravelTimes = false;   // "&second traveltimes"
  bool ShowPoints = true;               // "show traveltimepoints"
  bool ShowLines = true;                // "show traveltimelines"
  bool UseLayerShowColorsByShot = false;  // picks and lines in the layer-show colour of their shot
  int32_t HighlightedShot = 0;          // "highlighted shot": drawn 2 pixels wide; 0 none
  // Assign or combine mode: the picks of ActLayerNumber get a plus over their cross, picks of
  // one shot and one |Code| are joined pick to pick, and the shot lines are left out.
  bool AssignOrCombineMode = false;
  int32_t ActLayerNumber = 0;
  // Ends of the range being moved in change mode (1-based entries, 0 none): red with a plus.
  int32_t ChangeRangeFirst = 0;
  int32_t ChangeRangeLast = 0;
  // The picks of TravelTimes are drawn (off in manual combination unless "show original"); their
  // shot numbers are written either way.
  bool ShowTravelTimes = true;
  // The combined curve as squares over the picks ("&combine total forward/reverse curve"
  // checked): forward picks black, reverse ones fuchsia, the two shots' own picks 2 pixels wide;
  // with CombineReadoutActive its five read-out lines at the top left of the plot.
  const picks::TotalLineGraphRecord* CombinedTravelTimes = nullptr;
  int32_t CombinedCount = 0;
  bool ShowCombined = false;
  int32_t ForwardShotNumber = 0;
  int32_t ReverseShotNumber = 0;
  bool CombineReadoutActive = false;
  // The picture and its margins in pixels; points beyond the margins are not drawn.
  int32_t ImageWidth = 0;
  int32_t ImageHeight = 0;
  int32_t MarginLeft = 0;
  int32_t MarginRight = 0;
  int32_t MarginTop = 0;
  int32_t MarginBottom = 0;
};

// The pixel of an entry in the plot of `view` with the left and top margins: columns are cut
// to at most 32000; rows grow downwards, upwards with the plot options' "flip y-axis".
platform::Point TravelTimePixel(const picks::LineGraphValueRecord& entry, const TravelTimeWindowState& view,
                                int32_t marginLeft, int32_t marginTop);

// Draws the plot on `canvas` with the ranges and scales of `view`; nothing unless both scales
// are above 0. LastShotNumber := the shot of the last entry.
void PlotTravelTimes(platform::Canvas& canvas, const TravelTimePlotRequest& request, TravelTimeWindowState& view);

}  // namespace modelling
