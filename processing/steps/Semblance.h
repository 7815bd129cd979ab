#pragma once
// "semblance" and "3D-semblance": for every sample, the coherence of the neighbouring traces
// along the diffraction hyperbola of a velocity through it within a distance window (2D: the
// traces of the profile; 3D: the lines of a 3D-file, a line ending where the trace-header
// EnsembleNumber changes), with the sign of the input sample; optionally its low-passed envelope;
// the section scaled to the input's peak or to 1. The output is always 32-bit floats (format 1).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "processing/control/StepRoutines.h"

namespace processing {

// What the travel times of the hyperbolae depend on.
struct HyperbolaGeometry {
  int32_t Samples = 0;
  double TimeIncrement = 0;
  double TraceIncrement = 0;
  double LineIncrement = 0;
  double BaseUnitsPerDistanceUnit = 1;
  double Velocity = 0;
  int32_t HalfTraces = 0;  // the window's half-widths nx and ny in traces and lines
  int32_t HalfLines = 0;
};

// The sample index on the hyperbola through sample i (from 1) at an offset of dx traces and dy
// lines: Round(sqrt(t0^2 + (2D / v)^2) / TimeIncrement) with t0 = i TimeIncrement and D the
// offset's distance in base units (t0 alone for v <= 0; 0 beyond a million samples). Tabulated,
// one row of 32-bit indices per distinct (|dx|, |dy|), or computed per call with the same values.
class HyperbolaIndices {
 public:
  HyperbolaIndices(const HyperbolaGeometry& geometry, bool tabulate);
  bool Tabulated() const { return !table_.empty(); }
  // For |dx| <= HalfTraces and |dy| <= HalfLines.
  int32_t Index(int32_t sample, int32_t dx, int32_t dy) const {
    if (table_.empty()) return Computed(sample, dx, dy);
    return table_[RowOffset(dx, dy) + static_cast<size_t>(sample - 1)];
  }
  int32_t Computed(int32_t sample, int32_t dx, int32_t dy) const;
  // The tabulated indices of samples 1 .. Samples at (dx, dy) (from [0]); nullptr when not
  // tabulated.
  const int32_t* Row(int32_t dx, int32_t dy) const {
    if (table_.empty()) return nullptr;
    return table_.data() + RowOffset(dx, dy);
  }

 private:
  size_t RowOffset(int32_t dx, int32_t dy) const {
    const size_t row = static_cast<size_t>(std::abs(dy)) * static_cast<size_t>(geometry_.HalfTraces + 1) +
                       static_cast<size_t>(std::abs(dx));
    return row * static_cast<size_t>(geometry_.Samples);
  }

  HyperbolaGeometry geometry_;
  std::vector<int32_t> table_;
};

// Whether the indices are tabulated: half-widths of at most 128 and a table that fits the
// `availableBytes` (0: not known, no limit).
bool TabulateHyperbolae(const HyperbolaGeometry& geometry, uint64_t availableBytes);

void ProcessSemblance(StepRoutineCall& call);

}  // namespace processing
