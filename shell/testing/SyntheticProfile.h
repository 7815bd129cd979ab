#pragma once
// A synthetic profile (trace file and header) written from the header globals, for the tests and
// benchmarks of every subsystem.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace shell::testprofile {

// Fills the header and samples 1..n of trace t (1-based) of a synthetic profile.
using TraceFiller = std::function<void(int32_t t, TTraceRecord& header, SampleArray& samples)>;

struct ProfileShape {
  int32_t traces = 1;
  uint16_t samples = 1;
  int32_t format = 3;
  float traceIncrement = 1;
  float timeIncrement = 1;
  double profileStart = 0;
};

// Writes `path` and its header. The header globals take the shape (size, format, increments,
// time range, a line along x from profileStart) and describe the file afterwards; the others are
// written as they stand. Trace t is a cleared record with zero samples that `fill` completes.
// False when a file cannot be written.
inline bool WriteSyntheticProfile(const std::string& path, const ProfileShape& shape, const TraceFiller& fill) {
  FileHeaderGlobals& h = FileHeader;
  h.NumberOfTraces = shape.traces;
  h.HeaderTraceCount = shape.traces;
  h.NumberOfSamples = shape.samples;
  h.DataFormat = shape.format;
  h.TraceIncrement = shape.traceIncrement;
  h.TimeIncrement = shape.timeIncrement;
  h.TimeRange = shape.samples * shape.timeIncrement;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.XStart = shape.profileStart;
  h.XEnd = shape.profileStart + (shape.traces - 1) * static_cast<double>(shape.traceIncrement);
  h.ProfileStart = h.XStart;
  h.ProfileEnd = h.XEnd;
  h.OutputHeaderFileName = HeaderFileNameFor(path);
  if (!WriteFileHeader(false)) return false;
  platform::RecordFile file;
  if (!file.Open(path, platform::OpenMode::Create, TraceRecordLength())) return false;
  SampleArray samples{};
  bool failed = false;
  for (int32_t t = 1; t <= shape.traces && !failed; ++t) {
    ClearTraceRecord();
    std::fill_n(samples.begin(), shape.samples + 1, 0.0F);
    fill(t, Traces.TraceHeader, samples);
    WriteTrace(file, samples, Traces.TraceHeader, shape.samples, "", TraceRecordLength(), failed);
  }
  file.Close();
  return !failed;
}

// Every sample of the profile `dataFile`, trace after trace, read through its own header; the
// header globals are left as they were. Empty when the file cannot be opened.
inline std::vector<float> ReadProfileSamples(const std::string& dataFile) {
  const FileHeaderGlobals kept = FileHeader;
  FileHeader.HeaderFileName2 = HeaderFileNameFor(dataFile);
  ReadFileHeader(1, HeaderModeAll, 1);
  std::vector<float> all;
  platform::RecordFile file;
  const int32_t samples = FileHeader.NumberOfSamples;
  if (OpenTraceFile(file, dataFile)) {
    for (int32_t t = 1; t <= FileHeader.NumberOfTraces && ReadTrace(file, Traces.TraceBuffer, samples); ++t) {
      all.insert(all.end(), &Traces.TraceBuffer[1], &Traces.TraceBuffer[1] + samples);
    }
  }
  FileHeader = kept;
  return all;
}

// Sample i of trace t of the benchmarks' wavelet profile: a wavelet whose peak wanders over the
// traces around 0.3 of the `samples`.
inline float WanderingWavelet(int32_t t, int32_t i, int32_t samples) {
  const double peak = samples * (0.3 + 0.05 * std::sin(0.01 * t));
  return static_cast<float>(1000 * std::exp(-0.01 * (i - peak) * (i - peak)) * std::cos(0.5 * (i - peak)));
}

}  // namespace shell::testprofile
