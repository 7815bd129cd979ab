#pragma once
// The rays of the last ray tracing run over the model picture: read from the ray files at the
// first redraw after they changed and kept in RayPlotBuffers, optionally coloured by how well
// the calculated travel time of their pick fits the data.
#include <cstdint>

#include "modelling/forms/ModelPicture.h"
#include "platform/Canvas.h"

namespace modelling {

// The rays from the cache when it is complete (once more for the highlighted shot), else read
// from the ray files; points outside the picture (margins to its width and height) are left
// out. Too many points for the cache while "color rays on dt's" is on give a message and turn
// the colouring off.
void DrawCalculatedRays(platform::Canvas& canvas, const ModelMargins& margins);

// The cached rays, each in its shot colour or, while colouring on dt's, green, red or blue by
// the difference of its pick's times (black without a matching pair); with highlightedOnly
// only those of the highlighted shot.
void DrawCachedRays(platform::Canvas& canvas, const ModelMargins& margins, bool highlightedOnly);

}  // namespace modelling
