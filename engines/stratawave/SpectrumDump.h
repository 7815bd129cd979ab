#pragma once
// The diagnostic spectrum dumps: with ISS(6) = 1 the spectrum of every distance, as the
// synthesis assembles it, goes normalised to the units 21 (vertical), 22 (horizontal) and 23 (SH).
#include <ostream>
#include <vector>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// The open diagnostic units; all null when the dumps are not written.
struct DiagnosticUnits {
  std::ostream* vertical = nullptr;
  std::ostream* horizontal = nullptr;
  std::ostream* sh = nullptr;
};

// Writes the band and slowness window, the distance x with NPTS and the largest part ms of the
// values, and the values (spectrum entries 1..NYQ, rising frequency) divided by ms. A spectrum
// of zeros is written as zeros with ms = 0.
void WriteSpectrumDump(std::ostream& unit, const ReflectivityState& state, float x, const std::vector<Complex>& values);

}  // namespace stratawave
