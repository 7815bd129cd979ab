/*
 * Sums the spectra of all traces after a phase shift that depends on offset, slowness and
 * frequency, and returns the size of each sum. The constructor does the transforms once; Rows can
 * then be called for one block of frequencies after another, as it only reads the stored spectra.
 * Both split their work into parts that write to separate elements, so the parts need no lock.
 */
#include "processing/steps/DispersionImage.h"

#include <algorithm>
#include <cmath>

#include "platform/ParallelParts.h"
#include "shell/numeric/Fft.h"
#include "shell/numeric/NumericRoutines.h"

namespace processing {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Slownesses summed by one part.
constexpr int32_t kColumnsPerPart = 4;

}  // namespace

// The grid is kept by reference and must outlive the image, whereas traces is read only during
// construction.
DispersionImage::DispersionImage(const DispersionGrid& grid, const std::vector<std::vector<float>>& traces,
                                 int32_t samples)
    : grid_(grid), traces_(static_cast<int32_t>(grid.Offsets.size())) {
  const int32_t n = grid.TransformLength;
  spectra_.resize(static_cast<size_t>(traces_));
  platform::RunParallelParts(traces_, [&](int p) {
    std::vector<float> data(static_cast<size_t>(n) + 1, 0.0F);
    const std::vector<float>& trace = traces[static_cast<size_t>(p) + 1];
    float largest = 0;
    for (int32_t i = 1; i <= samples; ++i) largest = std::max(largest, std::fabs(trace[static_cast<size_t>(i)]));
    if (largest > 0) {
      for (int32_t i = 1; i <= samples; ++i) data[static_cast<size_t>(i)] = trace[static_cast<size_t>(i)] / largest;
    }
    shell::RealFFT(data, n, 1);
    // Clearing this pair makes the first row of the image, frequency 0, all zero.
    data[1] = data[2] = 0;
    spectra_[static_cast<size_t>(p)].assign(data.begin() + 1, data.end());
  });
  const int32_t m = shell::NextPowerOfTwo(grid.Frequencies);
  // With 52 frequencies M is 64, so 1024 points and 24 traces give 64 / 24576, about 0.0026.
  scale_ = traces_ > 0 ? static_cast<double>(m) / (static_cast<double>(n) * traces_) : 0.0;
}

void DispersionImage::Rows(int32_t first, int32_t count, std::vector<float>& rows) const {
  const auto columns = static_cast<int32_t>(grid_.Slownesses.size());
  rows.assign(static_cast<size_t>(count) * static_cast<size_t>(columns), 0.0F);
  // Rounded up: 10 columns make 3 parts, of 4, 4 and 2 columns.
  const int32_t parts = (columns + kColumnsPerPart - 1) / kColumnsPerPart;
  platform::RunParallelParts(parts, [&](int part) {
    // Real and imaginary parts apart, so that the loop over the frequencies stays plain
    // arithmetic.
    std::vector<double> re(static_cast<size_t>(count));
    std::vector<double> im(static_cast<size_t>(count));
    const int32_t lastColumn = std::min(columns, (part + 1) * kColumnsPerPart);
    for (int32_t j = part * kColumnsPerPart; j < lastColumn; ++j) {
      std::fill(re.begin(), re.end(), 0.0);
      std::fill(im.begin(), im.end(), 0.0);
      for (int32_t p = 0; p < traces_; ++p) {
        // The phase falls by `step` from one frequency to the next: -2 pi df x s.
        const double step = -kTwoPi * grid_.FrequencyIncrement * grid_.Offsets[static_cast<size_t>(p)] *
                            grid_.Slownesses[static_cast<size_t>(j)];
        const double turnRe = std::cos(step);
        const double turnIm = std::sin(step);
        // The phase of the block's first row is computed directly, so blocks do not depend on each
        // other and the rounding error of the repeated turns below builds up over one block at
        // most.
        double factorRe = std::cos(step * (first - 1));
        double factorIm = std::sin(step * (first - 1));
        const float* bins = spectra_[static_cast<size_t>(p)].data() + 2 * static_cast<size_t>(first - 1);
        for (int32_t r = 0; r < count; ++r) {
          const double a = bins[2 * r];
          const double b = bins[2 * r + 1];
          re[static_cast<size_t>(r)] += a * factorRe - b * factorIm;
          im[static_cast<size_t>(r)] += a * factorIm + b * factorRe;
          // Held back because factorIm still needs the old factorRe.
          const double next = factorRe * turnRe - factorIm * turnIm;
          factorIm = factorRe * turnIm + factorIm * turnRe;
          factorRe = next;
        }
      }
      for (int32_t r = 0; r < count; ++r) {
        const double amplitude = std::hypot(re[static_cast<size_t>(r)], im[static_cast<size_t>(r)]);
        rows[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(j)] =
            static_cast<float>(amplitude * scale_);
      }
    }
  });
}

}  // namespace processing
