#pragma once
// The dispersion image the long way round, as the oracle of the tests and the benchmark: for
// every slowness each trace is transformed anew, its spectrum phase-shifted bin by bin, turned
// back into a series of 2M samples and summed; the sum is transformed once more and its
// amplitudes scaled by 1 / (N * traces).
#include <algorithm>
#include <cmath>
#include <vector>

#include "processing/steps/DispersionImage.h"
#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"

namespace processing::steptest {

// image[l][j]: row l (from 1) and slowness j (from 0), as DispersionImage::Rows gives them.
inline std::vector<std::vector<float>> DispersionByPartRoute(const DispersionGrid& grid,
                                                             const std::vector<std::vector<float>>& traces,
                                                             int32_t samples) {
  const int32_t n = grid.TransformLength;
  const int32_t m = shell::NextPowerOfTwo(grid.Frequencies);
  const auto count = static_cast<int32_t>(grid.Offsets.size());
  const auto columns = grid.Slownesses.size();
  std::vector<std::vector<float>> image(static_cast<size_t>(grid.Frequencies) + 1, std::vector<float>(columns));
  std::vector<float> spectrum(static_cast<size_t>(n) + 1);
  std::vector<float> shifted(2 * static_cast<size_t>(m) + 1);
  std::vector<float> sum(2 * static_cast<size_t>(m) + 1);
  for (size_t j = 0; j < columns; ++j) {
    std::fill(sum.begin(), sum.end(), 0.0F);
    for (int32_t p = 1; p <= count; ++p) {
      const std::vector<float>& trace = traces[static_cast<size_t>(p)];
      float largest = 0;
      for (int32_t i = 1; i <= samples; ++i) largest = std::max(largest, std::fabs(trace[static_cast<size_t>(i)]));
      std::fill(spectrum.begin(), spectrum.end(), 0.0F);
      for (int32_t i = 1; i <= samples && largest > 0; ++i) spectrum[static_cast<size_t>(i)] = trace[static_cast<size_t>(i)] / largest;
      shell::RealFFT(spectrum, n, 1);
      spectrum[1] = spectrum[2] = 0;
      for (int32_t k = 1; k <= m; ++k) {
        const double phi = (k - 1) * -2 * M_PI * grid.FrequencyIncrement * grid.Offsets[static_cast<size_t>(p - 1)] *
                           grid.Slownesses[j];
        const double re = spectrum[static_cast<size_t>(2 * k - 1)];
        const double im = spectrum[static_cast<size_t>(2 * k)];
        shifted[static_cast<size_t>(2 * k - 1)] = static_cast<float>(re * std::cos(phi) - im * std::sin(phi));
        shifted[static_cast<size_t>(2 * k)] = static_cast<float>(re * std::sin(phi) + im * std::cos(phi));
      }
      shell::RealFFT(shifted, 2 * m, -1);
      for (size_t i = 1; i < sum.size(); ++i) sum[i] += shifted[i];
    }
    shell::RealFFT(sum, 2 * m, 1);
    sum[1] = sum[2] = 0;
    for (int32_t l = 1; l <= grid.Frequencies; ++l) {
      const double re = sum[static_cast<size_t>(2 * l - 1)];
      const double im = sum[static_cast<size_t>(2 * l)];
      image[static_cast<size_t>(l)][j] = static_cast<float>(std::sqrt(re * re + im * im) / (static_cast<double>(n) * count));
    }
  }
  return image;
}

}  // namespace processing::steptest
