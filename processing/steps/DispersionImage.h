#pragma once
// The dispersion image of a shot gather: for every frequency and trial slowness the amplitude of
// the traces' spectra summed with the phase shift that removes the travel time over each trace's
// offset. Each trace is transformed once; the sums of a frequency row for all slownesses follow
// the phase factors from frequency to frequency.
#include <cstdint>
#include <vector>

namespace processing {

struct DispersionGrid {
  int32_t TransformLength = 2;     // N, a power of two at least the trace length
  int32_t Frequencies = 1;         // F (at most N / 2): row l is frequency (l - 1) * df
  double FrequencyIncrement = 0;   // df, per time unit of the slownesses
  std::vector<double> Offsets;     // of the traces, in the distance unit of the slownesses
  std::vector<double> Slownesses;  // the trial slownesses, one per column
};

// The traces' spectra, ready for the rows of the image.
class DispersionImage {
 public:
  // traces[p][1..samples] for the traces p = 1..grid.Offsets.size() (index 0 unused), as
  // ReadDataFileIntoMatrix holds them. Each trace is divided by its largest absolute sample (an
  // all-zero trace stays zero) and transformed (shell::RealFFT) with its zero-frequency and
  // Nyquist pair cleared.
  DispersionImage(const DispersionGrid& grid, const std::vector<std::vector<float>>& traces, int32_t samples);

  // Rows first .. first + count - 1 (from 1, within 1..F) for every slowness: rows[(l - first) *
  // columns + j] with j from 0, the amplitude of the summed spectra times M / (N * traces), M the
  // next power of two of F. Columns run on the kept worker threads; the result does not depend
  // on their number.
  void Rows(int32_t first, int32_t count, std::vector<float>& rows) const;

 private:
  const DispersionGrid& grid_;
  int32_t traces_ = 0;
  // Per trace the packed spectrum of RealFFT: bin l (from 1) at [2l - 2], [2l - 1].
  std::vector<std::vector<float>> spectra_;
  double scale_ = 0;
};

}  // namespace processing
