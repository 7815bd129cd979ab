// Layers generated between velocity-depth points (card 5b).
#include <cmath>
#include <vector>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/LayerModel.h"

namespace stratawave {

namespace {

struct DepthPoint {
  float depth = 0;
  LayerValues values;
  int32_t count = 0;  // layers to generate between the point above and this one
};

// The parameters that are interpolated between points, in one array for the loops.
constexpr int kParameters = 7;
using Parameters = std::array<float, kParameters>;

Parameters ToParameters(const LayerValues& v) { return {v.VP, v.VPI, v.VS, v.VSI, v.RHO, v.QP, v.QS}; }

void Store(LayerModel& m, int i, const Parameters& x) {
  m.VP[i] = x[0];
  m.VPI[i] = x[1];
  m.VS[i] = x[2];
  m.VSI[i] = x[3];
  m.RHO[i] = x[4];
  m.QP[i] = x[5];
  m.QS[i] = x[6];
}

std::string PointLine(const DepthPoint& p) {
  const LayerValues& v = p.values;
  return FormattedLine()
      .X(1).F(p.depth, 10, 4).X(10)
      .F(v.VP, 10, 4).F(v.QP, 10, 4).F(v.VS, 10, 4).F(v.QS, 10, 4).F(v.RHO, 10, 4)
      .I(p.count, 10)
      .Text();
}

// Reads points until a card whose depth, VP and VS add up to zero, such as a blank one, which is
// not stored. The defaults are applied before this test, so the end card passes through them too.
// A first point at depth 0 is kept because of its velocities.
std::vector<DepthPoint> ReadPoints(CardReader& deck, float& qsum) {
  std::vector<DepthPoint> points;
  for (;;) {
    deck.Next();
    DepthPoint p;
    p.depth = deck.Real(1, 10, 4);
    p.values.VP = deck.Real(11, 10, 4);
    p.values.QP = deck.Real(21, 10, 4);
    p.values.VS = deck.Real(31, 10, 4);
    p.values.QS = deck.Real(41, 10, 4);
    p.values.RHO = deck.Real(51, 10, 4);
    p.count = deck.Int(61, 10);
    ApplyLayerDefaults(p.values, qsum);
    if (p.depth + p.values.VP + p.values.VS == 0.0f) return points;
    points.push_back(p);
  }
}

// Maps a depth z to R ln(a) with a = R / (R - z), which leaves the surface (a = 1) unchanged. The
// factor must be taken before p.depth is overwritten, and z must stay below the earth radius R. QP
// and QS are not scaled.
void Flatten(std::vector<DepthPoint>& points, int32_t nrho) {
  for (DepthPoint& p : points) {
    const float a = kEarthRadius / (kEarthRadius - p.depth);
    p.depth = kEarthRadius * std::log(a);
    p.values.VP *= a;
    p.values.VPI *= a;
    p.values.VS *= a;
    p.values.VSI *= a;
    p.values.RHO *= IntegerPower(a, nrho);
  }
}

// Generates the layers of the interval between points k and k+1 (0-based) after layer `last`.
void GenerateInterval(const std::vector<DepthPoint>& points, size_t k, LayerModel& m, int& last) {
  const DepthPoint& upper = points[k];
  const DepthPoint& lower = points[k + 1];
  const int32_t n = lower.count;
  // Two points with no layer between them form a jump in the parameters.
  if (n <= 0) return;
  // The extra 1 keeps room for the half-space appended after the last interval.
  CheckLayerCount(last + n + 1);
  const float h = (lower.depth - upper.depth) / static_cast<float>(n);
  const Parameters x0 = ToParameters(upper.values);
  const Parameters x1 = ToParameters(lower.values);
  Parameters d{};
  for (int j = 0; j < kParameters; ++j) d[j] = (x1[j] - x0[j]) / static_cast<float>(n);

  Parameters x = x0;
  // Below a point with count 0 the first layer keeps that point's values; otherwise it takes
  // mid-layer values. VP from 2 to 3 in n = 2 layers has the step 0.5 and gives 2.25 and 2.75.
  if (upper.count != 0) {
    for (int j = 0; j < kParameters; ++j) x[j] = x0[j] + d[j] / 2.0f;
  }
  ++last;
  m.THICK[last] = h;
  m.DEPTH[last] = upper.depth + h;
  Store(m, last, x);
  for (int32_t layer = 2; layer <= n - 1; ++layer) {
    for (int j = 0; j < kParameters; ++j) x[j] += d[j];
    ++last;
    m.THICK[last] = h;
    m.DEPTH[last] = m.DEPTH[last - 1] + h;
    Store(m, last, x);
  }
  if (n > 1) {
    const bool nextIsDiscontinuity = k + 2 < points.size() && points[k + 2].count == 0;
    for (int j = 0; j < kParameters; ++j) x[j] = nextIsDiscontinuity ? x1[j] : x1[j] - d[j] / 2.0f;
    ++last;
    m.THICK[last] = h;
    // Taken from the point itself, so that rounding in the summed h does not shift the interface.
    m.DEPTH[last] = lower.depth;
    Store(m, last, x);
  }
}

}  // namespace

void ReadVelocityDepthDistribution(CardReader& deck, const Switches& ISS, LayerModel& m, std::ostream& listing) {
  std::vector<DepthPoint> points = ReadPoints(deck, m.QSUM);
  listing << FormattedLine()
                 .Slash().Slash().Slash()
                 .X(1).A("INHOMOGENEOUS VELOCITY-DEPTH DISTRIBUTION :").Slash().Slash()
                 .X(4).A("DEPTH              P-VELOCITY   QP     S-VELOCITY   QS      DENSITY     NUMBER OF").Slash()
                 .X(5).A("KM").X(19).A("KM/S").X(16).A("KM/S").X(14).A("G/CM**3").X(6).A("LAYERS").Slash()
                 .Text();
  for (const DepthPoint& p : points) listing << PointLine(p);
  if (ISS[12] == 1) {
    Flatten(points, m.NRHO);
    listing << FormattedLine().Slash().Slash().X(1).A("MODIFICATION AFTER EARTH-FLATTENING APPROXIMATION :").Slash().Text();
    for (const DepthPoint& p : points) listing << PointLine(p);
  }
  int last = 0;
  // Flattening has to come first, since thicknesses are differences of these depths. The form k +
  // 1 < size also holds for an empty list, where size - 1 would wrap around.
  for (size_t k = 0; k + 1 < points.size(); ++k) GenerateInterval(points, k, m, last);
  m.NLAY = last + 1;
  // The half-space takes the last point's values as they are; without points the model is this
  // single layer of zeros.
  Store(m, m.NLAY, points.empty() ? Parameters{} : ToParameters(points.back().values));
}

}  // namespace stratawave
