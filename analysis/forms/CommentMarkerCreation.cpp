/*
 * Fills the shared comment-marker list from one of six sources, chosen by the switch in
 * CreateCommentMarkersFrom. Each source ends in AppendCommentMarker with a trace number and a
 * distance; where a source supplies just one of them, the other is derived from it. The
 * conversions read shell::FileHeader and the plot setting for trace-header distances, so the
 * primary profile's header must be loaded before a creation starts. The two text-file sources read
 * their whole file before they touch the list, while the others clear it up front when existing
 * markers are not kept.
 */
#include "analysis/forms/CommentMarkerCreation.h"

#include <algorithm>
#include <cmath>

#include "analysis/forms/CommentMarkerList.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The trace of a distance of the primary profile.
int32_t PrimaryTraceOf(double x) {
  // With trace-header distances the spacing may be uneven, so the trace is searched in the data
  // file. Otherwise arithmetic is enough: start 10, increment 0.5 and x = 12 give trace 5.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (plot::PlotGlobals.TraceHeaderDistances) {
    int32_t trace = 1;
    float distance = 0;
    shell::FindTraceNearestDistance(static_cast<float>(x), trace, {}, false, distance, h.DataFileNames[1]);
    return trace;
  }
  return TraceOfDistance(x, h.ProfileStart, h.TraceIncrement);
}

double DistanceOfTrace(int32_t trace) {
  // Traces count from 1, so trace 1 lies at ProfileStart; start 10 and increment 0.5 put trace 5
  // at 12. Trace-header distances are not consulted here.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return h.ProfileStart + (trace - 1) * static_cast<double>(h.TraceIncrement);
}

bool ReadMarkerFile(const std::string& file, int32_t numbers, bool skipHeader, std::vector<MarkerFileLine>& lines) {
  if (ReadMarkerFileLines(file, numbers, skipHeader, lines)) return true;
  platform::ShowError("error during opening Ascii-file " + file);
  return false;
}

// A distance file by its extension: ".TAB" (trace, distance, increment), ".MAR" (trace,
// increment to the next marker), any other (distance).
bool AppendDistanceFileMarkers(const std::string& file, const std::string& defaultComment, bool keepExisting) {
  const std::string extension = "." + shell::GetFileExtensionAnyLength(file);
  // ReadMarkerFileLines drops lines with fewer numbers than asked for, so the fixed indexes 0 and
  // 1 used below exist in every line that arrives.
  const int32_t numbers = extension == ".TAB" ? 3 : extension == ".MAR" ? 2 : 1;
  std::vector<MarkerFileLine> lines;
  if (!ReadMarkerFile(file, numbers, extension == ".TAB", lines)) return false;
  // The reset comes after the successful read; done earlier, an unreadable file would cost the
  // user the existing list.
  if (!keepExisting) ResetCommentMarkerList();
  std::vector<double> distances;
  // A .MAR line holds no distance of its own, so the distances are summed up from the increments,
  // starting at the profile start.
  if (extension == ".MAR") distances = MarDistances(lines, shell::FileHeader.ProfileStart);
  for (const MarkerFileLine& line : lines) {
    if (extension == ".TAB") distances.push_back(line.Numbers[1]);
    if (numbers == 1) distances.push_back(line.Numbers[0]);
  }
  // A .TAB file whose distance column is all zero still carries usable trace numbers. Then the
  // listed trace is kept and its distance computed; in other cases the distance decides and the
  // listed trace is ignored.
  const bool allZero = std::all_of(distances.begin(), distances.end(), [](double d) { return std::abs(d) <= 1e-20; });
  for (size_t k = 0; k < lines.size(); ++k) {
    const int32_t listedTrace = numbers > 1 ? static_cast<int32_t>(lines[k].Numbers[0]) : 0;
    const double d = allZero ? DistanceOfTrace(listedTrace) : distances[k];
    const int32_t trace = allZero ? listedTrace : PrimaryTraceOf(d);
    AppendCommentMarker(trace, 1, static_cast<float>(d), lines[k].Comment.empty() ? defaultComment : lines[k].Comment);
  }
  return true;
}

// Degrees and minutes written as DDDMM.mmmm, as ten-thousandths of a minute.
double HypackMinutes(double v) {
  // Truncation toward zero gives both parts the sign of v, so a negative value yields the exact
  // negative of its positive counterpart. For v = 523045.5, whole is 52, the remainder gives
  // 30.455, and the result is 31504550.
  const double whole = std::trunc(v / 10000);
  return (whole * 60 + (v - whole * 10000) / 100) * 10000;
}

