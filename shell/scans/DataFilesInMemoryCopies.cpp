/*
 * Copies, resamples or rewrites trace files on disk, trace by trace through the shared Traces
 * buffer and header. Output goes through an AtomicFileWriter: Begin, one WriteTrace per trace, and
 * Commit only if nothing failed, with Abandon called in either case. CopyDataFile and
 * RepeatFirstEnsembleCoordinates need FileHeader to describe the input already, while
 * ResampleDataFile reads the source header itself and leaves the globals describing the target.
 */
#include "shell/scans/DataFilesInMemoryCopies.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

namespace {

// Index 1..limit of the source grid for position `index` (0-based, any real number): the
// integer part plus 1, 1 for negative or undefined positions, limit beyond the end.
int32_t SourceGridIndex(double index, int32_t limit) {
  // Written as a negated test so that NaN, which fails every comparison, also gives 1.
  if (!(index >= 0)) return 1;
  // The limit is compared as a double before the cast, so huge or infinite positions never reach
  // the integer conversion. Position 2.7 gives 3; with limit 10, position 9 and anything above
  // give 10.
  const double truncated = std::trunc(index) + 1;
  return truncated >= limit ? limit : static_cast<int32_t>(truncated);
}

}  // namespace

void CopyDataFile(const std::string& source, const std::string& target, bool scale, double numerator,
                  float denominator) {
  // A zero denominator gives factor 1, so the samples are copied unscaled instead of being divided
  // by zero.
  const double factor = scale && denominator != 0 ? numerator / denominator : 1.0;
  // Compares the names as text. On this return, and when the source does not open,
  // Traces.WriteError keeps its earlier value.
  if (source == target) return;
  platform::RecordFile in;
  if (!OpenTraceFileQuietly(in, source)) return;
  platform::AtomicFileWriter out;
  bool failed = !out.Begin(target, TraceRecordLength());
  const int32_t n = FileHeader.NumberOfSamples;
  // The header's trace count decides, not the file length: further traces in the source are not
  // copied, and a source that ends early makes the copy fail without a commit.
  for (int32_t t = 1; t <= FileHeader.NumberOfTraces && !failed; ++t) {
    if (!ReadTrace(in, Traces.TraceBuffer, n)) {
      failed = true;
      break;
    }
    if (scale) {
      for (int32_t i = 1; i <= n; ++i) Traces.TraceBuffer[i] = static_cast<float>(Traces.TraceBuffer[i] * factor);
    }
    WriteTrace(out.File(), Traces.TraceBuffer, Traces.TraceHeader, n, target, TraceRecordLength(), failed);
  }
  if (!failed) failed = !out.Commit();
  out.Abandon();
  out.IoResult();
  Traces.WriteError = failed;
  in.Close();
  in.ClearIoResult();
}

void ResampleDataFile(const std::string& source, const std::string& target, float newStartDistance,
                      double newStartTime, float newTraceIncrement, float newTimeIncrement, int32_t newTraceCount,
                      int32_t newSampleCount) {
  if (source == target) return;
  // Replaces the header globals with those of the source, and they stay so if the checks below end
  // the call.
  if (!ReadDataFileHeader(source)) return;
  if (newSampleCount < 1 || newSampleCount > MaxNumberOfSamples || newTraceCount < 1) {
    platform::ShowError("number of samples " + std::to_string(newSampleCount) + " or traces " +
                        std::to_string(newTraceCount) + " not possible - please check " + target);
    return;
  }
  platform::RecordFile in;
  if (!OpenTraceFileQuietly(in, source)) return;
  // The source geometry is saved before the header takes the new counts, because the position
  // formulas below need the old values until the last trace is written.
  const int32_t inTraces = FileHeader.NumberOfTraces;
  const int32_t inSamples = FileHeader.NumberOfSamples;
  const double sourceStart = FileHeader.ProfileStart;
  const double sourceTraceIncrement = FileHeader.TraceIncrement;
  const double sourceStartTime = FileHeader.StartTime;
  const double sourceTimeIncrement = FileHeader.TimeIncrement;
  InputHeader.InputNumberOfTraces = inTraces;
  InputHeader.InputNumberOfSamples = inSamples;
  FileHeader.NumberOfSamples = static_cast<uint16_t>(newSampleCount);
  FileHeader.NumberOfTraces = newTraceCount;

  // Source sample of every output sample, the same for all traces.
  std::vector<int32_t> sourceSample(static_cast<size_t>(newSampleCount) + 1, 1);
  // Takes the source sample at or before the wanted time, without interpolation. With source start
  // 0 and increment 0.5, new start 1 and increment 0.25, the positions 2, 2.5 and 3 give samples
  // 3, 3 and 4. Times outside the source repeat its first or last sample.
  for (int32_t k = 1; k <= newSampleCount; ++k) {
    sourceSample[k] = SourceGridIndex((newStartTime - sourceStartTime) / sourceTimeIncrement +
                                          (k - 1) * static_cast<double>(newTimeIncrement) / sourceTimeIncrement,
                                      inSamples);
  }
  // The source trace needs a buffer of its own: with a finer increment an output sample can depend
  // on a source sample that has a lower index and would already be overwritten.
  SampleArray input{};
  platform::AtomicFileWriter out;
  bool failed = !out.Begin(target, TraceRecordLength());
  for (int32_t p = 1; p <= newTraceCount && !failed; ++p) {
    const int32_t u = SourceGridIndex((newStartDistance - sourceStart) / sourceTraceIncrement +
                                          (p - 1) * static_cast<double>(newTraceIncrement) / sourceTraceIncrement,
                                      inTraces);
    // Seeks for each output trace, since source traces may be skipped or used several times.
    // Records count from 0, traces from 1.
    SeekRecord64(in, u - 1);
    if (!ReadTrace(in, input, inSamples)) {
      failed = true;
      break;
    }
    for (int32_t k = 1; k <= newSampleCount; ++k) Traces.TraceBuffer[k] = input[sourceSample[k]];
    WriteTrace(out.File(), Traces.TraceBuffer, Traces.TraceHeader, newSampleCount, target, TraceRecordLength(),
               failed);
  }
  if (!failed) failed = !out.Commit();
  out.Abandon();
  out.IoResult();
  Traces.WriteError = failed;
  in.Close();
  in.ClearIoResult();

  // From here the globals describe the target even after a failure; only the header file is held
  // back then.
  FileHeader.OutputHeaderFileName = HeaderFileNameFor(target);
  FileHeader.TraceIncrement = newTraceIncrement;
  FileHeader.TimeIncrement = newTimeIncrement;
  FileHeader.StartTime = newStartTime;
  FileHeader.ProfileStart = newStartDistance;
  // The end is the position of the last trace: start 2, increment 0.5 and 11 traces give 7.
  FileHeader.ProfileEnd = FileHeader.ProfileStart + (newTraceCount - 1) * static_cast<double>(FileHeader.TraceIncrement);
  SetProfileStartEnd(FileHeader.ProfileStart, FileHeader.ProfileEnd);
  if (!failed) WriteFileHeader(false);
}

