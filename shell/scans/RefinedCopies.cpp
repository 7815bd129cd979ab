/*
 * Refines a profile by linear interpolation in both directions, and fills gaps in a table of
 * positions from its known entries. For a profile, the input header is saved, the header globals
 * are switched to the refined geometry, and the traces are streamed through a pair of neighbouring
 * input traces already refined in time, between which the output traces are blended. The globals
 * steer the record length and counts of the output, so they must stay refined until its header is
 * written and are restored last.
 */
#include "shell/scans/RefinedCopies.h"

#include <algorithm>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileRoutines.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {

namespace {

inline constexpr int64_t RefinedTraceLimit = 3000000;
inline constexpr int64_t HeaderRecordBytes = 3568;

// True when exactly one of the two values is 0 (a gap the min-colour option keeps sharp).
bool OneOfPairIsZero(float a, float b) { return (a == 0) != (b == 0); }

// Refines input samples x[1..n] into y[1..n * factor]: linear steps from each sample to the
// next, the last sample held.
void RefineTrace(const SampleArray& x, int32_t n, int32_t factor, bool ignoreMinColor, std::vector<float>& y) {
  // Between 0 and 8 with factor 4 the steps are 0, 2, 4 and 6, and the 8 opens the next group; a
  // sharp pair gives 0, 0, 8, 8. For the last sample b equals a, which holds it over its whole
  // group.
  for (int32_t s = 1; s <= n; ++s) {
    const float a = x[s];
    const float b = s < n ? x[s + 1] : x[s];
    const bool sharp = ignoreMinColor && OneOfPairIsZero(a, b);
    for (int32_t k = 1; k <= factor; ++k) {
      float value;
      if (sharp) {
        value = k <= factor / 2 ? a : b;
      } else {
        value = a + (b - a) * static_cast<float>(k - 1) / static_cast<float>(factor);
      }
      // y is 1-based like x: sample s fills (s - 1) * factor + 1 to s * factor, so y needs at
      // least n * factor + 1 elements.
      y[static_cast<size_t>(s - 1) * factor + k] = value;
    }
  }
}

// Sets the refined counts and increments in the header globals (the input saved in
// InputHeader) and corrects the factors.
void SetRefinedGeometry(int32_t& traceFactor, int32_t& sampleFactor) {
  const int64_t inTraces = InputHeader.InputNumberOfTraces;
  const int64_t inSamples = InputHeader.InputNumberOfSamples;
  // The last trace has no successor and adds one trace instead of traceFactor: 3 traces with
  // factor 2 become 5.
  int64_t traces = traceFactor * (inTraces - 1) + 1;
  if (traces > RefinedTraceLimit) {
    // 400000 traces with factor 10 would give 3999991, so the factor falls to 3000000 / 400000 = 7
    // and the count to 2799994.
    traceFactor = static_cast<int32_t>(RefinedTraceLimit / inTraces);
    traces = traceFactor * (inTraces - 1) + 1;
  }
  int64_t samples = inSamples * sampleFactor;
  if (samples > MaxNumberOfSamples) {
    sampleFactor = static_cast<int32_t>(MaxNumberOfSamples / inSamples);
    samples = inSamples * sampleFactor;
  }
  FileHeader.NumberOfTraces = static_cast<int32_t>(traces);
  FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  FileHeader.TraceIncrement = InputHeader.InputTraceIncrement / static_cast<float>(traceFactor);
  FileHeader.TimeIncrement = InputHeader.InputTimeIncrement / static_cast<float>(sampleFactor);
}

// Writes the refined traces into `out`; false when a write failed.
bool WriteRefinedTraces(platform::RecordFile& in, platform::RecordFile& out, const std::string& outputFile,
                        int32_t traceFactor, int32_t sampleFactor, bool ignoreMinColor) {
  const int32_t inSamples = InputHeader.InputNumberOfSamples;
  const int32_t outSamples = FileHeader.NumberOfSamples;
  const int64_t need = TraceRecordLength();
  std::vector<float> previous(SampleArraySize, 0.0f);
  std::vector<float> next(SampleArraySize, 0.0f);
  std::vector<float> output(SampleArraySize, 0.0f);
  SampleArray input{};

  // The input keeps its record length; a trace missing at the end leaves "next" as it was.
  auto readAndRefine = [&]() {
    if (ReadTrace(in, input, inSamples)) RefineTrace(input, inSamples, sampleFactor, ignoreMinColor, next);
  };
  // Loads trace 1 into next; the first pass of the loop swaps it into previous and reads trace 2.
  readAndRefine();
  int32_t j = 0;
  for (int32_t t = 1; t <= FileHeader.NumberOfTraces; ++t) {
    if (j % traceFactor == 0) {
      // Moves the pair on by one input trace. next starts as a copy of previous, so when no
      // further trace can be read both are equal and the last trace is held. With 3 traces and
      // factor 2 the five outputs lie at input positions 1, 1.5, 2, 2.5 and 3.
      previous.swap(next);
      std::copy(previous.begin(), previous.end(), next.begin());
      readAndRefine();
      j = 0;
    }
    const float w = static_cast<float>(j) / static_cast<float>(traceFactor);
    const bool firstHalf = j <= traceFactor / 2;
    for (int32_t i = 1; i <= outSamples; ++i) {
      const float a = previous[i];
      const float b = next[i];
      if (ignoreMinColor && OneOfPairIsZero(a, b)) {
        output[i] = firstHalf ? a : b;
      } else {
        output[i] = a + (b - a) * w;
      }
    }
    ++j;
    bool failed = false;
    WriteTrace(out, output, Traces.TraceHeader, outSamples, outputFile, need, failed);
    Traces.WriteError = failed;
    if (failed) return false;
  }
  return true;
}

}  // namespace

