/*
 * Writes one spectrum as fixed-width text: the frequency band, the slowness window and the
 * distance first, then the values scaled by their largest part, so that a reader regains them by
 * multiplying with the ms printed ahead of them.
 */
#include "engines/stratawave/SpectrumDump.h"

#include <algorithm>
#include <cmath>

#include "engines/stratawave/FixedFormat.h"

namespace stratawave {

void WriteSpectrumDump(std::ostream& unit, const ReflectivityState& state, float x, const std::vector<Complex>& values) {
  const FrequencyBand& b = state.band;
  const SlownessGrid& g = state.slowness;
  float ms = 0.0f;
  // The largest real or imaginary part, not the modulus: 3 - 4i alone gives ms = 4 and is written
  // as 0.75000 and -1.00000, which just fills the eight columns of a field.
  for (const Complex& v : values) ms = std::max({ms, std::fabs(v.real()), std::fabs(v.imag())});
  std::vector<Complex> dump(values.size());
  if (ms != 0.0f) {
    const float reciprocal = 1.0f / (ms * ms);
    for (size_t i = 0; i < values.size(); ++i) dump[i] = (ms * values[i]) * reciprocal;
  }
  unit << FormattedLine()
              .Slash().A(" FREQUENZBAND:").Slash()
              .F(b.FU, 10, 4).F(b.FU2, 10, 4).F(b.FO2, 10, 4).F(b.FO, 10, 4).Slash()
              .A(" FREQUENZINTERVALL:").Slash()
              .F(state.signal.DF, 10, 6).Slash()
              .A(" STRAHLPARAMETERFENSTER:").Slash()
              .F(g.C2, 10, 4).F(g.C2W, 10, 4).F(g.C1W, 10, 4).F(g.C1, 10, 4).Slash()
              .A(" ANZAHL DER STRAHLPARAMETER:").Slash()
              .I(g.NP, 10)
              .Text();
  unit << FormattedLine().Slash().F(x, 10, 4).I(state.signal.NPTS, 10).E(ms, 15, 5).Text();
  unit << RepeatedLines(static_cast<int>(2 * dump.size()), 10, [&](FormattedLine& line, int k) {
    const Complex& v = dump[static_cast<size_t>(k / 2)];
    line.F(k % 2 == 0 ? v.real() : v.imag(), 8, 5);
  });
}

}  // namespace stratawave
