/*
 * Scans a profile's trace headers into per-trace tables, or searches them for one trace. Most
 * scans go through ForEachTrace, whose callback finds the current trace in the shared
 * Traces.TraceHeader, so a scan overwrites whatever trace was there. The trace count usually comes
 * from FileHeader: some functions load that header themselves, the others need it to describe the
 * file already. ReadTraceAtPosition instead takes the layout as parameters and reads a single
 * record.
 */
#include "shell/scans/TraceLookups.h"

#include <algorithm>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

namespace {

// True when trace `trace` has a place in a 1-based table of `size` elements.
bool TraceFitsTable(int64_t trace, size_t size) {
  // Index 0 is unused, so a table of 101 elements takes traces 1 to 100, and an empty table takes
  // none.
  return trace < TraceTableLimit && trace < static_cast<int64_t>(size);
}

// The buffer is neither resized nor cleared here: entries beyond the traces read keep their
// earlier values.
void ReadDistancesIntoWorkBuffer(int32_t& recordLength, const std::string& dataFile) {
  recordLength = TraceRecordLength();
  std::vector<float>& buffer = Globals.DistanceWorkBuffer;
  ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&buffer](int32_t t) {
    if (TraceFitsTable(t, buffer.size())) buffer[t] = static_cast<float>(Traces.TraceHeader.Distance);
  });
}

}  // namespace

void ReadTraceDistancesAndMarkers(platform::RecordFile& file, std::span<float> distances,
                                  std::span<uint16_t> markers, int32_t count, int32_t n) {
  SeekRecord64(file, 0);
  for (int32_t t = 1; t <= count; ++t) {
    // A short file ends the loop early, and the table entries of the traces not read stay as the
    // caller left them.
    if (!ReadTrace(file, Traces.TraceBuffer, n)) break;
    if (TraceFitsTable(t, distances.size())) distances[t] = static_cast<float>(Traces.TraceHeader.Distance);
    if (TraceFitsTable(t, markers.size())) markers[t] = Traces.TraceHeader.Marker;
  }
  file.ClearIoResult();
  SeekRecord64(file, 0);
}

void ReadPrimaryFileDistances(int32_t& recordLength) {
  const std::string& dataFile = FileHeader.DataFileNames[1];
  // The header comes first because it supplies the trace count and record length; if it cannot be
  // read, recordLength is left unchanged.
  if (ReadDataFileHeader(dataFile)) ReadDistancesIntoWorkBuffer(recordLength, dataFile);
}

void ReadPrimaryFileDistances() {
  int32_t recordLength = 0;
  ReadPrimaryFileDistances(recordLength);
}

void ReadFileDistances(int32_t& recordLength, const std::string& dataFile) {
  ReadDistancesIntoWorkBuffer(recordLength, dataFile);
}

void ReadShotReceiverCoordinates(const std::string& dataFile, ShotReceiverCoordinates& c, bool& failed) {
  failed = !ReadDataFileHeader(dataFile);
  if (failed) return;
  // One element more than the traces, for the unused index 0: 250 traces give 251 elements, and a
  // negative count gives one. Every trace therefore fits, and the callback needs no bounds test.
  const size_t size = static_cast<size_t>(std::max(FileHeader.NumberOfTraces, 0)) + 1;
  for (std::vector<double>* column : {&c.ShotX, &c.ShotY, &c.ShotZ, &c.RecX, &c.RecY, &c.RecZ}) {
    column->assign(size, 0.0);
  }
  failed = !ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&c](int32_t t) {
    const TTraceRecord& h = Traces.TraceHeader;
    c.ShotX[t] = h.ShotX;
    c.ShotY[t] = h.ShotY;
    c.ShotZ[t] = h.ShotZ;
    c.RecX[t] = h.RecX;
    c.RecY[t] = h.RecY;
    c.RecZ[t] = h.RecZ;
  });
}

void FindTraceNearestDistance(float x, int32_t& trace, std::span<const float> distances, bool useArray,
                              float& distance, const std::string& dataFile) {
  trace = 1;
  float best = 1e20f;
  auto consider = [&](int32_t t, float d) {
    // Strictly less keeps the first of equal distances: for x = 12 and distances 10 and 14, trace
    // 1 stays. A NaN distance never compares as less and is passed over.
    if (std::fabs(d - x) < best) {
      best = std::fabs(d - x);
      trace = t;
      distance = d;
    }
  };
  if (useArray) {
    // The size is made signed before 1 is subtracted, so an empty span gives last = -1 and the
    // loop does not run.
    const int64_t last = std::min<int64_t>({FileHeader.NumberOfTraces, TraceTableLimit,
                                            static_cast<int64_t>(distances.size()) - 1});
    for (int32_t t = 1; t <= last; ++t) consider(t, distances[t]);
    return;
  }
  ForEachTrace(dataFile, FileHeader.NumberOfTraces,
                     [&](int32_t t) { consider(t, static_cast<float>(Traces.TraceHeader.Distance)); });
}

