/*
 * Turns a list of line names into table rows, end points in the map plane and a window that holds
 * them. UpdateLineTable derives a line's files, reads its header, swaps in the trace-header box on
 * request, and tests the line against the two plane axes before it widens the view. End points and
 * states go into the shared LineEndCoordinates and LineChoice, indexed from 1 like the rows. The
 * view's margins must be set before the distortion-free adjustment, which sizes the drawing area
 * from them.
 */
#include "maps/forms/LineTable.h"

#include <algorithm>
#include <cmath>

#include "headers/imports/FileHeaderCoordinates.h"
#include "maps/MapState.h"
#include "maps/forms/LineTraceCache.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/text/TextRoutines.h"

namespace maps {

void LineFileNames(const std::string& folder, const std::string& name, std::string& headerFile, std::string& dataFile) {
  const std::string header = shell::HeaderFileNameFor(name);
  // A listed name that is itself the header name stays on the one-letter rule even when it ends in
  // PAR.
  const bool parFile = header.size() >= 3 && header.compare(header.size() - 3, 3, "PAR") == 0 && header != name;
  const std::string base = header.substr(0, header.size() - (parFile ? 3 : 1));
  // The names are simply joined, so the folder must bring its own trailing separator, as FolderOf
  // returns it.
  headerFile = folder + header;
  dataFile = folder + base + (parFile ? "DAT" : "T");
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// Start and end of a line along axis `letter` ('X', 'Y', 'Z').
void AlongAxis(const shell::TFileHeaderRecord& h, char letter, double& start, double& end) {
  if (letter == 'X') {
    start = h.XStart;
    end = h.XEnd;
  } else if (letter == 'Y') {
    start = h.YStart;
    end = h.YEnd;
  } else {
    start = h.ZStart;
    end = h.ZEnd;
  }
}

char AxisLetter(const std::string& direction) {
  // The match is exact: "x" or "XY" gives '\0', which no plane test passes.
  return direction == "X" || direction == "Y" || direction == "Z" ? direction[0] : '\0';
}

// Negative means listed but not chosen; 0 is left free to mean outside the plane.
int32_t DirectionState(char letter) { return letter == 'X' ? -1 : letter == 'Y' ? -2 : -3; }

// The ends may come in either order: 50 and 20 on an unset window (1e20, -1e20) give 20 to 50.
void Widen(double& low, double& high, double a, double b) {
  low = std::min({low, a, b});
  high = std::max({high, a, b});
}

// The trace-header box replaces the header's start and end in x and y.
bool ExtendRangeByTraceHeaders(LineTableRow& row, const LineTableRequest& request, LineTraceCache& cache) {
  const std::optional<LineTraceBounds> bounds = cache.Bounds(row.DataFile, row.Header);
  if (!bounds) return false;
  CoordinateBox box = request.UseZ ? bounds->ReceiverXZ : bounds->ReceiverXY;
  if (request.WidenByShots) {
    const CoordinateBox& shots = request.UseZ ? bounds->ShotXZ : bounds->ShotXY;
    box.Add(shots.XMin, shots.YMin, false);
    box.Add(shots.XMax, shots.YMax, false);
  }
  // The ends become minimum and maximum, so start no longer tells which way the line runs. With
  // UseZ the Y fields hold z from here on.
  row.Header.XStart = box.XMin;
  row.Header.XEnd = box.XMax;
  row.Header.YStart = box.YMin;
  row.Header.YEnd = box.YMax;
  return true;
}

}  // namespace

void MakeDistortionFree(LineMapView& view, int32_t imageWidth, int32_t imageHeight) {
  view.FitDrawingArea(imageWidth, imageHeight);
  const double xRange = view.MapXMax - view.MapXMin;
  const double yRange = view.MapYMax - view.MapYMin;
  const double e = yRange > 0 ? xRange / yRange : 0;
  const double d = view.DrawHeight >= 1 ? static_cast<double>(view.DrawWidth) / view.DrawHeight : 0;
  // Only a maximum moves, and only outwards. A 100 x 100 range on 800 x 400 pixels has e = 1 and d
  // = 2, so x grows to 200 and both axes get 0.25 units per pixel. A ratio of 0 leaves the range
  // alone.
  if (e < d && e > 0) {
    view.MapXMax = view.MapXMin + xRange * d / e;
  } else if (e > d && d > 0) {
    view.MapYMax = view.MapYMin + yRange * e / d;
  }
}

LineTableOutcome UpdateLineTable(const LineTableRequest& request, std::vector<std::string>& items,
                                 std::string& choiceFolder, LineMapView& view, std::vector<LineTableRow>& rows,
                                 LineTraceCache& cache) {
  LineTableOutcome outcome;
  const int32_t mode = request.ChoiceMode;
  if (mode == 4 || mode == 6) {
    view.RestoreRange();
    if (request.DistortionFree) MakeDistortionFree(view, request.ImageWidth, request.ImageHeight);
    return outcome;
  }
  if (!request.StartFromImageRange) view.ResetRange();
  LineEndTable& coords = LineEndCoordinates;
  LineChoiceTable& table = LineChoice;
  const bool keepOutOfPlane = mode == 3 || mode == 7 || mode == 8;
  const char horizontal = AxisLetter(request.Direction1);
  const char vertical = AxisLetter(request.Direction2);
  // The empty row 0 keeps rows[i] in step with entry i of the shared tables.
  rows.assign(1, LineTableRow{});
  table.ChoiceLineCount = 0;
  std::size_t item = 0;
  while (item < items.size() && table.ChoiceLineCount < LineEndCount) {
    LineTableRow row;
    row.ItemName = items[item];
    if (mode == 3) {
      choiceFolder = FolderOf(items[item]);
      row.ItemName = FileNameOf(items[item]);
    }
    LineFileNames(choiceFolder, row.ItemName, row.HeaderFile, row.DataFile);
    if (!shell::ReadFileHeaderRecord(row.HeaderFile, row.Header)) {
      outcome.UnreadableHeaders.push_back(row.ItemName);
      // The next name slides into this position, so `item` stays put; items[i - 1] thus remains
      // the name of table line i.
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(item));
      continue;
    }
    if (request.UseTraceHeaderCoordinates && !ExtendRangeByTraceHeaders(row, request, cache)) {
      outcome.UnopenableDataFiles.push_back(row.DataFile);
    }
    // The entry is claimed before the plane test and given back below if the line is dropped.
    const int32_t i = ++table.ChoiceLineCount;
    coords.StartX[i] = coords.EndX[i] = coords.StartY[i] = coords.EndY[i] = 0;
    int32_t& state = table.ChoiceLineState[static_cast<std::size_t>(i)];
    state = 0;
    const char direction = headerimport::ProfileLetter(row.Header.ProfileDirection.View());
    const char constant = headerimport::ProfileLetter(row.Header.ProfileConstant.View());
    // Both map axes must be among the profile's two letters: a profile along X with constant Y
    // passes on an X/Y map, not on X/Z.
    const auto inPlane = [&](char letter) { return letter != '\0' && (letter == direction || letter == constant); };
    bool horizontalPasses = inPlane(horizontal);
    bool verticalPasses = inPlane(vertical);
    if (request.OnlyPlaneNormal) {
      // The line's start on the axis across the map: z for X/Y, y for X/Z, x for any other pair.
      const double across = horizontal == 'X' && vertical == 'Y'   ? double{row.Header.ZStart}
                            : horizontal == 'X' && vertical == 'Z' ? double{row.Header.YStart}
                                                                   : double{row.Header.XStart};
      if (std::fabs(across - request.PlaneNormal) > 0.01) horizontalPasses = verticalPasses = false;
    }
    if (horizontalPasses && verticalPasses) {
      double start = 0, end = 0;
      AlongAxis(row.Header, horizontal, start, end);
      Widen(view.MapXMin, view.MapXMax, start, end);
      coords.StartX[i] = start;
      coords.EndX[i] = end;
      if (direction == horizontal) state = DirectionState(horizontal);
      AlongAxis(row.Header, vertical, start, end);
      Widen(view.MapYMin, view.MapYMax, start, end);
      coords.StartY[i] = start;
      coords.EndY[i] = end;
      if (direction == vertical) state = DirectionState(vertical);
    }
    if (state == 0 && !keepOutOfPlane) {
      --table.ChoiceLineCount;
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(item));
      continue;
    }
    rows.push_back(std::move(row));
    ++item;
  }
  // With no line left the saved range keeps its earlier values.
  if (table.ChoiceLineCount == 0) return outcome;

  // Kept lines that are all out of plane leave the ends unset: they become 0 to 0, then -1 to 1,
  // and -1.1 to 1.1 with the margin. Spreading comes first because 5 percent of no extent adds
  // nothing.
  if (view.MapXMin >= 9.9e19) view.MapXMin = 0;
  if (view.MapXMax <= -9.9e19) view.MapXMax = 0;
  if (view.MapYMin >= 9.9e19) view.MapYMin = 0;
  if (view.MapYMax <= -9.9e19) view.MapYMax = 0;
  view.SpreadEqualEnds();
  if (!request.StartFromImageRange) {
    const double xMargin = 0.05 * std::fabs(view.MapXMax - view.MapXMin);
    const double yMargin = 0.05 * std::fabs(view.MapYMax - view.MapYMin);
    view.MapXMin -= xMargin;
    view.MapXMax += xMargin;
    view.MapYMin -= yMargin;
    view.MapYMax += yMargin;
  }
  // Saved before the adjustment, so that modes 4 and 6 can fit the plain range to the picture size
  // of their own request.
  view.SaveRange();
  if (request.DistortionFree) MakeDistortionFree(view, request.ImageWidth, request.ImageHeight);

  for (int32_t i = 1; i <= table.ChoiceLineCount; ++i) {
    const std::string listed = choiceFolder + items[static_cast<std::size_t>(i - 1)];
    for (const std::string& chosen : request.ChosenLines) {
      if (chosen.size() == listed.size() && shell::SameTextIgnoreCase(chosen, listed)) {
        int32_t& state = table.ChoiceLineState[static_cast<std::size_t>(i)];
        // Dropping the sign marks the line as chosen, -2 becoming 2; an out-of-plane line stays 0
        // yet is still reported as checked.
        state = std::abs(state);
        outcome.CheckedItems.push_back(i - 1);
        // A name chosen twice is reported once.
        break;
      }
    }
  }
  return outcome;
}

}  // namespace maps
