#pragma once
// The travel times of one 2D line taken from a text file of 3D picks: receivers on the line,
// sources within a lateral distance on one side of it.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// One record of the 3D pick file.
struct Pick3DRow {
  double Time = 0;
  int32_t Code = 0;
  double SourceX = 0;
  double SourceY = 0;
  double SourceZ = 0;
  double ReceiverX = 0;
  double ReceiverY = 0;
  double ReceiverZ = 0;
};

// Records of eight numbers separated by blanks or line ends (time, code, source x, y, z,
// receiver x, y, z); the rest of the line after the eighth is skipped. A token that is no number
// ends the reading; the records before it are kept.
std::vector<Pick3DRow> ReadPick3DRows(const std::string& text);

struct Line2DChoice {
  bool AlongY = false;        // "y-direction": x and y of sources and receivers exchanged
  float LateralPosition = 0;  // the line's coordinate across its direction
  float MaxDeviation = 0;     // signed: sources on the side of its sign, at most |D| away
};

// Most entries a travel-time set takes from a 3D file.
inline constexpr int32_t Max2DLineEntries = 1048576;

// The rows on the line as travel-time entries (Distance = ReceiverX); false, with the entries
// up to the limit, when more than Max2DLineEntries rows are on it.
bool ExtractLineFrom3DPicks(const std::vector<Pick3DRow>& rows, const Line2DChoice& choice,
                            std::vector<picks::LineGraphValueRecord>& entries);

}  // namespace modelling
