/*
 * Copies the traces of a synthetic profile into a new data file on the time axis and shot position
 * of a gather. Both headers pass through the one global shell::FileHeader: the gather's values are
 * copied out before the synthetic's header replaces them, and that second header is then changed
 * step by step into the output's. The global keeps this state afterwards. Trace data goes through
 * an atomic writer, and the header is written last, when the count and x range are known.
 */
#include "velocity/SyntheticGeometryFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace velocity {

namespace {

constexpr int32_t kMostFittedSamples = 65500;
constexpr int32_t kSyntheticSlot = 9;

// Reads the header of data file `dataFile` with every value; false when it cannot be read.
bool ReadWholeHeaderOf(const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  // The flag is global, so one left by an earlier read has to be cleared first.
  h.HeaderReadError = false;
  shell::ReadFileHeader(kSyntheticSlot, shell::HeaderModeAll, 0);
  return !h.HeaderReadError;
}

}  // namespace

SyntheticFitResult WriteFittedSyntheticProfile(const std::string& gather, const std::string& synthetic,
                                               const std::string& output) {
  SyntheticFitResult result;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!ReadWholeHeaderOf(gather)) return result;
  // These locals must be taken before the next header read, since `h` refers to the global.
  const double t0 = h.StartTime;
  const double timeRange = h.TimeRange;
  const float shot = h.ShotPosition;
  const double minOffset = h.XStart - shot;
  const double maxOffset = h.XEnd - shot;
  result.TraceIncrement = h.TraceIncrement;

  if (!ReadWholeHeaderOf(synthetic)) return result;
  const double dt = h.TimeIncrement;
  const int32_t inputSamples = h.NumberOfSamples;
  const int32_t inputTraces = h.NumberOfTraces;
  const double halfIncrement = 0.5 * h.TraceIncrement;
  const double shotShift = static_cast<double>(shot) - h.ShotPosition;
  // Written as a negation so that NaN is refused as well; the divisions by `dt` below rely on it.
  if (!(dt > 0)) {
    platform::ShowError("sample interval <= 0 in " + synthetic);
    return result;
  }
  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, synthetic)) return result;

  // With t0 = 101, a synthetic start of 0 and dt = 2, 50.5 rounds to the even 50. The new start is
  // then 100, so the output stays on the synthetic's own sample grid.
  const int32_t shift = static_cast<int32_t>(std::nearbyint((t0 - h.StartTime) / dt));
  // The upper limit also keeps the count within the 16 bits of NumberOfSamples.
  const int32_t samples =
      static_cast<int32_t>(std::clamp(std::nearbyint(timeRange / dt), 1.0, double(kMostFittedSamples)));
  h.StartTime += shift * dt;
  h.NumberOfSamples = static_cast<uint16_t>(samples);
  h.TimeRange = static_cast<float>(samples * dt);
  h.NumberOfTraces = 0;
  platform::AtomicFileWriter writer;
  const int64_t recordLength = shell::TraceRecordLength();
  if (!writer.Begin(output, recordLength)) {
    platform::ShowError("error during opening outputdatafile " + output);
    return result;
  }
  // Samples count from 1, hence the extra element in both buffers.
  std::vector<float> in(static_cast<size_t>(std::max(inputSamples, samples)) + 1, 0.0F);
  std::vector<float> out(static_cast<size_t>(samples) + 1, 0.0F);
  bool failed = false;
  double minX = 0, maxX = 0;
  int32_t written = 0;
  const auto writeTrace = [&](double receiverX, double shotX) {
    shell::TTraceRecord& record = shell::Traces.TraceHeader;
    record.RecX = receiverX;
    record.ShotX = shotX;
    record.Distance = receiverX;
    shell::WriteTrace(writer.File(), out, record, samples, output, recordLength, failed);
    minX = written == 0 ? receiverX : std::min(minX, receiverX);
    maxX = written == 0 ? receiverX : std::max(maxX, receiverX);
    ++written;
  };
  for (int32_t t = 1; t <= inputTraces && !failed; ++t) {
    if (!shell::ReadTrace(input, in, inputSamples)) {
      platform::ShowError("error during reading data " + synthetic);
      return result;
    }
    for (int32_t j = 1; j <= samples; ++j) {
      const int64_t from = static_cast<int64_t>(j) + shift;
      // Output times before or after the synthetic's samples are filled with zeros.
      out[static_cast<size_t>(j)] = from >= 1 && from <= inputSamples ? in[static_cast<size_t>(from)] : 0.0F;
    }
    // Copied before any writing, because writeTrace overwrites the same global trace header and
    // the mirrored trace still needs the original positions.
    const double receiverX = shell::Traces.TraceHeader.RecX;
    const double shotX = shell::Traces.TraceHeader.ShotX;
    const double offset = receiverX - shotX;
    if (offset >= minOffset - halfIncrement && offset <= maxOffset + halfIncrement) {
      writeTrace(receiverX + shotShift, shotX + shotShift);
    }
    // With both shots at 0 and gather offsets from -100 to 200, a trace at 50 is written at 50 and
    // -50, one at 150 only at 150.
    if (!failed && minOffset < 0 && -offset >= minOffset && -offset <= maxOffset) {
      writeTrace(-receiverX + shotShift, shotX + shotShift);
    }
  }
  input.Close();
  if (failed) return result;
  if (written == 0) {
    platform::ShowError("no synthetic trace within the offset range of the gather");
    return result;
  }
  // The returns before this point leave the writer uncommitted.
  if (!writer.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    platform::ShowError("error during writing data " + output);
    return result;
  }
  h.NumberOfTraces = written;
  h.XStart = minX;
  h.XEnd = maxX;
  h.ShotPosition = shot;
  h.OutputHeaderFileName = shell::HeaderFileNameFor(output);
  if (!shell::WriteFileHeader(false)) return result;
  // Set only after both data and header are written; TraceIncrement may already be filled in a
  // failed result.
  result.Written = true;
  result.TraceCount = written;
  result.MinDistance = minX;
  result.MaxDistance = maxX;
  return result;
}

}  // namespace velocity
