/*
 * Resamples each semblance trace from equal time steps to equal depth steps, keeping the sample
 * count. The mean velocity at every depth is computed once and serves all traces; each depth
 * sample then copies one time sample, without interpolation. Input and output share the global
 * shell::FileHeader: it must describe the semblance profile until the traces are committed, and
 * only then is it turned into the depth header and written.
 */
#include "velocity/SemblanceDepthFile.h"

#include <cmath>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "velocity/VelocityTraces.h"

namespace velocity {

bool BuildSemblanceDepthFile(const std::string& semblanceFile, const std::string& depthFile, const NmoModelState& model,
                             float maxDepth, float velocityUnitFactor) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(semblanceFile);
  shell::ReadFileHeader(7, shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError || h.NumberOfSamples < 2) return false;
  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, semblanceFile)) return false;
  const int32_t ns = h.NumberOfSamples;
  const double dz = maxDepth / static_cast<double>(ns - 1);
  const double startTime = h.StartTime;
  const double timeIncrement = h.TimeIncrement;
  std::vector<float> mean(static_cast<size_t>(ns) + 1, 0.0F);
  const VelocityTraceSamples axis{.FirstSample = 1, .LastSample = ns, .Start = startTime, .Increment = dz,
                                  .TimeAxis = false, .UnitFactor = velocityUnitFactor, .AverageMode = 1};
  CalcMeanVelocityTraceFrom1DModel(model.ModelVelocities, model.ModelDepths, model.ModelPointCount, axis, mean);

  const int64_t recordLength = shell::TraceRecordLength();
  platform::AtomicFileWriter writer;
  if (!writer.Begin(depthFile, recordLength)) return false;
  std::vector<float> in(static_cast<size_t>(ns) + 1, 0.0F), out(static_cast<size_t>(ns) + 1, 0.0F);
  bool failed = false;
  for (int32_t trace = 1; trace <= h.NumberOfTraces && !failed; ++trace) {
    if (!shell::ReadTrace(input, in, ns)) return false;
    for (int32_t i = 1; i <= ns; ++i) {
      // Half the mean velocity turns a depth into two-way time. With a denominator of 1000, depth
      // 1001 gives t = 1.001; at start 0 and increment 0.004 that is trunc(250.25) + 1 = sample
      // 251.
      const double denominator = 0.5 * mean[static_cast<size_t>(i)] * velocityUnitFactor;
      float value = 0;
      if (denominator > 0 && timeIncrement > 0) {
        const double t = (i - 1) * dz / denominator;
        const double k = std::trunc((t - startTime) / timeIncrement) + 1;
        // k is tested as a double, before the cast, so a huge time can't become a wrong index.
        if (k >= 1 && k <= ns) value = in[static_cast<size_t>(k)];
      }
      // The buffer serves every trace, so zeros are stored too; otherwise the previous trace's
      // sample would remain.
      out[static_cast<size_t>(i)] = value;
    }
    shell::WriteTrace(writer.File(), out, shell::Traces.TraceHeader, ns, depthFile, recordLength, failed);
  }
  if (failed || !writer.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) return false;
  h.TimeIncrement = static_cast<float>(dz);
  h.TimeDimension = h.DistanceDimension;
  h.OutputHeaderFileName = depthFile.substr(0, depthFile.size() - 3) + "PAR";
  return shell::WriteFileHeader(false);
}

}  // namespace velocity
