/*
 * Places equally spaced frequency points on the bins of a power-of-two transform and turns a
 * measured spectrum into a time trace. A grid must first be accepted by MakeFrequencyGrid;
 * UseFrequencyGridSampling then derives the shared file header's sampling from it, and
 * SpectrumToTrace uses it for each trace. The transform works in place in the shared trace buffer,
 * so earlier samples there are lost.
 */
#include "io/import/FrequencySpectrum.h"

#include <algorithm>
#include <cmath>

#include "platform/Prompter.h"
#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

bool MakeFrequencyGrid(double start, double stop, int32_t count, const std::string& path, FrequencyGrid& grid) {
  grid = {};
  // The comparisons are negated so that NaN is refused too. At least two points also keep the
  // divisor below from being 0.
  if (count < 2 || !(stop > 0) || !(stop > start) || !(start >= 0)) {
    platform::ShowError("the frequencies of " + path +
                        " give no spectrum (at least 2 points from a start to a higher stop frequency) - the file is "
                        "not converted");
    return false;
  }
  const double increment = (stop - start) / (count - 1);
  // A start between two bins moves down to the lower one: 10 points from 150 to 1050 have an
  // increment of 100 and begin at bin 1. The length is then 2 * (1 + 10) = 22, and the transform
  // takes 32.
  const double firstBin = std::trunc(start / increment);
  const double length = 2.0 * (firstBin + count);
  // A trace record holds 65500 samples: the transform of 65536 does not fit.
  if (length > 32768) {
    platform::ShowError("the spectrum of " + path +
                        " needs more samples per trace than a trace holds - the file is not converted");
    return false;
  }
  grid.PointCount = count;
  grid.Increment = increment;
  grid.FirstBin = static_cast<int32_t>(firstBin);
  grid.TransformLength = shell::NextPowerOfTwo(static_cast<int32_t>(length));
  return true;
}

void UseFrequencyGridSampling(const FrequencyGrid& grid) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfSamples = static_cast<uint16_t>(grid.TransformLength);
  // A grid of increment 100 and length 32 gives 0.0003125 per sample and a range of 0.01, the
  // reciprocal of the increment.
  h.TimeIncrement = static_cast<float>(1.0 / (grid.TransformLength * grid.Increment));
  h.TimeRange = h.TimeIncrement * static_cast<float>(grid.TransformLength);
}

void SpectrumToTrace(const FrequencyGrid& grid, std::span<const float> real, std::span<const float> imaginary,
                     float factor) {
  shell::SampleArray& trace = shell::Traces.TraceBuffer;
  const int32_t n = grid.TransformLength;
  std::fill_n(&trace[1], n, 0.0F);
  // Spans shorter than the grid are accepted; the bins they do not reach keep the 0 filled in
  // above.
  const size_t points = std::min({real.size(), imaginary.size(), static_cast<size_t>(grid.PointCount)});
  for (size_t j = 0; j < points; ++j) {
    const size_t bin = static_cast<size_t>(grid.FirstBin) + j;
    if (bin == 0) {
      // Bin 0 has no imaginary part; its second place holds the Nyquist bin, which is not measured.
      trace[1] = real[j];
      continue;
    }
    // The packed spectrum of the real transform is that of exp(-i w t): conjugated.
    trace[2 * bin + 1] = real[j];
    // The length is at least twice FirstBin + PointCount, so the last bin lies below n / 2 and
    // this index does not pass n.
    trace[2 * bin + 2] = -imaginary[j];
  }
  shell::RealFFT(trace, n, -1);
  const float scale = factor / std::sqrt(static_cast<float>(n));
  for (int32_t i = 1; i <= n; ++i) trace[static_cast<size_t>(i)] *= scale;
}

}  // namespace io
