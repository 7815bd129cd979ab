#pragma once
// Writing a pick set as a text file: the column layout (optionally with coordinates,
// acquisition times, angles, trace and sample numbers), the 2D and 3D tomography layouts, the
// GeoTomCG layout, the pick-difference layout and the free ASCII format; optionally several
// pick files of the project combined into one output.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pickfiles/FreeAsciiFormat.h"
#include "pickfiles/PickRecord.h"
#include "signal/ThreeCompAnalysisSettings.h"

namespace picks {

// The layouts by the save dialog's format index.
enum AsciiPickFormat : int32_t {
  AsciiFreeFormat = 1,
  AsciiColumns = 3,
  AsciiTomography2D = 4,
  AsciiTomography3D = 5,
  AsciiGeoTomCG = 6,
  AsciiPickDifference = 7,
};

// Velocity over source depth of crosshole tomography picks: entry a for pick a (1..65535;
// entry 0 unused), what the save dialog's "view graph" draws.
struct CrossholeVelocityDepths {
  std::vector<float> Velocities;
  std::vector<float> SourceDepths;
};

struct AsciiPickExportRequest {
  std::string FileName;      // without folder; an extension is removed
  std::string DataFileName;  // data file whose trace headers give coordinates and times
  int32_t Format = AsciiColumns;
  // Columns of the column and difference layouts.
  bool WithDepths = false;
  bool WithAmplitudes = false;
  bool WithReceiverXYZ = false;
  bool WithShotReceiverXYZ = false;
  bool WithTimes = false;
  bool WithCodes = false;
  bool WithDataFileName = false;
  bool WithAngles = false;
  bool WithTraceNumber = false;
  bool WithSampleNumber = false;
  float ProfileConstant = 0;
  float Velocity = 0;           // for depths, in the profile's velocity unit
  int32_t TomographyValue = 0;  // 0 travel times, 1 amplitudes
  int32_t NthPick = 1;          // every n-th pick of the column and free layouts
  // Combine these pick files of the project's LINEDATA folder instead of the set.
  bool SeveralFiles = false;
  std::vector<std::string> PickFiles;
  bool SortFirst = false;  // sort the set by trace number first
  bool YOnZ = false;       // GeoTomCG: the y coordinates in the z places
  // Options of the save dialog that the column writer reads.
  bool ExchangeDirAndConst = false;
  bool UsePickVelocities = false;
  bool AddMeridianStripes = false;
  int32_t MeridianStripe = 3;
  int32_t LatLongStoreCode = 1;  // 0: latitude in x, 1: latitude in y
  std::string OutputPath;        // folder of the difference layout, ending in a separator
  // Constants of the fixed-array profiles 1..128 (entry 0 unused) when that window is the
  // source; empty otherwise.
  std::span<const float> FixedArrayProfileConstants;
  // Window length of the polarisation angle (time units).
  float AngleWindowLength = 0;
  // Plane and window start of that analysis.
  processing::ThreeCompAnalysisSettings AngleAnalysis;
  // The free format's columns and line options; null when the save dialog does not exist.
  const FreeAsciiColumns* FreeColumns = nullptr;
  FreeAsciiLineRequest FreeLine;
  // The plot engine's unit factors for the current units: the first velocity factor and the
  // sub-time-unit factor. None give 1.
  std::function<float()> VelocityUnitFactor;
  std::function<float()> SubTimeUnitFactor;
  // Crosshole 3D tomography: takes each written pick's velocity and source z; none keeps nothing.
  CrossholeVelocityDepths* VelocityDepths = nullptr;
  // Shows the written file with the given line width; none shows nothing.
  std::function<void(const std::string& fullName, int32_t lineWidth)> ShowFile;
};

// Writes the picks as `request` says. failed, with "file name not specified" for an empty name
// and "error during opening pick file " / "error during writing pick file " + the full name
// when the file cannot be created or written (a file that stood there is kept). A data file
// that cannot be opened when trace headers are needed gives "error during opening file " + its
// name and writes nothing. A coordinate of the first line too wide for PickPlaces gives "number
// of pick places too small - please increase within the global settings menu" afterwards.
void SavePicksAsAscii(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const AsciiPickExportRequest& request);

}  // namespace picks