void FindTraceNearestReceiverXY(double x, double y, int32_t& trace, double& distance, double& recX, double& recY,
                                const std::string& dataFile) {
  trace = 1;
  double best = 1e20;
  ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t t) {
    const TTraceRecord& h = Traces.TraceHeader;
    const double d = std::hypot(h.RecX - x, h.RecY - y);
    // The outputs change only together, on a nearer trace; without one, trace is 1 and distance,
    // recX and recY keep the caller's values.
    if (d < best) {
      best = d;
      trace = t;
      distance = h.Distance;
      recX = h.RecX;
      recY = h.RecY;
    }
  });
}

void GetTraceDistanceRange(const std::string& dataFile, float& minimum, float& maximum, bool& failed) {
  failed = false;
  minimum = 1e20f;
  maximum = -1e20f;
  // The count comes from InputHeader, not FileHeader, so the caller must have filled that one for
  // this file.
  failed = !ForEachTrace(dataFile, InputHeader.InputNumberOfTraces, [&](int32_t) {
    const float d = static_cast<float>(Traces.TraceHeader.Distance);
    minimum = std::min(minimum, d);
    maximum = std::max(maximum, d);
  });
  // Both are 0 only if every distance seen was 0 as a float. A scan that visits no trace leaves
  // 1e20 and -1e20 and does not count as all zero.
  if (failed || minimum != 0 || maximum != 0) return;
  CurrentScanServices().SetTraceHeaderDistances(false);
  failed = true;
  platform::ShowInformation("all traceheader distancies 0 - reset");
}

void ReadFieldRecordNumbers(const std::string& dataFile) {
  FieldRecordNumberTable.assign(static_cast<size_t>(std::max(FileHeader.NumberOfTraces, 0)) + 1, 0);
  ForEachTrace(dataFile, FileHeader.NumberOfTraces, [](int32_t t) {
    if (TraceFitsTable(t, FieldRecordNumberTable.size())) {
      FieldRecordNumberTable[t] = Traces.TraceHeader.FieldRecordNumber;
    }
  });
}

void ReadTraceGains(std::vector<float>& gainTable) {
  ForEachTrace(FileHeader.DataFileNames[1], FileHeader.NumberOfTraces, [&gainTable](int32_t t) {
    if (TraceFitsTable(t, gainTable.size())) gainTable[t] = Traces.TraceHeader.Gain;
  });
}

void ReadTraceAtPosition(const std::string& dataFile, int32_t recordLength, int32_t format, int32_t traceCount,
                         int32_t n, double x, double x0, double dx, std::span<float> samples) {
  // Never more than the span holds after index 0; an empty span gives -1, and nothing is cleared.
  // Clearing first means the early returns below leave zeros.
  const int32_t count = std::min<int32_t>(n, static_cast<int32_t>(samples.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) samples[i] = 0;
  if (recordLength < 1 || traceCount < 1) return;
  platform::RecordFile file;
  std::string path = dataFile;
  if (!platform::FileExists(path)) path = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  if (!file.Open(path, platform::OpenMode::ReadOnly, recordLength)) return;
  // Halves round to the even number in the default rounding mode: a quotient of 2.5 gives 2 and so
  // trace 3, while 3.5 gives 4 and trace 5. A dx of 0 selects trace 1.
  const double index = dx != 0 ? std::nearbyint((x - x0) / dx) : 0.0;
  int64_t trace = 1;
  // The limit is tested in double before the cast, so a huge quotient never overflows the integer.
  // With traceCount 100, index 98 gives trace 99, and 99 or more gives 100; a negative index keeps
  // trace 1.
  if (index >= 0) trace = index + 1 < traceCount ? static_cast<int64_t>(index) + 1 : traceCount;
  SeekRecord64(file, trace - 1);
  const int32_t savedFormat = FileHeader.DataFormat;
  // ReadTrace has no format parameter, so the global is switched for this one read. It must be
  // restored on every path, so no return may come between.
  FileHeader.DataFormat = format;
  if (!file.AtEnd()) ReadTrace(file, samples, count);
  FileHeader.DataFormat = savedFormat;
  file.Close();
  file.ClearIoResult();
}

}  // namespace shell
