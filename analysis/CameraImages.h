#pragma once
// Photographs tied to the traces of the primary profile, shown beside the 2D window while the
// cursor moves: either by camera markers (comment markers whose texts name the photographs, which
// lie in one chosen folder) or by trace numbers in the photographs' file names.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace analysis {

// True when a trace's marker code and its comment text make a camera marker: a comment marker
// (code above 100) whose text names a file with an extension of one to four characters. The text
// must be a plain name: one holding a folder separator ('/' or '\') or ".." names no photograph,
// since the photographs all lie in the chosen folder.
bool IsCameraMarker(int32_t marker, const std::string& commentText);

// The trace number a photograph's file name carries: the eight characters before its last four
// (a '.' and a three-letter extension), all decimal digits ("CAM00000123.JPG" -> 123). False when
// the name's last component is shorter or those characters are not digits.
bool CameraFileTraceNumber(const std::string& fileName, int32_t& trace);

// The photographs chosen for the trace-number way, with their trace numbers read once at the
// choice, in the dialog's order.
struct NumberedCameraFiles {
  std::vector<std::string> Files;
  std::vector<int32_t> Traces;  // Traces[i] belongs to Files[i]
  std::vector<std::string> Skipped;  // chosen names without a trace number
};
NumberedCameraFiles NumberCameraFiles(const std::vector<std::string>& fileNames);

// The message for the names NumberCameraFiles skipped.
std::string SkippedCameraFilesMessage(const std::vector<std::string>& skipped);

// Index of the entry of `traces` nearest to `cursorTrace`, the first of equally near ones; -1
// for an empty list.
int32_t NearestTraceEntry(std::span<const int32_t> traces, int32_t cursorTrace);

// Reads every trace of `dataFile` (its header is the current one) and lists its camera markers
// in AnalysisWindow's EnsembleFileList (texts cut to EnsembleFileNameLength characters) and
// CameraImageTraces, the first EnsembleFileListCapacity along the profile. False when the file
// cannot be opened (the list is then empty).
bool CollectCameraMarkers(const std::string& dataFile);

}  // namespace analysis
