#pragma once
// The question the reader of 3D data asks for a block above the point limit: the query dialog's
// group "max. 3D-datapoints reached", whose buttons rescale the block, subdivide its lines or
// cancel the read.
#include <cstdint>

#include "threed/ThreeDState.h"

namespace shell {

// Shows the query dialog's Max3DDataPointsGroupBox modally (creating the dialog when it does not
// exist and freeing it afterwards) for a block of `tracesPerLine` x `lines` x `samples`.
threed::Max3DChoice AskMax3DDataPoints(int32_t tracesPerLine, int32_t lines, int32_t samples);

// Lets the reader of 3D data ask AskMax3DDataPoints.
void InstallMax3DDataPointsQuery();

}  // namespace shell
