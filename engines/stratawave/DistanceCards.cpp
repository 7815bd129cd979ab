/*
 * Fills the distance and azimuth lists, either generated from a first value, last value and step
 * or read from cards, and then the start of the reduced time window. ReadDistances settles and
 * checks the count before anything is stored, because the lists are fixed arrays used from index
 * 1. Both functions consume cards in deck order, so a caller has to keep their sequence in step
 * with the deck.
 */
#include "engines/stratawave/DistanceCards.h"

#include <algorithm>
#include <string>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/InputError.h"

namespace stratawave {

namespace {

constexpr int kValuesPerCard = 7;

// `count` values of width 10, seven to a card, starting on a new card.
void ReadList(CardReader& deck, int count, std::array<float, kMaxDistances + 1>& values) {
  // A new card is taken at k = 0, 7, 14 and so on. The eighth value (k = 7) therefore comes from
  // columns 1-10 of the second card and is stored at index 8.
  for (int k = 0; k < count; ++k) {
    if (k % kValuesPerCard == 0) deck.Next();
    values[k + 1] = deck.Real(1 + 10 * (k % kValuesPerCard), 10, 4);
  }
}

std::string ListValues(const std::array<float, kMaxDistances + 1>& values, int count) {
  return RepeatedLines(count, kValuesPerCard, [&](FormattedLine& line, int k) { line.F(values[k + 1], 10, 3); }, 1);
}

}  // namespace

void ReadDistances(CardReader& deck, DistanceList& d, std::ostream& listing) {
  deck.Next();
  const float first = deck.Real(1, 10, 4);
  const float last = deck.Real(11, 10, 4);
  const float step = deck.Real(21, 10, 4);
  const float azimuth = deck.Real(31, 10, 4);
  d.NDIST = deck.Int(41, 10);
  const bool generated = d.NDIST == 0;
  // A count of 0 on the card asks for a generated list that includes both ends: first 10, last 12
  // and step 0.5 give 1 + 2 * 2 = 5 distances. The cap is applied before the range check, so a
  // list that is too long is shortened, not refused.
  if (generated) d.NDIST = std::min(TruncateToInt(1.0f + (last - first) * (1.0f / step)), kMaxDistances);
  // A generated count is refused as well when it comes out below 0 (the last distance lies
  // before the first by more than a step).
  if (d.NDIST < 0 || d.NDIST > kMaxDistances) {
    throw DeckRefused(" THE JOB WAS CANCELLED: NDIST =" + FormatInteger(d.NDIST, 10) +
                      " DOES NOT LIE BETWEEN 0 AND THE MAXIMUM NUMBER OF DISTANCIES " + std::to_string(kMaxDistances));
  }
  if (generated) {
    // The distance is a running sum, so rounding builds up along the list; computing first + (k -
    // 1) * step instead could change the last digits. The one azimuth of the card applies to the
    // whole list.
    float distance = first;
    for (int k = 1; k <= d.NDIST; ++k) {
      d.XDIST[k] = distance;
      d.AZIM[k] = azimuth;
      distance += step;
    }
  } else {
    // Each call starts on a new card, so the azimuths never share a card with the last distances.
    ReadList(deck, d.NDIST, d.XDIST);
    ReadList(deck, d.NDIST, d.AZIM);
  }
  listing << FormattedLine().X(1).A("LIST OF THE DISTANCES :").Slash().Text();
  listing << ListValues(d.XDIST, d.NDIST);
  listing << FormattedLine().X(1).A("LIST OF THE AZIMUTHS :").Slash().Text();
  listing << ListValues(d.AZIM, d.NDIST);
}

void ReadTimeWindow(CardReader& deck, ReflectivityState& state, std::ostream& listing) {
  deck.Next();
  state.VRED = deck.Real(1, 10, 4);
  state.TMIN = deck.Real(11, 10, 4);
  // The replacement comes before the listing, which therefore shows 99999.000 for a blank or zero
  // field.
  if (state.VRED == 0.0f) state.VRED = 99999.0f;
  listing << FormattedLine()
                 .Slash().Slash().Slash()
                 .X(1).A("REDUCTION VELOCITY VRED =").F(state.VRED, 10, 3).A(" KM/SEC").Slash().Slash()
                 .X(1).A("THE SEISMOGRAMS BEGIN AT THE REDUCED TIME TMIN =").F(state.TMIN, 10, 3).A(" SEC").Slash().Slash()
                 .Text();
}

}  // namespace stratawave
