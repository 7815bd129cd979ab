#pragma once
// What the line map reads of the trace headers of its lines: the bounding box of all receivers
// and shots of a line, and its track (the receiver and shot of trace 1 and of every step-th
// trace). Both are kept per data file while the file's name, size and modification time and the
// header values that shape its records stay, so that a redraw reads only what changed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FileSystem.h"

namespace shell {
struct TFileHeaderRecord;
struct TTraceHeader;
}

namespace maps {

struct CoordinateBox {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  // Widens the box by (x, y); the first point sets it.
  void Add(double x, double y, bool first);
};

// Boxes over all traces of a line: receivers (x with y, x with z) and shots likewise.
struct LineTraceBounds {
  CoordinateBox ReceiverXY, ReceiverXZ, ShotXY, ShotXZ;
};

struct TrackPoint {
  int32_t Trace = 0;  // 1-based
  double RecX = 0, RecY = 0, RecZ = 0;
  double ShotX = 0, ShotY = 0, ShotZ = 0;
  int32_t Ensemble = 0;
};

class LineTraceCache {
 public:
  // The boxes of `dataFile`, whose header is `header`; nullopt when the data file cannot be
  // opened. A file of fewer traces than its header claims gives the boxes of the traces it has.
  std::optional<LineTraceBounds> Bounds(const std::string& dataFile, const shell::TFileHeaderRecord& header);
  // The track of `dataFile`: trace 1 and every trace whose number `step` divides; nullptr when the
  // file cannot be opened. The pointer stays valid until the next call.
  const std::vector<TrackPoint>* Track(const std::string& dataFile, const shell::TFileHeaderRecord& header,
                                       int32_t step);

 private:
  struct FileKey {
    platform::FileStamp Stamp;
    int32_t DataFormat = 0, NumberOfSamples = 0, NumberOfTraces = 0;
    bool operator==(const FileKey&) const = default;
  };
  struct Entry {
    FileKey Key;
    std::optional<LineTraceBounds> Bounds;
    int32_t TrackStep = 0;  // 0: no track kept
    std::vector<TrackPoint> Track;
  };
  // The entry of `dataFile`, emptied when the file changed; nullptr when it does not exist.
  Entry* CurrentEntry(const std::string& path, const shell::TFileHeaderRecord& header);

  std::unordered_map<std::string, Entry> entries_;
};

// The traces ReadLineTraces would hand on from `dataFile`; 0 when it cannot be opened.
int32_t ReadableLineTraceCount(const std::string& dataFile, const shell::TFileHeaderRecord& header);

// Reads the trace headers of `dataFile` (whose header is `header`) in order, trace 1 to the last
// whole record the file holds (at most the header's count), and hands each to `visit` with its
// 1-based number; false when the file cannot be opened. The exports of the map read their lines
// so.
bool ReadLineTraces(const std::string& dataFile, const shell::TFileHeaderRecord& header,
                    const std::function<void(int32_t trace, const shell::TTraceHeader& t)>& visit);

// The name of an existing file: `path` itself, else the entry that matches it ignoring case, else
// `path`.
std::string ExistingFilePath(const std::string& path);

}  // namespace maps
