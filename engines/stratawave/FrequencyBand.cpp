/*
 * Reads the frequency window and the signal card, then builds the tapered source spectrum used for
 * the band. ReadFrequencyWindow supplies the corner frequencies and ReadSignalCard the sampling
 * and its derived lengths; BuildSourceSpectrum needs both, so it runs last. It makes the signal in
 * time and transforms it, or writes a spectrum directly, and then cuts it to the window. For a
 * digitized signal it also reads further cards from the deck.
 */
#include "engines/stratawave/FrequencyBand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/FourierTransform.h"
#include "engines/stratawave/InputError.h"
#include "engines/stratawave/SourceTimeFunctions.h"

namespace stratawave {

namespace {

// Taper exponent of the frequency window: ISS(11), or 1/abs(ISS(11)) when negative.
float TaperExponent(int32_t iss11) {
  // ISS(11) = -2 gives the exponent 0.5. The value is widened to 64 bits before negation because
  // the smallest 32-bit integer has no positive counterpart.
  return iss11 < 0 ? 1.0f / static_cast<float>(-static_cast<int64_t>(iss11)) : static_cast<float>(iss11);
}

// Entry of the spectrum that holds the frequency f.
int32_t SpectrumEntry(float tlen, float f) { return TruncateToInt(tlen * f + 1.0f); }

}  // namespace

void ReadFrequencyWindow(CardReader& deck, const Switches& ISS, FrequencyBand& b, std::ostream& listing) {
  deck.Next();
  b.FU = deck.Real(1, 10, 4);
  b.FU2 = deck.Real(11, 10, 4);
  b.FO2 = deck.Real(21, 10, 4);
  b.FO = deck.Real(31, 10, 4);
  b.FREF = deck.Real(41, 10, 4);
  b.GAMMA = deck.Real(51, 10, 4);
  // A blank inner corner falls onto its cut, which leaves that side without a taper.
  if (b.FU2 == 0.0f) b.FU2 = b.FU;
  if (b.FO2 == 0.0f) b.FO2 = b.FO;
  listing << FormattedLine()
                 .Slash().Slash().X(1).A("FREQUENCY WINDOW :").Slash().Slash()
                 .X(1).A("LOW FREQUENCY CUT AT ").F(b.FU, 5, 2).A(" HZ").Slash()
                 .X(1).A("HIGH FREQUENCY CUT AT ").F(b.FO, 5, 2).A(" HZ").Slash()
                 .X(1).A("REFERENCE FREQUENCY =").F(b.FREF, 5, 2).A(" HZ").Slash()
                 .X(1).A("EXPONENT GAMMA FOR POWER LAW =").F(b.GAMMA, 5, 2)
                 .Text();
  if (ISS[11] != 0) {
    const float x = TaperExponent(ISS[11]);
    listing << FormattedLine()
                   .X(1).A("COS**").F(x, 4, 1).A(" TAPER FROM ").F(b.FU, 5, 2).A(" HZ TO ").F(b.FU2, 5, 2).A(" HZ").Slash()
                   .X(1).A("COS**").F(x, 4, 1).A(" TAPER FROM ").F(b.FO2, 5, 2).A(" HZ TO ").F(b.FO, 5, 2).A(" HZ")
                   .Text();
  }
}

void ReadSignalCard(CardReader& deck, const Switches& ISS, SignalParameters& s, std::ostream& listing) {
  deck.Next();
  s.DT = deck.Real(1, 10, 4);
  s.NPTS = deck.Int(11, 10);
  s.NA = deck.Int(21, 10);
  s.N = deck.Int(31, 10);
  s.TSIGNAL = deck.Real(41, 10, 4);
  s.TAU = deck.Real(51, 10, 4);
  s.ONSET = deck.Real(61, 10, 4);
  s.AMPLITUDE = deck.Real(71, 10, 4);
  // SIGMA is the imaginary part of the frequency: TAU = 2 gives -0.5, and TAU = 0 switches the
  // damping off without dividing by zero.
  s.SIGMA = s.TAU != 0.0f ? -1.0f / s.TAU : 0.0f;
  listing << FormattedLine()
                 .Slash().Slash().X(1).A("SIGNAL PARAMETER :").Slash().Slash()
                 .X(12).A("DT").X(8).A("NPTS").X(8).A("NA").X(9).A("N").X(4).A("TSIGNAL").Slash()
                 .X(1).F(s.DT, 15, 3).I(s.NPTS, 10).I(s.NA, 10).I(s.N, 10)
                 .F(s.TSIGNAL, 10, 4).F(s.TAU, 10, 4).F(s.ONSET, 10, 4).F(s.AMPLITUDE, 10, 4)
                 .Text();

  // FindPowerOfTwo leaves its argument alone when nothing matches, so the initial 0 is what
  // reveals a bad NPTS. NPTS = 1 is refused too, because the search starts at exponent 1.
  int32_t exponent = 0;
  FindPowerOfTwo(s.NPTS, exponent);
  if (exponent == 0 || s.NPTS > kMaxSamples) {
    throw DeckRefused(" THE JOB WAS CANCELLED: NPTS =" + FormatInteger(s.NPTS, 10) +
                      " IS NOT A POWER OF TWO FROM 2 TO " + std::to_string(kMaxSamples));
  }
  // This check has to precede the next two lines: DF is the reciprocal of TLEN, and a zero DT
  // would make it a division by zero. NPTS = 1024 with DT = 0.01 gives TLEN = 10.24 s.
  if (s.DT <= 0.0f) throw DeckRefused(" THE JOB WAS CANCELLED: THE SAMPLING INTERVAL DT MUST BE POSITIVE");
  s.TLEN = static_cast<float>(s.NPTS) * s.DT;
  s.DF = 1.0f / s.TLEN;
  const int32_t signal = ISS[18];
  if (signal == 0 && s.N == 0) {
    throw DeckRefused(" THE JOB WAS CANCELLED: THE FUCHS-MUELLER SIGNAL NEEDS A NUMBER OF EXTREMA N");
  }
  if ((signal == 0 || signal == 1 || signal == 2 || signal == 3 || signal == 7) && s.TSIGNAL == 0.0f) {
    throw DeckRefused(" THE JOB WAS CANCELLED: THE SOURCE SIGNAL NEEDS A DURATION TSIGNAL");
  }
}

void BuildSourceSpectrum(CardReader& deck, const Switches& ISS, const SignalParameters& s, FrequencyBand& b,
                         std::ostream& listing) {
  const float tlen = s.TLEN;
  // Clearing is needed because not every case fills the array: case 4 sets a single entry, and the
  // default sets none.
  std::fill(b.SRCSIG.begin(), b.SRCSIG.end(), Complex());
  switch (ISS[18]) {
    case 0: SetFuchsMuellerSignal(s.TSIGNAL, s.DT, s.N, s.NPTS, s.NA, b.SRCSIG, s.TAU); break;
    case 1:
    case 2: SetDeltaImpulse(s.TSIGNAL, s.DT, s.NPTS, b.SRCSIG, s.TAU, listing); break;
    case 3: SetFarFieldSignal(s.TSIGNAL, s.DT, s.NPTS, b.SRCSIG, s.TAU, listing); break;
    // One unit sample has a flat spectrum; after the scaling below each transformed entry is 1 /
    // NPTS.
    case 4: b.SRCSIG[1] = Complex(1.0f, 0.0f); break;
    case 5: ReadDigitizedSourceSignal(deck, s.DT, s.NPTS, b.SRCSIG, s.TAU, listing); break;
    case 7: SetRockBurstSignal(s.TSIGNAL, s.ONSET, s.AMPLITUDE, s.DT, s.NPTS, b.SRCSIG, s.TAU); break;
    default: break;
  }
  // The transform is unscaled, so the factor 1 / NPTS is applied to the samples beforehand.
  const float scale = 1.0f / static_cast<float>(s.NPTS);
  for (int i = 1; i <= s.NPTS; ++i) b.SRCSIG[i] *= scale;
  int32_t exponent = 0;
  FindPowerOfTwo(s.NPTS, exponent);
  // Signals 6 and 8 are defined by formulas in the frequency domain further down. They skip the
  // transform and also escape the scaling, since their entries are written after it.
  const bool givenAsSpectrum = ISS[18] == 6 || ISS[18] == 8;
  if (!givenAsSpectrum) FastFourierTransform(exponent, b.SRCSIG.data() + 1, -1.0f);

  // Entries count from 1, with entry 1 the zero frequency: for TLEN = 10 s and FU = 2.5 Hz the cut
  // lies at entry 26. A lower corner that lands on entry 1 is moved to 2, so that the zero
  // frequency stays out of the band.
  b.NFU = SpectrumEntry(tlen, b.FU);
  if (b.NFU == 1) b.NFU = 2;
  b.NYQ = s.NPTS / 2;
  b.NFO = SpectrumEntry(tlen, b.FO);
  b.NFU2 = SpectrumEntry(tlen, b.FU2);
  if (b.NFU2 == 1) b.NFU2 = 2;
  b.NFO2 = SpectrumEntry(tlen, b.FO2);
  // These factors stretch half a cosine period over each taper; a taper without width gets 0
  // instead of a division by zero. With NFU = 10 and NFU2 = 14, au is PI / 4, and entry 12 is
  // weighted by 0.5 to the power x.
  const float au = b.NFU2 > b.NFU ? PI / static_cast<float>(int64_t{b.NFU2} - b.NFU) : 0.0f;
  const float ao = b.NFO > b.NFO2 ? PI / static_cast<float>(int64_t{b.NFO} - b.NFO2) : 0.0f;

  for (int i = 1; i <= b.NYQ; ++i) {
    const float w = TWOPI * static_cast<float>(i) * s.DF;
    if (ISS[18] == 6) b.SRCSIG[i] = Complex(w * w * std::exp(-w * w * s.TSIGNAL * s.TSIGNAL / (4.0f * PI * PI)), 0.0f);
    if (ISS[18] == 8) b.SRCSIG[i] = Complex(1.0f / w, 0.0f);
  }

  const float x = TaperExponent(ISS[11]);
  // Between the inner corners the spectrum passes unchanged, on the flanks it is tapered, and at
  // or beyond the cuts it is zero. The zeroing must come last: when NFU2 equals NFU, the first
  // test copies that entry and the last one clears it again.
  for (int i = 1; i <= b.NYQ; ++i) {
    if (b.NFU2 <= i && i <= b.NFO2) b.SRCSPEC[i] = b.SRCSIG[i];
    if (b.NFU < i && i < b.NFU2) {
      b.SRCSPEC[i] = b.SRCSIG[i] * std::pow(0.5f - 0.5f * std::cos(au * static_cast<float>(i - b.NFU)), x);
    }
    if (b.NFO2 < i && i < b.NFO) {
      b.SRCSPEC[i] = b.SRCSIG[i] * std::pow(0.5f + 0.5f * std::cos(ao * static_cast<float>(i - b.NFO2)), x);
    }
    if (i <= b.NFU || i >= b.NFO) b.SRCSPEC[i] = Complex();
  }
  // The count includes both cut entries, although their spectrum is zero: 26 to 206 makes 181. It
  // is formed in 64 bits and clamped so that extreme corners cannot overflow, and it is zero or
  // negative when the upper cut lies below the lower one.
  b.NFREQ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{b.NFO} - b.NFU + 1, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace stratawave
