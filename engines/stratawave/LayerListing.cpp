// The listing of the layer model and the table of critical distances.
#include <cmath>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/LayerModel.h"

namespace stratawave {

namespace {

// True when a layer above `j` is as fast as layer j in P or S: no wave is critically refracted
// at its top.
bool HasFasterLayerAbove(const LayerModel& m, int j) {
  // Equal velocities count as faster, which keeps the asin arguments of the table below 1 and the
  // tangents finite. One wave type failing is enough to drop the layer for both.
  for (int i = 1; i < j; ++i) {
    if (m.VP[i] >= m.VP[j] || m.VS[i] >= m.VS[j]) return true;
  }
  return false;
}

void ListCriticalDistances(const LayerModel& m, std::ostream& listing) {
  listing << "      DEPTH         P-VELOCI. CRIT.DIST.   TIME    S-VELOCI. CRIT.DIST.   TIME\n";
  for (int j = 2; j <= m.NLAY; ++j) {
    if (HasFasterLayerAbove(m, j)) {
      listing << FormattedLine().A(" LAYER WITH INDEX").I(j, 5).A(" NOT CRITICAL").Text();
      continue;
    }
    float xP = 0, tP = 0, xS = 0, tS = 0;
    for (int i = 1; i <= j - 1; ++i) {
      // The ray runs from the source down to the top of layer j and back up to the surface, so
      // layers from ISO downwards are crossed twice and those above the source once.
      const float w = i < m.ISO ? 1.0f : 2.0f;
      const float angleP = std::asin(m.VP[i] / m.VP[j]);
      const float angleS = std::asin(m.VS[i] / m.VS[j]);
      xP += w * m.THICK[i] * std::tan(angleP);
      tP += w * m.THICK[i] * std::cos(angleP) / m.VP[i];
      xS += w * m.THICK[i] * std::tan(angleS);
      tS += w * m.THICK[i] * std::cos(angleS) / m.VS[i];
    }
    // The travel time is the sum of THICK cos / V plus the distance over the velocity of layer j.
    // For ISO = 1 and 4 km at 3 km/s over 5 km/s, the distance is 2 * 4 * 0.75 = 6 km and the time
    // 2 * 4 * 0.8 / 3 + 6 / 5 = 3.33 s, the same as 10 km of slant path at 3 km/s.
    tP += xP / m.VP[j];
    tS += xS / m.VS[j];
    listing << FormattedLine()
                   .I(j, 4).F(m.DEPTH[j - 1], 10, 4)
                   .A(" / ").F(m.VP[j], 10, 4).F(xP, 10, 4).F(tP, 10, 4)
                   .A(" / ").F(m.VS[j], 10, 4).F(xS, 10, 4).F(tS, 10, 4)
                   .Text();
  }
}

}  // namespace

void ListLayerModel(const Switches& ISS, const LayerModel& m, std::ostream& listing) {
  listing << FormattedLine()
                 .X(7).A("DEPTH   THICKNESS  P-VELOCITY   QP     S-VELOCITY   QS      DENSITY      ").Slash()
                 .X(8).A("KM").X(8).A("KM").X(9).A("KM/S").X(16).A("KM/S").X(14).A("G/CM**3").Slash()
                 .Text();
  for (int i = 1; i <= m.NLAY - 1; ++i) {
    FormattedLine line;
    line.X(1).I(i, 3).F(m.DEPTH[i], 10, 4).F(m.THICK[i], 10, 4).F(m.VP[i], 10, 4).F(m.QP[i], 10, 4)
        .F(m.VS[i], 10, 4).F(m.QS[i], 10, 4).F(m.RHO[i], 10, 4);
    if (i > m.MDECK) line.X(5).A("REFL. ZONE");
    listing << line.Text();
  }
  const int h = m.NLAY;
  // The depth and thickness of the half-space are only placeholders, so 24 blanks replace them and
  // the index and keep VP in its column. An empty model skips this line.
  if (h >= 1) {
    listing << FormattedLine()
                   .X(24).F(m.VP[h], 10, 4).F(m.QP[h], 10, 4).F(m.VS[h], 10, 4).F(m.QS[h], 10, 4).F(m.RHO[h], 10, 4)
                   .X(3).A("REFL. ZONE")
                   .Text();
  }
  if (ISS[14] == 1) ListCriticalDistances(m, listing);
}

}  // namespace stratawave