void AutoInterpolateDataFile(const std::string& dataFile, const std::string& outputFile, int32_t& traceFactor,
                             int32_t& sampleFactor, int32_t slot, bool ignoreMinColor) {
  if (!ReadDataFileHeader(dataFile, slot)) return;
  if (FileHeader.NumberOfTraces <= 0 || FileHeader.NumberOfSamples == 0) return;
  traceFactor = std::max(traceFactor, 1);
  sampleFactor = std::max(sampleFactor, 1);
  SaveFileHeaderGlobals();

  platform::RecordFile in;
  // Opened while the header globals still describe the input; SetRefinedGeometry then changes them
  // to the geometry the output is opened with.
  if (!OpenTraceFileQuietly(in, dataFile)) {
    platform::ShowError("error during opening input file " + dataFile);
    RestoreFileHeaderGlobals();
    return;
  }
  SetRefinedGeometry(traceFactor, sampleFactor);
  const int64_t outputBytes = static_cast<int64_t>(FileHeader.NumberOfTraces) * TraceRecordLength() + HeaderRecordBytes;
  platform::AtomicFileWriter out;
  bool complete = false;
  if (CheckDiskSpaceForFile(outputFile, outputBytes, true)) {
    if (!out.Begin(outputFile, TraceRecordLength())) {
      out.IoResult();
      platform::ShowError("error during opening output dummy file " + outputFile);
    } else {
      // Commit is reached only when the traces were all written; if either step fails, the new
      // file is abandoned.
      complete = WriteRefinedTraces(in, out.File(), outputFile, traceFactor, sampleFactor, ignoreMinColor) &&
                 out.Commit();
      if (!complete) out.Abandon();
    }
  }
  in.Close();
  in.ClearIoResult();
  // Must precede the restore, because it needs the refined values in the header globals.
  if (complete) WriteFileHeader(false);
  RestoreFileHeaderGlobals();
}

void InterpolateBetweenMarkers(std::span<int32_t> markers, std::span<double> positions, int32_t n) {
  // Entry 0 is unused, so a span of m elements holds entries up to m - 1.
  n = std::min<int32_t>({n, static_cast<int32_t>(markers.size()) - 1, static_cast<int32_t>(positions.size()) - 1});
  // Positions of entry l on the line through the known entries p and q.
  auto fill = [&](int32_t from, int32_t to, int32_t p, int32_t q) {
    for (int32_t l = from; l <= to; ++l) {
      markers[l] = l;
      positions[l] = positions[p] + static_cast<double>(l - p) / (q - p) * (positions[q] - positions[p]);
    }
  };
  // f is the latest known entry; c and b are the latest two once a second has been found, so b ==
  // 0 means there is no pair to draw a line through yet.
  int32_t f = 0;
  int32_t c = 0;
  int32_t b = 0;
  for (int32_t a = 1; a <= n; ++a) {
    if (markers[a] == 0) continue;
    if (f != 0) {
      // With entry 3 at 10, entry 5 at 14 and n = 6, entries 1 and 2 become 6 and 8, entry 4
      // becomes 12 and, after the loop, entry 6 becomes 16. Filling stays below a, so the loop
      // never takes a filled entry for a known one.
      if (b == 0) fill(1, f - 1, f, a);
      fill(f + 1, a - 1, f, a);
      c = f;
      b = a;
    }
    f = a;
  }
  if (b != 0 && b < n) fill(b + 1, n, c, b);
}

}  // namespace shell
