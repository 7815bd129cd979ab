// What follows the cursor besides the read-out: the single-trace and camera windows, the line
// and web maps, the cursor and profile line in window 2, the magnifier, the hodogram, the large
// cross hair with the crossing points, and the video. Each comes with its window; until then a
// move leaves them alone.
#include "analysis/forms/DataAnalysis.h"

namespace analysis {

void TDataAnalysis::CompanionWindowsMove(QObject*, int32_t, int32_t) {}
void TDataAnalysis::HodogramMove(QObject*, int32_t, int32_t) {}
void TDataAnalysis::LargeCrossHairMove(QObject*, int32_t, int32_t) {}
void TDataAnalysis::VideoFollowMove() {}

}  // namespace analysis
