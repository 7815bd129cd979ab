#pragma once
// The position files of a converted profile: for each position source of the import dialog the
// candidate names searched beside the input file, the reader that takes the file and the kind
// and flags it is called with.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// The items of the import dialog's position-source box, by index.
inline constexpr std::array<std::string_view, 18> PositionSourceNames = {
    "no",          "fileheader",  "ASCII-file",  "ASCII-file/int.", "RAMAC-GPS",
    "WSKTRANS-GPS", "CSV-GPS",    "IDS-GPS",     "PulseEkko-GPS",   "UTSI-GPS",
    "GPS-times",   "GPS-times spatial interpol.", "NWI-GPS", "Geode-GPS", "GSSI-GPS",
    "Marker-GPS",  "IDS-GEOX",    "IDS-GEC"};

inline constexpr int32_t GpsTimesSource = 10;
inline constexpr int32_t GpsTimesSpatialSource = 11;

// Index of `name` in PositionSourceNames; -1 for a name not listed.
int32_t PositionSourceIndex(std::string_view name);

enum class PositionReader {
  None,
  GeometryFile,       // headerimport::UpdateTraceHeadersFromGeometryFile
  GpsCoordinateFile,  // headerimport::UpdateTraceHeadersFromGpsCoordinateFile
  GpsFile,            // headerimport::UpdateTraceHeadersFromGpsFile
  GpsTimes            // headerimport::UpdateTraceHeadersFromGpsTimes
};

// A candidate name and the kind its reader takes when it is the one chosen.
struct PositionCandidate {
  std::string Path;
  int32_t Kind = 0;
};

struct PositionSourceRequest {
  int32_t Source = 0;          // index in PositionSourceNames
  std::string_view Format;     // the import format
  std::string InputFilePath;   // the input file of the profile
  std::string Folder;          // the position folder
  bool ConsiderBlankLines = false;
  bool NoDegreeConversion = false;
  bool ProceqTimeStamp = false;      // "proceq format" of a SEG-Y run
  std::string CompanionFileName;     // the Proceq companion file of the SEG-Y input, "" none
};

struct PositionSourcePlan {
  PositionReader Reader = PositionReader::None;
  // Tried in order; the first that can be opened is taken, the last untested.
  std::vector<PositionCandidate> Candidates;
  bool Interpolate = false;         // the geometry reader interpolates between its lines
  bool NoDegreeConversion = false;  // the coordinate reader keeps the values as written
  bool ConsiderBlankLines = false;  // the log reader and the time matching
  bool AskForOneFile = false;       // "read from one file": the file is chosen by the user
};

// The plan of sources 2..17 (other sources have Reader None). `oneFile` is "read from one
// file" of WSKTRANS.
PositionSourcePlan PlanPositionSource(const PositionSourceRequest& request, bool oneFile);

// The candidate that can be opened (found ignoring case in its folder), else the last one
// untested; nullptr for an empty list. `path` receives the name on disk.
const PositionCandidate* ChoosePositionCandidate(const std::vector<PositionCandidate>& candidates, std::string& path);

// The file-name part of `inputFilePath` without its extension: with `anyExtension` whatever its
// length, else only an extension of at most four characters.
std::string PositionBaseName(const std::string& inputFilePath, bool anyExtension);

// `path` less its last `count` characters, or "" when that would reach into its folder.
std::string CutFileName(const std::string& path, size_t count);

}  // namespace io
