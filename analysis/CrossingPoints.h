#pragma once
// Where the profiles loaded into the 2D data analysis window cross each other.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "platform/Picture.h"

namespace analysis {

// A trace position of one profile.
struct ReceiverPoint {
  double X = 0;
  double Y = 0;
  int32_t Window = 0;
  int32_t Trace = 0;
};

// Every pair p < q of points of different windows whose distance is at most maxDistance, as
// the point pairs in the order of p, then q. Points are bucketed in a grid of maxDistance
// cells, so only neighbours are compared.
std::vector<std::pair<int32_t, int32_t>> FindCrossingPairs(const std::vector<ReceiverPoint>& points,
                                                           double maxDistance);

// Fills AnalysisWindow.CrossingPoints / CrossingPointsCount from the receiver positions of the
// profiles in slots 1..DataSlotCount (only while the second line is shown): two entries per
// pair of traces of different profiles that lie within PickCorrXYCoordBin percent of half a
// trace increment. A slot whose header name equals the previous slot's is skipped; an empty
// slot, or a profile whose receiver positions are all 0, gives no crossing points. Slot 1 is the
// current profile afterwards.
void CalcCrossingPoints();

// Marks the crossing points of window `window` (showing `dataFile`) in its picture: a vertical
// line at the distance of each crossing trace from time 0 to the bottom, in the layer-show
// colour of the crossing's number (crossing 101 takes colour 1 again). The distances follow the
// profile start and trace increment the window's last plot kept. Nothing without crossing
// points or where the profile overlays do not draw (ProfileOverlayDrawable).
void PlotCrossingPoints(const std::string& dataFile, platform::Picture& image, int32_t window);

}  // namespace analysis
