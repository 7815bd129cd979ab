/*
 * Fills the shared VolumeMatrix with a window of a 3D-file and turns it into its
 * frequency-wavenumber spectrum, or turns such a spectrum back. TransformFileTo3DFK checks the
 * window, records its extended limits in Section and Volume3D, loads the samples and ends with the
 * forward transform. Both transforms work in place in three passes, one per axis, and the small
 * functions at the top tell RunFKPass how the vectors of an axis lie in memory. The passes share
 * one progress position and one stop flag, which is tested between them.
 */
#include "signal/Fk3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/MemoryCheck.h"
#include "signal/FKAxisTransforms.h"
#include "signal/FKTransforms.h"
#include "signal/ThreeDFile.h"

namespace processing {
namespace {

// Vectors along the third dimension, grouped by a (D2 per group).
FKVectorSet FK3DAlongThird(int32_t d2, int32_t d3) {
  // Real and imaginary parts lie side by side in the third dimension, so neighbouring points are 2
  // elements apart. The next vector is one b further, the next group one a further.
  auto& volume = VolumeMatrix;
  return {.first = &volume(1, 1, 1), .vectorStride = volume.Stride2(), .pointStride = 2,
          .outerStride = volume.Stride1(), .innerCount = d2, .points = d3};
}

// Vectors along the second dimension, grouped by a (D3 per group).
FKVectorSet FK3DAlongSecond(int32_t d2, int32_t d3) {
  // Here b and c swap roles: the points follow Stride2, and the next vector starts 2 elements on,
  // at the next complex c.
  auto& volume = VolumeMatrix;
  return {.first = &volume(1, 1, 1), .vectorStride = 2, .pointStride = volume.Stride2(),
          .outerStride = volume.Stride1(), .innerCount = d3, .points = d2};
}

// Vectors along the first dimension, grouped by b (D3 per group).
FKVectorSet FK3DAlongFirst(int32_t d1, int32_t d3) {
  // The groups run over b here, not a, so the callers pass d2 as the group count for this axis.
  auto& volume = VolumeMatrix;
  return {.first = &volume(1, 1, 1), .vectorStride = 2, .pointStride = volume.Stride1(),
          .outerStride = volume.Stride2(), .innerCount = d3, .points = d1};
}

std::string FK3DLine(const char* text, int32_t done, int32_t count, const char* unit) {
  return text + std::to_string(done) + " of " + std::to_string(count) + unit;
}

}  // namespace

void FKTransform3DForward(float& maxAmplitude, int32_t d1, int32_t d2, int32_t d3, bool& stop) {
  stop = false;
  maxAmplitude = 0;
  int position = 0;
  platform::CurrentProgress().SetPosition(0);
  // Points count from 1, which puts the Nyquist term at N / 2 + 1: with d3 = 8 it is point 5.
  RunFKPass(FK3DAlongThird(d2, d3), d1, {.direction = 1, .zeroPoint = d3 / 2 + 1, .scale = FKAxisScale(d3)},
            position, stop,
            [&](int32_t a) { return FK3DLine("transform into ky-range - no: ", a, d1, " points"); });
  if (stop) return;
  RunFKPass(FK3DAlongSecond(d2, d3), d1, {.direction = 1, .zeroPoint = d2 / 2 + 1, .scale = FKAxisScale(d2)},
            position, stop,
            [&](int32_t a) { return FK3DLine("transform into kx-range - no: ", a, d1, " points"); });
  if (stop) return;
  // The modulus is tracked in this pass alone, because the values are the finished spectrum only
  // after the last axis. A stop in an earlier pass leaves maxAmplitude at 0.
  maxAmplitude = RunFKPass(
      FK3DAlongFirst(d1, d3), d2, {.direction = 1, .zeroPoint = 1, .scale = FKAxisScale(d1), .trackMaximum = true},
      position, stop,
      [&](int32_t b) { return FK3DLine("transform into frequency range - no: ", b, d2, " points"); });
}

void FKTransform3DInverse(int32_t& dummy, int32_t d1, int32_t d2, int32_t d3, bool& stop,
                          const FKVectorStage* beforeFirst) {
  stop = false;
  dummy = 0;
  int position = 0;
  platform::CurrentProgress().SetPosition(0);
  // This axis has to come first so that beforeFirst gets vectors of the untouched spectrum along
  // frequency; after another pass they would be partly inverted. Scaling by 1/sqrt(N) in both
  // directions means that forward and inverse together need no further factor.
  RunFKPass(FK3DAlongFirst(d1, d3), d2, {.direction = -1, .scale = FKAxisScale(d1), .before = beforeFirst}, position,
            stop,
            [&](int32_t b) { return FK3DLine("transform into time range - no: ", b, d2, " points"); });
  if (stop) return;
  const auto xLine = [&](int32_t a) { return FK3DLine("transform into x range - no: ", a, d1, " data points"); };
  RunFKPass(FK3DAlongSecond(d2, d3), d1, {.direction = -1, .scale = FKAxisScale(d2)}, position, stop, xLine);
  if (stop) return;
  RunFKPass(FK3DAlongThird(d2, d3), d1, {.direction = -1, .scale = FKAxisScale(d3)}, position, stop, xLine);
}

int64_t FK3DMemoryEstimate(int32_t ns, int32_t nt, int32_t nl) {
  // A point takes two 4-byte values, so 128 points fill a kilobyte. The division drops its
  // remainder before the last product: 256, 64 and 32 give 257 * 65 = 16705, then 130, then 130 *
  // 33 = 4290. The cast comes first so that the products are formed in 64 bits.
  return (static_cast<int64_t>(ns + 1) * (nt + 1) / 128) * (nl + 1);
}

FK3DTransformGrid TransformFileTo3DFK(const TraceSampleWindow& window, int32_t firstLine, int32_t lastLine,
                                      bool& error) {
  FK3DTransformGrid grid;
  int32_t& ns = grid.Ns;
  int32_t& nt = grid.Nt;
  int32_t& nl = grid.Nl;
  auto& header = shell::FileHeader;
  error = false;
  const float dt = header.TimeIncrement;
  const float dx = header.TraceIncrement * FKDistanceFactor(false) * 0.001F;
  const float dy = header.LineIncrement * FKDistanceFactor(false) * 0.001F;
  if (header.StartTime != 0) {
    error = true;
    header.OutputHeaderFileName.clear();
    return grid;
  }
  const int32_t firstSample = std::max(window.FirstSample, 1);
  const int32_t lastSample = window.LastSample;
  const int32_t firstTrace = std::max(window.FirstTrace, 1);
  const int32_t lastTrace = window.LastTrace;
  firstLine = std::max(firstLine, 1);
  // Each range needs at least two members; a single sample, trace or line is refused.
  if (!(lastSample > firstSample && lastTrace > firstTrace && lastLine > firstLine)) {
    error = true;
    return grid;
  }
  ns = shell::NextPowerOfTwo(std::abs(lastSample - firstSample + 1));
  nt = shell::NextPowerOfTwo(std::abs(lastTrace - firstTrace + 1));
  nl = shell::NextPowerOfTwo(std::abs(lastLine - firstLine + 1));
  // The window grows to the extended counts: samples 1 to 1000 give ns = 1024 and a last sample of
  // 1024. Data past the requested end is therefore loaded too, where the file has it.
  Section.FKFirstSample = firstSample;
  Section.FKLastSample = firstSample + ns - 1;
  Volume3D = {.FK3DFirstTrace = firstTrace, .FK3DLastTrace = firstTrace + nt - 1, .FK3DFirstLine = firstLine,
              .FK3DLastLine = firstLine + nl - 1};
  // Increments of 0 must be refused before the divisions below.
  if (dt <= 0 || dx <= 0 || dy <= 0) {
    error = true;
    return grid;
  }
  grid.FrequencyIncrement = 1 / (static_cast<float>(ns) * dt);
  grid.WavenumberIncrementX = 1 / (static_cast<float>(nt) * dx);
  grid.WavenumberIncrementY = 1 / (static_cast<float>(nl) * dy);
  grid.SampleIncrement = dt;
  platform::RecordFile file;
  if (!OpenSectionInput(file)) {
    error = true;
    return grid;
  }
  auto& progress = platform::CurrentProgress();
  const int64_t kilobytes = FK3DMemoryEstimate(ns, nt, nl);
  progress.SetText("needed memory: " + std::to_string(kilobytes) + " kybte");
  // The question comes before Resize, so a refusal leaves the matrix as it was.
  if (!shell::MemoryUseAccepted(kilobytes)) {
    file.Close();
    error = true;
    return grid;
  }
  progress.SetText("array will be created - please wait ");
  auto& volume = VolumeMatrix;
  if (!volume.Resize(ns + 1, nt + 1, 2 * nl + 1)) {
    error = true;
    return grid;
  }
  shell::SeekRecord64(file, 0);
  auto& buffer = shell::Traces.TraceBuffer;
  const int32_t samples = header.NumberOfSamples;
  const int32_t lastRow = std::min(samples, Section.FKLastSample);
  ThreeDLinePosition position;
  for (int32_t n = 1; n <= header.NumberOfTraces; ++n) {
    if (n % 50 == 0) {
      progress.SetText("read trace no: " + std::to_string(n) + " of " + std::to_string(header.NumberOfTraces) +
                       " traces");
    }
    if (!shell::ReadTrace(file, buffer, samples)) break;  // a short file: the rest stays 0
    // Each trace read goes through the position, in file order and before the window test, because
    // line and trace within the line come out of it and not out of n.
    position.NextTrace(shell::Traces.TraceHeader.EnsembleNumber);
    const int32_t l = position.TraceInLine();
    const int32_t m = position.Line();
    if (l < Volume3D.FK3DFirstTrace || l > Volume3D.FK3DLastTrace || m < Volume3D.FK3DFirstLine ||
        m > Volume3D.FK3DLastLine) {
      continue;
    }
    const int32_t b = l - Volume3D.FK3DFirstTrace + 1;
    // Only the real part is written: the third line of the window goes to element 2 * 3 - 1 = 5,
    // and its imaginary part in element 6 stays 0.
    const int32_t c = 2 * (m - Volume3D.FK3DFirstLine + 1) - 1;
    for (int32_t i = Section.FKFirstSample; i <= lastRow; ++i) {
      volume(i - Section.FKFirstSample + 1, b, c) = std::clamp(buffer[i], -32760.0F, 32760.0F);
    }
  }
  file.Close();
  // The transform first clears error and then uses it as its stop flag, so a stopped run returns
  // the sizes and increments with error set.
  FKTransform3DForward(grid.MaxAmplitude, ns, nt, nl, error);
  return grid;
}

}  // namespace processing
