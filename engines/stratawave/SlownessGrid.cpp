/*
 * Builds an evenly spaced slowness axis from four phase velocities and gives each point a taper
 * weight for the later integration. Velocity and slowness run in opposite directions, so C1 sets
 * the first grid point and C2 the last.
 */
#include "engines/stratawave/SlownessGrid.h"

#include <cmath>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/InputError.h"

namespace stratawave {

void ReadSlownessGrid(CardReader& deck, const Switches& ISS, SlownessGrid& g, std::ostream& listing) {
  deck.Next();
  g.C2 = deck.Real(1, 10, 4);
  g.C2W = deck.Real(11, 10, 4);
  g.C1W = deck.Real(21, 10, 4);
  g.C1 = deck.Real(31, 10, 4);
  g.NP = deck.Int(41, 10);
  if (g.NP < 2) {
    throw DeckRefused(" THE JOB WAS CANCELLED: NP =" + FormatInteger(g.NP, 10) + " - AT LEAST 2 SLOWNESSES ARE NEEDED");
  }
  // A blank or negative C1 becomes a very high velocity, so that 1 / C1 stays finite and above
  // zero.
  if (g.C1 <= 0.0f) g.C1 = 9999.999f;
  const float pmin = 1.0f / g.C1;
  const float pmax = 1.0f / g.C2;
  if (g.NP > kMaxSlownesses) {
    g.NP = kMaxSlownesses;
    // The factor is 1 / 1199, the step for 1200 points over the whole range.
    g.DP = (pmax - pmin) * 0.00083402835f;
  } else {
    g.DP = (pmax - pmin) / static_cast<float>(g.NP - 1);
  }
  int32_t nfast = TruncateToInt((1.0f / g.C1W - pmin) / g.DP);
  int32_t nslow = TruncateToInt((pmax - 1.0f / g.C2W) / g.DP);
  // A taper spans at least two steps; the corner velocity is moved to match, so the listing shows
  // the window really used.
  if (nfast < 2) {
    nfast = 2;
    g.C1W = 1.0f / (2.0f * g.DP + pmin);
  }
  if (nslow < 2) {
    nslow = 2;
    g.C2W = 1.0f / (pmax - 2.0f * g.DP);
  }
  const int32_t exponent = ISS[10];
  for (int i = 0; i < g.NP; ++i) {
    const float p = g.DP * static_cast<float>(i) + pmin;
    g.P[i + 1] = p;
    g.P2[i + 1] = p * p;
    float weight;
    // With NP 11, nfast 3 and nslow 2, points 0 to 3 rise from 0 to 1, points 4 to 7 have weight
    // 1, and points 8 to 10 fall through 1, 0.5 and 0 before the power is applied. Where the
    // tapers overlap, the fast one wins.
    if (nfast < i && i < g.NP - nslow - 1) {
      weight = 1.0f;
    } else if (i > nfast) {
      const float slowEnd = static_cast<float>(i - (g.NP - nslow - 1));
      weight = IntegerPower(0.5f + 0.5f * std::cos(PI * slowEnd / static_cast<float>(nslow)), exponent);
    } else {
      weight = IntegerPower(0.5f - 0.5f * std::cos(PI * static_cast<float>(i) / static_cast<float>(nfast)), exponent);
    }
    if (ISS[17] == 4) weight *= 2.0f / p;
    g.PWEIGHT[i + 1] = weight;
  }
  listing << FormattedLine()
                 .Slash().Slash().X(1).A("INTEGRATION PARAMETER :").Slash().Slash()
                 .X(1).A("MINIMUM PHASE ").A("VELOCITY C2 =").F(g.C2, 10, 3).A(" KM/SEC").Slash()
                 .X(1).A("MAXIMUM PHASE VELOCITY C1 =").F(g.C1, 10, 3).A(" KM/SEC  ").Slash()
                 .X(1).A("NUMBER OF SLOWNESSSES USED FOR INTEGRATION NP =").I(g.NP, 5).Slash()
                 .X(1).A("SLOWNESS INCREMENT DP =").F(g.DP, 10, 6).A(" SEC/KM").Slash()
                 .Text();
  const auto window = [&](float from, float to) {
    return FormattedLine()
        .X(1).A("COS**").I(exponent, 2).A(" WINDOW FROM ").F(from, 10, 4).A(" KM/SEC TO ").F(to, 10, 4).A(" KM/SEC").Slash()
        .Text();
  };
  listing << window(g.C2, g.C2W) << window(g.C1W, g.C1);
}

}  // namespace stratawave
