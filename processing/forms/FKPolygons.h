#pragma once
// The pass/stop polygons that the trace-processing window builds on a shown f-k spectrum (kx
// along the traces from ProfileStart, frequency down the samples from StartTime): a fan of
// velocity lines or a kx half plane. Each vertex becomes an entry of the edit-point table:
// TraceNumbers the trace of its kx, Values its frequency, Values2 the kx of that trace.
#include <array>

namespace processing {

// The four fan lines of FloatParams[1..4] (`params`), or with `singleVelocity` the lines of
// -|params[4]|, -1e20, +1e20 and +|params[4]|; velocities count 1000-fold on a spectrum whose
// time unit is "MHZ" and 0.001-fold on "KHZ". Each side gives origin, end of its first line, a
// corner on the top edge when exactly one of its lines ends there, end of its second line and
// origin again. The table is emptied first.
void FillVelocityFanPolygon(const std::array<float, 5>& params, bool singleVelocity);

// The quarter of the spectrum left (`negative`) or right of kx = 0: (0, 0), (0, fmax),
// (-+kmax, fmax), (-+kmax, 0). The table is emptied first.
void FillHalfPlanePolygon(bool negative);

}  // namespace processing
