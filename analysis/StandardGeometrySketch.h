#pragma once
// The sketch of one shot of the CMP panel's standard geometry with its receivers: the shot and
// the first, last and nearest receivers on both sides of the shot, placed by their position
// along the line and their lateral offset.
#include "platform/Canvas.h"
#include "velocity/StandardGeometry.h"

namespace analysis {

// Draws into the width x height picture of `image`, painted white first. Along the line the
// receivers lie at FirstReceiver, LeftReceiver, RightReceiver and LastReceiver (plus ShotStart
// with GPS positions, where the origin is drawn too) and the shot at ShotStart; across it the
// receivers lie at ReceiverOffset and the shot at ShotOffset. Each range is widened to +-1 when
// it is one value; a point (x, y) lies at ((x - xmin) * (width - 10) / xrange,
// (y - ymin) * (height - 10) / yrange) rounded, y downwards, and its 6 x 6 symbol starts 2
// pixels right of and below that point. The shot is a black circle, the first receiver a red and
// the last a green square; the nearest receivers left and right of the shot, when they differ
// from the first and the last, are white squares with a red and a green outline.
void DrawStandardGeometrySketch(platform::Canvas& image, int width, int height,
                                const velocity::StandardGeometry& values);

}  // namespace analysis
