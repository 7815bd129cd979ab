#pragma once
// The frequency-domain imports (network-analyser files and frequency matrices): the grid of
// bins that the measured points occupy, from frequency 0 on, and the time trace of one
// measured spectrum by an inverse real transform.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "io/import/ImportFormatReader.h"

namespace io {

inline constexpr int32_t NetworkAnalyserFormat = 40;
inline constexpr int32_t FrequencyMatrixFormat = 49;

std::unique_ptr<ImportFormatReader> MakeNetworkAnalyserReader();
std::unique_ptr<ImportFormatReader> MakeFrequencyMatrixReader();

struct FrequencyGrid {
  int32_t PointCount = 0;       // N measured points, equally spaced from start to stop
  double Increment = 0;         // df = (stop - start) / (N - 1)
  int32_t FirstBin = 0;         // k0: the bin of the first point, start / df truncated
  int32_t TransformLength = 0;  // n: the power of two not below 2 (k0 + N)
};

// The grid of `count` points from `start` to `stop`. Refused with a message naming `path` when
// there are fewer than 2 points, stop is not above 0 and above start, or the trace would need
// more samples than a trace record holds; then false.
bool MakeFrequencyGrid(double start, double stop, int32_t count, const std::string& path, FrequencyGrid& grid);

// The header's sampling for traces of `grid`: n samples of 1 / (n df).
void UseFrequencyGridSampling(const FrequencyGrid& grid);

// Samples 1..n of the trace buffer := the inverse real transform of the spectrum whose point j
// (0-based) is real[j] + i imaginary[j] at bin k0 + j, all other bins 0, times factor / sqrt(n).
// The spectrum follows the exp(+i w t) convention of the time signal; the transform returns n/2
// times the signal, as every inverse of the program's real transform does.
void SpectrumToTrace(const FrequencyGrid& grid, std::span<const float> real, std::span<const float> imaginary,
                     float factor);

}  // namespace io
