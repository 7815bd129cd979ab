#pragma once
// Core data: borehole logs with a position and a column of layers each, kept in one table of
// 500 cores (velocity::CoreTable.Cores, see VelocityState.h) and read from and written to core
// files (*.cor).
//
// Core file, one record a line, fields split by blanks, tabs, commas or semicolons, decimal
// point, letters in any case:
//   CORE <free identification>      starts a core (the line upper-cased, 20 characters: Name)
//   x [y [z]]                       the line after a CORE line: the position
//   code thickness quality mean-velocity interval-velocity      one line per layer (up to 100)
#include <array>
#include <cstdint>
#include <string>

namespace velocity {

// Cores the table holds and layers a core holds.
inline constexpr int32_t MaxCores = 500;
inline constexpr int32_t MaxCoreLayers = 100;

// One core; the layer arrays are used 1..NumberOfLayers (index 0 unused). A core is in use when
// NumberOfLayers > 0.
struct CoreDataRecord {
  std::string Name;  // the CORE line, upper-cased, first 20 characters
  double X = 0;      // profile distance, or map x when trace-header coordinates are used
  double Y = 0;
  double Z = 0;  // elevation or depth of the core top
  int32_t NumberOfLayers = 0;
  int32_t TraceNumber = 0;  // trace of the primary profile nearest to (X, Y); 0 none
  std::array<int16_t, MaxCoreLayers + 1> LayerCode{};
  std::array<int16_t, MaxCoreLayers + 1> QualityFactor{};
  std::array<float, MaxCoreLayers + 1> Thickness{};
  std::array<float, MaxCoreLayers + 1> MeanVelocity{};  // from the top down to the layer's base
  std::array<float, MaxCoreLayers + 1> Velocity{};      // interval velocity
  std::array<float, MaxCoreLayers + 1> BaseTime{};      // two-way time of the base; not stored
};

// Every core of the table empty.
void ClearCoreData();

// True when any layer code of the core is not 0. Called by the core columns of the layer report
// (not built yet); the tests reach it directly.
bool CoreHasLayerValues(const CoreDataRecord& core);

// Replaces the table by the cores of the core file. With the core option "use xy-traceh.coord."
// on and a data file named, the cores are then assigned to its traces. A file that cannot be
// opened shows "error during assignment of file <name>" and leaves the table as it was; a layer
// line before the first CORE line shows "each layerblock must start with the identifier CORE
// plus any additional identification" and leaves the table empty; the 501st core shows
// "max. number 500 of cores reached" and keeps the 500 read.
void ReadCoreDataFile(const std::string& coreFileName, const std::string& dataFileName);

// One layer line of a core file: code (width 2), thickness (width 10, 6 decimals), quality
// (width 2), mean and interval velocity (width 10, 3 decimals), separated by single blanks,
// with its line end.
std::string CoreLayerLineText(int32_t code, float thickness, int32_t quality, float meanVelocity, float velocity);

// Writes the cores in use as a core file. A file that cannot be written shows "error during
// assignment of file <name>" and leaves what stood there; false then.
bool WriteCoreDataFile(const std::string& fileName);

// TraceNumber of every core := the trace of the data file (current header) whose receiver x/y
// lies nearest to the core's X/Y, within PickCorrXYCoordBin percent of the trace increment
// (ties keep the lower trace); 0 when none lies that near or the file cannot be opened. While
// the data file, its size and time and the cores' positions are those of the last assignment,
// the traces are not read again.
void AssignCoresToTracesByCoordinates(const std::string& dataFileName);

// Mean velocity of layers 1..layer of the core from their interval velocities and thicknesses
// (a layer with a velocity <= 0 counts with neither); the layer's own velocity when no layer
// counts.
float CoreMeanVelocity(const CoreDataRecord& core, int32_t layer);

}  // namespace velocity
