/*
 * Reads the receiver depth, then one card per source, then one mechanism card, and leaves the
 * other source types untouched. The cards are taken strictly in sequence, so each branch must
 * consume exactly its own. The layer boundaries and NSRC must already be in the model, because the
 * depths read here are turned into layer indices at once. A double couple ends up as the same six
 * moment tensor components whichever way it was entered.
 */
#include "engines/stratawave/SourceDescription.h"

#include <cmath>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/LayerModel.h"

namespace stratawave {

namespace {

void ListMomentTensor(const SourceDescription& s, std::ostream& listing) {
  listing << FormattedLine()
                 .Slash().Slash().A(" MOMENT TENSOR(M11,....):").Slash().Slash()
                 .X(5).F(s.M11, 10, 4).F(s.M12, 10, 4).F(s.M13, 10, 4).Slash()
                 .X(5).F(s.M12, 10, 4).F(s.M22, 10, 4).F(s.M23, 10, 4).Slash()
                 .X(5).F(s.M13, 10, 4).F(s.M23, 10, 4).F(s.M33, 10, 4).Slash()
                 .Text();
}

// The six fields mean different things by `form`: below 1 they are the tensor components row by
// row from the upper triangle, at 1 the first three are angles in degrees, and above 1 they are
// two vectors of three.
void ReadDoubleCouple(CardReader& deck, int32_t form, SourceDescription& s, std::ostream& listing) {
  deck.Next();
  float v[6];
  for (int i = 0; i < 6; ++i) v[i] = deck.Real(1 + 10 * i, 10, 4);
  if (form < 1) {
    s.M11 = v[0], s.M12 = v[1], s.M13 = v[2], s.M22 = v[3], s.M23 = v[4], s.M33 = v[5];
  } else if (form == 1) {
    const float toRadians = PI / 180.0f;
    const float strike = v[0] * toRadians, dip = v[1] * toRadians, slip = v[2] * toRadians;
    // The angles are listed after conversion, so a strike of 90 degrees appears as 1.5708.
    listing << FormattedLine()
                   .Slash().Slash().A(" STRIKE: ").F(strike, 10, 4).Slash()
                   .A(" DIP:    ").F(dip, 10, 4).Slash()
                   .A("SLIP:   ").F(slip, 10, 4)
                   .Text();
    MomentTensorFromFault(strike, dip, slip, s);
  } else {
    FormattedLine line;
    line.Slash().Slash().A(" DOUBLE COUPLE (F1,F2,F3,AN1,AN2,AN3):").Slash().Slash();
    for (float value : v) line.F(value, 10, 4);
    listing << line.Text();
    MomentTensorFromForces(v, v + 3, s);
  }
  ListMomentTensor(s, listing);
}

}  // namespace

// The angles f, d and l are strike, dip and slip. The diagonal sums to zero, as a shear source
// changes no volume. Strike 0, dip 90 degrees and slip 0 leave M12 = 1 and the rest zero to
// rounding.
void MomentTensorFromFault(float f, float d, float l, SourceDescription& s) {
  const float sd = std::sin(d), cd = std::cos(d), s2d = std::sin(2.0f * d), c2d = std::cos(2.0f * d);
  const float sl = std::sin(l), cl = std::cos(l);
  const float sf = std::sin(f), cf = std::cos(f), s2f = std::sin(2.0f * f), c2f = std::cos(2.0f * f);
  s.M11 = -(sd * cl * s2f + s2d * sl * sf * sf);
  s.M12 = sd * cl * c2f + 0.5f * s2d * sl * s2f;
  s.M13 = -(cd * cl * cf + c2d * sl * sf);
  s.M22 = sd * cl * s2f - s2d * sl * cf * cf;
  s.M23 = c2d * sl * cf - cd * cl * sf;
  s.M33 = s2d * sl;
}

// Adds the product of F and A to its transpose, so swapping the two vectors changes nothing. F =
// (1,0,0) and A = (0,1,0) give M12 = 1 alone. The lengths are not normalised and scale the result.
void MomentTensorFromForces(const float F[3], const float A[3], SourceDescription& s) {
  s.M11 = 2.0f * F[0] * A[0];
  s.M22 = 2.0f * F[1] * A[1];
  s.M33 = 2.0f * F[2] * A[2];
  s.M12 = F[0] * A[1] + F[1] * A[0];
  s.M13 = F[0] * A[2] + F[2] * A[0];
  s.M23 = F[1] * A[2] + F[2] * A[1];
}

void ReadSourceDescription(CardReader& deck, const Switches& ISS, LayerModel& m, SourceDescription& s,
                           std::ostream& listing) {
  if (ISS[17] != 1 && ISS[17] != 5) return;
  deck.Next();
  m.ZREC = deck.Real(1, 10, 4);
  if (ISS[12] == 1) m.ZREC = FlattenDepth(m.ZREC);
  for (int i = 1; i <= m.NSRC; ++i) {
    deck.Next();
    s.XS[i] = deck.Real(1, 10, 4);
    s.YS[i] = deck.Real(11, 10, 4);
    s.ZS[i] = deck.Real(21, 10, 4);
    s.TS[i] = deck.Real(31, 10, 4);
    s.ES[i] = deck.Real(41, 10, 4);
    if (ISS[12] == 1) s.ZS[i] = FlattenDepth(s.ZS[i]);
  }
  // The first source alone fixes the source layer, and later code uses the constants of that one
  // layer. Depths are flattened before this point so that they compare with the boundaries of a
  // flattened model.
  m.ZSRC = s.ZS[1];
  m.ISO = LayerOfDepth(m, m.ZSRC);
  m.IRE = m.ZREC == 0.0f ? 0 : LayerOfDepth(m, m.ZREC);

  listing << FormattedLine()
                 .Slash().Slash().A(" INDEX OF THE LAYER WITH THE SOURCES").I(m.ISO, 5).Slash().Slash()
                 .A(" COORDINATES OF THE SOURCES (I,XS,YS,ZS,TS,ES): ").Slash()
                 .Text();
  for (int i = 1; i <= m.NSRC; ++i) {
    listing << FormattedLine()
                   .I(i, 10).F(s.XS[i], 10, 4).F(s.YS[i], 10, 4).F(s.ZS[i], 10, 4).F(s.TS[i], 10, 4).F(s.ES[i], 10, 4)
                   .Text();
  }
  if (m.IRE == 0) {
    listing << FormattedLine().Slash().Slash().X(1).A("THE RECEIVERS ARE SITUATED AT THE FREE SURFACE").Text();
  } else {
    listing << FormattedLine()
                   .Slash().Slash().X(1).A("INDEX OF THE LAYER WITH THE RECEIVER = ").I(m.IRE, 5).Slash()
                   .X(1).A("        DEPTH OF THE RECEIVER = ").F(m.ZREC, 8, 2).A("  KM").Slash().Slash()
                   .Text();
  }

  if (ISS[17] == 5) {
    deck.Next();
    s.F1 = deck.Real(1, 10, 4);
    s.F2 = deck.Real(11, 10, 4);
    s.F3 = deck.Real(21, 10, 4);
    listing << FormattedLine()
                   .Slash().Slash().A(" F1: ").F(s.F1, 10, 4).Slash()
                   .A(" F2: ").F(s.F2, 10, 4).Slash()
                   .A(" F3: ").F(s.F3, 10, 4)
                   .Text();
  } else {
    ReadDoubleCouple(deck, ISS[19], s, listing);
  }
}

}  // namespace stratawave
