#pragma once
// Writing a pick set, or several pick files of the project, as an R12 DXF drawing: each pick a
// point, a circle or the end of a line from the previous pick of its layer, at the receiver
// position with the time, depth or elevation as z.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "picks/PickGeoExportOptions.h"

namespace picks {

enum class DxfEntityKind { Point, Line, Circle };

struct DxfPickExportOptions {
  PickDepthOptions Depth;
  DxfEntityKind Entity = DxfEntityKind::Point;
  double Radius = 1;
  bool UsePickCode = true;     // a layer and colour per pick code
  bool UtmConversion = false;  // the receiver coordinates are degrees; write UTM
  bool LatitudeInX = true;     // with the conversion: the receiver x holds the latitude
  bool ExchangeXY = false;     // without it: x from the receiver y, y from the receiver x
  // Combine these pick files of the project's LINEDATA folder, one layer each, instead of the set.
  bool SeveralFiles = false;
  std::vector<std::string> PickFiles;
};

// Writes every nthPick-th pick as <ProjectDir>/ASCII/<fileName>.dxf. failed stays set with
// "file name not specified", "error during opening dxf pick file " or "error during writing dxf
// pick file " + the full name (a file that stood there is kept).
void SavePicksAsDxf(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                    int32_t nthPick, const DxfPickExportOptions& options);

}  // namespace picks
