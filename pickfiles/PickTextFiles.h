#pragma once
// Reading picks from the text layouts: distance-time lists (format 2), tomography coordinates
// in 2D or 3D (3 and 4), travel-time matrices (5), the column layout (6), the pick-difference
// layout (7) and the free ASCII format (8). LoadPickFile hands these formats here.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace picks {

// Reads `fileName` in `format` 2..8 into `picks` (count := 0 first with resetCount, else the
// picks are appended). A file that cannot be opened gives "error during opening ASCII pick
// file " + fileName and changes nothing. The read ends at the end of the file, at an empty line
// where a pick would start, or at a token that is no number (that line adds no pick). At most
// MaxPicksPerSet picks are taken; more give "too many picks in file " + fileName. Afterwards
// the units of the set and the header globals agree ("ms" and "METER" when neither has one) and
// the trace numbers follow the distances (format 3 sets its own; format 8 the other way round
// when its lines give trace numbers only). checkTraces: format 3 finds each pick's trace by its
// coordinates in DataFileNames[1]; format 4 takes the distance from the receiver y on a
// profile along y.
void LoadPickTextFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                      bool resetCount, int32_t format, bool checkTraces);

// True when the first line of the tomography file holds fewer than eight numbers. failed, with
// "error during assing datafile " + fileName, when it cannot be opened.
bool TomographyFileIs2D(const std::string& fileName, bool& failed);

}  // namespace picks
