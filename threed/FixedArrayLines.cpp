/*
 * Loads a set of parallel line files into the shared FixedArray state and maps positions and times
 * back to line and slice numbers. LoadFixedArrayLines sorts the files by y, then reads the headers
 * again in that order to note positions, compare geometry and derive the spacing. Header reads go
 * through the FileHeader globals, so a value is valid only until the next read. The mapping
 * functions rely on the state this leaves behind. Lines are numbered from 1.
 */
#include "threed/FixedArrayLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// The header values that every line of a fixed array shares, of the line read last.
struct LineGeometry {
  int32_t Samples = 0;
  int32_t Traces = 0;
  float TimeIncrement = 0;
  float TraceIncrement = 0;
  // Compares the floats exactly. Testing neighbours is enough to show that all lines agree.
  bool operator==(const LineGeometry&) const = default;
};

LineGeometry CurrentGeometry() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return {h.NumberOfSamples, h.NumberOfTraces, h.TimeIncrement, h.TraceIncrement};
}

// Orders the lines by y with the exchange sort of the window: a line of smaller y than the
// current minimum is exchanged with the current place.
void SortLinesByY() {
  FixedArrayState& a = FixedArray;
  for (int32_t i = 1; i < a.LineCount; ++i) {
    // The reads fill LineY, which holds no valid positions for the new files before this sort.
    LoadFixedArrayLineHeader(i);
    double minimum = a.LineY[static_cast<size_t>(i)];
    for (int32_t j = i + 1; j <= a.LineCount; ++j) {
      LoadFixedArrayLineHeader(j);
      const double y = a.LineY[static_cast<size_t>(j)];
      if (minimum > y) {
        // File and y are exchanged together so that they stay paired. For y of 3, 1, 2 the first
        // round gives 1, 3, 2 and the second 1, 2, 3.
        std::swap(a.LineFiles[static_cast<size_t>(i)], a.LineFiles[static_cast<size_t>(j)]);
        std::swap(a.LineY[static_cast<size_t>(i)], a.LineY[static_cast<size_t>(j)]);
        minimum = y;
      }
    }
  }
}

std::string NameWithoutFolder(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InProcessedData(const std::string& name) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA"), name);
}

}  // namespace

void LoadFixedArrayLineHeader(int32_t n) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string& file = FixedArray.LineFiles[static_cast<size_t>(n)];
  h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
  shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);  // slot 0: no display slot refreshed
  FixedArray.LineY[static_cast<size_t>(n)] = h.ConstantStart;
}

std::vector<std::string> LoadFixedArrayLines(const std::string& folder, std::vector<std::string> names) {
  FixedArrayState& a = FixedArray;
  // The cut comes before the sort, so the caller's order decides which files are kept.
  if (names.size() > MaxFixedArrayLines) names.resize(MaxFixedArrayLines);
  std::sort(names.begin(), names.end());
  a.LineCount = static_cast<int32_t>(names.size());
  a.Directory = folder;
  for (int32_t i = 1; i <= a.LineCount; ++i) {
    // The names count from 0, the line arrays from 1.
    a.LineFiles[static_cast<size_t>(i)] = platform::JoinPath(folder, names[static_cast<size_t>(i - 1)]);
  }
  SortLinesByY();
  std::vector<std::string> ordered;
  bool unequal = false;
  LineGeometry previous;
  for (int32_t i = 1; i <= a.LineCount; ++i) {
    ordered.push_back(NameWithoutFolder(a.LineFiles[static_cast<size_t>(i)]));
    LoadFixedArrayLineHeader(i);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    // The start distance is kept per line because the slice and transverse generation align traces
    // by it.
    a.LineX[static_cast<size_t>(i)] = h.ProfileStart;
    if (i == 1) a.FirstLineY = h.ConstantStart;
    if (i == a.LineCount && i >= 2) a.LastLineY = h.ConstantStart;
    if (i >= 2 && !(CurrentGeometry() == previous)) unequal = true;
    previous = CurrentGeometry();
    shell::SaveFileHeaderGlobals();
  }
  a.TransversePosition = 0;
  a.CrossTime = 0;
  a.TimeSliceFrom = 0;
  // The globals still hold the header of the last line in y order, whose time range becomes the
  // upper limit.
  a.TimeSliceTo = shell::FileHeader.TimeRange;
  // n lines have n - 1 gaps: five lines from y 0 to 2 are 0.5 apart.
  if (a.LineCount >= 2) a.LineSpacing = (a.LastLineY - a.FirstLineY) / (a.LineCount - 1);
  if (unequal) {
    platform::ShowError(
        "number of samples and scans as well as timeincrement and traceincrement must be the same for all 2d-lines");
    // A count of 0 makes the generating functions refuse to run; the ordered names are returned
    // all the same.
    a.LineCount = 0;
  }
  if (a.LineSpacing <= 0) {
    platform::ShowWarning("rasterincrement in transverse direction wrong - a value of 1 has been assumed");
    a.LineSpacing = 1;
    // The end is moved to match the assumed spacing: three lines all at y 0 then span 0 to 2.
    a.LastLineY = a.FirstLineY + (std::max(a.LineCount, 1) - 1);
  }
  return ordered;
}

int32_t FixedArrayLineAt(double y) {
  const FixedArrayState& a = FixedArray;
  // The 1 is added before rounding, which decides the halves: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint((y - a.FirstLineY) / a.LineSpacing + 1));
}

int32_t FixedArraySliceAt(double time, double window) {
  // Written as a negation so that a NaN window also gives 0.
  if (!(window > 0)) return 0;
  // Here the 1 is added after rounding. From 0 with a window of 10, time 24 gives 2.4, so slice 3,
  // which starts at 20.
  return static_cast<int32_t>(std::nearbyint((time - FixedArray.TimeSliceFrom) / window)) + 1;
}

std::string FixedArraySliceFileName(int32_t n) {
  char number[16];
  // Four digits are a minimum: 7 becomes 0007, while 12345 keeps its five digits.
  std::snprintf(number, sizeof number, "%04d", n);
  return InProcessedData(std::string("timeslice") + number + ".00t");
}

std::string FixedArrayTransverseFileName() { return InProcessedData("transverse.00t"); }

}  // namespace threed
