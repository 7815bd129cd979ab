#pragma once
// Pick sets: the picks of one data file as a header and a growable array of entries, the layout
// of the pick file (.PCK). The number of valid entries travels beside the set as a separate count,
// which, not the header's NoOfPoints, says how many entries are valid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/profile/PackedRecord.h"
#include "shell/profile/ShortString.h"

namespace picks {

// Largest number of entries the pick-file readers put into one set.
inline constexpr int32_t MaxPicksPerSet = 1048576;

// Header of a pick set and of a pick file (145 bytes, the same bytes in memory and in the file).
struct LineGraphHeaderRecord {
  uint8_t Code1[41] = {};               // text of at most 40 characters after a length byte
  shell::ShortString DistanceDimension;  // distance unit of the picks
  shell::ShortString TimeDimension;      // time unit of the picks
  shell::ShortString CorrDataFileName;   // upper-case name of the picked data file, no path
  uint8_t HelpByte = 0;
  shell::PackedInt32 NoOfPoints;         // entries that follow in the file
  shell::PackedInt32 LayerNumber;
  shell::PackedInt32 LineGraphCode;
  shell::PackedInt32 PickColor;          // colour of the set's marks
  shell::PackedInt32 VelocityCode;
  shell::PackedFloat LayerVelocity;
  shell::PackedFloat SRDistance;
  shell::PackedFloat DummySingle[3];
};
static_assert(sizeof(LineGraphHeaderRecord) == 145);
static_assert(offsetof(LineGraphHeaderRecord, CorrDataFileName) == 83);
static_assert(offsetof(LineGraphHeaderRecord, NoOfPoints) == 105);
static_assert(offsetof(LineGraphHeaderRecord, PickColor) == 117);
static_assert(offsetof(LineGraphHeaderRecord, DummySingle) == 133);

// The code text of a pick set: Code1 after its length byte, at most 40 characters.
inline std::string Code1Text(const LineGraphHeaderRecord& header) {
  return std::string(reinterpret_cast<const char*>(header.Code1 + 1), std::min<std::size_t>(header.Code1[0], 40));
}

// One pick (84 bytes).
struct LineGraphValueRecord {
  shell::PackedDouble SourceX;
  shell::PackedDouble SourceY;
  shell::PackedDouble SourceZ;
  shell::PackedDouble ReceiverX;
  shell::PackedDouble ReceiverY;
  shell::PackedDouble ReceiverZ;
  shell::PackedDouble Distance;  // position along the profile
  shell::PackedDouble Time;
  shell::PackedFloat Amplitude;
  shell::PackedFloat Velocity;
  shell::PackedInt32 TraceNumber;  // counted from 1
  shell::PackedInt32 Code;
  shell::PackedInt32 ProfileNumber;
};
static_assert(sizeof(LineGraphValueRecord) == 84);
static_assert(offsetof(LineGraphValueRecord, Distance) == 48);
static_assert(offsetof(LineGraphValueRecord, TraceNumber) == 72);

// A pick set: entry i (1-based) is LineGraphValues[i - 1].
struct TotalLineGraphRecord {
  LineGraphHeaderRecord LineGraphHeader;
  std::vector<LineGraphValueRecord> LineGraphValues;
};

// The entries of `picks` that `count` makes valid: count limited to 0..the array's size.
inline int32_t ValidPickCount(int32_t count, const TotalLineGraphRecord& picks) {
  return std::clamp(count, 0, static_cast<int32_t>(picks.LineGraphValues.size()));
}

}  // namespace picks
