/*
 * Fetches one trace per call, opening and closing the data file each time, and leaves it in the
 * shared Traces buffers. The sample read-outs rely on header globals that already describe the
 * file, whereas the read by distance loads the header itself before turning the distance into a
 * trace number.
 */
#include "shell/scans/SampleReads.h"

#include <cmath>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

namespace {

// Reads trace `traceNumber` of `dataFile` with the current header globals; false when the
// trace could not be read.
bool ReadTraceNumber(const std::string& dataFile, int64_t traceNumber) {
  platform::RecordFile file;
  if (!OpenTraceFileQuietly(file, dataFile)) return false;
  // Trace n is record n - 1; a newly opened file already stands at trace 1.
  if (traceNumber >= 2) SeekRecord64(file, traceNumber - 1);
  const bool read = ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples);
  file.Close();
  file.ClearIoResult();
  return read;
}

template <class Distance>
void ReadSampleAndDistanceAs(const std::string& dataFile, int32_t traceNumber, int32_t sampleNumber, float& sample,
                             Distance& distance) {
  // Cleared first, so each early return below leaves 0 in sample.
  sample = 0;
  if (traceNumber < 1 || traceNumber > FileHeader.NumberOfTraces) return;
  if (sampleNumber < 1 || sampleNumber > FileHeader.NumberOfSamples) return;
  if (!ReadTraceNumber(dataFile, traceNumber)) return;
  sample = Traces.TraceBuffer[sampleNumber];
  distance = static_cast<Distance>(Traces.TraceHeader.Distance);
}

}  // namespace

void ReadSampleAndDistanceSingle(const std::string& dataFile, int32_t& traceNumber, int32_t& sampleNumber,
                                 float& sample, float& distance) {
  ReadSampleAndDistanceAs(dataFile, traceNumber, sampleNumber, sample, distance);
}

void ReadSampleAndDistance(const std::string& dataFile, int32_t& traceNumber, int32_t& sampleNumber, float& sample,
                           double& distance) {
  ReadSampleAndDistanceAs(dataFile, traceNumber, sampleNumber, sample, distance);
}

void ReadTraceAtDistance(const std::string& dataFile, double distance) {
  if (!ReadDataFileHeader(dataFile)) return;
  // Has to run before ProfileStart is used for the index.
  SetDistanceRangeFromCoordinates(true);
  if (FileHeader.TraceIncrement == 0) return;
  // With ProfileStart 10 and increment 0.5, distance 11.2 gives index 2, hence trace 3.
  const double index = std::trunc((distance - FileHeader.ProfileStart) / FileHeader.TraceIncrement);
  // The negated comparison also rejects a NaN index, and testing in double keeps the later
  // conversion to an integer in range.
  if (!(index >= 0) || index + 1 > FileHeader.NumberOfTraces) return;
  ReadTraceNumber(dataFile, static_cast<int64_t>(index) + 1);
}

}  // namespace shell
