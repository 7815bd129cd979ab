/*
 * Builds the 1-based layer arrays from the deck and settles where source and receiver lie.
 * ReadLayerParameters takes the control card, an optional card of depths, then the layers, either
 * card by card or generated from velocity-depth points; the cards must be consumed in that order.
 * The last layer is then turned into the half-space before the model is listed and before depths
 * are matched to layers, because both steps read the finished DEPTH array.
 */
#include "engines/stratawave/LayerModel.h"

#include <cmath>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/InputError.h"

namespace stratawave {

// The order matters: QS is filled before it enters qsum, and VS before VSI is derived from it. A
// card with VP = 6 and QP = 300 alone gives VPI = 0.01, QS = 300, RHO = 2.5248 and VS = 3.4642.
void ApplyLayerDefaults(LayerValues& v, float& qsum) {
  v.VPI = v.QP == 0.0f ? 0.0f : v.VP / (2.0f * v.QP);
  if (v.QS == 0.0f) v.QS = v.QP;
  qsum += v.QP + v.QS;
  if (v.RHO == 0.0f) v.RHO = 0.3788f * v.VP + 0.252f;
  if (v.VS == 0.0f) v.VS = 0.5773672f * v.VP;
  // This must follow the default for VS = 0; the other way round, a liquid would be given the S
  // velocity of a solid.
  if (v.VS == -1.0f) v.VS = 0.0f;
  v.VSI = v.QS != 0.0f ? v.VS / (2.0f * v.QS) : 0.0f;
}

// z must be less than the radius. With 6370 km, a depth of 100 km becomes about 100.79 km, and 0
// stays 0.
float FlattenDepth(float z) { return kEarthRadius * std::log(kEarthRadius / (kEarthRadius - z)); }

void CheckLayerCount(int32_t layers) {
  if (layers > kMaxLayers) {
    throw DeckRefused(" THE JOB WAS CANCELLED: THE MODEL HAS MORE THAN " + std::to_string(kMaxLayers) + " LAYERS");
  }
}

// With boundaries at 2 and 5 km, a depth of 2 gives layer 2 and a depth of 6 gives layer 3. The
// result stays within NLAY only for depths less than that of the half-space.
int32_t LayerOfDepth(const LayerModel& m, float depth) {
  int32_t layer = 1;
  for (int i = 1; i <= m.NLAY; ++i) {
    if (m.DEPTH[i] <= depth) ++layer;
  }
  return layer;
}

namespace {

void ReadControlCard(CardReader& deck, LayerModel& m) {
  deck.Next();
  m.ISO = deck.Int(1, 5);
  m.IRE = deck.Int(6, 5);
  m.MDECK = deck.Int(11, 5);
  m.NRHO = deck.Int(16, 5);
  m.NSRC = deck.Int(21, 5);
  const auto inLayers = [](int32_t index) { return index >= 0 && index <= kMaxLayers; };
  if (!inLayers(m.ISO) || !inLayers(m.IRE) || !inLayers(m.MDECK) || m.NSRC < 0 || m.NSRC > kMaxSources) {
    throw DeckRefused(" THE JOB WAS CANCELLED: ISO, IRE AND MDECK MUST LIE IN 0.." + std::to_string(kMaxLayers) +
                      " AND NSRC IN 0.." + std::to_string(kMaxSources));
  }
}

void StoreLayer(LayerModel& m, int i, const LayerValues& v) {
  m.VP[i] = v.VP;
  m.VPI[i] = v.VPI;
  m.VS[i] = v.VS;
  m.VSI[i] = v.VSI;
  m.RHO[i] = v.RHO;
  m.QP[i] = v.QP;
  m.QS[i] = v.QS;
}

// Layer cards up to the one whose first value + VP + VS is 0.
void ReadLayerCards(CardReader& deck, const Switches& ISS, LayerModel& m, std::ostream& listing) {
  int count = 0;
  for (;;) {
    deck.Next();
    const float first = deck.Real(1, 10, 4);
    LayerValues v;
    v.VP = deck.Real(11, 10, 4);
    v.QP = deck.Real(21, 10, 4);
    v.VS = deck.Real(31, 10, 4);
    v.QS = deck.Real(41, 10, 4);
    v.RHO = deck.Real(51, 10, 4);
    ApplyLayerDefaults(v, m.QSUM);
    // The test uses the values after the defaults, so the -1 that marks a liquid is already 0 and
    // cannot cancel against VP or the first value.
    if (first + v.VP + v.VS == 0.0f) break;
    CheckLayerCount(++count);
    m.THICK[count] = first;
    StoreLayer(m, count, v);
  }
  m.NLAY = count;
  if (ISS[9] == 1) {
    // Here the first value of each card was a lower boundary, not a thickness. All of them are
    // copied before THICK is overwritten with differences: 2, 5, 9 become thicknesses 2, 3, 4. The
    // last layer is left out because the half-space value replaces it.
    for (int i = 1; i <= m.NLAY; ++i) m.DEPTH[i] = m.THICK[i];
    m.THICK[1] = m.DEPTH[1];
    for (int i = 2; i <= m.NLAY - 1; ++i) m.THICK[i] = m.DEPTH[i] - m.DEPTH[i - 1];
  } else {
    m.DEPTH[1] = m.THICK[1];
    for (int i = 2; i <= m.NLAY - 1; ++i) m.DEPTH[i] = m.DEPTH[i - 1] + m.THICK[i];
  }
  listing << FormattedLine().Slash().X(1).A("LAYER PARAMETER :").Slash().Text();
}

void PlaceSourceAndReceiver(const Switches& ISS, LayerModel& m, std::ostream& listing) {
  if (ISS[20] == 1) {
    if (ISS[12] == 1) {
      m.ZSRC = FlattenDepth(m.ZSRC);
      m.ZREC = FlattenDepth(m.ZREC);
    }
    m.ISO = LayerOfDepth(m, m.ZSRC);
    // A receiver depth of 0 means the free surface, coded as layer 0; LayerOfDepth would never
    // return that.
    m.IRE = m.ZREC == 0.0f ? 0 : LayerOfDepth(m, m.ZREC);
  } else {
    m.ZSRC = 0.0f;
    // The source is put at the top of layer ISO and the receiver at the bottom of layer IRE, so
    // ISO = 3 and IRE = 2 name the same depth. IRE = 0 leaves the receiver at 0.
    for (int i = 1; i <= m.ISO - 1; ++i) m.ZSRC += m.THICK[i];
    m.ZREC = 0.0f;
    for (int i = 1; i <= m.IRE; ++i) m.ZREC += m.THICK[i];
    if (ISS[12] == 1) {
      if (m.ZSRC != 0.0f) m.ZSRC = FlattenDepth(m.ZSRC);
      if (m.ZREC != 0.0f) m.ZREC = FlattenDepth(m.ZREC);
    }
  }
  listing << FormattedLine()
                 .Slash().Slash().Slash()
                 .X(1).A("INDEX OF THE LAYER WITH THE SOURCE =").I(m.ISO, 5)
                 .A("    DEPTH OF THE SOURCE = ").F(m.ZSRC, 8, 2).A("  KM").Slash()
                 .Text();
  if (m.IRE == 0) {
    listing << FormattedLine().X(1).A("THE RECEIVERS ARE SITUATED AT THE FREE SURFACE").Text();
  } else {
    listing << FormattedLine()
                   .Slash().Slash().Slash()
                   .X(1).A("INDEX OF THE LAYER WITH THE RECEIVER = ").I(m.IRE, 5).Slash()
                   .X(1).A("            DEPTH OF THE RECEIVER = ").F(m.ZREC, 8, 2).A("  KM").Slash().Slash()
                   .Text();
  }
}

}  // namespace

void ReadLayerParameters(CardReader& deck, const Switches& ISS, LayerModel& m, std::ostream& listing) {
  ReadControlCard(deck, m);
  if (ISS[20] == 1 && ISS[17] != 1) {
    deck.Next();
    m.ZSRC = deck.Real(1, 10, 4);
    m.ZREC = deck.Real(11, 10, 4);
  }
  if (ISS[8] == 1) {
    ReadVelocityDepthDistribution(deck, ISS, m, listing);
    listing << FormattedLine().Slash().Slash().X(1).A("LAYER PARAMETER AFTER AUTOMATIC GENERATION :").Slash().Text();
  } else {
    ReadLayerCards(deck, ISS, m, listing);
  }
  if (m.NLAY >= 1) m.DEPTH[m.NLAY] = m.THICK[m.NLAY] = kHalfSpaceDepth;
  ListLayerModel(ISS, m, listing);
  // For these two values of ISS(17), ISO and IRE keep what the control card gave.
  if (ISS[17] != 1 && ISS[17] != 5) PlaceSourceAndReceiver(ISS, m, listing);
  if (m.NLAY < 2) listing << FormattedLine().Slash().X(1).A("CHECK NUMBER OF LAYERS").Text();
}

}  // namespace stratawave
