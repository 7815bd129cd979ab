#pragma once
// Antenna positions of crosshole surveys into the trace headers: the acquisition list of a
// borehole survey (which traces were recorded at which transmitter and receiver depths), and
// the move of stored positions onto deviated borehole paths.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

// Reads the acquisition list `sourceFile` (first line skipped; per line the last trace before
// the group, the last trace of the group, the transmitter depths at its first and last trace and
// the receiver depth) and rewrites the traces of each group: the transmitter depth steps
// linearly from the first depth by (last - first) / (traces of the group), the receiver stays.
// Reading stops at a line whose trace numbers are not whole numbers.
//
// Without `useDeviationFiles` the holes are vertical: shot (transmitterX, depth, 0), receiver
// (receiverX, depth, 0). With it the positions come from the hole surveys F1.FOT (transmitter)
// and F2.FOT (receiver) in the folder of `sourceFile`, lines of depth along the hole, x, y, z
// (at most MaxBoreholeSurveyRows rows each; more give the warning "max.number 10000 of borehole
// values reached"). Errors: "error during opening Ramac borehole file " + survey name, "error
// during opening geometry file " + sourceFile, and those of the rewrite.
void UpdateTraceHeadersFromRamacBorehole(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                         bool useDeviationFiles, float transmitterX, float receiverX);

inline constexpr int32_t MaxBoreholeSurveyRows = 10000;

// One row of a hole survey: depth along the hole and the position there.
struct BoreholeSurveyRow {
  double Depth = 0, X = 0, Y = 0, Z = 0;
};

// The position at `depth` along a surveyed hole (rows in increasing depth): interpolated between
// the rows around it, the first row's position above the first row, the last row's below the
// last. (0, 0, 0) for a hole without rows.
BoreholeSurveyRow PositionAtDepth(const std::vector<BoreholeSurveyRow>& rows, double depth);

inline constexpr int32_t MaxBoreholePoints = 65500;

// The points of a deviated hole path, 1-based (index 0 unused), highest first after reading.
struct BoreholePath {
  std::vector<double> X{0.0}, Y{0.0}, Z{0.0};
  int32_t Count() const { return static_cast<int32_t>(X.size()) - 1; }
};

// Reads a deviation file: per line x, y, z as the first three fields (tab, blank, comma or
// semicolon between them; y is read only when x is a number, z only when y is; fields not read
// keep the previous line's values, a field that is not a number reads as 0); at most
// MaxBoreholePoints points; then sorts them by z, highest first. On an open failure shows
// "error during opening borehole file " + name and sets `failed`.
void ReadBoreholeFile(const std::string& name, BoreholePath& path, bool& failed);

// The point reached by going `relativeZ` (negative downward) along `path` from its top point:
// on the segment where the path length runs out, or below the last point straight down; the top
// point for a height above it.
void PositionAlongPath(const BoreholePath& path, double relativeZ, double& x, double& y, double& z);

// Moves the shot and receiver of every trace of `dataFile` onto the deviated holes of
// `shotBoreholeFile` and `receiverBoreholeFile`: the stored ShotZ and RecZ are read as heights
// along the hole relative to its top point. The data file is rewritten (errors as there).
void ApplyBoreholeDeviations(bool& failed, const std::string& dataFile, const std::string& shotBoreholeFile,
                             const std::string& receiverBoreholeFile);

}  // namespace headerimport
