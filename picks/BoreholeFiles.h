#pragma once
// The borehole files: the borehole line (the track of a hole, one point a line in fixed
// columns) and the migrated reflector points (.GVZ) that the borehole window draws.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picks {

// Lines of a borehole file that are stored and drawn; later lines are counted and skipped.
inline constexpr int32_t MaxBoreholePoints = 65500;

// Columns (1-based, inclusive) of the borehole line file.
inline constexpr int32_t BoreholeXFirst = 49, BoreholeXLast = 60;
inline constexpr int32_t BoreholeYFirst = 61, BoreholeYLast = 72;
inline constexpr int32_t BoreholeZFirst = 73, BoreholeZLast = 82;

// The number at the start of columns first..last of `line` after leading blanks: the longest
// valid number (sign, digits, point, exponent) there; 0 for a blank or short field.
double BoreholeField(std::string_view line, int32_t first, int32_t last);

struct BoreholeRanges {
  float MinElevation = 1e10F;
  float MaxElevation = -1e10F;
  float MinLength = 1e10F;  // along-hole length or position
  float MaxLength = -1e10F;
  void Widen(float length, float elevation);
};

// Points of a borehole drawing: along-hole length (or position) and elevation, with the class
// code of a migrated point.
struct BoreholePoints {
  std::vector<float> Length;
  std::vector<float> Elevation;
  std::vector<int16_t> Code;
  int32_t Count = 0;  // lines of the file, stored or not
};

// Reads a borehole line file: length 0 at the first point, then the summed 3D distances.
// failed stays set, and nothing changes, when the file cannot be read; `reset` starts the
// ranges afresh, otherwise they are widened.
void ReadBoreholeLine(BoreholePoints& points, BoreholeRanges& ranges, bool& failed, const std::string& fileName,
                      bool reset);

// Reads a .GVZ file: the code (columns 1-4), the along-hole position (25-32) and the elevation
// (57-66) of every point, widening the ranges as ReadBoreholeLine does.
void ReadGVMigrationFile(BoreholePoints& points, BoreholeRanges& ranges, bool& failed, const std::string& fileName,
                         bool reset);

// The runs of migrated points drawn as lines, by the class codes of the points in file order:
// a point whose class differs from the previous one (0 before the first) ends the run so far
// and starts an empty one; a point joins the run when its class equals the previous one, or
// when it is the first point. Each run holds point indexes (from 0), at most MaxBoreholePoints.
std::vector<std::vector<size_t>> MigrationRuns(const std::vector<int16_t>& codes);

// The lines of a text file without their line ends; false when it cannot be read.
bool ReadTextFileLines(const std::string& fileName, std::vector<std::string>& lines);

}  // namespace picks
