#pragma once
// Pieces shared by the whole-file scans, the trace lookups and the edit-point fillers: reading
// the header of a data file into the header globals, opening its trace file without messages,
// and the plot-engine settings they need.
#include <cstdint>
#include <string>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace shell {

// HeaderFileName and HeaderFileName4 := the header name of `dataFile`, then ReadFileHeader for
// `slot` keeping the current display settings. False when the header could not be read.
bool ReadDataFileHeader(const std::string& dataFile, int32_t slot = 1);

// Opens `dataFile` read-only with the record length of the current header (a name in another
// case is found too). No message: false, the file closed and the I/O result cleared, when it
// cannot be opened or the header claims more than 65500 samples.
bool OpenTraceFileQuietly(platform::RecordFile& file, const std::string& dataFile);

// Opens `dataFile` quietly and reads its first `count` traces in order (current header
// globals), calling use(t) while Traces holds trace t; stops at the first trace that cannot be
// read. False when the file could not be opened.
template <class Use>
bool ForEachTrace(const std::string& dataFile, int32_t count, Use&& use) {
  platform::RecordFile file;
  if (!OpenTraceFileQuietly(file, dataFile)) return false;
  for (int32_t t = 1; t <= count; ++t) {
    if (!ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples)) break;
    use(t);
  }
  file.Close();
  file.ClearIoResult();
  return true;
}

// What the scans need of the plot engine, which builds on this subsystem and installs its
// implementation at start-up. The base class: positions from start and increment, no comment
// texts.
class ScanServices {
 public:
  virtual ~ScanServices() = default;
  // The plot setting TraceHeaderDistances: positions are the trace headers' Distance.
  virtual bool TraceHeaderDistances() const { return false; }
  virtual void SetTraceHeaderDistances(bool /*on*/) {}
  // Text of comment marker `marker` (above 100) for the data file, trailing blanks removed;
  // empty when there is none.
  virtual std::string CommentMarkerText(int32_t /*marker*/, const std::string& /*dataFileName*/) const { return {}; }
};

// The services in use; the object installed is not owned, nullptr returns to the base class.
ScanServices& CurrentScanServices();
void SetScanServices(ScanServices* services);

// Position of trace `trace` (1-based) whose header is in Traces.TraceHeader: its Distance with
// TraceHeaderDistances on, else ProfileStart + (trace - 1) * TraceIncrement.
float TracePosition(int32_t trace);

}  // namespace shell