void RepeatFirstEnsembleCoordinates(const std::string& dataFile, bool& failed) {
  failed = false;
  platform::RecordFile in;
  if (!OpenTraceFileQuietly(in, dataFile)) {
    platform::ShowError("error during opening inputdatafile " + dataFile);
    failed = true;
    return;
  }
  // The rewritten file has the size of the input, so that much must be free beside it. Exactly as
  // much counts as too little, and the test applies only with CheckDiskSpace set.
  const int64_t bytes = FileSizeRecord64(in) * TraceRecordLength();
  const int64_t freeBytes = platform::FreeSpace(in.Path());
  if (FileHeader.CheckDiskSpace && bytes >= freeBytes) {
    platform::ShowError("not enough space on disk");
    failed = true;
    return;
  }
  platform::AtomicFileWriter out;
  // The output has the same path as the input, which is still being read; the input is therefore
  // closed before Commit at the end.
  if (!out.Begin(in.Path(), TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during opening outputdatafile " + dataFile);
    failed = true;
    return;
  }
  // Geometry of the first ensemble, the leading run of traces with trace 1's EnsembleNumber.
  struct Geometry {
    double Distance, TimeCollect, ShotX, ShotY, ShotZ, RecX, RecY, RecZ;
  };
  std::vector<Geometry> ensemble;
  bool inFirstEnsemble = true;
  int32_t firstEnsembleNumber = 0;
  const int32_t n = FileHeader.NumberOfSamples;
  for (int32_t j = 1; j <= FileHeader.NumberOfTraces && !failed; ++j) {
    if (!ReadTrace(in, Traces.TraceBuffer, n)) {
      failed = true;
      break;
    }
    TTraceRecord& h = Traces.TraceHeader;
    if (j == 1) firstEnsembleNumber = h.EnsembleNumber;
    // Once false it stays false, so a later return of the same number does not extend the pattern:
    // for 7, 7, 8, 7 the ensemble has two traces.
    inFirstEnsemble = inFirstEnsemble && h.EnsembleNumber == firstEnsembleNumber;
    if (inFirstEnsemble) {
      ensemble.push_back({h.Distance, h.TimeCollect, h.ShotX, h.ShotY, h.ShotZ, h.RecX, h.RecY, h.RecZ});
    } else {
      // Chosen by trace position, not by ensemble number: with three traces in the first ensemble,
      // trace 8 takes entry 7 % 3 = 1, the geometry of trace 2. The divisor is not zero, because
      // trace 1 always matches its own number and is stored.
      const Geometry& g = ensemble[static_cast<size_t>(j - 1) % ensemble.size()];
      h.Distance = g.Distance;
      h.TimeCollect = g.TimeCollect;
      h.ShotX = g.ShotX;
      h.ShotY = g.ShotY;
      h.ShotZ = g.ShotZ;
      h.RecX = g.RecX;
      h.RecY = g.RecY;
      h.RecZ = g.RecZ;
    }
    WriteTrace(out.File(), Traces.TraceBuffer, h, n, dataFile, TraceRecordLength(), failed);
  }
  in.Close();
  in.ClearIoResult();
  if (!failed) failed = !out.Commit();
  out.Abandon();
  out.IoResult();
}

void WarnIfFileOver2GB(const std::string& fileName) {
  platform::RecordFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly, 100)) {
    // A file that does not open gives no message.
    file.ClearIoResult();
    return;
  }
  // The size is counted in records of 100 bytes, so the warning starts at 21474837 records,
  // 2147483700 bytes.
  const int64_t bytes = file.Size() * 100;
  file.Close();
  file.ClearIoResult();
  if (bytes > 2147483647LL) {
    platform::ShowInformation("filesize exceeds 2GByte - many processing and interpretation options do not work correctly");
  }
}

}  // namespace shell
