#pragma once
// The scan 3D-files of a 3D scan build: the original 3D-file, which holds every scan of the
// import one after the other (the x part first, the y part after it), is split into an x-scan
// and a y-scan 3D-file of regular scans, each scan with exactly its number of traces; scans
// recorded in the other sorting are re-sorted and scans that start later than the common start
// get leading zero traces. The header globals describe the original 3D-file on entry.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace threed {

// The entered numbers of scans and traces per scan and the acquisition type (0 x-scans,
// 1 y-scans, 2 both, 3 and 4 two polarizations).
struct ScanLayout {
  int32_t type = 0;
  int32_t tracesX = 0;
  int32_t numberX = 0;
  int32_t tracesY = 0;
  int32_t numberY = 0;
};

// Where the x part and the y part lie in the original 3D-file (first traces from 1) and the
// last line number of the x part.
struct ScanTraceRanges {
  int32_t xFirst = 1;
  int32_t xCount = 0;
  int32_t yFirst = 1;
  int32_t yCount = 0;
  int32_t lastXLine = 0;
};

ScanTraceRanges ComputeScanTraceRanges(const ScanLayout& layout);

// The trace-count question's text (without " - OK, cancel, analyse ?") when the x and y
// counts together differ from the traces of the original 3D-file.
std::string ScanTraceCountMismatchText(int32_t dataFormat, int32_t expected, int32_t found);

struct ScanSplitOptions {
  ScanLayout layout;
  // "flip sorting x-scans (y-cuts)" and "flip sorting y-scans (x-cuts)", checked and enabled.
  bool flipSortingX = false;
  bool flipSortingY = false;
  // IDS fixed arrays or "read baseline" with acquisition type 0 or 1: a scan starting beyond
  // the profile start of the original file is led by zero traces. scanStarts[s] is the start
  // along the profile of the file that forms scan s (index 0 unused).
  bool leadingZeroTraces = false;
  std::vector<double> scanStarts{0};
  // The distance unit of the window's distance box.
  std::string distanceDimension = "METER";
  // Acquisition type 2 without the scan interpolation: the scan files take the trace increment
  // as their scan increment.
  bool lineIncrementFromTraceIncrement = false;
  // The import found no trace increment in the data: the user is asked for it before the x-scan
  // file's header is written.
  bool traceIncrementNotGiven = false;
  // The progress line ("analyse trace no: " + count); none shows nothing.
  std::function<void(const std::string& line)> progress;
};

// Writes the x-scan file and the y-scan file (each under its name only when complete, with its
// header) from `originalFile`. `maxAbs` gets the largest absolute sample written. False after
// the message when a file cannot be opened or written; what was complete stays.
bool SplitScanFile(const std::string& originalFile, const std::string& xFile, const std::string& yFile,
                   const ScanSplitOptions& options, float& maxAbs);

// Before the scans of a choice of more than two files are made equally long: the traces of
// `originalFile` up to the last x line (by ensemble number) into `xFile`, the rest into
// `yFile`, each with its header and its own trace count.
bool SplitScanFileByLine(const std::string& originalFile, int32_t lastXLine, const std::string& xFile,
                         const std::string& yFile);

// Re-creates `originalFile` from all traces of `xFile` followed by all of `yFile` (the scan
// files after their interpolation), with its header. Either may be empty.
bool JoinScanFiles(const std::string& xFile, const std::string& yFile, const std::string& originalFile);

}  // namespace threed