bool AppendXYFileMarkers(const std::string& file, MarkerXYKind kind, const std::string& defaultComment,
                         bool keepExisting) {
  std::vector<MarkerFileLine> lines;
  if (!ReadMarkerFile(file, 2, false, lines)) return false;
  if (!keepExisting) ResetCommentMarkerList();
  for (const MarkerFileLine& line : lines) {
    const bool hypack = kind == MarkerXYKind::Hypack;
    // The two columns are swapped for Hypack: the second number becomes x and the first y.
    const double x = hypack ? HypackMinutes(line.Numbers[1]) : line.Numbers[0];
    const double y = hypack ? HypackMinutes(line.Numbers[0]) : line.Numbers[1];
    int32_t trace = 1;
    double distance = 0;
    double recX = 0;
    double recY = 0;
    shell::FindTraceNearestReceiverXY(x, y, trace, distance, recX, recY, shell::FileHeader.DataFileNames[1]);
    // The distance found by the search is kept only with trace-header distances; otherwise it is
    // recomputed so that it agrees with the evenly spaced profile.
    if (!plot::PlotGlobals.TraceHeaderDistances) distance = DistanceOfTrace(trace);
    AppendCommentMarker(trace, 1, static_cast<float>(distance), line.Comment.empty() ? defaultComment : line.Comment);
  }
  return true;
}

}  // namespace

bool CreateCommentMarkersFrom(MarkerCreation item, const std::vector<std::string>& files, MarkerXYKind xyKind,
                              float number, const std::string& defaultComment, bool keepExisting) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool fromMarkerFile = item == MarkerCreation::AsciiDistance || item == MarkerCreation::AsciiXY;
  // The ASCII items are left out because they reset the list themselves once their file has been
  // read.
  if (!keepExisting && !fromMarkerFile) ResetCommentMarkerList();
  switch (item) {
    case MarkerCreation::Equidistant:
      CreateEquidistantCommentMarkers(h.DataFileNames[1], number, plot::PlotGlobals.TraceHeaderDistances,
                                      defaultComment, &PrimaryTraceOf);
      return true;
    case MarkerCreation::AsciiDistance:
      // Both ASCII items need at least one entry in files, since front() on an empty vector is
      // undefined.
      return AppendDistanceFileMarkers(files.front(), defaultComment, keepExisting);
    case MarkerCreation::AsciiXY:
      return AppendXYFileMarkers(files.front(), xyKind, defaultComment, keepExisting);
    case MarkerCreation::CurrentPicks: {
      const picks::PickSetGlobals& p = picks::PickSets;
      // The fraction of number is cut off, so 10.7 starts at 10 and the third pick gets the
      // comment "12".
      const auto start = static_cast<int32_t>(number);
      for (int32_t i = 1; i <= picks::ValidPickCount(p.ActLineGraphPointCount, p.ActLineGraph); ++i) {
        const picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
        AppendCommentMarker(pick.TraceNumber, 1, static_cast<float>(pick.Distance), std::to_string(start + i - 1));
      }
      return true;
    }
    case MarkerCreation::FileNames:
      for (const std::string& file : files) {
        int32_t trace = 0;
        // A bad name stops the loop, but markers already appended for earlier names stay in the
        // list.
        if (!TraceNumberOfFileName(file, trace)) {
          platform::ShowError("'" + file + "' is not a valid integer value");
          return false;
        }
        AppendCommentMarker(trace, 1, static_cast<float>(DistanceOfTrace(trace)), shell::ExtractFileNameUpper(file));
      }
      return true;
    case MarkerCreation::StartEnd:
      // A profile with a single trace gets two markers on trace 1.
      AppendCommentMarker(1, 1, static_cast<float>(h.ProfileStart), "");
      AppendCommentMarker(h.NumberOfTraces, 1, static_cast<float>(DistanceOfTrace(h.NumberOfTraces)), "");
      return true;
  }
  return true;
}

std::string BatchMarkerFileOf(const std::string& dataFile) {
  std::string name = shell::ExtractFileNameUpper(dataFile);
  shell::RemoveFileExtensionAnyLength(name);
  const std::string file = shell::Globals.ProjectDir + "/ASCII/" + name + ".txt";
  // The built name has an upper-case stem, which may differ from the file on a case-sensitive file
  // system. Without a match the built path is returned, so the caller still has a name to try.
  return platform::ResolvePathIgnoringCase(file).value_or(file);
}

}  // namespace analysis
