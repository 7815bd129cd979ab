/*
 * Walks the trace headers of a line's data file and remembers, per resolved path, the coordinate
 * boxes and one thinned track. Bounds and Track both resolve the path, let CurrentEntry discard
 * results that no longer fit the file or header, and open the file only when the wanted result is
 * missing. ReadableLineTraceCount and ReadLineTraces share the same opening and counting helpers
 * but keep nothing, so each call goes to the file.
 */
#include "maps/forms/LineTraceCache.h"

#include <algorithm>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderRecord.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/TraceRecord.h"

namespace maps {

// The first point replaces the box instead of widening it. Otherwise the initial zeros would count
// as a point, and a lone (7, 50) would give a box from 0 to 7 and 0 to 50.
void CoordinateBox::Add(double x, double y, bool first) {
  if (first) {
    XMin = XMax = x;
    YMin = YMax = y;
    return;
  }
  XMin = std::min(XMin, x);
  XMax = std::max(XMax, x);
  YMin = std::min(YMin, y);
  YMax = std::max(YMax, y);
}

std::string ExistingFilePath(const std::string& path) {
  if (platform::FileExists(path)) return path;
  return platform::ResolvePathIgnoringCase(path).value_or(path);
}

namespace {

// Opens the trace file of a line whose header is `header`; false when it cannot be opened.
bool OpenLineTraceFile(platform::RecordFile& file, const std::string& path, const shell::TFileHeaderRecord& header) {
  // The record length follows from the sample format and count, so the header has to belong to
  // this file; another one would cut it into wrong records.
  const int32_t length = shell::TraceRecordLengthFor(header.DataFormat, static_cast<uint16_t>(int32_t{header.NumberOfSamples}));
  const bool opened = file.Open(path, platform::OpenMode::ReadOnly, length);
  file.ClearIoResult();
  return opened;
}

// The traces a file of `header` can give: its header's count, at most the whole records it holds.
int32_t ReadableTraceCount(platform::RecordFile& file, const shell::TFileHeaderRecord& header) {
  // With 100 traces in the header and 60 whole records in the file the result is 60; with 200
  // records it is 100.
  return static_cast<int32_t>(std::clamp<int64_t>(shell::FileSizeRecord64(file), 0, shell::TraceCountOf(header)));
}

}  // namespace

LineTraceCache::Entry* LineTraceCache::CurrentEntry(const std::string& path, const shell::TFileHeaderRecord& header) {
  const std::optional<platform::FileStamp> stamp = platform::FileStampOf(path);
  if (!stamp) return nullptr;
  const FileKey key{*stamp, header.DataFormat, static_cast<uint16_t>(int32_t{header.NumberOfSamples}),
                    shell::TraceCountOf(header)};
  Entry& entry = entries_[path];
  // A mismatch drops the boxes and the track together, since both came from the same file state.
  // TrackStep goes back to 0.
  if (!(entry.Key == key)) entry = Entry{key, std::nullopt, 0, {}};
  return &entry;
}

std::optional<LineTraceBounds> LineTraceCache::Bounds(const std::string& dataFile, const shell::TFileHeaderRecord& header) {
  const std::string path = ExistingFilePath(dataFile);
  Entry* entry = CurrentEntry(path, header);
  if (entry == nullptr) return std::nullopt;
  if (entry->Bounds) return entry->Bounds;
  platform::RecordFile file;
  if (!OpenLineTraceFile(file, path, header)) return std::nullopt;
  LineTraceBounds bounds;
  std::vector<unsigned char> buffer;
  shell::TTraceHeader t{};
  const int32_t count = ReadableTraceCount(file, header);
  for (int32_t l = 1; l <= count; ++l) {
    // A failed read ends the walk without an error; the boxes of the traces read so far are still
    // stored and returned.
    if (!shell::ReadTraceHeaderOf(file, header.DataFormat, buffer, t)) break;
    const bool first = l == 1;
    bounds.ReceiverXY.Add(t.RecX, t.RecY, first);
    bounds.ReceiverXZ.Add(t.RecX, t.RecZ, first);
    bounds.ShotXY.Add(t.ShotX, t.ShotY, first);
    bounds.ShotXZ.Add(t.ShotX, t.ShotZ, first);
  }
  file.Close();
  entry->Bounds = bounds;
  return bounds;
}

const std::vector<TrackPoint>* LineTraceCache::Track(const std::string& dataFile, const shell::TFileHeaderRecord& header,
                                                     int32_t step) {
  const std::string path = ExistingFilePath(dataFile);
  Entry* entry = CurrentEntry(path, header);
  if (entry == nullptr) return nullptr;
  // One track is kept per file: asking for another step reads the file again and replaces the
  // earlier points.
  if (entry->TrackStep == step) return &entry->Track;
  platform::RecordFile file;
  if (!OpenLineTraceFile(file, path, header)) return nullptr;
  entry->Track.clear();
  std::vector<unsigned char> buffer;
  shell::TTraceHeader t{};
  const int32_t count = ReadableTraceCount(file, header);
  for (int32_t l = 1; l <= count; ++l) {
    // Step 5 over 12 traces keeps 1, 5 and 10. The step must not be 0 here, as it divides.
    if (l > 1 && l % step != 0) continue;
    // Records count from 0 and traces from 1. The seek is needed because skipped traces are not
    // read, unlike in Bounds, which reads straight through.
    shell::SeekRecord64(file, l - 1);
    if (!shell::ReadTraceHeaderOf(file, header.DataFormat, buffer, t)) break;
    entry->Track.push_back({l, t.RecX, t.RecY, t.RecZ, t.ShotX, t.ShotY, t.ShotZ, t.EnsembleNumber});
  }
  file.Close();
  entry->TrackStep = step;
  return &entry->Track;
}

int32_t ReadableLineTraceCount(const std::string& dataFile, const shell::TFileHeaderRecord& header) {
  platform::RecordFile file;
  if (!OpenLineTraceFile(file, ExistingFilePath(dataFile), header)) return 0;
  const int32_t count = ReadableTraceCount(file, header);
  file.Close();
  return count;
}

bool ReadLineTraces(const std::string& dataFile, const shell::TFileHeaderRecord& header,
                    const std::function<void(int32_t trace, const shell::TTraceHeader& t)>& visit) {
  platform::RecordFile file;
  if (!OpenLineTraceFile(file, ExistingFilePath(dataFile), header)) return false;
  std::vector<unsigned char> buffer;
  shell::TTraceHeader t{};
  const int32_t count = ReadableTraceCount(file, header);
  for (int32_t l = 1; l <= count; ++l) {
    // A read failing part-way stops the visits, yet the result is still true: it tells that the
    // file was opened. The header `t` is reused for each trace, so a visitor has to copy what it
    // wants to keep.
    if (!shell::ReadTraceHeaderOf(file, header.DataFormat, buffer, t)) break;
    visit(l, t);
  }
  file.Close();
  return true;
}

}  // namespace maps
