#pragma once
// The line table of the line map: the listed lines turned into their start and end in the two
// axes of the map's plane, their direction and choice state, and from them the map's window.
// Each line's header is read into a value of its own; the header globals are left alone.
#include <cstdint>
#include <string>
#include <vector>

#include "maps/forms/LineMapView.h"
#include "shell/profile/FileHeaderRecord.h"

namespace maps {

class LineTraceCache;

// One row of the table: the listed name, its header and data file, and the header as read (its
// start and end replaced by the trace-header box when the map uses trace-header coordinates).
struct LineTableRow {
  std::string ItemName;
  std::string HeaderFile;
  std::string DataFile;
  shell::TFileHeaderRecord Header;
};

// The header and data file names of a listed line: "...PAR"/"...DAT" for a .DAT name, else the
// last character becomes "R"/"T"; both prefixed with `folder`.
void LineFileNames(const std::string& folder, const std::string& name, std::string& headerFile, std::string& dataFile);

// The folder of `path` with its trailing separator ("" when it has none) and its file name.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);

struct LineTableRequest {
  int32_t ChoiceMode = 0;
  // Axis letters of the plane ("X", "Y" or "Z"; anything else fails the plane test).
  std::string Direction1, Direction2;
  bool OnlyPlaneNormal = false;
  float PlaneNormal = 0;
  bool UseTraceHeaderCoordinates = false;
  // z in place of y for the trace-header box ("z-coord. as sec.coor." with the profile panel shown).
  bool UseZ = false;
  // The shots widen the trace-header box as well (crosshole mode, mode 5, "show shot positions").
  bool WidenByShots = false;
  bool DistortionFree = false;
  // Size of the map picture, for the free-of-distortion adjustment.
  int32_t ImageWidth = 0, ImageHeight = 0;
  // Entries of the output list: the chosen lines, full names.
  std::vector<std::string> ChosenLines;
  // The automatic time-slice background is on: the range starts from the one the view holds
  // (the georeferenced image's extent) and gets no margin.
  bool StartFromImageRange = false;
};

struct LineTableOutcome {
  // Input items that are chosen (0-based positions in the list after the update).
  std::vector<int32_t> CheckedItems;
  // Lines whose header could not be read (left out of the table and the list).
  std::vector<std::string> UnreadableHeaders;
  // Data files that could not be opened for their trace-header box (the line keeps its header
  // coordinates).
  std::vector<std::string> UnopenableDataFiles;
};

// Rebuilds the line table (maps::LineEndCoordinates and maps::LineChoice) from `items`, the input
// list, and the map window of `view`. At most the first 3000 items count; lines not in the plane
// are removed from `items` except in modes 3, 7 and 8, where they stay with zero coordinates.
// In mode 3 the items are full paths and `choiceFolder` becomes the folder of each in turn.
// `rows` receives the table's rows (index 0 unused). In modes 4 and 6 the window is the saved
// range and the table is left alone.
LineTableOutcome UpdateLineTable(const LineTableRequest& request, std::vector<std::string>& items,
                                 std::string& choiceFolder, LineMapView& view, std::vector<LineTableRow>& rows,
                                 LineTraceCache& cache);

// The free-of-distortion adjustment: the range's maximum in x or y moves so that one unit has
// the same pixel length on both axes of the drawing area of an `imageWidth` x `imageHeight`
// picture.
void MakeDistortionFree(LineMapView& view, int32_t imageWidth, int32_t imageHeight);

}  // namespace maps
