/*
 * Ties photographs to the traces of a profile in two ways. CollectCameraMarkers scans a profile
 * trace by trace, passes each comment text through IsCameraMarker and fills two parallel lists in
 * AnalysisWindow. NumberCameraFiles instead takes the trace numbers out of the file names through
 * CameraFileTraceNumber and returns them to its caller. NearestTraceEntry searches a list of trace
 * numbers for the entry closest to a cursor trace and returns its index.
 */
#include "analysis/CameraImages.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/AnalysisState.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"

namespace analysis {
namespace {

// Marker codes up to this one are distance markers; comment markers lie above.
constexpr int32_t kLastDistanceMarker = 100;
// The number's characters and the extension's characters at the end of a photograph's name.
constexpr size_t kTraceNumberLength = 8;
constexpr size_t kExtensionLength = 4;

}  // namespace

bool IsCameraMarker(int32_t marker, const std::string& commentText) {
  if (marker <= kLastDistanceMarker || commentText.empty()) return false;
  if (commentText.find_first_of("/\\") != std::string::npos || commentText.find("..") != std::string::npos) return false;
  return !shell::GetFileExtension(commentText).empty();
}

bool CameraFileTraceNumber(const std::string& fileName, int32_t& trace) {
  const std::string name = platform::FileNameOfPath(fileName);
  if (name.size() < kTraceNumberLength + kExtensionLength) return false;
  // The length check above keeps this start from wrapping below zero. For a 15-character name it
  // is 15 - 4 - 8 = 3; with a four-letter extension the dot falls among the eight characters and
  // the name is refused.
  const std::string digits = name.substr(name.size() - kExtensionLength - kTraceNumberLength, kTraceNumberLength);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Eight digits reach at most 99999999, which fits an int32_t.
  trace = static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
  return true;
}

NumberedCameraFiles NumberCameraFiles(const std::vector<std::string>& fileNames) {
  NumberedCameraFiles numbered;
  for (const std::string& name : fileNames) {
    int32_t trace = 0;
    if (CameraFileTraceNumber(name, trace)) {
      numbered.Files.push_back(name);
      numbered.Traces.push_back(trace);
    } else {
      numbered.Skipped.push_back(name);
    }
  }
  return numbered;
}

std::string SkippedCameraFilesMessage(const std::vector<std::string>& skipped) {
  std::string text = std::to_string(skipped.size()) +
                     " camera image(s) skipped: the 8 characters before the extension are no trace number";
  if (!skipped.empty()) text += " (first: " + platform::FileNameOfPath(skipped.front()) + ")";
  return text;
}

int32_t NearestTraceEntry(std::span<const int32_t> traces, int32_t cursorTrace) {
  int32_t nearest = -1;
  int64_t nearestDistance = 0;
  for (size_t i = 0; i < traces.size(); ++i) {
    // Widened to 64 bits first, as the difference of two int32_t values can overflow.
    const int64_t distance = std::llabs(static_cast<int64_t>(traces[i]) - cursorTrace);
    // The strict comparison keeps the earlier entry on a tie: traces 10 and 20 with the cursor at
    // 15 give index 0.
    if (nearest < 0 || distance < nearestDistance) {
      nearest = static_cast<int32_t>(i);
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool CollectCameraMarkers(const std::string& dataFile) {
  AnalysisWindowState& w = AnalysisWindow;
  // Cleared before the file is opened, so a failed open leaves no entries of an earlier profile;
  // entry 0 stays as the unused filler.
  w.EnsembleFileCount = 0;
  w.EnsembleFileList.assign(1, std::string());
  w.CameraImageTraces.assign(1, 0);
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, dataFile)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::TraceGlobals& t = shell::Traces;
  std::string text;
  for (int32_t trace = 1; trace <= h.NumberOfTraces && w.EnsembleFileCount < EnsembleFileListCapacity; ++trace) {
    if (!shell::ReadTrace(file, t.TraceBuffer, h.NumberOfSamples)) break;
    const int32_t marker = t.TraceHeader.Marker;
    if (marker <= kLastDistanceMarker) continue;
    plot::GetCommentMarkerText(text, marker, dataFile);
    if (!IsCameraMarker(marker, text)) continue;
    ++w.EnsembleFileCount;
    // Both lists grow together, so one index serves the name and its trace.
    w.EnsembleFileList.push_back(text.substr(0, EnsembleFileNameLength));
    w.CameraImageTraces.push_back(trace);
  }
  file.Close();
  file.ClearIoResult();
  return true;
}

}  // namespace analysis
