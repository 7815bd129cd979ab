/*
 * Puts a 2D velocity profile onto another trace and sample grid. The source is read into memory as
 * a whole; then each target trace picks one source trace, which TraceModel turns into a 1D model
 * and CalcIntervalVelocityTrace samples on the new axis. The shell::FileHeader globals serve both
 * sides: they describe the source first, their values are saved in locals, and then they are
 * overwritten for the target. That order has to stay, and the target's header is written only
 * after its data file has been committed.
 */
#include "velocity/VelocityFileResampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "velocity/VelocityTraces.h"

namespace velocity {
namespace {

// The traces of a profile with their headers, trace t at t - 1.
struct ProfileInMemory {
  int32_t Samples = 0;
  std::vector<std::vector<float>> Traces;
  std::vector<shell::TTraceRecord> Headers;
};

// Reads the traces the header announces and the file holds; false when the file cannot be
// opened.
bool ReadAllTraces(const std::string& name, ProfileInMemory& profile) {
  platform::RecordFile in;
  if (!shell::OpenTraceFileQuietly(in, name)) return false;
  profile.Samples = shell::FileHeader.NumberOfSamples;
  // The smaller of the two counts is taken, so a file shorter than its header says yields just the
  // traces it holds.
  const int64_t traces = std::min<int64_t>(shell::FileHeader.NumberOfTraces, shell::FileSizeRecord64(in));
  for (int64_t t = 0; t < traces; ++t) {
    std::vector<float> samples(static_cast<size_t>(profile.Samples) + 1, 0.0F);
    // A failed read ends the loop but keeps the traces before it and still returns true; the
    // caller therefore checks for an empty result as well.
    if (!shell::ReadTrace(in, samples, profile.Samples)) break;
    profile.Traces.push_back(std::move(samples));
    // The header is picked up from the shared trace state, so it has to be copied before the next
    // trace is read.
    profile.Headers.push_back(shell::Traces.TraceHeader);
  }
  in.Close();
  in.ClearIoResult();
  return true;
}

// The model of a source trace: every d-th sample a point, at its time taken as depth.
VelocityModel1D TraceModel(const std::vector<float>& samples, int32_t sampleCount, double startTime,
                           double sampleInterval, bool permittivities) {
  // The stride keeps the points within the model arrays: with 1024 points at most, 3000 samples
  // give d = 3 and n = 1000. The highest sample read is n * d, which never exceeds sampleCount.
  const int32_t d = sampleCount / MaxVelocityPoints + 1;
  const int32_t n = sampleCount / d;
  VelocityModel1D model;
  for (int32_t k = 1; k <= n; ++k) {
    float value = samples[static_cast<size_t>(k) * d];
    // Values below 1 pass unchanged as velocities; a permittivity of 9 becomes 0.1.
    if (permittivities && value >= 1) value = 0.3F / std::sqrt(value);
    model.Velocities[k] = value;
    model.Depths[k] = static_cast<float>(startTime + (k - 1) * static_cast<double>(d) * sampleInterval);
  }
  model.Count = n;
  return model;
}

int32_t SourceTraceOf(double x, double sourceStart, double sourceIncrement, int32_t sourceTraces) {
  // Takes the source trace at or before x: start 100, increment 2 and x = 105 give trunc(2.5) + 1
  // = 3. A zero increment always selects trace 1.
  const double index = sourceIncrement != 0 ? std::trunc((x - sourceStart) / sourceIncrement) + 1 : 1;
  // The negated test sends NaN to trace 1 together with positions before the source. The upper
  // limit is compared as double, so a far position is not cast before it is limited.
  if (!(index >= 1)) return 1;
  return index >= sourceTraces ? sourceTraces : static_cast<int32_t>(index);
}

}  // namespace

bool Resample2DVelocityFile(const VelocityFileResampling& request) {
  if (request.SourceName == request.TargetName) return false;
  // Checked before any header global is touched; the sample count is narrowed to 16 bits further
  // down.
  if (request.TargetSamples < 1 || request.TargetSamples > shell::MaxNumberOfSamples || request.TargetTraces < 1) {
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string previousHeader4 = h.HeaderFileName4;
  if (!shell::ReadDataFileHeader(request.SourceName)) return false;
  ProfileInMemory source;
  // At least one trace is needed, since SourceTraceOf limits its result to 1..sourceTraces and the
  // loop indexes with it directly.
  if (!ReadAllTraces(request.SourceName, source) || source.Traces.empty()) return false;
  // Saved now because the header fields are about to take the target's values, while picking
  // traces and building models still need the source's geometry.
  const double sourceStart = h.ProfileStart;
  const double sourceTraceIncrement = h.TraceIncrement;
  const double sourceStartTime = h.StartTime;
  const double sourceSampleInterval = h.TimeIncrement;
  const auto sourceTraces = static_cast<int32_t>(source.Traces.size());
  // The target's time unit decides how the source values are read, not the unit in the source
  // header.
  const bool permittivities = request.TargetTimeDimension == "ns" || request.TargetTimeDimension == "ps";

  // The target's sample count has to be in the globals before the record length is asked for, as
  // that call takes no arguments.
  h.NumberOfTraces = request.TargetTraces;
  h.NumberOfSamples = static_cast<uint16_t>(request.TargetSamples);
  h.TimeIncrement = request.TargetSampleInterval;
  h.TimeDimension = request.TargetTimeDimension;
  platform::AtomicFileWriter out;
  bool failed = !out.Begin(request.TargetName, shell::TraceRecordLength());
  const VelocityTraceSamples samples{.FirstSample = 1,
                                     .LastSample = request.TargetSamples,
                                     .Start = sourceStartTime,
                                     .Increment = request.TargetSampleInterval,
                                     .TimeAxis = true,
                                     .UnitFactor = request.UnitFactor,
                                     .AverageMode = AverageVelocityMode};
  std::vector<float> trace(static_cast<size_t>(request.TargetSamples) + 1, 0.0F);
  for (int32_t j = 1; j <= request.TargetTraces && !failed; ++j) {
    // Computed from the start for each trace, so rounding errors do not add up along the profile.
    const double x = request.TargetStart + (j - 1) * static_cast<double>(request.TargetTraceIncrement);
    const int32_t s = SourceTraceOf(x, sourceStart, sourceTraceIncrement, sourceTraces);
    const VelocityModel1D model = TraceModel(source.Traces[s - 1], source.Samples, sourceStartTime,
                                             sourceSampleInterval, permittivities);
    CalcIntervalVelocityTrace(SingleModelBracket(model), model.Velocities[1], samples, trace);
    // A copy, because several target traces may take the same source trace when the target grid is
    // finer.
    shell::TTraceRecord header = source.Headers[s - 1];
    shell::WriteTrace(out.File(), trace, header, request.TargetSamples, request.TargetName,
                      shell::TraceRecordLength(), failed);
  }
  // The commit is tried only after every trace was written, and its failure counts like a write
  // error, so no header follows.
  if (!failed) failed = !out.Commit();
  out.Abandon();
  out.IoResult();
  shell::Traces.WriteError = failed;

  // Set after a failed write too, so the globals describe the target geometry either way.
  h.TraceIncrement = request.TargetTraceIncrement;
  h.StartTime = request.TargetStartTime;
  h.ProfileStart = request.TargetStart;
  // The end is the position of the last trace: 5 traces from 0 with increment 2 end at 8.
  h.ProfileEnd = request.TargetStart + (request.TargetTraces - 1) * static_cast<double>(request.TargetTraceIncrement);
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  h.OutputHeaderFileName = shell::HeaderFileNameFor(request.TargetName);
  if (!failed) failed = !shell::WriteFileHeader(false);
  h.HeaderFileName4 = previousHeader4;
  return !failed;
}

}  // namespace velocity
